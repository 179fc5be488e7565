// The slip entry form's window opened by name through the screen host: the mode label, a
// value typed and left with Enter, a refusal that keeps the focus, the print button and Esc.
#include "slips/entry_form/slip_entry_fixture.h"

#include "platform/ui/qt/qt_screen_host.h"
#include "slips/entry_form/views/slip_entry_window.h"
#include "slips/screens/views/slip_screens.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace slips::testing {
namespace {

void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class SlipEntryWindowTest : public SlipEntryTest {
protected:
    void SetUp() override
    {
        SlipEntryTest::SetUp();
        host = std::make_unique<ui::QtScreenHost>(dialogs);
        host->setGridWidthFolder(station);
        slips::declareScreens(catalogue);
        catalogue.installInto(*host, *session);
    }
    void TearDown() override
    {
        delete host->widget(core::kSlipEntryForm);
        runDeferredDeletes();
        host.reset();
        SlipEntryTest::TearDown();
    }
    SlipEntryWindow* show()
    {
        EXPECT_TRUE(host->open(core::kSlipEntryForm, core::kMainScreenReferenceName));
        auto* window = dynamic_cast<SlipEntryWindow*>(host->widget(core::kSlipEntryForm));
        if (window) {
            QApplication::setActiveWindow(window);
            QCoreApplication::processEvents();
        }
        return window;
    }

    core::ScreenCatalogue catalogue;
    std::unique_ptr<ui::QtScreenHost> host;
};

TEST_F(SlipEntryWindowTest, TypedBoxesGoIntoTheSlipAndPrintClosesACorrectedIssue)
{
    correct(2);
    SlipEntryWindow* window = show();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("송장관리"));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window->box(Box::Text10)->text(), QStringLiteral("6.00"));
    EXPECT_EQ(window->box(Box::Text17)->text(), QString::fromUtf8("자사송장"));
    EXPECT_TRUE(window->box(Box::Text3)->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), window->box(Box::Text20));
    EXPECT_EQ(window->modeLabel()->text(), QString::fromUtf8("수정발행"));

    QLineEdit* volume = window->box(Box::Text10);
    volume->setFocus(Qt::MouseFocusReason);
    volume->selectAll();
    QTest::keyClicks(volume, "12345");
    QTest::keyClick(volume, Qt::Key_Return);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "출하량은(는) 0에서 9999.99 사이의 숫자로 입력하십시오.");
    EXPECT_EQ(QApplication::focusWidget(), volume) << "the refused box keeps the focus";
    EXPECT_EQ(volume->text(), QStringLiteral("6.00"));

    volume->selectAll();
    QTest::keyClicks(volume, "4");
    QTest::keyClick(volume, Qt::Key_Return);
    EXPECT_EQ(bufferRecord().number("LUBE"), dec("4"));
    EXPECT_NE(QApplication::focusWidget(), volume);

    dialogs.script({ui::Answer::Yes});
    QTest::mouseClick(window->printButton(), Qt::LeftButton);
    runDeferredDeletes();
    EXPECT_EQ(host->widget(core::kSlipEntryForm), nullptr);
    EXPECT_EQ(dialogs.shown().back().text, "송장 인쇄 하시겠습니까?");
    EXPECT_EQ(dialogs.shown().back().title, "종료 확인");
    ASSERT_EQ(port.sent.size(), 1u);
    EXPECT_EQ(slipAt(area::kSlips, 2).number("LUBE"), dec("4"));
    EXPECT_EQ(entryAt(1).number("CH"), dec("10"));
}

TEST_F(SlipEntryWindowTest, EscQuitsAnAdHocIssueAndTheTimeBoxTakesTheClockOnADoubleClick)
{
    adHoc();
    SlipEntryWindow* window = show();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->modeLabel()->text(), QString::fromUtf8("임의발행"));
    QTest::mouseDClick(window->box(Box::Text6), Qt::LeftButton);
    EXPECT_EQ(window->box(Box::Text6)->text().toStdString(), clock.hhmm());
    QTest::keyClick(window, Qt::Key_Escape);
    runDeferredDeletes();
    EXPECT_EQ(host->widget(core::kSlipEntryForm), nullptr);
    EXPECT_EQ(session->g.임의발행, 0);
    EXPECT_TRUE(port.sent.empty());
}

} // namespace
} // namespace slips::testing
