// The two empty dialogs: modal, an empty caption, one hidden label; yesno with the window's
// controls, form1 without a control box and on top.
#include "platform/ui/qt/empty_dialogs.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace ui {
namespace {

TEST(EmptyDialogs, BothHoldOneHiddenLabel)
{
    struct Case {
        EmptyDialog kind;
        const char* name;
        bool closeBox, onTop;
    };
    for (const Case& c : {Case{EmptyDialog::YesNo, "yesno", true, false}, Case{EmptyDialog::Form1, "form1", false, true}}) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QDialog> dialog(makeEmptyDialog(c.kind));
        EXPECT_EQ(dialog->objectName(), c.name);
        EXPECT_TRUE(dialog->isModal());
        EXPECT_TRUE(dialog->windowTitle().isEmpty());
        EXPECT_EQ(bool(dialog->windowFlags() & Qt::WindowCloseButtonHint), c.closeBox);
        EXPECT_EQ(bool(dialog->windowFlags() & Qt::WindowStaysOnTopHint), c.onTop);
        const auto labels = dialog->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0]->text(), "Label1");
        EXPECT_TRUE(labels[0]->isHidden());
    }
}

} // namespace
} // namespace ui
