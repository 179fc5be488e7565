// The list editor of page 4: the user's own numbers (`dxnphone`) and the speed-dial group
// names (`gr_code`), one editable column each.
#pragma once

#include "phone_book_tables.h"

namespace phonebook {

class PhoneBook;

enum class EditedList { OwnNumbers = 0, GroupNames = 1 };
const char* listCaption(EditedList list);   // "내 전화 번호", "수동걸기 그룹"

class ListEditor {
public:
    explicit ListEditor(PhoneBook& book);

    EditedList list() const { return list_; }
    void choose(EditedList list);
    const char* header() const { return listCaption(list_); }
    const char* field() const { return fieldOf(list_); }
    dbf::WorkArea& area() { return areaOf(list_); }   // the table of the list shown
    static const char* fieldOf(EditedList list);      // "phone" or "name"
    dbf::WorkArea& areaOf(EditedList list);

    void add();                               // "추가"
    void remove();                            // "삭제"

private:
    PhoneBook& book_;
    EditedList list_ = EditedList::OwnNumbers;
};

} // namespace phonebook
