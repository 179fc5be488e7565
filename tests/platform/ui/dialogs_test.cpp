#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using ui::Answer;
using ui::Buttons;
using ui::Message;

TEST(DefaultAnswer, IsTheAnswerOfTheDefaultButton)
{
    struct Case {
        Buttons buttons;
        int defaultButton;
        Answer expected;
    };
    // Default buttons count from 1 in the order the set's name lists them; a number outside the
    // set falls back to the first button.
    const Case cases[] = {
        {Buttons::Ok, 1, Answer::Ok},
        {Buttons::YesNo, 1, Answer::Yes},
        {Buttons::YesNo, 2, Answer::No},
        {Buttons::YesNoCancel, 3, Answer::Cancel},
        {Buttons::AbortRetryIgnore, 1, Answer::Abort},
        {Buttons::AbortRetryIgnore, 2, Answer::Retry},
        {Buttons::AbortRetryIgnore, 3, Answer::Ignore},
        {Buttons::RetryCancel, 2, Answer::Cancel},
        {Buttons::OkCancel, 2, Answer::Cancel},
        {Buttons::YesNo, 3, Answer::Yes},   // no such button: the first
        {Buttons::YesNo, 0, Answer::Yes},
    };
    for (const auto& c : cases) {
        Message message{"x", "", c.buttons, ui::Icon::None, c.defaultButton};
        EXPECT_EQ(ui::defaultAnswer(message), c.expected) << static_cast<int>(c.buttons) << " " << c.defaultButton;
    }
}

TEST(ScriptedDialogs, AnswersInOrderThenByDefaultAndRecordsEveryMessage)
{
    ui::ScriptedDialogs dialogs;
    dialogs.script({Answer::No, Answer::Retry});
    EXPECT_FALSE(dialogs.confirm("계속?", "확인"));
    // The second scripted answer wins over the default button, which would give Abort.
    EXPECT_EQ(dialogs.ask({"연결 안됨", "출하실 연결 확인", Buttons::AbortRetryIgnore, ui::Icon::Stop, 1}), Answer::Retry);
    EXPECT_TRUE(dialogs.confirm("또?", "확인"));   // script used up: Yes, the default
    dialogs.inform(" 환경 화일 열기 실패 ");

    const auto& shown = dialogs.shown();
    // Two confirms, one ask and one inform; inform is recorded although it takes no answer.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].buttons, Buttons::YesNo);
    EXPECT_EQ(shown[0].icon, ui::Icon::Question);
    EXPECT_EQ(shown[0].defaultButton, 1);
    EXPECT_EQ(shown[1].title, "출하실 연결 확인");
    EXPECT_EQ(shown[3].text, " 환경 화일 열기 실패 ");
    EXPECT_EQ(shown[3].buttons, Buttons::Ok);
    EXPECT_EQ(shown[3].icon, ui::Icon::None);
    EXPECT_TRUE(shown[3].title.empty());
}

TEST(ScriptedDialogs, AnAnswerWithoutItsButtonIsAScriptMistake)
{
    ui::ScriptedDialogs dialogs;
    dialogs.script({Answer::Retry});
    // confirm offers only Yes and No, so a scripted Retry throws instead of passing as a refusal.
    EXPECT_THROW(dialogs.confirm("계속?", "확인"), std::logic_error);
}

} // namespace
