// The schedule grid with the program's own screen host: a double-click below the last row
// adds an entry and opens the customer picker for it; the customer chosen there fills the
// entry in the file and in the grid's row.
#include "core/schedule/views/schedule_view_fixture.h"

#include "core/masters/views/master_form_view.h"
#include "platform/text/decimal.h"

#include <QPushButton>

namespace core::testing {
namespace {

class SchedulePickView : public ScheduleViewTest {
protected:
    SchedulePickView() { realHost = true; }
};

TEST_F(SchedulePickView, ADoubleClickBelowTheLastRowAddsAnEntryThatThePickFills)
{
    const std::uint32_t before = recordsOnDisk();
    int highest = 0;
    for (std::uint32_t recno = 1; recno <= before; ++recno)
        highest = std::max(highest, static_cast<int>(onDisk(recno).number("CODE").toInt()));

    doubleClickBelowTheLastRow();
    ASSERT_EQ(recordsOnDisk(), before + 1);
    const std::uint32_t added = before + 1;
    EXPECT_EQ(onDisk(added).number("CODE"), text::Decimal(highest + 1));
    // The grid shows the new entry, the cursor in its customer cell.
    const int row = model()->rowOf(added);
    ASSERT_GE(row, 0);
    EXPECT_EQ(grid3()->currentIndex().row(), row);
    EXPECT_EQ(grid3()->currentIndex().column(), column(ScheduleCell::Customer));

    auto* picker = dynamic_cast<MasterFormView*>(qtHost->widget("ger"));
    ASSERT_TRUE(picker);
    EXPECT_FALSE(view->isEnabled());
    ASSERT_GT(picker->model()->rowCount(), 3);
    const std::uint32_t customer = picker->model()->recnoAt(3);
    picker->grid()->setCurrentIndex(picker->model()->index(3, 0));
    picker->chooseButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(qtHost->isOpen("ger"));
    EXPECT_TRUE(view->isEnabled());

    const dbf::Record chosen = session->areas.at(area::kCustomers.number).source().read(customer);
    const dbf::Record entry = onDisk(added);
    EXPECT_EQ(entry.trimmed("SCODE"), chosen.trimmed("GCODE"));
    EXPECT_EQ(entry.trimmed("SAHO"), chosen.trimmed("GERAE"));
    EXPECT_FALSE(entry.trimmed("SAHO").empty());
    EXPECT_EQ(model()->displayText(model()->rowOf(added), column(ScheduleCell::Customer)),
              text::cp949ToUtf8(entry.trimmed("SAHO")));
    EXPECT_TRUE(messages().empty()) << messages().front();
}

// The picker closed at once with Esc: the blank entry it was opened for does not stay behind.
TEST_F(SchedulePickView, ClosingThePickerAtOnceLeavesNoBlankEntry)
{
    const int rows = model()->rowCount();
    doubleClickBelowTheLastRow();
    const std::uint32_t added = recordsOnDisk();
    ASSERT_EQ(model()->rowCount(), rows + 1);
    auto* picker = dynamic_cast<MasterFormView*>(qtHost->widget("ger"));
    ASSERT_TRUE(picker);

    press(picker, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(qtHost->isOpen("ger"));
    EXPECT_TRUE(view->isEnabled());
    EXPECT_TRUE(onDisk(added).deleted());
    EXPECT_EQ(model()->rowCount(), rows);
    EXPECT_EQ(model()->rowOf(added), -1);
}

} // namespace
} // namespace core::testing
