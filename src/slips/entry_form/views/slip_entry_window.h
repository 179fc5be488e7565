// The slip entry form's window: a label and a box for each field of the slip, the mode label,
// the print button and the quit button. No close box and no maximise button; Esc quits.
#pragma once

#include "platform/ui/qt/screen_window.h"
#include "slips/entry_form/slip_entry_form.h"

#include <QWidget>

#include <map>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class Session;
} // namespace core

namespace slips {

class SlipEntryWindow final : public QWidget, public ui::ChangeListener<SlipEntryChange>, public ui::ScreenWindow {
    Q_OBJECT
public:
    SlipEntryWindow(std::unique_ptr<SlipEntryForm> form, core::Session& session);
    ~SlipEntryWindow() override;

    bool openScreen() override;
    void changed(SlipEntryChange change) override;

    SlipEntryForm& controller() { return *form_; }
    QLineEdit* box(Box box) const { return boxes_.at(box); }
    QLabel* modeLabel() const { return label2_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* quitButton() const { return quit_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showBoxes();

    std::unique_ptr<SlipEntryForm> form_;
    std::map<Box, QLineEdit*> boxes_;
    QLabel* label2_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* quit_ = nullptr;
    bool busy_ = false; // a handler runs: the focus moves it makes are not the clerk's
};

} // namespace slips
