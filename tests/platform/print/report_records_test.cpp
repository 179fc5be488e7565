/*
 * Checks which records reportRecords returns from a work area, in which sequence, and that the
 * call leaves the cursor where it stood. A fresh fixture for each test puts four trucks into a
 * memory table out of key order, deletes one and sets an order on CNO, so record numbers, key
 * order and visibility all differ. The tests then move the cursor, call reportRecords and look at
 * both the result and the position.
 */
#include "platform/print/error.h"
#include "platform/print/report_records.h"

#include "platform/dbf/field.h"
#include "platform/dbf/mem_table.h"
#include "platform/dbf/work_area.h"

#include <gtest/gtest.h>

namespace print {
namespace {

class ReportRecords : public ::testing::Test {
protected:
    ReportRecords()
    {
        auto table = std::make_unique<dbf::MemTable>(std::vector<dbf::FieldDef>{dbf::C("CNO", 4)}, "result");
        for (const char* truck : {"3333", "1111", "2222", "4444"}) {
            dbf::Record r(table->structure());
            r.setText("CNO", truck);
            table->append(r);
        }
        area = std::make_unique<dbf::WorkArea>(1, "RESULT", std::move(table), &hideDeleted);
        // Record 4 is "4444"; with deleted records hidden it must drop out of the full list.
        area->go(4);
        area->deleteCurrent();
        area->addOrder("CNO", [](const dbf::Record& r) { return r.text("CNO"); });
        area->setOrder("CNO");
    }

    static std::vector<std::string> trucks(const std::vector<dbf::Record>& records)
    {
        std::vector<std::string> all;
        for (const auto& r : records)
            all.push_back(r.text("CNO"));
        return all;
    }

    // The work area receives this flag's address, so the flag is declared first and is destroyed
    // after it.
    bool hideDeleted = true;
    std::unique_ptr<dbf::WorkArea> area;
};

TEST_F(ReportRecords, EveryVisibleRecordInOrderAndTheCursorPutBack)
{
    area->go(3);
    EXPECT_EQ(trucks(reportRecords(*area, std::nullopt)), (std::vector<std::string>{"1111", "2222", "3333"}));
    EXPECT_EQ(area->recno(), 3u);
    EXPECT_FALSE(area->eof());

    // Skipping on from the last record reaches end of file, a position that must be restored too.
    area->goBottom();
    area->skip();
    ASSERT_TRUE(area->eof());
    reportRecords(*area, std::nullopt);
    EXPECT_TRUE(area->eof());
}

TEST_F(ReportRecords, OneRecordByNumber)
{
    area->go(2);
    EXPECT_EQ(trucks(reportRecords(*area, 1)), (std::vector<std::string>{"3333"}));
    EXPECT_EQ(area->recno(), 2u);
    // Records run from 1 to 4, so 5 and 0 are the nearest numbers outside.
    EXPECT_THROW(reportRecords(*area, 5), Error);
    EXPECT_THROW(reportRecords(*area, 0), Error);
}

} // namespace
} // namespace print
