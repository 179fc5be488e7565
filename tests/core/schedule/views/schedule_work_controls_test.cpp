// The schedule-work controls of the status console: shown on a permitted station only, laid
// out without overlapping anything, and each button and box reaching ScheduleWork (seen in
// the day the grid shows, the day label and the file).
#include "core/schedule/views/schedule_view_fixture.h"

#include "core/schedule/schedule_work.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace core::testing {
namespace {

using ScheduleWorkControlsTest = ScheduleViewTest;

class UnpermittedStation : public ScheduleViewTest {
protected:
    UnpermittedStation() { permitted = false; }
};

TEST_F(ScheduleWorkControlsTest, ThePermittedStationHasTheButtonsAndBoxesTheDayPanelStartsHidden)
{
    const ScheduleWorkControls& c = controls();
    const struct {
        QWidget* widget;
        const char* text;
    } shown[] = {
        {c.tomorrowButton(), "익일예정"}, {c.todayButton(), "금일예정"}, {c.endButton(), "예정입력끝"},
        {c.deleteBox(), "예정삭제"},     {c.restoreBox(), "예정복구"},
    };
    for (const auto& s : shown) {
        SCOPED_TRACE(s.text);
        EXPECT_TRUE(s.widget->isVisible());
        const auto* button = qobject_cast<QAbstractButton*>(s.widget);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->text(), s.text);
    }
    EXPECT_FALSE(c.dayPanel()->isVisible());
    // The arrows are pictures without a caption (a standard arrow when the icon folder has none).
    for (QPushButton* arrow : {c.nextDayButton(), c.previousDayButton()}) {
        EXPECT_TRUE(arrow->text().isEmpty());
        EXPECT_FALSE(arrow->icon().isNull());
        EXPECT_TRUE(c.dayPanel()->isAncestorOf(arrow));
    }
    EXPECT_TRUE(c.dayPanel()->isAncestorOf(c.dayLabel()));
    EXPECT_EQ(c.dayPanel()->objectName(), "Container2");
    EXPECT_EQ(c.dayLabel()->objectName(), "Label11");
}

