// The message boxes as the operator meets them: Korean buttons, and Esc answering only boxes
// that have a way out.
#include "platform/ui/qt/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace ui {
namespace {

// Runs `act` on the box once it is shown.
void whenShown(std::function<void(QMessageBox&)> act)
{
    // ask blocks until the box is answered, so the action has to be queued before it. The zero
    // timer fires only when the box's own event loop runs, by which time the box is on screen.
    QTimer::singleShot(0, [act = std::move(act)] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                return act(*box);
        // Reached when no visible box was found, since a match returns from the loop above.
        ADD_FAILURE() << "no message box was shown";
    });
}

void pressEscape(QMessageBox& box)
{
    // Sent to the box itself, so it does not matter which button has the focus.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
}

QAbstractButton* buttonLabelled(QMessageBox& box, const QString& text)
{
    // The whole label must match, so a button that also carried a shortcut hint would not be
    // found.
    for (QAbstractButton* b : box.buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

TEST(QtDialogs, EscDoesNotAnswerAYesNoBoxAndTheButtonsAreKorean)
{
    QtDialogs dialogs;
    bool stillOpenAfterEsc = false;
    whenShown([&](QMessageBox& box) {
        pressEscape(box);
        // Read before the click below, as the click closes the box and would hide the effect of
        // Esc.
        stillOpenAfterEsc = box.isVisible();
        QAbstractButton* no = buttonLabelled(box, QStringLiteral("아니요"));
        ASSERT_NE(buttonLabelled(box, QStringLiteral("예")), nullptr);
        ASSERT_NE(no, nullptr);
        // Answers the box, which lets ask return. Esc alone would leave it waiting.
        no->click();
    });
    const Answer answer = dialogs.ask({"계속 하시겠습니까?", "에러 발생", Buttons::YesNo, Icon::Question, 1});
    EXPECT_TRUE(stillOpenAfterEsc);
    EXPECT_EQ(answer, Answer::No);
}

TEST(QtDialogs, EscOnTheConnectionDialogDoesNotEndTheProgram)
{
    QtDialogs dialogs;
    bool stillOpenAfterEsc = false;
    whenShown([&](QMessageBox& box) {
        pressEscape(box);
        stillOpenAfterEsc = box.isVisible();
        // Ignore is chosen because it differs from what a cancelled or aborted box would give, so
        // the answer must come from this click.
        buttonLabelled(box, QStringLiteral("무시"))->click();
    });
    EXPECT_EQ(dialogs.ask({"출하실 연결 안됨", "출하실 연결 확인", Buttons::AbortRetryIgnore, Icon::Stop, 1}),
              Answer::Ignore);
    EXPECT_TRUE(stillOpenAfterEsc);
}

TEST(QtDialogs, EscAnswersABoxWithACancelButton)
{
    QtDialogs dialogs;
    // No button is clicked here: Esc alone has to end the box, and it counts as Cancel.
    whenShown([](QMessageBox& box) { pressEscape(box); });
    EXPECT_EQ(dialogs.ask({"?", "", Buttons::OkCancel, Icon::Question, 1}), Answer::Cancel);
}

} // namespace
} // namespace ui
