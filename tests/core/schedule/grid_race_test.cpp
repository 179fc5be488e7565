// A schedule edit racing the shipping office booking a load on the same entry: the shipping
// office (another session on the share) books after this station has read its rows; what it
// booked (CH, NUGE, the last load) stays, and JAN is YE - CH of the record as written.
#include "core/schedule/schedule_grid_fixture.h"

#include "core/records/load_booking.h"
#include "core/records/master_layouts.h"

#include <gtest/gtest.h>

#include <functional>

namespace core::testing {
namespace {

class GridRace : public ScheduleGridTest {
protected:
    void SetUp() override
    {
        ScheduleGridTest::SetUp();
        if (HasFatalFailure())
            return;
        office = makeSession({{'C', share}});
        ASSERT_TRUE(runDbfFile(*office).completed);
        openDay(*office, DayFileKind::Schedule, day);
        entry = addScheduleEntry({{"SCODE", "100001"}, {"REMK", "오전"}}, "30.00", "0");
        grid().rowOrCellChanged(entry);   // this station has read its rows
    }

    // The shipping office books a 6 m3 load of truck 0412 on the entry.
    void bookLoadElsewhere(const std::string& hhmm)
    {
        dbf::Record queueRow(std::make_shared<const dbf::Structure>(loadQueueLayout()));
        queueRow.setText("CNO", "0412");
        queueRow.setNumber("S_LUBE", 6);
        dbf::WorkArea& theirs = office->areas.at(area::kSchedule.number);
        theirs.refresh();
        theirs.go(entry);
        theirs.update([&](dbf::Record& r) { bookLoad(r, queueRow, hhmm); });
    }

    std::unique_ptr<Session> office;
    std::uint32_t entry = 0;
};

TEST_F(GridRace, EditsAfterABookingKeepWhatWasBooked)
{
    struct Step {
        const char* what;
        std::function<void(ScheduleGrid&, std::uint32_t)> edit;
        const char* ye;
        const char* ch;
        int loads;
        const char* jan;
    };
    const Step steps[] = {
        {"row change", [](ScheduleGrid& g, std::uint32_t r) { g.rowOrCellChanged(r); }, "30", "6", 1, "24"},
        {"planned volume", [](ScheduleGrid& g, std::uint32_t r) { g.cellEdited(ScheduleCell::Planned, r, "40"); }, "40",
         "12", 2, "28"},
        {"remark", [](ScheduleGrid& g, std::uint32_t r) { g.cellEdited(ScheduleCell::Remark, r, "오후 추가"); }, "40",
         "18", 3, "22"},
        {"interval", [](ScheduleGrid& g, std::uint32_t r) { g.cellEdited(ScheduleCell::Interval, r, "5"); }, "40", "24",
         4, "16"},
    };
    int minute = 30;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        bookLoadElsewhere("09" + std::to_string(minute++));
        s.edit(grid(), entry);
        const dbf::Record r = onDisk(entry);
        EXPECT_EQ(r.number("YE"), *text::Decimal::parse(s.ye));
        EXPECT_EQ(r.number("CH"), *text::Decimal::parse(s.ch));
        EXPECT_EQ(r.number("NUGE"), text::Decimal(s.loads));
        EXPECT_EQ(r.number("JAN"), *text::Decimal::parse(s.jan));
        EXPECT_EQ(r.trimmed("F_CARNO"), "0412");
    }
    EXPECT_EQ(field(entry, "REMK"), "오후 추가");
    EXPECT_EQ(raw(entry, "SPC_TIME"), "  5");
}

TEST_F(GridRace, APlannedVolumeChangedElsewhereGivesTheRowChangeTheRightRemainder)
{
    dbf::WorkArea& theirs = office->areas.at(area::kSchedule.number);
    theirs.refresh();
    theirs.go(entry);
    theirs.replace("YE", text::Decimal(45));   // another station's edit, JAN not yet computed
    grid().rowOrCellChanged(entry);
    EXPECT_EQ(onDisk(entry).number("JAN"), text::Decimal(45));
}

TEST_F(GridRace, ALoadBookedAfterTheRowsWereReadRefusesAPick)
{
    bookLoadElsewhere("0930");
    grid().doubleClicked(ScheduleCell::Customer, entry);
    EXPECT_EQ(messages(), std::vector<std::string>{kShippedNoChange});
    EXPECT_TRUE(screens.opened.empty());
}

} // namespace
} // namespace core::testing
