/*
 * Checks how checkDuplicateMixCode thins out rows sharing a mix code, using an in-memory table and
 * scripted dialog answers. A test calls fill first, because mixes is null until then, scripts the
 * answers the check will consume, runs it, and compares the questions shown with the deletion
 * marks. The expected rule is that copies go in record order, one for each Yes, until a single
 * live row is left.
 */
#include "core/masters/mix_duplicates.h"

#include "core/records/master_layouts.h"
#include "platform/dbf/mem_table.h"
#include "platform/dbf/work_areas.h"
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace core {
namespace {

using ui::Answer;

class MixDuplicates : public ::testing::Test {
protected:
    // Rows by code and spec string, in record order.
    void fill(const std::vector<std::pair<std::string, std::string>>& rows)
    {
        auto table = std::make_unique<dbf::MemTable>(mixLayout(), "BAEHAP");
        for (const auto& row : rows) {
            dbf::Record r(table->structure());
            r.setText("BCODE", row.first);
            r.setText("TYPE", row.second);
            r.setText("HONHWA", text::utf8ToCp949("보통  AE"));
            table->append(r);
        }
        mixes = &areas.open(6, std::move(table), "IM_BAEHAP");
        // Hiding starts switched off, so finding it on after a check shows that the check itself
        // turned it on.
        areas.setHideDeleted(false);
    }

    std::vector<bool> deletedMarks() const
    {
        // Marks are read by record number from the source beneath the area, without go(), so a
        // later recno() still reports where the check left the area.
        std::vector<bool> marks;
        for (std::uint32_t n = 1; n <= mixes->recordCount(); ++n)
            marks.push_back(mixes->source().isDeleted(n));
        return marks;
    }

    dbf::WorkAreas areas;
    dbf::WorkArea* mixes = nullptr;
    ui::ScriptedDialogs dialogs;
};

TEST_F(MixDuplicates, ThreeRowsAskTwiceAndKeepOne)
{
    // The copies are records 1, 3 and 4, with another code between them, so the search has to skip
    // a row that does not match.
    fill({{"1-001", "25-240-15A  "}, {"1-002", "25-210-15A  "}, {"1-001", "25-180-15A  "}, {"1-001", "  -1:3-  A  "}});
    mixes->go(4);
    dialogs.script({Answer::Yes, Answer::Yes});

    checkDuplicateMixCode(areas, *mixes, dialogs, "1-001");

    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].text,
              "1-001( 3개) 중복된 코드번호임!!!\r\r삭제 해야합니다.\r코드:1-001\r규격:25-240-15A  \r"
              "혼화제:보통  AE            \r삭제 하시겠습니까?");
    EXPECT_EQ(dialogs.shown()[0].title, "중복코드 삭제");
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Icon::Question);
    // Deleting record 1 lowers the count from 3 to 2, and the second question describes record 3,
    // the next copy.
    EXPECT_NE(dialogs.shown()[1].text.find("( 2개)"), std::string::npos);
    EXPECT_NE(dialogs.shown()[1].text.find("규격:25-180-15A"), std::string::npos);
    EXPECT_EQ(deletedMarks(), (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(areas.hideDeleted());
    EXPECT_EQ(mixes->recno(), 4u);   // the row being edited stays current
}

TEST_F(MixDuplicates, NoAsksTheSameAgainUntilYes)
{
    fill({{"1-001", "25-240-15A  "}, {"1-001", "25-180-15A  "}});
    dialogs.script({Answer::No, Answer::No, Answer::Yes});

    checkDuplicateMixCode(areas, *mixes, dialogs, "1-001");

    ASSERT_EQ(dialogs.shown().size(), 3u);
    // No deletes nothing, so count and row are unchanged and the same text returns; the loop ends
    // only when Yes removes the extra copy.
    EXPECT_EQ(dialogs.shown()[0].text, dialogs.shown()[1].text);
    EXPECT_EQ(dialogs.shown()[1].text, dialogs.shown()[2].text);
    EXPECT_EQ(deletedMarks(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(areas.hideDeleted());
}

TEST_F(MixDuplicates, BlankCodesAreDuplicatesToo)
{
    // An empty string and five spaces give the same blank in a space-padded character field, so
    // records 1 and 3 are copies and record 1 goes.
    fill({{"", ""}, {"1-001", ""}, {"     ", ""}});
    dialogs.script({Answer::Yes});
    checkDuplicateMixCode(areas, *mixes, dialogs, "     ");
    EXPECT_EQ(deletedMarks(), (std::vector<bool>{true, false, false}));
}

TEST_F(MixDuplicates, RowsMarkedDeletedDoNotCount)
{
    fill({{"1-001", ""}, {"1-001", ""}});
    mixes->go(1);
    mixes->deleteCurrent();
    // One live copy remains, so no question is expected and no answer is scripted.
    checkDuplicateMixCode(areas, *mixes, dialogs, "1-001");
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace
} // namespace core
