/*
 * Checks how numbered work areas hold tables and what several areas share. The tests on in-memory
 * tables cover the bookkeeping: number range, unique aliases, lowest free number, scoped closing
 * and the one hide-deleted switch. The tests on the SharedFile fixture open a real file in one or
 * two areas and follow a write from the writing area into the orders and record counts of the
 * others. A write made outside WorkAreas becomes visible through refresh, and the orders do not
 * learn of it.
 */
#include "platform/dbf/work_areas.h"

#include "platform/dbf/error.h"
#include "platform/dbf/table.h"

#include "cursor_fixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace dbf {
namespace {

using testing::byName;
using testing::forward;
using testing::memTable;
using testing::nameOf;
using testing::Row;
using testing::TempDir;
using Recnos = std::vector<std::uint32_t>;

// Returns the code of the Error that the action throws. When nothing is thrown it records a
// failure without stopping the test and returns WriteFailed, which no caller here expects.
// Exceptions of other types pass through to the test.
ErrorCode codeOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& e) {
        return e.code();
    }
    ADD_FAILURE() << "no error";
    return ErrorCode::WriteFailed;
}

TEST(WorkAreas, OpenFindAndAt)
{
    WorkAreas areas;
    WorkArea& ger = areas.open(7, memTable({{"1", "A"}}), "IM_GER");
    EXPECT_EQ(ger.number(), 7);
    EXPECT_EQ(ger.alias(), "IM_GER");
    // Lookup by alias ignores letter case. On a miss find returns nullptr, while at throws
    // NoTableOpen with the number or alias asked for in its detail.
    EXPECT_EQ(areas.find(7), &ger);
    EXPECT_EQ(areas.find("im_ger"), &ger);
    EXPECT_EQ(&areas.at("Im_Ger"), &ger);
    EXPECT_EQ(&areas.at(7), &ger);
    EXPECT_EQ(areas.find(8), nullptr);
    EXPECT_EQ(areas.find("IM_HYUN"), nullptr);
    EXPECT_TRUE(areas.isOpen(7));
    EXPECT_FALSE(areas.isOpen(8));

    try {
        areas.at(8);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::NoTableOpen);
        EXPECT_NE(e.detail().find('8'), std::string::npos);
    }
    try {
        areas.at("IM_HYUN");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::NoTableOpen);
        EXPECT_EQ(e.detail(), "IM_HYUN");
    }
}

TEST(WorkAreas, AnEmptyAliasIsTheSourceNameWithoutExtension)
{
    WorkAreas areas;
    EXPECT_EQ(areas.open(1, memTable({})).alias(), "rows");
    EXPECT_EQ(areas.open(2, std::make_unique<MemTable>(testing::rowFields(), "RESULT.DBF")).alias(), "RESULT");
}

TEST(WorkAreas, AliasesAreUniqueAcrossAreas)
{
    WorkAreas areas;
    areas.open(1, memTable({{"1", "A"}}), "CH_IP1");
    areas.open(2, memTable({{"2", "B"}}), "CH_IP2");
    // The clash is found although the letter case differs, and the refused area 3 must stay
    // closed.
    EXPECT_EQ(codeOf([&] { areas.open(3, memTable({}), "ch_ip1"); }), ErrorCode::AliasInUse);
    EXPECT_FALSE(areas.isOpen(3));
    // Refused before the area is touched: area 2 keeps its table.
    EXPECT_EQ(codeOf([&] { areas.open(2, memTable({}), "CH_IP1"); }), ErrorCode::AliasInUse);
    EXPECT_EQ(nameOf(areas.at("CH_IP2")), "B");
    // Reopening an area under its own alias is fine, and closes what it held.
    WorkArea& again = areas.open(1, memTable({{"9", "Z"}}), "CH_IP1");
    EXPECT_EQ(nameOf(again), "Z");
    EXPECT_EQ(&areas.at("CH_IP1"), &again);
}

TEST(WorkAreas, AreaNumbersRunFromOneTo255)
{
    WorkAreas areas;
    for (int bad : {0, -1, 256})
        EXPECT_EQ(codeOf([&] { areas.open(bad, memTable({})); }), ErrorCode::InvalidValue) << bad;
    areas.open(255, memTable({}), "LAST");
    EXPECT_EQ(areas.openAreas(), (std::vector<int>{255}));
}

