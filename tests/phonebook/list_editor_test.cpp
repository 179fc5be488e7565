/*
 * Checks the editor that shows one of two small tables at a time, the own telephone numbers or the
 * group names. Area, field and header all follow the chosen list, so the helpers ask the editor
 * for them on each call. Removal asks first, then marks the row as deleted and picks a new current
 * row; the rows that remain are read back by scanning the work area.
 */
#include "phone_book_fixture.h"

namespace phonebook::testing {
namespace {

class ListEditorTest : public PhoneBookTest {
protected:
    std::vector<std::string> rows()
    {
        std::vector<std::string> out;
        dbf::WorkArea& area = book->lists().area();
        // The scan moves the current row, so its number is kept and restored; otherwise looking at
        // the rows would change which one remove() takes next.
        const std::uint32_t at = area.recno();
        area.scan([&](const dbf::Record& r) { out.push_back(text::cp949ToUtf8(r.trimmed(book->lists().field()))); });
        area.go(at);
        return out;
    }
    std::string current() { return utf8(book->lists().area(), book->lists().field()); }
};

TEST_F(ListEditorTest, DeletesTheChosenRowAfterTheQuestion)
{
    for (const char* number : {"02-1", "02-2", "02-3"})
        addRow("dxnphone", "phone", number);
    open();
    ListEditor& lists = book->lists();
    EXPECT_STREQ(lists.header(), "내 전화 번호");
    dbf::WorkArea& area = lists.area();

    area.goTop();
    area.skip(1);
    dialogs.script({ui::Answer::Cancel});
    lists.remove();
    EXPECT_EQ(rows(), (std::vector<std::string>{"02-1", "02-2", "02-3"}));
    EXPECT_EQ(dialogs.shown().back().text, "선택한 자료을 삭제합니까?");
    EXPECT_EQ(dialogs.shown().back().buttons, ui::Buttons::OkCancel);

    dialogs.script({ui::Answer::Ok});
    // Removes 02-2, on which skip(1) left the area; the cancelled attempt did not move it.
    lists.remove();   // a middle row: the next becomes current
    EXPECT_EQ(current(), "02-3");
    dialogs.script({ui::Answer::Ok});
    lists.remove();   // the last row: the one before it
    EXPECT_EQ(current(), "02-1");
    dialogs.script({ui::Answer::Ok});
    lists.remove();   // the only row
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(area.eof());
    dialogs.script({ui::Answer::Ok});
    // Taken beforehand because the list of shown dialogs grows over the whole test.
    const std::size_t asked = dialogs.shown().size();
    lists.remove();   // an empty list: asked, nothing changes
    EXPECT_EQ(dialogs.shown().size(), asked + 1);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(area.recordCount(), 3u) << "deleted rows stay in the file";
}

TEST_F(ListEditorTest, SwitchingListsShowsEachWithItsRows)
{
    addRow("gr_code", "name", "거래처");
    open();
    ListEditor& lists = book->lists();
    lists.add();   // a blank own number stays
    EXPECT_EQ(book->takeFocusRequest(), Focus::ListGrid);
    // Fills the blank row just added, which add() has left current.
    lists.area().replace("phone", std::string("02-9"));
    lists.choose(EditedList::GroupNames);
    EXPECT_STREQ(lists.header(), "수동걸기 그룹");
    EXPECT_EQ(rows(), std::vector<std::string>{"거래처"});
    lists.add();
    EXPECT_EQ(rows(), (std::vector<std::string>{"거래처", ""}));
    lists.choose(EditedList::OwnNumbers);
    EXPECT_EQ(rows(), std::vector<std::string>{"02-9"});
    // The call-back choices on the entries page come from the same own-number list.
    EXPECT_EQ(book->entries().callBackNumbers(), std::vector<std::string>{"02-9"});
}

} // namespace
} // namespace phonebook::testing
