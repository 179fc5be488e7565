// The slip correction screen's window: the title, the hint label Label4 (a click opens the
// period review), the slip grid Grid1 over the work copy in area 13, the quit picture button
// Command1 and the seven action buttons. The keys typed in the grid and on the buttons go to the
// slip actions; Esc on the window itself releases the screen.
#pragma once

#include "platform/ui/qt/screen_window.h"
#include "slips/correction/slip_correction.h"

#include <QWidget>

#include <memory>
#include <vector>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace core {
class Session;
} // namespace core

namespace ui {
class RecordGrid;
class RecordTableModel;
} // namespace ui

namespace slips {

class SlipCorrectionView final : public QWidget,
                                 public ui::ChangeListener<SlipCorrectionChange>,
                                 public ui::ScreenWindow {
    Q_OBJECT
public:
    SlipCorrectionView(std::unique_ptr<SlipCorrection> controller, core::Session& session);
    ~SlipCorrectionView() override;

    bool openScreen() override;
    void changed(SlipCorrectionChange change) override;
    SlipCorrection& controller() { return *controller_; }

    // The key code the slip actions take for a key (Del 7, Ins 22, F2 to F6 -1 to -5, capital M
    // 77, Esc 27, Enter 13), or 0.
    static int keyCode(const QKeyEvent& event);

    // The controls, by their names on the form.
    ui::RecordGrid* grid() const { return grid1_; }
    ui::RecordTableModel* model() const { return model_; }
    QLabel* hintLabel() const { return label4_; }
    QPushButton* quitButton() const { return command1_; }
    // The button that passes `nkey` (Command2 -1 ... Command8 -5, Command5 7, Command6 22).
    QPushButton* actionButton(int nkey) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(core::Session& session);
    void run(const char* statement, const std::function<void()>& action);
    void key(int nkey);
    void toSlipNumberCell();

    std::unique_ptr<SlipCorrection> controller_;
    ui::RecordTableModel* model_ = nullptr;
    ui::RecordGrid* grid1_ = nullptr;
    QLabel* label4_ = nullptr;
    QPushButton* command1_ = nullptr;
    struct Action {
        int key;
        QPushButton* button;
    };
    std::vector<Action> actions_;
    bool closing_ = false;
};

} // namespace slips
