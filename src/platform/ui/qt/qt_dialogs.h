// Message boxes shown with QMessageBox.
#pragma once

#include "platform/ui/dialogs.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace ui {

// The title a message without one gets.
inline constexpr const char* kProgramTitle = "레미콘 출하현황 시스템";

class QtDialogs final : public Dialogs {
public:
    Answer ask(const Message& message) override;
    // Message boxes are centred on this window and modal to it; none until it is set.
    void setParentWindow(QWidget* window) { parent_ = window; }

private:
    QPointer<QWidget> parent_;
};

// A carriage return is a line break; CR LF counts as one.
QString messageText(const std::string& text);

} // namespace ui
