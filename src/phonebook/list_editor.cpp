/*
 * Edits two one-column tables with the same code: choose() sets list_, from which area() and
 * field() derive table and column, so add() and remove() need no case of their own. Both leave the
 * table's cursor on the row to show next.
 */
#include "list_editor.h"

#include "phone_book.h"

namespace phonebook {

const char* listCaption(EditedList list)
{
    return list == EditedList::GroupNames ? "수동걸기 그룹" : "내 전화 번호";
}

ListEditor::ListEditor(PhoneBook& book) : book_(book) {}

void ListEditor::choose(EditedList list)
{
    list_ = list;
    book_.setCurrentTable(list == EditedList::GroupNames ? kGroupNames : kOwnNumbers);
    book_.changed();
}

const char* ListEditor::fieldOf(EditedList list)
{
    return list == EditedList::GroupNames ? "name" : "phone";
}

dbf::WorkArea& ListEditor::areaOf(EditedList list)
{
    return list == EditedList::GroupNames ? book_.tables().groupNames() : book_.tables().ownNumbers();
}

void ListEditor::add()
{
    area().appendBlank();
    book_.requestFocus(Focus::ListGrid);
    book_.changed();
}

void ListEditor::remove()
{
    const ui::Answer answer = book_.services().dialogs.ask(
        {"선택한 자료을 삭제합니까?", "삭제", ui::Buttons::OkCancel, ui::Icon::Exclamation, 1});
    dbf::WorkArea& rows = area();
    // The end check covers an empty list, where there is no row to delete even after "Ok".
    if (answer == ui::Answer::Ok && !rows.eof()) {
        rows.deleteCurrent();
        rows.skip(1);
        if (rows.eof())
            rows.goBottom();
    }
    book_.changed();
}

} // namespace phonebook