TEST(WorkAreas, LowestFreeAndClosing)
{
    WorkAreas areas;
    EXPECT_EQ(areas.lowestFree(), 1);
    for (int n : {1, 2, 4, 10})
        areas.open(n, memTable({}), "A" + std::to_string(n));
    // With 1, 2, 4 and 10 taken the first gap is 3. The argument is where the search starts: from
    // 4 the next free number is 5, from 10 it is 11.
    EXPECT_EQ(areas.lowestFree(), 3);
    EXPECT_EQ(areas.lowestFree(4), 5);
    EXPECT_EQ(areas.lowestFree(10), 11);
    EXPECT_EQ(areas.openAreas(), (std::vector<int>{1, 2, 4, 10}));
    areas.close(2);
    EXPECT_EQ(areas.lowestFree(), 2);
    areas.close(2);   // closing a closed area does nothing
    areas.closeAll();
    EXPECT_TRUE(areas.openAreas().empty());
    EXPECT_EQ(areas.find("A1"), nullptr);

    // Takes up the whole range so that the search finds nothing. The number goes into the alias
    // because a repeated alias would be refused.
    for (int n = 1; n <= WorkAreas::kMaxArea; ++n)
        areas.open(n, memTable({}), "A" + std::to_string(n));
    EXPECT_EQ(codeOf([&] { areas.lowestFree(); }), ErrorCode::InvalidValue);
}

TEST(WorkAreas, AScopedAreaClosesItsAreaHoweverTheScopeIsLeft)
{
    WorkAreas areas;
    areas.open(9, memTable({{"1", "A"}}), "KEPT");
    {
        areas.open(12, memTable({{"1", "A"}}), "DRIVE");
        const ScopedArea closer(areas, 12);
    }
    EXPECT_FALSE(areas.isOpen(12));
    // Here the guard exists before area 12 is opened, so it has to go by the number when it is
    // destroyed, not by what was open when it was made. Unwinding from the exception runs it.
    EXPECT_THROW(
        {
            const ScopedArea closer(areas, 12);
            areas.open(12, memTable({{"1", "A"}}), "DRIVE");
            throw std::runtime_error("browse failed");
        },
        std::runtime_error);
    EXPECT_FALSE(areas.isOpen(12));
    {
        const ScopedArea closer(areas, 13); // nothing was opened there
    }
    EXPECT_EQ(areas.openAreas(), std::vector<int>{9});
}

TEST(WorkAreas, TheHideSwitchIsProgramWide)
{
    WorkAreas areas;
    EXPECT_TRUE(areas.hideDeleted());
    WorkArea& a = areas.open(1, memTable({{"1", "A"}, {"2", "B", true}}), "A");
    WorkArea& b = areas.open(2, memTable({{"1", "A", true}, {"2", "B"}}), "B");
    EXPECT_EQ(forward(a), (Recnos{1}));
    EXPECT_EQ(forward(b), (Recnos{2}));
    // Both areas are already open when the switch changes, so they must consult it as they move
    // rather than keep the value from opening.
    areas.setHideDeleted(false);
    EXPECT_EQ(forward(a), (Recnos{1, 2}));
    EXPECT_EQ(forward(b), (Recnos{1, 2}));
}

// ---- table files ----

class SharedFile : public ::testing::Test {
protected:
    // Leaves a file of three records behind. The table is a local, so its exclusive hold ends with
    // the constructor and the tests can open the file themselves.
    SharedFile()
    {
        Table::create(path, testing::rowFields());
        auto table = Table::open(path, OpenMode::Exclusive);
        for (const Row& row : std::vector<Row>{{"1", "KIM"}, {"2", "LEE"}, {"3", "PARK"}})
            table->append(testing::rowRecord(table->structure(), row));
    }
    // The member order matters: path is built from dir, and since destruction runs in reverse,
    // areas lets go of its tables while dir still exists.
    TempDir dir;
    std::filesystem::path path = dir / "YE090305.DBF";
    WorkAreas areas;
};

TEST_F(SharedFile, OpenTableTakesTheFileStemAsAlias)
{
    WorkArea& area = areas.openTable(10, path);
    EXPECT_EQ(area.alias(), "YE090305");
    EXPECT_NE(area.table(), nullptr);
    EXPECT_EQ(area.recordCount(), 3u);
    EXPECT_EQ(forward(area), (Recnos{1, 2, 3}));
    EXPECT_EQ(areas.open(11, memTable({})).table(), nullptr);
}

TEST_F(SharedFile, AFailedOpenLeavesTheAreaClosed)
{
    areas.open(10, memTable({{"1", "A"}}), "MAVE_YEJUNG");
    // Unlike an alias clash, a missing file is noticed after the old table was closed, so the area
    // does not keep its former table.
    EXPECT_EQ(codeOf([&] { areas.openTable(10, dir / "MISSING.DBF", "MAVE_YEJUNG"); }), ErrorCode::FileNotFound);
    EXPECT_FALSE(areas.isOpen(10));
}

TEST_F(SharedFile, AnAreaMayReopenItsOwnFileInAnotherMode)
{
    areas.openTable(10, path, "MAVE_YEJUNG", OpenMode::Exclusive);
    // Works only if area 10 gives up its own exclusive hold before the file is opened again.
    WorkArea& area = areas.openTable(10, path, "MAVE_YEJUNG", OpenMode::Shared);
    EXPECT_EQ(area.recordCount(), 3u);
}

