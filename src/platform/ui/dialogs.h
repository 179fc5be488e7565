// Message boxes as the screens ask them, without widgets: the Qt implementation shows them,
// the scripted one answers them in tests. Texts are UTF-8; a carriage return (character 13)
// is a line break, as the plant's messages are written.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace ui {

enum class Icon { None, Question, Stop, Exclamation, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

struct Message {
    std::string text;
    std::string title;           // empty: the program's default title
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 1;       // 1 = the first button of `buttons`
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer ask(const Message& message) = 0;

    // OK button alone.
    void inform(const std::string& text, const std::string& title = {}, Icon icon = Icon::None);
    // Yes/No with Yes the default; true only for Yes.
    bool confirm(const std::string& text, const std::string& title, Icon icon = Icon::Question);
};

// Answers from a script, records every message shown. Running out of answers gives the
// default button's answer.
class ScriptedDialogs final : public Dialogs {
public:
    Answer ask(const Message& message) override;
    void script(std::initializer_list<Answer> answers) { answers_.insert(answers_.end(), answers); }
    const std::vector<Message>& shown() const { return shown_; }
    void clear() { shown_.clear(); answers_.clear(); }

private:
    std::deque<Answer> answers_;
    std::vector<Message> shown_;
};

// The answer the default button of `message` gives.
Answer defaultAnswer(const Message& message);

} // namespace ui
