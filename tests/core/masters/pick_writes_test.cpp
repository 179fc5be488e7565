/*
 * Checks which table, row and fields a mix or truck pick writes, and which it must leave alone.
 * Each test starts from fresh in-memory areas, turns a master row into a choice, passes it with a
 * target to the write function, then reads fields back or compares whole-table snapshots. The
 * target selects the slip buffer, a queue row, a schedule entry or no table at all. Queue picks
 * depend on the current row of the queue, while schedule picks take an explicit record number.
 */
#include "core/masters/mix_choice.h"
#include "core/masters/truck_choice.h"

#include "core/records/day_file_layouts.h"
#include "core/records/master_layouts.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/mem_table.h"
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace core {
namespace {

using text::utf8ToCp949;

// The areas a pick writes: queues, mixes, schedule and slip buffer, each with a few rows.
class PickWrites : public ::testing::Test {
protected:
    void SetUp() override
    {
        open(area::kQueue1, loadQueueLayout(), 3);
        open(area::kQueue2, loadQueueLayout(), 3);
        open(area::kSchedule, scheduleLayout(), 3);
        open(area::kPrintBuffer3, printBufferLayout(3), 1);
        dbf::WorkArea& mixes = open(area::kMixes, mixLayout(), 0);
        addMix(mixes, "1-001", "25", "240", "15", "보통", "AE");
        addMix(mixes, "9-003", "", "1:3", "", "몰탈", "");
        // The queues stand on different rows, 2 and 3, so a write to the wrong queue or to a fixed
        // row shows up.
        areas.at(area::kQueue1.number).go(2);
        areas.at(area::kQueue2.number).go(3);
    }

    dbf::WorkArea& open(const area::Slot& slot, std::vector<dbf::FieldDef> layout, int rows)
    {
        auto table = std::make_unique<dbf::MemTable>(std::move(layout));
        // Rows are appended before the table is moved into the area, because the local pointer is
        // empty afterwards.
        for (int i = 0; i < rows; ++i)
            table->append(dbf::Record(table->structure()));
        return areas.open(slot.number, std::move(table), std::string(slot.alias));
    }

    static void addMix(dbf::WorkArea& mixes, const char* code, const char* size, const char* strength,
                       const char* slump, const char* mixClass, const char* admixture)
    {
        // Only the structure is taken from current(); the first call runs while the area still has
        // no rows.
        dbf::Record r(mixes.current().structurePtr());
        r.setText("BCODE", code);
        r.setText("BGMAX", size);
        r.setText("BHCGD", strength);
        r.setText("BSLMP", slump);
        r.setText("REMK", utf8ToCp949(mixClass));
        r.setText("HONH", utf8ToCp949(admixture));
        // A deliberately wrong spec string, so a correct TYPE later can only have been rebuilt
        // from the separate fields.
        r.setText("TYPE", "stale");
        mixes.append(r);
    }

    std::string field(const area::Slot& slot, std::uint32_t recno, const char* name)
    {
        dbf::WorkArea& a = areas.at(slot.number);
        // This moves the area's current row. Queue picks write to that row, so reading another
        // queue row before a pick would redirect the write.
        a.go(recno);
        return a.trimmed(name);
    }

    // Every text of every row of the area, to see that nothing else changed.
    std::string contents(const area::Slot& slot)
    {
        std::string all;
        dbf::WorkArea& a = areas.at(slot.number);
        // Reading through the source avoids go(), so a snapshot taken before a pick does not shift
        // the row the pick will use.
        for (std::uint32_t n = 1; n <= a.recordCount(); ++n)
            all += a.source().read(n).bytes();
        return all;
    }

    dbf::WorkAreas areas;
};

TEST_F(PickWrites, ChoosingRebuildsTheMastersSpecString)
{
    const MixChoice choice = chooseMix(areas.at(area::kMixes.number), 1);
    // Size 25, strength 240, slump 15 and the first character of the class make 11 bytes in code
    // page 949; the choice keeps one padding space, which the trimmed TYPE below does not show.
    EXPECT_EQ(choice.spec, utf8ToCp949("25-240-15보 "));
    EXPECT_EQ(choice.ratioDigit, "9");
    EXPECT_EQ(field(area::kMixes, 1, "TYPE"), utf8ToCp949("25-240-15보"));
    EXPECT_EQ(field(area::kMixes, 1, "HONHWA"), utf8ToCp949("보통  AE"));
}

TEST_F(PickWrites, MortarPickIntoTheSlipLeavesTheSlipsOwnMix)
{
    const std::string schedule = contents(area::kSchedule);
    const MixChoice choice = chooseMix(areas.at(area::kMixes.number), 2);
    writeMixPick(areas, {MixPickTarget::SlipMortar, true, 0}, choice, 1);
    EXPECT_EQ(field(area::kPrintBuffer3, 1, "M_BCODE"), "9-003");
    // Blank size and slump still take two spaces each, so the dashes keep their columns around
    // 1:3. MOLTAL receives 3, the right side of that ratio.
    EXPECT_EQ(field(area::kPrintBuffer3, 1, "M_BHAP"), utf8ToCp949("  -1:3-  몰"));
    EXPECT_EQ(field(area::kPrintBuffer3, 1, "MOLTAL"), "3");
    EXPECT_EQ(field(area::kPrintBuffer3, 1, "BCODE"), "");
    EXPECT_EQ(contents(area::kSchedule), schedule);
}

TEST_F(PickWrites, SlipPickWithoutBufferWritesNoTable)
{
    const std::string buffer = contents(area::kPrintBuffer3);
    const MixChoice choice = chooseMix(areas.at(area::kMixes.number), 1);
    // The false flag means no slip buffer is in use, so even a Slip target must leave area
    // contents unchanged.
    writeMixPick(areas, {MixPickTarget::Slip, false, 0}, choice, 1);
    writeMixPick(areas, {MixPickTarget::MortarDialog, false, 0}, choice, 1);
    EXPECT_EQ(contents(area::kPrintBuffer3), buffer);
}

TEST_F(PickWrites, QueueRowMortarGoesToTheQueuesCurrentRow)
{
    const MixChoice choice = chooseMix(areas.at(area::kMixes.number), 2);
    // The 2 selects the second queue, whose current row is 3; the final argument 1 is a schedule
    // record and plays no part here.
    writeMixPick(areas, {MixPickTarget::QueueRowMortar, false, 2}, choice, 1);
    EXPECT_EQ(field(area::kQueue2, 3, "M_BCODE"), "9-003");
    EXPECT_EQ(field(area::kQueue1, 2, "M_BCODE"), "");
}

TEST_F(PickWrites, SchedulePickFillsTheEntryAtItsRecord)
{
    const MixChoice choice = chooseMix(areas.at(area::kMixes.number), 1);
    // Record 2 comes from the last argument, not from the current row of the schedule; record 1 is
    // checked to stay blank.
    writeMixPick(areas, {MixPickTarget::Schedule, false, 0}, choice, 2);
    EXPECT_EQ(field(area::kSchedule, 2, "BCODE"), "1-001");
    EXPECT_EQ(field(area::kSchedule, 2, "BHAP"), utf8ToCp949("25-240-15보"));
    EXPECT_EQ(field(area::kSchedule, 2, "HONHWA"), utf8ToCp949("보통  AE"));
    EXPECT_EQ(field(area::kSchedule, 1, "BCODE"), "");
}

TEST_F(PickWrites, SchedulePickOfAMissingEntryWritesNothing)
{
    const std::string schedule = contents(area::kSchedule);
    const MixChoice choice = chooseMix(areas.at(area::kMixes.number), 1);
    // The schedule has three rows, so record 9 does not exist. The equal snapshot also rules out
    // an appended row, which would lengthen it.
    EXPECT_THROW(writeMixPick(areas, {MixPickTarget::Schedule, false, 0}, choice, 9), std::runtime_error);
    EXPECT_EQ(contents(area::kSchedule), schedule);
}

TEST_F(PickWrites, TruckIntoQueueRowOrSlipBuffer)
{
    const TruckChoice truck{"0412", utf8ToCp949("김철수")};
    writeTruckPick(areas, {TruckPickTarget::QueueRow, false, 1}, truck);
    EXPECT_EQ(field(area::kQueue1, 2, "CNO"), "0412");
    EXPECT_EQ(field(area::kQueue1, 2, "NAME"), utf8ToCp949("김철수"));
    EXPECT_EQ(field(area::kQueue2, 3, "CNO"), "");

    // The same choice now goes to the slip buffer because the flag is true; the queue number 0 is
    // not used for this target.
    writeTruckPick(areas, {TruckPickTarget::Slip, true, 0}, truck);
    EXPECT_EQ(field(area::kPrintBuffer3, 1, "CNO"), "0412");

    const std::string queue2 = contents(area::kQueue2);
    writeTruckPick(areas, {TruckPickTarget::Nothing, false, 0}, truck);
    EXPECT_EQ(contents(area::kQueue2), queue2);
}

} // namespace
} // namespace core
