#include "platform/ui/qt/qt_dialogs.h"

#include <QMessageBox>
#include <QWidget>

#include <utility>
#include <vector>

namespace ui {
namespace {

using Choice = std::pair<QMessageBox::StandardButton, Answer>;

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
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

Answer QtDialogs::ask(const Message& message)
{
    const auto choices = choicesOf(message.buttons);
    QMessageBox box(parent_.data());
    box.setWindowTitle(message.title.empty() ? QString::fromUtf8(kProgramTitle) : messageText(message.title));
    box.setText(messageText(message.text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(qtIcon(message.icon));

    QMessageBox::StandardButtons buttons;
    for (const auto& choice : choices)
        buttons |= choice.first;
    box.setStandardButtons(buttons);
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
    return defaultAnswer(message);
}

} // namespace ui
