/*
 * Shows a message as a modal QMessageBox and returns which answer was chosen. One table,
 * choicesOf, drives the whole exchange: it decides the buttons shown, their order for the default
 * button, and the way back from the clicked button to an Answer. PlantMessageBox adds the rule
 * that some boxes can't be dismissed without pressing a button. Texts pass through messageText,
 * which turns UTF-8 into a QString with plain line feeds.
 */
#include "platform/ui/qt/qt_dialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <utility>
#include <vector>

namespace ui {
namespace {

using Choice = std::pair<QMessageBox::StandardButton, Answer>;

// The order of the pairs matters: ask counts the message's default button along this list.
std::vector<Choice> choicesOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return {{QMessageBox::Ok, Answer::Ok}};
    case Buttons::OkCancel: return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::YesNo: return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
    case Buttons::YesNoCancel:
        return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::AbortRetryIgnore:
        return {{QMessageBox::Abort, Answer::Abort}, {QMessageBox::Retry, Answer::Retry},
                {QMessageBox::Ignore, Answer::Ignore}};
    case Buttons::RetryCancel: return {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
    }
    return {{QMessageBox::Ok, Answer::Ok}};
}

// The plant's Korean button texts (the connection dialog's text names 『취소』 and 『무시』).
QString buttonText(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QStringLiteral("확인");
    case Answer::Cancel: return QStringLiteral("취소");
    case Answer::Yes: return QStringLiteral("예");
    case Answer::No: return QStringLiteral("아니요");
    case Answer::Abort: return QStringLiteral("취소");
    case Answer::Retry: return QStringLiteral("다시 시도");
    case Answer::Ignore: return QStringLiteral("무시");
    }
    return {};
}

// Esc and the close box answer only a box that has a Cancel button (or an OK button alone);
// a Yes/No or Abort/Retry/Ignore box must be answered with one of its buttons, so that Esc
// never quits the program from the error or the connection dialog.
bool escapable(Buttons buttons)
{
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel || buttons == Buttons::YesNoCancel ||
           buttons == Buttons::RetryCancel;
}

// QMessageBox picks an escape button by itself, and in a Yes/No box that would be No, so Esc would
// count as an answer. Both ways out, the key and the close event, are therefore blocked here when
// the box is not escapable.
class PlantMessageBox final : public QMessageBox {
public:
    PlantMessageBox(QWidget* parent, bool escapable) : QMessageBox(parent), escapable_(escapable) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && !escapable_) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        // Once a button has been clicked the close is part of answering and must go through; only
        // a close without an answer is refused.
        if (!escapable_ && clickedButton() == nullptr) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool escapable_;
};

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Stop: return QMessageBox::Critical;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QString messageText(const std::string& text)
{
    QString result = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // CR LF has to be replaced before the lone CR; the other way round "a\r\nb" would get two line
    // breaks.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

Answer QtDialogs::ask(const Message& message)
{
    const auto choices = choicesOf(message.buttons);
    // parent_ is a QPointer, so if the window has been destroyed the box simply has no parent.
    PlantMessageBox box(parent_.data(), escapable(message.buttons));
    box.setWindowTitle(message.title.empty() ? QString::fromUtf8(kProgramTitle) : messageText(message.title));
    box.setText(messageText(message.text));
    // Without this Qt would guess the format, and a text that looks like HTML would be shown as
    // rich text.
    box.setTextFormat(Qt::PlainText);
    box.setIcon(qtIcon(message.icon));

    QMessageBox::StandardButtons buttons;
    for (const auto& choice : choices)
        buttons |= choice.first;
    box.setStandardButtons(buttons);
    // The button objects exist only after setStandardButtons, so their texts are set in a second
    // pass.
    for (const auto& choice : choices)
        box.button(choice.first)->setText(buttonText(choice.second));
    // defaultButton counts from 1: in a Yes/No box 2 gives index 1, No. Values outside the list,
    // such as 0 or 3 there, fall back to the first button.
    const auto index = message.defaultButton >= 1 && static_cast<std::size_t>(message.defaultButton) <= choices.size()
                           ? static_cast<std::size_t>(message.defaultButton - 1)
                           : 0;
    box.setDefaultButton(choices[index].first);

    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& choice : choices) {
        if (choice.first == clicked)
            return choice.second;
    }
    // Reached when the box ended with no clicked button that matches a choice.
    return defaultAnswer(message);
}

} // namespace ui