TEST_F(SharedFile, WritesThroughOneAreaKeepAnotherAreasOrderCurrent)
{
    WorkArea& writer = areas.openTable(10, path, "MAVE_YEJUNG");
    WorkArea& reader = areas.openTable(16, path, "OTHER");
    reader.addOrder("NAME", byName());
    reader.setOrder("NAME");
    WorkArea& unrelated = areas.open(20, memTable({{"1", "KIM"}}), "MEM");
    unrelated.addOrder("NAME", byName());

    writer.go(2);
    writer.replace("NAME", Value(std::string("AHN")));
    // Record 2 went from LEE to AHN through the writer, so the reader's order must have lost the
    // old key and gained the new one.
    ASSERT_TRUE(reader.seek("AHN"));
    EXPECT_EQ(reader.recno(), 2u);
    EXPECT_EQ(nameOf(reader), "AHN");
    EXPECT_FALSE(reader.seek("LEE"));

    writer.appendBlank();
    writer.replace("NAME", Value(std::string("CHOI")));
    EXPECT_EQ(reader.recordCount(), 4u);
    // By name: AHN (2), CHOI (4), KIM (1), PARK (3).
    EXPECT_EQ(forward(reader), (Recnos{2, 4, 1, 3}));

    writer.go(1);
    writer.deleteCurrent();
    EXPECT_EQ(forward(reader), (Recnos{2, 4, 3}));
    EXPECT_FALSE(reader.seek("KIM"));

    // The reader stands on a record the writer changes: it shows the change.
    reader.seek("PARK");
    writer.go(3);
    writer.replace("NAME", Value(std::string("PARK2")));
    EXPECT_EQ(reader.recno(), 3u);
    EXPECT_EQ(nameOf(reader), "PARK2");

    // An area on another table, with an order of the same name, must not pick up keys from these
    // writes.
    unrelated.setOrder(1);
    EXPECT_EQ(forward(unrelated), (Recnos{1}));
}

TEST_F(SharedFile, ReaderAtEofFollowsAnotherAreasAppend)
{
    WorkArea& writer = areas.openTable(10, path, "A");
    WorkArea& reader = areas.openTable(11, path, "B");
    reader.goBottom();
    reader.skip();
    ASSERT_TRUE(reader.eof());
    writer.appendBlank();
    EXPECT_TRUE(reader.eof());
    // End of file is one past the last record: as the count grows from 3 to 4, the reader's number
    // moves from 4 to 5, and one step back lands on the new record.
    EXPECT_EQ(reader.recno(), 5u);
    reader.skip(-1);
    EXPECT_EQ(reader.recno(), 4u);
}

TEST_F(SharedFile, RefreshShowsOtherProcessesAppendsInRecordOrderOnly)
{
    WorkArea& area = areas.openTable(10, path, "MAVE_YEJUNG");
    area.addOrder("NAME", byName());
    area.go(2);

    // Another station's opening of the file; this process's areas hear nothing of it.
    auto elsewhere = Table::open(path, OpenMode::Shared);
    elsewhere->append(testing::rowRecord(elsewhere->structure(), {"4", "AHN"}));
    elsewhere->update(2, [](Record& r) { r.setText("NAME", "LEE2"); });

    // Refresh rereads the current record and the count but does not rebuild orders: record 4 is
    // reachable in record order, while NAME still holds the three keys it was built with.
    area.refresh();
    EXPECT_EQ(area.recno(), 2u);
    EXPECT_EQ(nameOf(area), "LEE2");
    EXPECT_EQ(area.recordCount(), 4u);
    EXPECT_EQ(forward(area), (Recnos{1, 2, 3, 4}));
    area.goBottom();
    EXPECT_EQ(area.recno(), 4u);

    area.setOrder("NAME");
    EXPECT_EQ(forward(area), (Recnos{1, 2, 3}));   // the order keeps what it held
    area.goBottom();
    EXPECT_EQ(area.recno(), 3u);
    EXPECT_FALSE(area.seek("AHN"));
    EXPECT_TRUE(area.seek("LEE"));                  // the old key of record 2
    EXPECT_EQ(area.recno(), 2u);
}

TEST_F(SharedFile, EmptyAndRefillExclusively)
{
    // Day-file preparation: open exclusively, empty, append one blank entry numbered 1.
    {
        WorkArea& area = areas.openTable(10, path, "MAVE_YEJUNG", OpenMode::Exclusive);
        area.addOrder("NAME", byName());
        area.zap();
        EXPECT_TRUE(area.eof() && area.bof());
        area.appendBlank();
        area.replace("CODE", Value(text::Decimal(1)));
        // The reference must not be used after this; the checks below read what reached the file,
        // through a new opening.
        areas.close(10);
    }
    WorkArea& area = areas.openTable(10, path, "MAVE_YEJUNG");
    EXPECT_EQ(area.recordCount(), 1u);
    EXPECT_EQ(area.number("CODE"), text::Decimal(1));
}

} // namespace
} // namespace dbf