TEST_F(UnpermittedStation, HasNoScheduleWorkControls)
{
    const ScheduleWorkControls& c = controls();
    for (QWidget* w : std::initializer_list<QWidget*>{c.tomorrowButton(), c.todayButton(), c.endButton(),
                                                      c.deleteBox(), c.restoreBox(), c.dayPanel()})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

// Every control of the console, shown or not, lies inside it at 1000 x 700 and clear of the
// others.
TEST_F(ScheduleWorkControlsTest, NothingOverlapsOnTheConsoleAt1000x700)
{
    view->resize(1000, 700);
    std::vector<QWidget*> placed;
    for (QObject* child : view->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
            placed.push_back(w);
    ASSERT_GT(placed.size(), 20u);
    for (QWidget* w : placed) {
        const std::string name = w->objectName().toStdString() + " " + w->metaObject()->className();
        EXPECT_TRUE(view->rect().contains(w->geometry())) << name;
        for (QWidget* other : placed)
            EXPECT_TRUE(other == w || !w->geometry().intersects(other->geometry()))
                << name << " and " << other->objectName().toStdString();
    }
}

// The day buttons and arrows as the controller moves the day: what the grid shows, the
// day label and the panel, the code columns.
TEST_F(ScheduleWorkControlsTest, TheDayButtonsMoveTheGridsDay)
{
    const ScheduleWorkControls& c = controls();
    const struct {
        QPushButton* button;
        const char* label;
        bool panel;
        int rows;
        bool codeColumns;
    } steps[] = {
        {c.tomorrowButton(), "2009.03.06 예정작업중", true, 0, true},
        {c.previousDayButton(), "2009.03.05 예정작업중", true, 6, true},
        {c.nextDayButton(), "2009.03.06 예정작업중", true, 0, true},
        {c.nextDayButton(), "2009.03.07 예정작업중", true, 0, true},
        {c.todayButton(), "금일 예정작업중", true, 6, true},
        {c.endButton(), nullptr, false, 6, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.button->objectName().toStdString() + (s.label ? std::string(" ") + s.label : ""));
        s.button->click();
        EXPECT_TRUE(messages().empty()) << messages().front();
        EXPECT_EQ(c.dayPanel()->isVisible(), s.panel);
        if (s.label) {
            EXPECT_EQ(c.dayLabel()->text(), s.label);
        }
        EXPECT_EQ(model()->rowCount(), s.rows);
        EXPECT_EQ(!grid3()->isColumnHidden(column(ScheduleCell::CustomerCode)), s.codeColumns);
    }
    EXPECT_EQ(view->statusBox()->text().toStdString(), kWorkEndedStatus);
}

// "예정삭제" deletes the current entry after the question and is unticked again, also when
// the entry has shipped volume and is refused.
TEST_F(ScheduleWorkControlsTest, TheDeleteBoxDeletesTheCurrentEntryAndUnticks)
{
    setVolumes(2, "10", "0");
    setVolumes(3, "10", "4");
    view->linkTick();
    QCheckBox* box = controls().deleteBox();

    moveTo(model()->rowOf(3), ScheduleCell::Planned);
    box->click();
    EXPECT_EQ(messages(), std::vector<std::string>{kShippedNoDeleteByBox});
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(onDisk(3).deleted());

    dialogs.clear();
    dialogs.script({ui::Answer::Yes});
    moveTo(model()->rowOf(2), ScheduleCell::Planned);
    box->click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, kDeleteByBoxTitle);
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(onDisk(2).deleted());
    EXPECT_EQ(onDisk(2).number("CODE"), text::Decimal(2));   // the number stays
    EXPECT_EQ(model()->rowOf(2), -1);
}

// "예정복구": the delete marks show with the deleted entries; a click on a mark recalls a
// deleted entry and deletes a live one; unticked, the deleted entries hide again.
TEST_F(ScheduleWorkControlsTest, RestoreModeShowsTheMarksAndAClickTogglesThem)
{
    {
        auto file = dbf::Table::open(share / "VONTA" / "YEDBF" / "YE090305.DBF");
        dbf::Record r = file->read(2);
        r.setDeleted(true);
        file->write(2, r);
    }
    view->linkTick();
    ASSERT_EQ(model()->rowCount(), 5);
    const int marks = ScheduleGridView::kDeleteMarkColumn;

    controls().restoreBox()->click();
    EXPECT_EQ(view->statusBox()->text().toStdString(), kRestoreOnStatus);
    EXPECT_FALSE(grid3()->isColumnHidden(marks));
    ASSERT_EQ(model()->rowCount(), 6);
    // The marks stand in sight at the grid's left edge, whatever the grid's scroll.
    QCoreApplication::processEvents();
    const QRect mark = grid3()->visualRect(model()->index(0, marks));
    EXPECT_TRUE(grid3()->viewport()->rect().contains(mark)) << mark.x() << " of " << grid3()->viewport()->width();
    EXPECT_EQ(grid3()->horizontalHeader()->visualIndex(marks), 0);
    EXPECT_EQ(model()->displayText(model()->rowOf(2), marks), "*");
    EXPECT_EQ(model()->displayText(model()->rowOf(3), marks), "");

    emit grid3()->clicked(model()->index(model()->rowOf(2), marks));
    EXPECT_FALSE(onDisk(2).deleted());
    emit grid3()->clicked(model()->index(model()->rowOf(3), marks));
    EXPECT_TRUE(onDisk(3).deleted());
    EXPECT_TRUE(messages().empty());

    controls().restoreBox()->click();
    EXPECT_FALSE(controls().restoreBox()->isChecked());
    EXPECT_EQ(view->statusBox()->text().toStdString(), kRestoreOffStatus);
    EXPECT_TRUE(grid3()->isColumnHidden(marks));
    EXPECT_EQ(model()->rowCount(), 5);
    EXPECT_EQ(model()->rowOf(3), -1);
}

} // namespace
} // namespace core::testing
