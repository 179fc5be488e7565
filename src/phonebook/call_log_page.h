// Page 3 "통화기록": the call log `dxnrec`, one row per dialled number.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace phonebook {

class PhoneBook;

class CallLogPage {
public:
    // Asked for the table when the call log's file is not where the window opened it; an empty
    // answer (the dialog cancelled) leaves the call log as it was.
    using TableChooser = std::function<std::optional<std::filesystem::path>()>;

    explicit CallLogPage(PhoneBook& book);
    void setTableChooser(TableChooser chooser) { chooser_ = std::move(chooser); }

    // Header clicks: 0 "성  명", 1 "상  호", 2 "상대전화", 5 "통화일시"; 3 and 4 sort nothing.
    void sortBy(int column);
    int sortColumn() const;       // the column of the active order, -1 for none

    void deleteRow();             // "자료삭제", or a click on the grid's delete-mark column
    void pack();                  // "자료정리"
    void callAgain();             // "전화걸기"

private:
    PhoneBook& book_;
    TableChooser chooser_;
};

} // namespace phonebook
