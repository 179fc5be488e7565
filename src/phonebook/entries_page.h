// Page 1 "전체자료" (the entries, the current entry, jumps, copy, the dial buttons) and the
// search of page 4 that narrows page 1.
#pragma once

#include "dial_box.h"

#include "platform/dbf/record.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace phonebook {

class PhoneBook;

// The initial-consonant buttons and the syllable each seeks.
struct ConsonantJump {
    const char* button;    // "ㄱ"
    const char* syllable;  // "가"
};
const std::array<ConsonantJump, 14>& consonantJumps();

// The field groups of the search, 1 to 6.
enum class SearchFields { Name = 1, Company = 2, Address = 3, Comment = 4, AllText = 5, AllNumbers = 6 };
const std::vector<const char*>& searchedFields(SearchFields group);
const char* searchFieldsCaption(SearchFields group);

class EntriesPage {
public:
    explicit EntriesPage(PhoneBook& book);

    // Sorting by a header click: 0 "성  명" (t_name), 1 "상  호" (t_company).
    void sortBy(int column);
    int sortColumn() const;   // -1 while the entries are in neither order

    void jumpToConsonant(int button);   // 0 "ㄱ" to 13 "ㅎ"
    void jumpToLetter(char letter);     // 'A' to 'Z'
    void copyEntry();                   // right click on a name cell
    // A click on the grid's delete-mark column: the entry is marked deleted and hidden; the
    // next entry becomes current (the last when none follows).
    void markDeleted(std::uint32_t recno);

    // Dial buttons.
    void dialPhone();
    void dialMobile();
    void dialPager();
    void redial();
    void pickNumber();                  // the picker's "전화번호선택" or a double click

    // The call-back chooser: the rows of dxnphone.
    std::vector<std::string> callBackNumbers();          // code page 949, trimmed
    std::string callBackNumber();                        // the current row's
    void chooseCallBack(int row);

    // The search.
    SearchFields searchFields() const { return fields_; }
    void chooseSearchFields(SearchFields fields) { fields_ = fields; }
    const std::string& searchText() const { return searchText_; }   // UTF-8
    void setSearchText(std::string utf8) { searchText_ = std::move(utf8); }
    void enterSearchBox();   // clears the filter
    void leaveSearchBox();   // trims the text
    void search();
    void showAll();          // "전체자료보기"
    void clearSearch();      // "Clear"
    bool filtered() const { return filtered_; }
    bool showAllEnabled() const { return showAllEnabled_; }
    // Whether an entry passes the search filter (every entry while none is set).
    bool passes(const dbf::Record& entry) const;
    // Every entry's name, for the search box's list (UTF-8).
    std::vector<std::string> names();

private:
    void dialRequest(DialRequest request);
    static bool matches(const dbf::Record& entry, SearchFields fields, const std::string& utf8);

    PhoneBook& book_;
    SearchFields fields_ = SearchFields::AllText;
    std::string searchText_;
    // The filter in force: the text and the field group of the search that set it.
    std::string filterText_;
    SearchFields filterFields_ = SearchFields::AllText;
    bool filtered_ = false;
    bool showAllEnabled_ = false;
};

} // namespace phonebook
