/*
 * Runs the entries page on the entries table's single current record: sorting, jumps,
 * mark-deletion and searches move it, and the dial buttons and the copy read it. Code that merely
 * scans a table puts the record back afterwards. The search leaves the table itself unnarrowed; it
 * stores a text and a field group, and passes() tests one entry at a time against them. Dialling
 * builds a request, hands it to the dial box and starts it with the settings and party of that
 * moment. Table text is code page 949 and search text UTF-8, so one side is converted before they
 * meet.
 */
#include "entries_page.h"

#include "phone_book.h"

#include "platform/text/bytes.h"
#include "platform/text/cp949.h"

namespace phonebook {

const std::array<ConsonantJump, 14>& consonantJumps()
{
    // Each syllable is the first one written with its consonant, so a seek for it aims at the
    // start of that consonant's names. Button 2, "ㄷ", seeks "다".
    static const std::array<ConsonantJump, 14> jumps{{{"ㄱ", "가"}, {"ㄴ", "나"}, {"ㄷ", "다"}, {"ㄹ", "라"},
                                                      {"ㅁ", "마"}, {"ㅂ", "바"}, {"ㅅ", "사"}, {"ㅇ", "아"},
                                                      {"ㅈ", "자"}, {"ㅊ", "차"}, {"ㅋ", "카"}, {"ㅌ", "타"},
                                                      {"ㅍ", "파"}, {"ㅎ", "하"}}};
    return jumps;
}

const std::vector<const char*>& searchedFields(SearchFields group)
{
    static const std::vector<const char*> name{"name"}, company{"company"}, address{"address"},
        comment{"comment"}, text{"name", "company", "address", "comment"},
        numbers{"tel", "pager", "cellular", "zipcode"};
    switch (group) {
    case SearchFields::Name: return name;
    case SearchFields::Company: return company;
    case SearchFields::Address: return address;
    case SearchFields::Comment: return comment;
    case SearchFields::AllText: return text;
    case SearchFields::AllNumbers: break;
    }
    // AllNumbers and any value outside the enum end here, so a list is always returned. The lists
    // are static, which keeps the returned reference valid.
    return numbers;
}

const char* searchFieldsCaption(SearchFields group)
{
    switch (group) {
    case SearchFields::Name: return "성  명";
    case SearchFields::Company: return "상  호";
    case SearchFields::Address: return "주  소";
    case SearchFields::Comment: return "특기사항";
    case SearchFields::AllText: return "문자항목 전체";
    case SearchFields::AllNumbers: break;
    }
    return "번호항목 전체";
}

EntriesPage::EntriesPage(PhoneBook& book) : book_(book) {}

int EntriesPage::sortColumn() const
{
    const dbf::Order* order = book_.tables().entries().activeOrder();
    // -1 stands both for no active order and for an order that is neither of the two.
    if (!order)
        return -1;
    if (order->name() == kByName)
        return 0;
    return order->name() == kByCompany ? 1 : -1;
}

void EntriesPage::sortBy(int column)
{
    dbf::WorkArea& entries = book_.tables().entries();
    // The position is noted before the order changes and restored after it, so the same entry
    // stays current in the new order. At end of file there is no record to go back to. Any column
    // but 1 sorts by name.
    const bool empty = entries.eof();
    const std::uint32_t recno = entries.recno();
    entries.setOrder(column == 1 ? kByCompany : kByName);
    if (!empty)
        entries.go(recno);
    book_.changed();
}

void EntriesPage::jumpToConsonant(int button)
{
    if (button < 0 || button >= static_cast<int>(consonantJumps().size()))
        return;
    dbf::WorkArea& entries = book_.tables().entries();
    entries.setOrder(kByName);
    // The seek follows the active order, so the name order has to be set first. The syllable is
    // converted because the table holds code page 949.
    book_.tables().seek(entries, text::utf8ToCp949(consonantJumps()[static_cast<std::size_t>(button)].syllable));
    book_.requestFocus(Focus::EntriesGrid);
    book_.changed();
}

// An order already active is kept: while sorted by company, the letter is sought among the
// companies. jumpToConsonant() differs in that it switches to the name order.
void EntriesPage::jumpToLetter(char letter)
{
    dbf::WorkArea& entries = book_.tables().entries();
    // Before any order is chosen the letter is sought among the names.
    if (!entries.activeOrder())
        entries.setOrder(kByName);
    book_.tables().seek(entries, std::string(1, letter));
    book_.requestFocus(Focus::EntriesGrid);
    book_.changed();
}

void EntriesPage::copyEntry()
{
    if (!book_.services().dialogs.confirm("현재 자료를 복사합니다. 진행할까요 ?", "레코드추가"))
        return;
    dbf::WorkArea& entries = book_.tables().entries();
    dbf::Record copy = entries.current();
    // A copy of an entry marked deleted would otherwise be appended with the mark.
    copy.setDeleted(false);
    // A DBF memo field holds a reference into the memo file, not the text. Blanking it keeps the
    // new record from pointing at the original's memo.
    for (int f = 0; f < copy.structure().fieldCount(); ++f)
        if (copy.structure().field(f).type == dbf::FieldType::Memo)
            copy.blank(f);
    entries.append(copy);
    book_.setCountLine(countLine(entries.recordCount()));
    book_.changed();
}

void EntriesPage::markDeleted(std::uint32_t recno)
{
    dbf::WorkArea& entries = book_.tables().entries();
    entries.go(recno);
    // An entry that already carries the mark is left alone, so a second click does not toggle it.
    if (entries.eof() || entries.current().deleted())
        return;
    entries.deleteCurrent();
    entries.skip(1);
    if (entries.eof())
        entries.goBottom();
    book_.changed();
}

void EntriesPage::dialRequest(DialRequest request)
{
    // The request must be set before dial() runs. The party is read from the current entry, so
    // that entry has to be the one being called.
    book_.dialBox().setRequest(std::move(request));
    book_.dialBox().dial(book_.settings().dialSettings(), book_.currentParty());
}

void EntriesPage::dialPhone()
{
    const std::string tel = book_.tables().entries().trimmed("tel");
    // In `tel` a comma separates numbers. "123,456" opens the picker with two rows and dials
    // nothing yet; pickNumber() finishes the call.
    if (tel.find(',') != std::string::npos) {
        book_.picker().show(tel);
        book_.changed();
        return;
    }
    dialRequest({tel, {}, false, DialMode::Phone});
}

void EntriesPage::dialMobile()
{
    dialRequest({book_.tables().entries().trimmed("cellular"), {}, false, DialMode::Mobile});
}

void EntriesPage::dialPager()
{
    dbf::WorkArea& entries = book_.tables().entries();
    // The call-back number is the current row of the own numbers, which chooseCallBack() sets.
    // Only a `pagervms` of exactly 1 turns the voice mailbox on.
    dialRequest({entries.trimmed("pager"), callBackNumber(), entries.number("pagervms").toInt() == 1,
                 DialMode::Pager});
}

void EntriesPage::redial()
{
    book_.dialBox().redial(book_.settings().dialSettings(), book_.currentParty());
}

void EntriesPage::pickNumber()
{
    // pick() also hides the picker, so the change is announced before dialling starts. With no
    // rows the number is empty, and the dial box still receives it.
    const std::string number = book_.picker().pick();
    book_.changed();
    dialRequest({number, {}, false, DialMode::Phone});
}

std::vector<std::string> EntriesPage::callBackNumbers()
{
    std::vector<std::string> numbers;
    dbf::WorkArea& own = book_.tables().ownNumbers();
    const std::uint32_t at = own.recno();
    const bool atEnd = own.eof();
    own.scan([&](const dbf::Record& r) { numbers.push_back(r.trimmed("phone")); });
    // The scan moves the current row, and callBackNumber() depends on that row, so it is restored.
    // An end-of-file position is rebuilt by stepping one past the last row.
    if (atEnd)
        own.goBottom(), own.skip(1);
    else
        own.go(at);
    return numbers;
}

std::string EntriesPage::callBackNumber()
{
    return book_.tables().ownNumbers().trimmed("phone");
}

void EntriesPage::chooseCallBack(int row)
{
    dbf::WorkArea& own = book_.tables().ownNumbers();
    // Rows count from 0 at the top: row 2 skips two and lands on the third. Zero or a negative row
    // leaves the first row current.
    own.goTop();
    if (row > 0)
        own.skip(row);
    book_.requestFocus(Focus::PagerButton);
    book_.changed();
}

bool EntriesPage::matches(const dbf::Record& entry, SearchFields fields, const std::string& utf8)
{
    // One field containing the text is enough. The comparison is case-sensitive and made in UTF-8,
    // where a match cannot start inside a character, as it could between the two-byte characters
    // of code page 949.
    for (const char* field : searchedFields(fields))
        if (text::cp949ToUtf8(entry.text(field)).find(utf8) != std::string::npos)
            return true;
    return false;
}

bool EntriesPage::passes(const dbf::Record& entry) const
{
    // Tests the stored filter, not the search box, so typing or choosing other fields changes
    // nothing in the grid until search() succeeds.
    return !filtered_ || matches(entry, filterFields_, filterText_);
}

void EntriesPage::enterSearchBox()
{
    filtered_ = false;
    book_.changed();
}

void EntriesPage::leaveSearchBox()
{
    searchText_ = text::trim(searchText_);
}

void EntriesPage::search()
{
    const std::string sought = text::trim(searchText_);
    // An empty text is found in every string, so without this check a blank search would match
    // every entry.
    if (sought.empty()) {
        book_.services().notices.show({"검색할 내용이 없습니다.", 2, true});
        book_.requestFocus(Focus::SearchBox);
        book_.changed();
        return;
    }
    // The text is sought as it is: no character of it changes what is compared.
    dbf::WorkArea& entries = book_.tables().entries();
    const std::uint32_t before = entries.recno();
    const bool atEnd = entries.eof();
    std::uint32_t hits = 0, first = 0;
    entries.scan([&](const dbf::Record& r) {
        if (matches(r, fields_, sought)) {
            // Inside the scan recno() is the record being visited. With hits at records 4 and 9,
            // `first` stays 4 and `hits` ends at 2.
            if (hits++ == 0)
                first = entries.recno();
        }
    });
    if (hits == 0) {
        if (!atEnd)
            entries.go(before);   // the current entry stays
        book_.services().dialogs.inform("해당되는 자료가 한 건도 없습니다.", "검색결과", ui::Icon::Stop);
        filtered_ = false;   // the focus goes back into the search box, which clears the filter
        showAllEnabled_ = false;
        book_.requestFocus(Focus::SearchBox);
        book_.changed();
        return;
    }
    filterText_ = sought;
    filterFields_ = fields_;
    filtered_ = true;
    entries.go(first);
    book_.activatePage(Page::Entries);
    // Has to follow activatePage(), which writes the count of the whole table into the same line.
    book_.setCountLine(countLine(hits));
    book_.setEntriesCaption("검색자료");
    showAllEnabled_ = true;
    book_.changed();
}

void EntriesPage::showAll()
{
    // The search text is kept for another search(); clearSearch() empties it too.
    filtered_ = false;
    book_.setEntriesCaption("전체자료");
    showAllEnabled_ = false;
    book_.requestFocus(Focus::EntriesGrid);
    book_.changed();
}

void EntriesPage::clearSearch()
{
    filtered_ = false;
    searchText_.clear();
    book_.requestFocus(Focus::SearchBox);
    book_.changed();
}

std::vector<std::string> EntriesPage::names()
{
    std::vector<std::string> names;
    dbf::WorkArea& entries = book_.tables().entries();
    const std::uint32_t at = entries.recno();
    const bool atEnd = entries.eof();
    entries.scan([&](const dbf::Record& r) { names.push_back(text::cp949ToUtf8(r.trimmed("name"))); });
    // Listing the names must not change which entry the dial buttons would call, so the position
    // is put back.
    if (atEnd)
        entries.goBottom(), entries.skip(1);
    else
        entries.go(at);
    return names;
}

} // namespace phonebook
