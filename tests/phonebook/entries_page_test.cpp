/*
 * Drives the entries page over a small table and checks where the cursor, the filter, the captions
 * and the focus end up. The tests jump by initial consonant or letter, sort, copy, delete, search
 * and dial, all acting on one shared entries work area whose current record is the page's current
 * entry. Searching takes three steps in order: choose the field group, set the text, run it; the
 * filter that results is then asked record by record. The dial test goes on to read the dial
 * strings from the silent port.
 */
#include "phone_book_fixture.h"

namespace phonebook::testing {
namespace {

TEST(CountLine, ThousandsWithACommaAndNoBlanks)
{
    EXPECT_EQ(countLine(1234), "총 1,234 건");
    EXPECT_EQ(countLine(0), "총 0 건");
    EXPECT_EQ(countLine(999), "총 999 건");
    EXPECT_EQ(countLine(123456), "총 123,456 건");
}

class EntriesPageTest : public PhoneBookTest {
protected:
    // Names are stored in CP949; they are converted so that they compare with the UTF-8 literals
    // in the tests.
    std::string currentName() { return utf8(book->tables().entries(), "name"); }
};

TEST_F(EntriesPageTest, InitialConsonantButtonsLandOnTheFirstNameAtOrAfterTheirSyllable)
{
    // No names of ㄴ, ㄹ, ㅋ or ㅎ; one deleted name of ㅊ.
    for (const char* name : {"김철수", "가나다", "도미애", "문수", "박영희", "서민", "이순신", "정약용", "최영",
                             "태조", "표창원", "Adams", "Brown"})
        addEntry({.name = name});
    open();
    dbf::WorkArea& entries = book->tables().entries();
    entries.goTop();
    // locate leaves the cursor on the record it finds, and deleteCurrent then marks that one.
    entries.locate([](const dbf::Record& r) { return text::cp949ToUtf8(r.trimmed("name")) == "최영"; });
    entries.deleteCurrent();

    // Buttons count from 0 in the order of the fourteen consonants. One without a live name lands
    // on the next name in order: 3 (ㄹ) gives 문수 and 10 (ㅋ) gives 태조.
    const std::pair<int, const char*> cases[] = {
        {0, "가나다"}, {1, "도미애"},  // ㄴ: none, the next consonant's first name
        {2, "도미애"}, {3, "문수"},   {4, "문수"},   {5, "박영희"}, {6, "서민"},
        {7, "이순신"}, {8, "정약용"}, {9, "태조"},   // ㅊ: its only name is deleted
        {10, "태조"},  {11, "태조"},  {12, "표창원"},
    };
    for (const auto& [button, expected] : cases) {
        book->entries().jumpToConsonant(button);
        EXPECT_EQ(currentName(), expected) << consonantJumps()[static_cast<std::size_t>(button)].button;
        EXPECT_EQ(book->entries().sortColumn(), 0);
    }
    // Adams and Brown do not follow ㅎ, because Latin letters sort before Hangul in CP949. The
    // cursor runs off the end, and the grid still gets the focus.
    book->entries().jumpToConsonant(13);   // ㅎ: nothing follows
    EXPECT_TRUE(entries.eof());
    EXPECT_EQ(book->takeFocusRequest(), Focus::EntriesGrid);
}

TEST_F(EntriesPageTest, LetterJumpSeeksInThePresentOrderAndByNameBeforeAnyOrder)
{
    addEntry({.name = "Young", .company = "Alpha"});
    addEntry({.name = "Carter", .company = "Zeta"});
    addEntry({.name = "Baker", .company = "Mu"});
    open();
    // No order has been chosen yet, so the jump goes by name: Baker, Carter, Young.
    book->entries().jumpToLetter('C');
    EXPECT_EQ(currentName(), "Carter");
    book->entries().sortBy(1);   // by firm
    // By firm the order is Alpha, Mu, Zeta. N falls after Mu, so the jump lands on Zeta, which is
    // Carter's firm.
    book->entries().jumpToLetter('N');
    EXPECT_EQ(currentName(), "Carter");   // Zeta: the first firm after N
    book->entries().jumpToLetter('A');
    EXPECT_EQ(currentName(), "Young");
}

TEST_F(EntriesPageTest, HeaderClickKeepsTheCurrentEntryAndOnAnEmptyTableMovesNothing)
{
    open();
    // On an empty table the sort column still changes, while the cursor stays at the end.
    book->entries().sortBy(1);
    EXPECT_EQ(book->entries().sortColumn(), 1);
    EXPECT_TRUE(book->tables().entries().eof());
    // The book is closed before the fixture adds rows to the table and opened again to see them.
    book.reset();
    addEntry({.name = "나", .company = "가"});
    addEntry({.name = "가", .company = "나"});
    open();
    // Record 2 comes first by name and second by firm, so a sort that went to the top would be
    // caught by the second check.
    book->tables().entries().go(2);
    book->entries().sortBy(0);
    EXPECT_EQ(book->tables().entries().recno(), 2u);
    book->entries().sortBy(1);
    EXPECT_EQ(book->tables().entries().recno(), 2u);
}

TEST_F(EntriesPageTest, CopyAppendsTheCurrentEntryWithoutItsNoteAndMakesItCurrent)
{
    addEntry({.name = "홍길동", .company = "한빛", .tel = "02-1", .cellular = "011-2", .pager = "012-3", .pagervms = 1,
              .fax = "02-9", .address = "서울", .zipcode = "123-456"});
    open();
    dbf::WorkArea& entries = book->tables().entries();
    entries.goTop();
    // Gives the original a note, so that the empty comment in the copy shows it was left out and
    // not merely missing.
    entries.replace("comment", k("메모 한 줄"));
    // The first answer is No and must append nothing; only the Yes below makes the second record.
    dialogs.script({ui::Answer::No});
    book->entries().copyEntry();
    EXPECT_EQ(entries.recordCount(), 1u);

    dialogs.script({ui::Answer::Yes});
    book->entries().copyEntry();
    ASSERT_EQ(entries.recordCount(), 2u);
    EXPECT_EQ(entries.recno(), 2u);
    for (const char* field : {"name", "company", "tel", "cellular", "pager", "fax", "address", "zipcode"})
        EXPECT_EQ(entries.text(field), entries.source().read(1).text(field)) << field;
    EXPECT_EQ(entries.number("pagervms").toInt(), 1);
    EXPECT_EQ(entries.trimmed("comment"), "");
    EXPECT_EQ(book->countLine(), "총 2 건");
    EXPECT_EQ(dialogs.shown().back().text, "현재 자료를 복사합니다. 진행할까요 ?");
    EXPECT_EQ(dialogs.shown().back().title, "레코드추가");
}

// The records hold quotes, an SQL-like text and two firms that differ only in capitals, so that a
// search treating its text as anything but plain data gives other hits.
class SearchTest : public EntriesPageTest {
protected:
    void SetUp() override
    {
        EntriesPageTest::SetUp();
        addEntry({.name = "김 \"대표\"", .company = "한빛상사", .tel = "02-111", .fax = "02-777", .address = "서울"});
        addEntry({.name = "이영희", .company = "대한건설", .tel = "031-222", .address = "수원 \"남문\""});
        addEntry({.name = "박민수", .company = "Alpha", .cellular = "010-333", .address = "부산"});
        addEntry({.name = "정' OR 1=1", .company = "alpha", .pager = "012-444"});
        open();
        book->activatePage(Page::SearchAndLists);
    }
    // Asks the page's filter about each record and returns the names in the order of the records.
    // It moves the cursor, so a test that checks the current entry after a search must do so
    // without calling this first.
    std::vector<std::string> hits()
    {
        std::vector<std::string> names;
        book->tables().entries().goTop();
        book->tables().entries().scan([&](const dbf::Record& r) {
            if (book->entries().passes(r))
                names.push_back(text::cp949ToUtf8(r.trimmed("name")));
        });
        return names;
    }
    // The field group and the text are set before the search, which takes both as they stand at
    // that moment.
    void search(SearchFields fields, const std::string& text)
    {
        book->entries().chooseSearchFields(fields);
        book->entries().setSearchText(text);
        book->entries().search();
    }
};

TEST_F(SearchTest, FieldGroupsAndTextComparedAsData)
{
    struct Case {
        SearchFields fields;
        const char* text;
        std::vector<std::string> expected;
    };
    // "02-" finds only 02-111, because 031-222 has no hyphen after its "02" and the fax is not
    // searched. The quote sits in one entry's name and in another's address, so the three groups
    // tell them apart.
    const Case cases[] = {
        {SearchFields::AllText, "\"", {"김 \"대표\"", "이영희"}},
        {SearchFields::Name, "\"", {"김 \"대표\""}},
        {SearchFields::Address, "\"", {"이영희"}},
        {SearchFields::Company, "Alpha", {"박민수"}},          // capitals and small letters differ
        {SearchFields::AllText, "' OR 1=1", {"정' OR 1=1"}},
        {SearchFields::AllNumbers, "02-", {"김 \"대표\""}},
        {SearchFields::AllNumbers, "012", {"정' OR 1=1"}},
        {SearchFields::AllText, "  한빛 ", {"김 \"대표\""}},    // trimmed
    };
    for (const Case& c : cases) {
        search(c.fields, c.text);
        EXPECT_EQ(hits(), c.expected) << c.text;
    }
}

// The filter is the search's text sought in the search's fields: choosing another field group
// afterwards changes the next search, not the entries page 1 shows now.
TEST_F(SearchTest, TheFilterKeepsTheFieldGroupOfItsSearch)
{
    // "수" is in the address 수원 of the one and in the name 박민수 of the other. A filter that followed
    // the newly chosen group would drop to 박민수 alone for names.
    search(SearchFields::AllText, "수");
    const std::vector<std::string> found = hits();
    ASSERT_EQ(found, (std::vector<std::string>{"이영희", "박민수"}));
    for (const SearchFields other : {SearchFields::Name, SearchFields::Company, SearchFields::AllNumbers}) {
        book->entries().chooseSearchFields(other);
        EXPECT_EQ(hits(), found) << searchFieldsCaption(other);
    }
    book->entries().search(); // now in the numbers: no hits, the filter goes
    EXPECT_FALSE(book->entries().filtered());
}

TEST_F(SearchTest, NumberFieldsLeaveTheFaxOut)
{
    // Starts away from the top, so that a failed search that moved the cursor would show. 777
    // occurs only as a fax number.
    book->tables().entries().go(2);
    search(SearchFields::AllNumbers, "777");
    EXPECT_EQ(book->tables().entries().recno(), 2u) << "a search without hits leaves the current entry";
    EXPECT_FALSE(book->entries().filtered());
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().text, "해당되는 자료가 한 건도 없습니다.");
    EXPECT_EQ(dialogs.shown().back().title, "검색결과");
    EXPECT_EQ(dialogs.shown().back().icon, ui::Icon::Stop);
    EXPECT_EQ(book->page(), Page::SearchAndLists);
    EXPECT_FALSE(book->entries().showAllEnabled());
    EXPECT_EQ(book->takeFocusRequest(), Focus::SearchBox);
}

TEST_F(SearchTest, HitsShowPageOneUnderItsSearchCaptionWithTheirCount)
{
    search(SearchFields::AllText, "수");
    EXPECT_EQ(book->page(), Page::Entries);
    // Right after a search the count line gives the hits; on returning to the page below it gives
    // all four entries.
    EXPECT_EQ(book->countLine(), "총 2 건");
    EXPECT_EQ(book->entriesCaption(), "검색자료");
    EXPECT_TRUE(book->entries().showAllEnabled());
    EXPECT_EQ(utf8(book->tables().entries(), "name"), "이영희");   // the first hit is current

    // "Clear" clears the filter and leaves the marks; "전체자료보기" sets them back.
    book->entries().clearSearch();
    EXPECT_FALSE(book->entries().filtered());
    EXPECT_EQ(book->entries().searchText(), "");
    EXPECT_EQ(book->entriesCaption(), "검색자료");
    EXPECT_TRUE(book->entries().showAllEnabled());
    book->entries().showAll();
    EXPECT_EQ(book->entriesCaption(), "전체자료");
    EXPECT_FALSE(book->entries().showAllEnabled());

    // The filter outlives moving between pages; page 1's count line counts every entry.
    search(SearchFields::AllText, "수");
    book->activatePage(Page::CallLog);
    book->activatePage(Page::Entries);
    EXPECT_TRUE(book->entries().filtered());
    EXPECT_EQ(book->countLine(), "총 4 건");
    // Entering the search box drops the filter before any new text is typed.
    book->entries().enterSearchBox();
    EXPECT_FALSE(book->entries().filtered());
}

TEST_F(SearchTest, AnEmptySearchTextIsANotice)
{
    // Blanks are trimmed away, so this counts as no text: a two-second notice appears instead of a
    // dialog to answer.
    search(SearchFields::AllText, "   ");
    ASSERT_FALSE(notices.shown.empty());
    EXPECT_EQ(notices.shown.back().text, "검색할 내용이 없습니다.");
    EXPECT_EQ(notices.shown.back().seconds, 2);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(book->takeFocusRequest(), Focus::SearchBox);
}

TEST_F(EntriesPageTest, DialButtonsHandTheEntryToTheDialBox)
{
    // The phone field holds two numbers parted by a comma, and the second has an extension after
    // "+". In its dial string the "+" becomes six commas before the 12.
    addEntry({.name = "홍길동", .tel = "02-111-1111, 02-222-2222+12", .cellular = "011-234-5678",
              .pager = "012-345-6789", .pagervms = 1});
    // The station's own number, which the pager call sends after its "1,".
    addRow("dxnphone", "phone", "02-555-1234");
    open();
    auto& sent = static_cast<SilentPort&>(*port).sent;
    book->tables().entries().goTop();

    book->entries().dialPhone();   // two numbers: the picker instead
    EXPECT_TRUE(book->picker().shown());
    ASSERT_EQ(book->picker().rows().size(), 2u);
    EXPECT_EQ(book->picker().selected(), 0);
    book->picker().select(1);
    book->entries().pickNumber();
    EXPECT_FALSE(book->picker().shown());
    EXPECT_NE(sent.find("ATDT02-222-2222,,,,,,12\r"), std::string::npos) << sent;
    // Cancels the call in progress so that the box is free for the next one.
    book->dialBox().escape();

    sent.clear();
    book->entries().dialMobile();
    EXPECT_NE(sent.find("ATDT011-234-5678\r"), std::string::npos) << sent;
    book->dialBox().escape();

    sent.clear();
    book->entries().dialPager();
    EXPECT_NE(sent.find("ATDT012-345-6789,,,,,1,02-555-1234*,*\r"), std::string::npos) << sent;
    book->dialBox().escape();

    sent.clear();
    book->entries().redial();   // the box still holds the pager call
    EXPECT_NE(sent.find("ATDT012-345-6789,,,,,1,02-555-1234*,*\r"), std::string::npos) << sent;
}

} // namespace
} // namespace phonebook::testing

namespace phonebook::testing {
namespace {

TEST_F(EntriesPageTest, TheDeleteMarkHidesTheEntryAndTheNextBecomesCurrent)
{
    for (const char* name : {"가", "나", "다"})
        addEntry({.name = name});
    open();
    // Marking record 2 moves on to 다. Marking 다 leaves nothing after it, so the cursor goes back
    // to 가, the one entry left.
    book->entries().markDeleted(2);
    EXPECT_EQ(currentName(), "다");
    book->entries().markDeleted(3);
    EXPECT_EQ(currentName(), "가");
    std::vector<std::string> shown;
    book->tables().entries().scan([&](const dbf::Record& r) { shown.push_back(text::cp949ToUtf8(r.trimmed("name"))); });
    EXPECT_EQ(shown, std::vector<std::string>{"가"});
    EXPECT_EQ(book->tables().entries().recordCount(), 3u) << "kept in the file";
}

} // namespace
} // namespace phonebook::testing
