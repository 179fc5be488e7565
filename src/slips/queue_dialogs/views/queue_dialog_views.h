// The windows of the returned-volume dialog `hoy` and the mortar add-on dialog `mol`. Neither
// has a close box: hoy closes with Esc (changing nothing) or its confirm button; mol only by its
// confirm button or a ratio of 0.
#pragma once

#include "platform/ui/qt/screen_window.h"
#include "slips/queue_dialogs/queue_dialogs.h"

#include <QWidget>

#include <memory>
#include <string>

class QLineEdit;
class QPushButton;

namespace core {
class Session;
} // namespace core

namespace slips {

class ReturnedVolumeDialogView final : public QWidget, public ui::ChangeListener<QueueDialogChange> {
public:
    ReturnedVolumeDialogView(std::unique_ptr<ReturnedVolumeDialog> dialog, core::Session& session);
    ~ReturnedVolumeDialogView() override;
    void changed(QueueDialogChange change) override;

    ReturnedVolumeDialog& controller() { return *dialog_; }
    QLineEdit* volumeBox() const { return volume_; }
    QPushButton* confirmButton() const { return confirm_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<ReturnedVolumeDialog> dialog_;
    QLineEdit* volume_ = nullptr;
    QPushButton* confirm_ = nullptr;
};

class MortarAddOnDialogView final : public QWidget, public ui::ChangeListener<QueueDialogChange> {
public:
    MortarAddOnDialogView(std::unique_ptr<MortarAddOnDialog> dialog, core::Session& session);
    ~MortarAddOnDialogView() override;
    void changed(QueueDialogChange change) override;

    MortarAddOnDialog& controller() { return *dialog_; }
    QLineEdit* volumeBox() const { return volume_; }
    QLineEdit* ratioBox() const { return ratio_; }
    QLineEdit* specBox() const { return spec_; }
    QLineEdit* codeBox() const { return code_; }
    QPushButton* confirmButton() const { return confirm_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<MortarAddOnDialog> dialog_;
    QLineEdit* volume_ = nullptr;
    QLineEdit* ratio_ = nullptr;
    QLineEdit* spec_ = nullptr;
    QLineEdit* code_ = nullptr;
    QPushButton* confirm_ = nullptr;
    std::string validated_; // the ratio digit last looked up
    bool closing_ = false;
};

} // namespace slips
