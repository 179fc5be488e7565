/*
 * Drives the manual-dial page of a phone book opened on tables in a temporary station folder. The
 * fixture writes the entries and the first group record before it opens the book, so the page
 * starts from stored captions. A button keeps just a name; its number and company come from
 * looking that name up in the entries, which is why the cases pair button names with entries.
 * Dialing is followed through the bytes the port records, the dial box's outcome and the call log.
 */
#include "phone_book_fixture.h"

namespace phonebook::testing {
namespace {

class ManualDialTest : public PhoneBookTest {
protected:
    void SetUp() override
    {
        // Must come first: it creates the tables that addEntry and the group record below open.
        PhoneBookTest::SetUp();
        addEntry({.name = "홍길동", .company = "한빛", .tel = "02-111-1111,02-222-2222"});
        addEntry({.name = "김철수", .tel = "031-555-0101"});
        addEntry({.name = "박영희", .company = "대한"});
        auto group = dbf::Table::open(station / "tables" / "grphone1.dbf");
        // Record 1 already exists in the new group table, so it is rewritten, not appended. Fields
        // left alone, such as name5, stay blank and make unused buttons.
        dbf::Record r = group->read(1);
        r.setText("gr_code", k("거래처"));
        r.setText("name1", k("홍길동"));
        r.setText("name2", k("김"));      // a family name alone
        r.setText("name3", k("박영희"));
        r.setText("name4", k("없는이름"));
        group->write(1, r);
        open();
        book->activatePage(Page::ManualDial);
    }
    ManualDialPage& page() { return book->manualDial(); }
    std::string& sent() { return static_cast<SilentPort&>(*port).sent; }
};

TEST_F(ManualDialTest, ButtonsAndLabelsComeFromTheGroupRecords)
{
    EXPECT_EQ(page().groupLabel(1), "거래처");
    EXPECT_EQ(page().caption(1, 1), "홍길동");
    EXPECT_EQ(page().caption(2, 1), "");
    EXPECT_EQ(page().display(), "");
    EXPECT_EQ(book->countLine(), "");
}

TEST_F(ManualDialTest, HoverToolTips)
{
    // The buttons run through a full entry, a name found by its beginning, an entry without a
    // number, a name with no entry and a blank name. A missing company reads 미등록, while a missing
    // number is left blank.
    const std::tuple<int, int, const char*> cases[] = {
        {1, 1, "전화번호 : 02-111-1111,02-222-2222 , 회사 : 한빛"},
        {1, 2, "전화번호 : 031-555-0101 , 회사 : 미등록"},
        {1, 3, "전화번호 :  , 회사 : 대한"},
        {1, 4, "등록이 되지 않은 이름입니다."},
        {1, 5, "미사용중입니다."},
    };
    for (const auto& [group, button, expected] : cases) {
        EXPECT_EQ(page().hover(group, button), expected);
        EXPECT_EQ(page().toolTip(group, button), expected);
    }
    // The loop ended on an unused button, so button 2 is hovered again to make its entry current.
    page().hover(1, 2);
    EXPECT_EQ(utf8(book->tables().entries(), "name"), "김철수") << "the entry found is current";
    EXPECT_EQ(book->entries().sortColumn(), 0) << "in name order";
}

TEST_F(ManualDialTest, KeypadAppendsClearEmptiesAndSpeedDialReplaces)
{
    for (char c : std::string("12*3#"))
        page().press(c);
    EXPECT_EQ(page().display(), "12*3#");
    // Without the clear the next key would give "12*3#7".
    page().clear();
    page().press('7');
    EXPECT_EQ(page().display(), "7");
    page().speedDial(1, 1);   // the first of two numbers, replacing the digits
    EXPECT_EQ(text::trim(page().display()), "02-111-1111");
    EXPECT_NE(sent().find("ATDT02-111-1111\r"), std::string::npos) << sent();
    // The port never answers a dial command, so the dial is still waiting here until Esc ends it.
    book->dialBox().escape();
}

TEST_F(ManualDialTest, SpeedDialLogsTheButtonsEntry)
{
    // Record 3 is 박영희, who has no number. The log below is right only if speedDial moves to the
    // entry named on the button instead of using the current one.
    book->tables().entries().go(3);
    page().speedDial(1, 2);
    ASSERT_TRUE(book->dialBox().waiting());
    // The clock goes from 10:00:00 to 10:00:10 and passMs adds one, so 10,001 ms have passed when
    // poll() ends the wait and the call is logged.
    clock.setTime({10, 0, 10});
    passMs(1);
    book->dialBox().poll();
    dbf::WorkArea& log = book->tables().callLog();
    log.goTop();
    EXPECT_EQ(log.trimmed("othertel"), "031-555-0101");
    EXPECT_EQ(utf8(log, "name"), "김철수");
}

TEST_F(ManualDialTest, ButtonsWithoutANumberToTakeDialNothing)
{
    page().speedDial(1, 4);
    page().speedDial(1, 5);
    EXPECT_EQ(sent(), "");
    ASSERT_EQ(notices.shown.size(), 2u);
    EXPECT_EQ(notices.shown[0].text, "등록이 되지 않은 이름입니다.");
    EXPECT_EQ(notices.shown[1].text, "미사용중입니다.");
    page().speedDial(1, 3);   // an entry without a telephone number
    // Here the name is found, so the dial box itself refuses the empty number, whereas buttons 4
    // and 5 end in a notice.
    EXPECT_EQ(book->dialBox().lastOutcome(), DialOutcome::Refused);
}

TEST_F(ManualDialTest, NameEditors)
{
    page().openNameEditors(1, 5);
    page().openNameEditors(1, 6);   // moves the editors to button 6
    EXPECT_TRUE(page().nameEditorsShown(1));
    EXPECT_EQ(page().nameEditorButton(1), 6);
    // The blanks around the text are dropped. "박영" is accepted because it begins 박영희, but the
    // button keeps the typed text, not the entry's full name.
    page().typeName(1, " 박영 ");
    EXPECT_FALSE(page().nameEditorsShown(1));
    EXPECT_EQ(page().caption(1, 6), "박영");
    EXPECT_EQ(page().caption(1, 5), "");
    dbf::WorkArea& group = book->tables().group(1);
    group.goTop();
    EXPECT_EQ(utf8(group, "name6"), "박영");

    // Not registered, No: nothing changes and the editors stay with the typed text.
    page().openNameEditors(1, 7);
    dialogs.script({ui::Answer::No});
    page().typeName(1, "최신입");
    EXPECT_TRUE(page().nameEditorsShown(1));
    EXPECT_EQ(page().nameEditorText(1), "최신입");
    EXPECT_EQ(notices.shown.back().text, "등록이 취소 되었습니다");
    EXPECT_EQ(dialogs.shown().back().text, "등록된 이름이 아닙나다\r등록 하시겠습니까");
    EXPECT_EQ(book->tables().entries().recordCount(), 3u);

    // Yes: a new entry, the button unchanged; the same name again then binds it.
    dialogs.script({ui::Answer::Yes});
    // The editors are still open on button 7 after the No, so the name is typed again without
    // reopening them.
    page().typeName(1, "최신입");
    EXPECT_FALSE(page().nameEditorsShown(1));
    EXPECT_EQ(notices.shown.back().text, "전화번호를 등록하셔야 합니다.");
    EXPECT_EQ(book->tables().entries().recordCount(), 4u);
    EXPECT_EQ(page().caption(1, 7), "");
    page().openNameEditors(1, 7);
    page().typeName(1, "최신입");
    EXPECT_EQ(page().caption(1, 7), "최신입");

    // The combo binds without a look-up; an empty choice frees the button.
    page().openNameEditors(1, 1);
    page().chooseName(1, "아무개");
    EXPECT_EQ(page().caption(1, 1), "아무개");
    page().openNameEditors(1, 1);
    page().chooseName(1, "");
    EXPECT_EQ(page().hover(1, 1), "미사용중입니다.");
}

TEST_F(ManualDialTest, GroupChooserNamesTheGroup)
{
    addRow("gr_code", "name", "협력사");   // seen on the next opening
    // The old book goes first because open() builds the new one before assigning it; otherwise
    // both would be on the same tables for a moment.
    book = nullptr;
    open();
    EXPECT_EQ(page().groupNames(), std::vector<std::string>{"협력사"});
    page().openGroupChooser(2);
    EXPECT_TRUE(page().groupChooserShown());
    page().pickGroup(" 협력사 ");
    EXPECT_FALSE(page().groupChooserShown());
    EXPECT_EQ(page().groupLabel(2), "협력사");
    // Reopening shows that the picked label was stored with group 2.
    book = nullptr;
    open();
    EXPECT_EQ(page().groupLabel(2), "협력사");
}

} // namespace
} // namespace phonebook::testing
