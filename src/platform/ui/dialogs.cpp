/*
 * Reduces the message boxes to one virtual call, ask, which inform and confirm reach with a
 * ready-made Message. ScriptedDialogs answers it from a queue, so a test queues its answers before
 * running the code and reads the recorded messages afterwards.
 */
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <stdexcept>

namespace ui {
namespace {

// The order matters: defaultButton counts through this list from 1.
std::vector<Answer> answersOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    }
    return {Answer::Ok};
}

} // namespace

void Dialogs::inform(const std::string& text, const std::string& title, Icon icon)
{
    ask(Message{text, title, Buttons::Ok, icon, 1});
}

bool Dialogs::confirm(const std::string& text, const std::string& title, Icon icon)
{
    return ask(Message{text, title, Buttons::YesNo, icon, 1}) == Answer::Yes;
}

Answer defaultAnswer(const Message& message)
{
    const auto answers = answersOf(message.buttons);
    // A number outside the list falls back to the first button: for YesNo, 2 gives No but 0 or 3
    // gives Yes.
    const auto index = message.defaultButton >= 1 && static_cast<std::size_t>(message.defaultButton) <= answers.size()
                           ? static_cast<std::size_t>(message.defaultButton - 1)
                           : 0;
    return answers[index];
}

Answer ScriptedDialogs::ask(const Message& message)
{
    // Recorded before an answer is chosen, so a message whose scripted answer is rejected below
    // still appears in shown().
    shown_.push_back(message);
    if (answers_.empty())
        return defaultAnswer(message);
    const Answer answer = answers_.front();
    answers_.pop_front();
    // A scripted answer the message box has no button for is a mistake in the script.
    const auto possible = answersOf(message.buttons);
    if (std::find(possible.begin(), possible.end(), answer) == possible.end())
        throw std::logic_error("scripted answer has no button in the message: " + message.text);
    return answer;
}

} // namespace ui
