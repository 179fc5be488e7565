// The period review's window: the date boxes, the status box, the totals, the schedule grid
// over the schedule copy, the slip grid over the slip copy, and the buttons. Every event goes
// to the controller; the window only lays out and redraws.
#pragma once

#include "platform/ui/qt/screen_window.h"
#include "slips/period_review/period_review.h"

#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;
class QPushButton;

namespace core {
class Session;
} // namespace core

namespace ui {
class RecordGrid;
} // namespace ui

namespace slips {

class PeriodReviewWindow final : public QWidget,
                                 public ui::ChangeListener<PeriodReviewChange>,
                                 public ui::ScreenWindow {
    Q_OBJECT
public:
    PeriodReviewWindow(std::unique_ptr<PeriodReview> review, core::Session& session);
    ~PeriodReviewWindow() override;

    bool openScreen() override;
    void changed(PeriodReviewChange change) override;

    PeriodReview& controller() { return *review_; }
    ui::RecordGrid* scheduleGrid() const { return grid3_; }
    ui::RecordGrid* slipGrid() const { return grid1_; }
    QLineEdit* dateBox(PeriodReview::Box box) const { return boxes_[static_cast<std::size_t>(box)]; }
    QLineEdit* statusBox() const { return text1_; }
    // Text2 to Text5: planned, shipped, remaining, rate.
    QLineEdit* totalBox(int n) const { return totals_[static_cast<std::size_t>(n)]; }
    QPushButton* reportButton() const { return command2_; }
    QPushButton* unitButton(int unit) const { return unit == 1 ? command5_ : command3_; }
    QPushButton* adHocButton() const { return command6_; }
    QPushButton* quitButton() const { return command1_; }
    // The tool tip shown over a cell of the slip grid (`slipGrid`) or the schedule grid.
    QString toolTipOver(bool slipGrid, int column) const { return cellToolTip(slipGrid ? grid1_ : grid3_, column); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildDateBoxes();
    void buildGrids();
    void buildButtons(core::Session& session);
    void showRows(ui::RecordGrid* grid);
    void quit(PeriodReview::QuitWay way);
    // The tool tip over a cell of `grid` in `column` (from 0); empty: none.
    QString cellToolTip(const ui::RecordGrid* grid, int column) const;

    std::unique_ptr<PeriodReview> review_;
    std::array<QLineEdit*, 6> boxes_{};
    QLineEdit* text1_ = nullptr;
    std::array<QLineEdit*, 4> totals_{};
    ui::RecordGrid* grid3_ = nullptr;
    ui::RecordGrid* grid1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command5_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* command6_ = nullptr;
    QPushButton* command1_ = nullptr;
    bool following_ = false; // the grid follows the copy's cursor: no move of the user's
    bool closing_ = false;
};

} // namespace slips
