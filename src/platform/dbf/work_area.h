// A numbered work area: one open table or result under an alias, with a cursor and orders.
//
// The cursor follows the active order (record order when none) and skips delete-marked
// records while the program-wide switch says deleted records are hidden. At the end it
// stands on the phantom record recordCount() + 1 with eof() true; before the first
// visible record it stands on the first with bof() true, as tables have always done.
#pragma once

#include "order.h"
#include "record_source.h"
#include "table.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dbf {

class WorkArea {
public:
    using WriteListener = std::function<void(const WorkArea& writer, std::uint32_t recno, const Record& record)>;

    // `hideDeleted` points at the program-wide switch and must outlive the area.
    // The cursor starts on the first visible record.
    WorkArea(int number, std::string alias, std::unique_ptr<RecordSource> source, const bool* hideDeleted);

    int number() const { return number_; }
    const std::string& alias() const { return alias_; }
    RecordSource& source() { return *source_; }
    const RecordSource& source() const { return *source_; }
    const Structure& structure() const { return *source_->structure(); }
    // The table under the area, or nullptr for an in-memory result.
    Table* table();

    // Cursor
    std::uint32_t recno() const { return recno_; }
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    void goTop();
    void goBottom();
    // To a record by number, visible or not (as the old GO did); out of range -> eof.
    void go(std::uint32_t recno);
    void skip(long count = 1);
    std::uint32_t recordCount() const { return source_->recordCount(); }
    // Whether the program-wide switch hides delete-marked records now.
    bool hidesDeleted() const { return *hideDeleted_; }

    // The current record; a blank record at eof.
    const Record& current() const { return current_; }
    std::string text(std::string_view field) const { return current_.text(field); }
    std::string trimmed(std::string_view field) const { return current_.trimmed(field); }
    text::Decimal number(std::string_view field) const { return current_.number(field); }
    text::Date date(std::string_view field) const { return current_.date(field); }
    bool logical(std::string_view field) const { return current_.logical(field); }
    Value value(std::string_view field) const { return current_.value(field); }

    // Writes under the record lock, re-reading the record first so that fields other
    // stations changed are kept. At eof throws Error(RecordOutOfRange). Orders follow.
    void replace(std::string_view field, const Value& value);
    void replace(std::initializer_list<std::pair<std::string_view, Value>> fields);
    void update(const std::function<void(Record&)>& change);
    void deleteCurrent();
    void recallCurrent();
    // Append and move to the new record.
    std::uint32_t appendBlank();
    std::uint32_t append(const Record& record);
    // Empty the table / remove its delete-marked records (both need exclusive use); the
    // orders are rebuilt and the cursor goes to the top.
    void zap();
    void pack();

    // Orders, numbered from 1 in the order they were added. A new order is built at once and
    // does not become active; one with the name of an existing order replaces it in its place.
    // The reference stays valid while the area is open.
    Order& addOrder(std::string name, OrderKey key);
    // As addOrder, except that an order of that name this call built is kept as it is while
    // the table has not changed since (nor been refreshed after a change): for a caller that
    // adds the same order on the same key at every opening of a form.
    Order& keepOrder(std::string name, OrderKey key);
    // As keepOrder for each (of different names), those not kept built in one pass over the table.
    void keepOrders(std::vector<std::pair<std::string, OrderKey>> orders);
    void setOrder(std::string_view name);   // "" = record order; unknown name throws Error(InvalidValue)
    void setOrder(int number);              // 0 = record order
    const Order* activeOrder() const;
    int activeOrderNumber() const { return active_; }
    const std::deque<Order>& orders() const { return orders_; }
    void rebuildOrders();

    // Seek in the active order (Error(InvalidValue) when none); on a miss the cursor is at eof.
    bool seek(std::string_view key, SeekMode mode = SeekMode::Prefix);
    bool found() const { return found_; }

    // Locate from the top in the current order; continueLocate() goes on after the current record
    // (Error(InvalidValue) when nothing was located before). A miss leaves the cursor at eof.
    bool locate(std::function<bool(const Record&)> condition);
    bool continueLocate();
    // Every visible record from the top, in the current order; the cursor ends at eof. The
    // cursor stands on each record while it is visited, so `visit` may write through the
    // area; the scan goes on after wherever the cursor then is.
    void scan(const std::function<void(const Record&)>& visit);
    void scan(const std::function<bool(const Record&)>& condition, const std::function<void(const Record&)>& visit);

    // Re-read the file: other processes' appends and changes become visible. The cursor
    // stays on its record. Orders keep what they held (entries other stations added later
    // show in record order only), as the rebuilt-at-open index files did.
    void refresh();

    // Called by WorkAreas so that other areas on the same table keep their orders current;
    // the area re-reads its source, so it sees the write (and the count) at once.
    void setWriteListener(WriteListener listener) { listener_ = std::move(listener); }
    void noteWriteElsewhere(std::uint32_t recno, const Record& record);

private:
    // Where the cursor is in the current sequence (the active order, or record order):
    // at `at` when `held`, else just before `at` (eof, or a record the order does not hold).
    struct Place {
        std::size_t at;
        bool held;
    };
    static constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);

    bool visible(std::uint32_t recno) const;
    std::size_t length() const;                       // positions in the current sequence
    std::uint32_t recnoAt(std::size_t position) const;
    Place place() const;
    std::size_t firstVisibleFrom(std::size_t position) const;   // kNowhere when none
    std::size_t lastVisibleBefore(std::size_t position) const;
    void moveTo(std::size_t position);
    void load(std::uint32_t recno);
    void setEof();
    void setBof();   // before the first visible record: stands on it, bof() true
    bool locateFrom(std::size_t position);
    void scanVisiting(const std::function<bool(const Record&)>* condition,
                      const std::function<void(const Record&)>& visit);
    void wrote(std::uint32_t recno, const Record& record);
    std::vector<Order*> addOrders(std::vector<std::pair<std::string, OrderKey>> orders);
    std::vector<Order*> keptOrders(std::vector<std::pair<std::string, OrderKey>> orders);

    int number_;
    std::string alias_;
    std::unique_ptr<RecordSource> source_;
    const bool* hideDeleted_;
    std::deque<Order> orders_;
    // Orders keepOrder() may keep: the table's stamp and record count when each was built.
    struct Kept {
        std::string name;
        Table::Stamp stamp;
        std::uint32_t count;
    };
    std::vector<Kept> kept_;
    int active_ = 0;
    std::uint32_t recno_ = 1;
    bool eof_ = true;
    bool bof_ = true;
    bool found_ = false;
    Record current_;
    std::function<bool(const Record&)> locateCondition_;
    WriteListener listener_;
};

} // namespace dbf
