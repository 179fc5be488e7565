// The sign-off routine and the dialog's edits: rows found by layout name (the plant unit's
// "HOGI" row never), made with three default boxes, and their titles loaded into the box
// variables of their count, last title in box 1.
#include "slips/sign_off/sign_off.h"
#include "slips/sign_off/sign_off_dialog.h"

#include "../daily_report/report_fixture.h"

#include "core/session/report_values.h"
#include "core/session/work_area_map.h"
#include "platform/text/bytes.h"

#include <gtest/gtest.h>

namespace slips {
namespace {

using text::utf8ToCp949;

class SignOffTest : public testing::ReportFixture {
protected:
    // Gives the titles in the order signOffTitles returns them, trimmed and in UTF-8. Blanks
    // inside a title stay, so "담  당" keeps its two.
    std::vector<std::string> titles() const
    {
        std::vector<std::string> shown;
        for (const auto& t : core::signOffTitles(session.g))
            shown.push_back(text::cp949ToUtf8(text::trim(t)));
        return shown;
    }
    int rows() { return static_cast<int>(session.areas.at(core::area::kSignOff.number).recordCount()); }
    std::string seoOf(std::uint32_t recno)
    {
        return text::trim(session.areas.at(core::area::kSignOff.number).source().read(recno).text("seo"));
    }
};

TEST_F(SignOffTest, AReportWithoutARowGetsThreeDefaultBoxes)
{
    // The unit's row takes record 1, so the row made for the report must be record 2.
    signOffRow("HOGI", 0, {}, "2");
    session.g.FINAME = "CAR_SONG";
    const std::uint32_t recno = gul(session);
    EXPECT_EQ(recno, 2u);
    EXPECT_EQ(seoOf(2), "CAR_SONG");
    EXPECT_EQ(session.g.결재칸수, 3);
    // In these names the first digit is the count of boxes and the second the box, numbered from
    // the right: with three boxes, 결재33 holds the first title and 결재31 the last.
    EXPECT_EQ(session.g.결재33, utf8ToCp949("담  당"));
    EXPECT_EQ(session.g.결재32, utf8ToCp949("대  리"));
    EXPECT_EQ(session.g.결재31, utf8ToCp949("실  장"));
    EXPECT_EQ(titles(), (std::vector<std::string>{"담  당", "대  리", "실  장"}));
    // gul leaves the work area standing on the report's row.
    EXPECT_EQ(session.areas.at(core::area::kSignOff.number).recno(), 2u);
    // The next run finds it.
    EXPECT_EQ(gul(session), 2u);
    EXPECT_EQ(rows(), 2);
}

TEST_F(SignOffTest, EachCountSetsItsOwnVariablesLastTitleInBoxOne)
{
    struct Case {
        int count;
        std::vector<std::string> shown; // left to right
    };
    const std::vector<std::string> all = {"담당", "대리", "과장", "부장", "사장"};
    for (const Case& c : {Case{1, {"담당"}}, Case{2, {"담당", "대리"}}, Case{3, {"담당", "대리", "과장"}},
                          Case{4, {"담당", "대리", "과장", "부장"}}, Case{5, all}}) {
        // The areas are closed before the file is removed and made anew, so that no open area
        // still holds the table of the round before.
        session.areas.closeAll();
        std::filesystem::remove(dir.path() / "TDBF" / "SEO.DBF");
        dbf::Table::create(dir.path() / "TDBF" / "SEO.DBF", core::signOffLayout());
        // The row stores all five titles whatever the count, so the shorter lists expected below
        // show that the count alone decides how many are loaded.
        signOffRow("ger_SONG", c.count, all);
        session.g.FINAME = "ger_SONG";
        gul(session);
        EXPECT_EQ(session.g.결재칸수, c.count);
        EXPECT_EQ(titles(), c.shown) << c.count;
    }
    // Box 1 of each count holds its last title.
    EXPECT_EQ(session.g.결재11, utf8ToCp949("담당"));
    EXPECT_EQ(session.g.결재21, utf8ToCp949("대리"));
    EXPECT_EQ(session.g.결재41, utf8ToCp949("부장"));
    EXPECT_EQ(session.g.결재51, utf8ToCp949("사장"));
    EXPECT_EQ(session.g.결재55, utf8ToCp949("담당"));
}

// Each lookup has one reason to succeed or fail: blanks on either side are ignored, "GER_SONG"
// differs by case from row 2, and "ger" takes the first row that begins with it. "HO" would fit
// the unit's row, which is passed over, so a new row 4 is made.
TEST_F(SignOffTest, NamesMatchTrimmedByPrefixWithCaseAndNeverTheUnitRow)
{
    signOffRow("HOGI", 1, {"호기"}, "1");
    signOffRow("  ger_SONG  ", 2, {"가", "나"});
    signOffRow("GER_SONG", 1, {"다"});
    struct Case {
        const char* finame;
        std::uint32_t row;
    };
    for (const Case& c : {Case{" ger_SONG ", 2}, Case{"GER_SONG", 3}, Case{"ger", 2}, Case{"HO", 4}}) {
        session.g.FINAME = c.finame;
        EXPECT_EQ(gul(session), c.row) << c.finame;
    }
    session.g.FINAME = "HOGI";
    // The unit's own name is refused outright. The count of four rows below is the three set up
    // here and the one made for "HO".
    EXPECT_THROW(gul(session), std::invalid_argument);
    EXPECT_EQ(rows(), 4);
    // The unit's row is as the plant unit wrote it.
    const dbf::Record unit = session.areas.at(core::area::kSignOff.number).source().read(1);
    EXPECT_EQ(text::trim(unit.text("seo")), "HOGI");
    EXPECT_EQ(unit.text("seono"), "1");
    EXPECT_EQ(unit.number("no1").toInt(), 1);
}

TEST_F(SignOffTest, AStoredCountOutsideOneToFiveReadsNoBoxBeyondFive)
{
    signOffRow("yejung", 9, {"a", "b", "c", "d", "e"});
    session.g.FINAME = "yejung";
    // A marker in a variable that belongs to a count of one. The stored 9 is read as 5, so loading
    // must leave this one alone.
    session.g.결재11 = "old";
    gul(session);
    EXPECT_EQ(session.g.결재칸수, 5);
    EXPECT_EQ(titles().size(), 5u);
    EXPECT_EQ(session.g.결재11, "old"); // another count's variables keep their values
    session.g.FINAME = " ";
    EXPECT_THROW(gul(session), std::invalid_argument);
}

class SignOffDialogTest : public testing::ReportFixture {
protected:
    SignOffDialog& opened()
    {
        dialog = std::make_unique<SignOffDialog>(session, host);
        // EXPECT is used because ASSERT needs a function returning void, and this one returns the
        // dialog.
        EXPECT_TRUE(dialog->open());
        return *dialog;
    }
    std::unique_ptr<SignOffDialog> dialog;
};

// Dialog boxes count from the left, against the variables' numbering from the right. Title 2
// becomes "과  장", and with two boxes it is therefore found in 결재21, while title 1 goes to 결재22.
TEST_F(SignOffDialogTest, EditsAreWrittenAsTheBoxIsLeftAndLoadedByDone)
{
    session.g.FINAME = "ger_SONG";
    opened();
    EXPECT_EQ(dialog->shown().count, 3);
    EXPECT_EQ(dialog->shown().titles[0], "담  당");
    // From three boxes to two, then 완 료.
    ASSERT_TRUE(dialog->titleLeft(2, "과  장"));
    ASSERT_TRUE(dialog->countLeft("2"));
    EXPECT_EQ(session.g.결재칸수, 3); // not before 완 료
    ASSERT_TRUE(dialog->done());
    EXPECT_EQ(session.g.결재칸수, 2);
    EXPECT_EQ(session.g.결재22, utf8ToCp949("담  당"));
    EXPECT_EQ(session.g.결재21, utf8ToCp949("과  장"));
    EXPECT_EQ(session.g.결재33, utf8ToCp949("담  당")); // kept from the first load
    EXPECT_EQ(dialog->shown().titles[2], "실  장");     // stays in the row
}

TEST_F(SignOffDialogTest, FiveBoxesAndACancelledEditStaysInTheRow)
{
    session.g.FINAME = "INSU_SONG";
    opened();
    // Boxes 4 and 5 take a title while the count is still three, so the titles can be entered
    // before the count is raised.
    for (int box = 1; box <= 5; ++box)
        ASSERT_TRUE(dialog->titleLeft(box, "결재" + std::to_string(box)));
    ASSERT_TRUE(dialog->countLeft("5"));
    // Closing without done leaves the loaded variables at three boxes, but each edit was already
    // written to the row, so the next gul picks up all five.
    dialog.reset(); // 취  소
    EXPECT_EQ(session.g.결재칸수, 3);
    gul(session); // the next print
    EXPECT_EQ(session.g.결재칸수, 5);
    const std::vector<std::string> expected = {"결재1", "결재2", "결재3", "결재4", "결재5"};
    std::vector<std::string> shown;
    for (const auto& t : core::signOffTitles(session.g))
        shown.push_back(text::cp949ToUtf8(text::trim(t)));
    EXPECT_EQ(shown, expected);
}

TEST_F(SignOffDialogTest, ACountOutsideOneToFiveIsRefusedAndNothingWritten)
{
    session.g.FINAME = "ger_SONG";
    opened();
    for (const char* typed : {"0", "6", "", "x", "-1"}) {
        // Cleared on each round so that the single message expected below is the one for this
        // input.
        dialogs.clear();
        EXPECT_FALSE(dialog->countLeft(typed)) << typed;
        ASSERT_EQ(dialogs.shown().size(), 1u) << typed;
        EXPECT_EQ(dialogs.shown()[0].text, "결재 칸수는 1에서 5까지만 넣을 수 있습니다.");
        EXPECT_EQ(dialog->shown().count, 3);
    }
}

TEST_F(SignOffDialogTest, ItEditsTheRowOfTheReportItOpenedFor)
{
    session.g.FINAME = "ger_SONG";
    opened();
    session.g.FINAME = "CAR_SONG";
    // This moves the shared sign-off area to the CAR_SONG row, so the dialog has to find its own
    // row again before it writes the title.
    gul(session); // the report screen prints another kind meanwhile
    ASSERT_TRUE(dialog->titleLeft(1, "팀  장"));
    session.g.FINAME = "ger_SONG";
    gul(session);
    EXPECT_EQ(session.g.결재33, utf8ToCp949("팀  장"));
    session.g.FINAME = "CAR_SONG";
    gul(session);
    // The other report still has its default first title, so the edit did not land in the row that
    // was current when it was made.
    EXPECT_EQ(session.g.결재33, utf8ToCp949("담  당"));
}

} // namespace
} // namespace slips
