/*
 * Runs the actions of the call log page on the log's work area: sorting by column, deleting,
 * packing and dialling a logged number again. The page keeps no copy of the rows; the selection
 * and the sorting live in the area's current record and active order. Actions that alter the
 * display call book_.changed(). Packing swaps the area for an exclusive one and back.
 */
#include "call_log_page.h"

#include "phone_book.h"

#include "platform/dbf/error.h"

namespace phonebook {

namespace {

const char* orderOfColumn(int column)
{
    switch (column) {
    case 0: return "name";
    case 1: return "company";
    case 2: return "othertel";
    case 5: return "nalja";
    default: return nullptr;
    }
}

} // namespace

CallLogPage::CallLogPage(PhoneBook& book) : book_(book) {}

void CallLogPage::sortBy(int column)
{
    const char* order = orderOfColumn(column);
    if (!order)
        return;
    dbf::WorkArea& log = book_.tables().callLog();
    // Switching the order may move the record pointer, so the current row is noted and restored;
    // at end of file there is no row to return to.
    const bool empty = log.eof();
    const std::uint32_t recno = log.recno();
    log.setOrder(order);
    if (!empty)
        log.go(recno);
    book_.changed();
}

int CallLogPage::sortColumn() const
{
    const dbf::Order* order = book_.tables().callLog().activeOrder();
    // Looks up the active order's name among the columns, passing over 3 and 4; an order that
    // belongs to no column gives -1.
    for (int column = 0; order && column < 6; ++column)
        if (orderOfColumn(column) && order->name() == orderOfColumn(column))
            return column;
    return -1;
}

void CallLogPage::deleteRow()
{
    dbf::WorkArea& log = book_.tables().callLog();
    if (!log.eof()) {
        log.deleteCurrent();
        // Steps off the deleted row; when that runs past the end it falls back to the bottom row.
        log.skip(1);
        if (log.eof())
            log.goBottom();
    }
    book_.requestFocus(Focus::CallLogGrid);
    book_.changed();
}

void CallLogPage::pack()
{
    PhoneBookTables& tables = book_.tables();
    std::filesystem::path path = tables.pathOf(kCallLog);
    if (!std::filesystem::exists(path)) {
        // Without a chooser the call counts as cancelled.
        const auto chosen = chooser_ ? chooser_() : std::nullopt;
        if (!chosen)
            return;
        path = *chosen;
    }
    // Whatever happens, the call log is open shared again afterwards, so the page stays usable.
    try {
        tables.reopen(kCallLog, dbf::OpenMode::Exclusive, path).pack();
    } catch (...) {
        tables.reopen(kCallLog, dbf::OpenMode::Shared, path);
        book_.changed();
        throw;
    }
    tables.reopen(kCallLog, dbf::OpenMode::Shared, path);
    book_.changed();
}

void CallLogPage::callAgain()
{
    dbf::WorkArea& log = book_.tables().callLog();
    const std::string number = log.trimmed("othertel");
    const std::string callBack = log.trimmed("mytel");
    DialRequest request;
    request.number = number;
    // A filled mytel marks a pager call, as DialBox logs it only for those. Otherwise the prefix
    // decides: a number starting with 010 is dialled as Mobile, one starting with 02 as Phone.
    if (callBack.empty()) {
        request.mode = number.rfind("01", 0) == 0 ? DialMode::Mobile : DialMode::Phone;
    } else {
        request.callBack = callBack;
        request.voiceMailbox = log.number("vms").toInt() == 1;
        request.mode = DialMode::Pager;
    }
    book_.dialBox().setRequest(std::move(request));
    // The row keeps the name and firm it was logged with.
    book_.dialBox().dial(book_.settings().dialSettings(), std::nullopt);
}

} // namespace phonebook
