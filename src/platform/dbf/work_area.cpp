/*
 * Moves a cursor over a record source and keeps the index orders in step with what is written
 * through it. Movement works on zero-based positions in the current sequence (the active order, or
 * the file itself): a position is found, recnoAt() turns it into a record number and load() reads
 * it into current_. recno_, current_, eof_ and bof_ describe one cursor together and must change
 * together. Field changes funnel through update(), and both update() and append() end in wrote(),
 * which updates the orders before telling the listener. zap() and pack() rebuild the orders
 * instead, because record numbers no longer mean the same records.
 */
#include "work_area.h"

#include "error.h"
#include "platform/text/bytes.h"
#include "table.h"

namespace dbf {

namespace {

} // namespace

// current_ is built from source_, not from the moved-from parameter; this depends on source_ being
// declared before current_ in the class.
WorkArea::WorkArea(int number, std::string alias, std::unique_ptr<RecordSource> source, const bool* hideDeleted)
    : number_(number), alias_(std::move(alias)), source_(std::move(source)), hideDeleted_(hideDeleted),
      current_(source_->structure())
{
    goTop();
}

// Null when the source is not a Table; keptOrders() relies on that to build every time for such
// sources.
Table* WorkArea::table()
{
    return dynamic_cast<Table*>(source_.get());
}

// ---- where the cursor is ----

bool WorkArea::visible(std::uint32_t recno) const
{
    if (recno < 1 || recno > source_->recordCount())
        return false;   // an order entry for a record the file no longer has
    // The switch is read through the pointer on each call, so flipping it takes effect at the next
    // move; the delete mark is looked up only while records are being hidden.
    return !*hideDeleted_ || !source_->isDeleted(recno);
}

// Counts positions, not visible records: hidden ones are included, and so are order entries whose
// record is gone.
std::size_t WorkArea::length() const
{
    const Order* order = activeOrder();
    return order ? order->size() : source_->recordCount();
}

// Positions start at 0 and record numbers at 1: without an order, position 4 is record 5.
std::uint32_t WorkArea::recnoAt(std::size_t position) const
{
    const Order* order = activeOrder();
    return order ? order->recnoAt(position) : static_cast<std::uint32_t>(position + 1);
}

// Worked out afresh from recno_ at each call, so it stays right after a change of order or after
// go() to a hidden record. At eof it gives the position past the end, from which skip(-1) reaches
// the last visible record.
WorkArea::Place WorkArea::place() const
{
    if (eof_)
        return {length(), false};
    const Order* order = activeOrder();
    if (!order) {
        const std::uint32_t count = source_->recordCount();
        if (recno_ <= count)
            return {recno_ - std::size_t{1}, true};
        // The cursor's record number lies beyond the present count, so it counts as just past the
        // last record.
        return {count, false};
    }
    const std::size_t p = order->positionOf(recno_);
    if (p < order->size())
        return {p, true};
    // A record the order does not hold (another station appended it): where its key would go.
    return {order->lowerBound(order->keyOf(current_), recno_), false};
}

std::size_t WorkArea::firstVisibleFrom(std::size_t position) const
{
    const std::size_t n = length();
    for (std::size_t p = position; p < n; ++p)
        if (visible(recnoAt(p)))
            return p;
    return kNowhere;
}

// `position` itself is excluded. p runs one above the position tested, so the unsigned counter can
// stop at 0 without wrapping; with position 3 it tests 2, 1, 0.
std::size_t WorkArea::lastVisibleBefore(std::size_t position) const
{
    for (std::size_t p = std::min(position, length()); p > 0; --p)
        if (visible(recnoAt(p - 1)))
            return p - 1;
    return kNowhere;
}

void WorkArea::moveTo(std::size_t position)
{
    load(recnoAt(position));
}

void WorkArea::load(std::uint32_t recno)
{
    // Read first: if this throws, the cursor still stands whole on its old record.
    current_ = source_->read(recno);
    recno_ = recno;
    eof_ = false;
    bof_ = false;
}

void WorkArea::setEof()
{
    // A blank record of the same structure, so field reads at eof find blanks instead of the last
    // record's values.
    current_ = Record(source_->structure());
    recno_ = source_->recordCount() + 1;
    eof_ = true;
    bof_ = false;
}

void WorkArea::setBof()
{
    const std::size_t first = firstVisibleFrom(0);
    if (first == kNowhere)
        setEof();
    else
        moveTo(first);
    // Set last, because both setEof() and moveTo() clear it. With nothing visible, eof and bof are
    // both true.
    bof_ = true;
}

// ---- moving ----

void WorkArea::goTop()
{
    const std::size_t first = firstVisibleFrom(0);
    if (first == kNowhere) {
        setEof();
        bof_ = true;
    } else {
        moveTo(first);
    }
}

void WorkArea::goBottom()
{
    const std::size_t last = lastVisibleBefore(length());
    if (last == kNowhere) {
        setEof();
        bof_ = true;
    } else {
        moveTo(last);
    }
}

// Visibility and the active order are not consulted, so the cursor may land on a record that
// skip() would pass over.
void WorkArea::go(std::uint32_t recno)
{
    if (recno >= 1 && recno <= source_->recordCount())
        load(recno);
    else
        setEof();
}

void WorkArea::skip(long count)
{
    // Skipping by zero re-reads the current record without moving or touching bof_.
    if (count == 0) {
        if (!eof_)
            current_ = source_->read(recno_);
        return;
    }
    const Place here = place();
    // Negated in unsigned arithmetic because the most negative long has no positive counterpart;
    // -3 gives 3 steps.
    const unsigned long steps = count < 0 ? 0UL - static_cast<unsigned long>(count) : static_cast<unsigned long>(count);
    std::size_t target = kNowhere;
    if (count > 0) {
        // On a held place the search starts one further on; otherwise `at` is already the next
        // candidate. Held at 4 starts from 5, not held at 4 starts from 4.
        std::size_t from = here.at + (here.held ? 1 : 0);
        for (unsigned long i = 0; i < steps; ++i) {
            target = firstVisibleFrom(from);
            // Running out of records ends the move at eof, however many steps were left.
            if (target == kNowhere) {
                setEof();
                return;
            }
            from = target + 1;
        }
    } else {
        // No adjustment for `held` here: lastVisibleBefore() leaves out the position it is given.
        std::size_t before = here.at;
        for (unsigned long i = 0; i < steps; ++i) {
            target = lastVisibleBefore(before);
            if (target == kNowhere) {
                setBof();
                return;
            }
            before = target;
        }
    }
    moveTo(target);
}

// ---- writing ----

void WorkArea::update(const std::function<void(Record&)>& change)
{
    if (eof_)
        throw Error(ErrorCode::RecordOutOfRange, alias_);
    // current_ takes the record the source returns, which includes fields changed by others, and
    // the orders are then keyed from that.
    current_ = source_->update(recno_, change);
    wrote(recno_, current_);
}

void WorkArea::replace(std::string_view field, const Value& value)
{
    update([&](Record& r) { r.setValue(field, value); });
}

void WorkArea::replace(std::initializer_list<std::pair<std::string_view, Value>> fields)
{
    // One update() for the whole list, so the orders and the listener see a single change, not one
    // per field.
    update([&](Record& r) {
        for (const auto& [field, value] : fields)
            r.setValue(field, value);
    });
}

void WorkArea::deleteCurrent()
{
    // The cursor stays on the record even when deleted records are hidden; it is passed over only
    // by later moves.
    update([](Record& r) { r.setDeleted(true); });
}

void WorkArea::recallCurrent()
{
    update([](Record& r) { r.setDeleted(false); });
}

std::uint32_t WorkArea::appendBlank()
{
    return append(Record(source_->structure()));
}

std::uint32_t WorkArea::append(const Record& record)
{
    const std::uint32_t recno = source_->append(record);
    // Loaded back before wrote(), so the orders and the listener work from the record as the
    // source holds it and the cursor already stands on it.
    load(recno);
    wrote(recno, current_);
    return recno;
}

void WorkArea::zap()
{
    source_->zap();
    // Must come before goTop(), which walks the active order and would otherwise follow entries
    // from before the change.
    rebuildOrders();
    goTop();
}

void WorkArea::pack()
{
    source_->pack();
    rebuildOrders();
    goTop();
}

void WorkArea::wrote(std::uint32_t recno, const Record& record)
{
    // An order updated entry by entry no longer counts as built from the stamped file, so the next
    // keepOrder() builds it anew.
    kept_.clear();
    for (Order& order : orders_)
        order.update(recno, record);
    if (listener_)
        listener_(*this, recno, record);
}

// Does not call listener_, so a write is not announced a second time by the areas that hear of it.
void WorkArea::noteWriteElsewhere(std::uint32_t recno, const Record& record)
{
    kept_.clear();
    for (Order& order : orders_)
        order.update(recno, record);
    // The other area wrote through its own opening of the file; read afresh what it wrote.
    refresh();
}

void WorkArea::refresh()
{
    source_->refresh();
    if (!eof_ && recno_ <= source_->recordCount()) {
        current_ = source_->read(recno_);
    } else {
        // setEof() clears bof_, so it is saved around the call. The call is needed even when
        // already at eof: if the count grew from 10 to 12, the phantom record moves from 11 to 13.
        const bool bof = bof_;
        setEof();
        bof_ = bof;
    }
}

// ---- orders ----

Order& WorkArea::keepOrder(std::string name, OrderKey key)
{
    std::vector<std::pair<std::string, OrderKey>> one;
    one.emplace_back(std::move(name), std::move(key));
    return *keptOrders(std::move(one)).front();
}

void WorkArea::keepOrders(std::vector<std::pair<std::string, OrderKey>> orders) { keptOrders(std::move(orders)); }

// Returns one order per request, in request order, building only those that cannot be kept. An
// order is kept when its name, the file's stamp and the record count all match its entry in kept_.
// Keys are not compared, so a name must be used with the same key each time.
std::vector<Order*> WorkArea::keptOrders(std::vector<std::pair<std::string, OrderKey>> orders)
{
    Table* file = table();
    Table::Stamp before;
    const bool unchanged = file && file->unchangedSinceRefresh(before);
    const auto keptAs = [&](const std::string& name) -> Order* {
        if (unchanged)
            for (const Kept& k : kept_)
                if (text::equalIgnoringAsciiCase(k.name, name) && k.stamp == before && k.count == recordCount())
                    for (Order& order : orders_)
                        if (text::equalIgnoringAsciiCase(order.name(), name))
                            return &order;
        return nullptr;
    };
    std::vector<Order*> result(orders.size(), nullptr);
    std::vector<std::pair<std::string, OrderKey>> toBuild;
    std::vector<std::size_t> builtAt;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        result[i] = keptAs(orders[i].first);
        if (!result[i]) {
            toBuild.push_back(std::move(orders[i]));
            builtAt.push_back(i);
        }
    }
    if (toBuild.empty())
        return result;
    // Also drops the old kept_ entries of these names, so the push below leaves one entry per
    // name.
    const std::vector<Order*> built = addOrders(std::move(toBuild));
    Table::Stamp after;
    // The stamp must be the same before and after the build; a file that changed meanwhile leaves
    // the new orders usable but not recorded as kept. `unchanged` is tested first because `file`
    // may be null.
    const bool stillUnchanged = unchanged && file->unchangedSinceRefresh(after) && after == before;
    for (std::size_t b = 0; b < built.size(); ++b) {
        result[builtAt[b]] = built[b];
        if (stillUnchanged)
            kept_.push_back({built[b]->name(), after, recordCount()});
    }
    return result;
}

Order& WorkArea::addOrder(std::string name, OrderKey key)
{
    std::vector<std::pair<std::string, OrderKey>> one;
    one.emplace_back(std::move(name), std::move(key));
    return *addOrders(std::move(one)).front();
}

// Existing orders of these names are built anew in place (their old names and keys put back
// when the table cannot be read), new ones added once built; all in one pass.
std::vector<Order*> WorkArea::addOrders(std::vector<std::pair<std::string, OrderKey>> orders)
{
    // Forgotten before the build starts, so a failed build cannot leave a stale entry behind.
    for (const auto& order : orders) {
        const std::string& name = order.first;
        std::erase_if(kept_, [&name](const Kept& k) { return text::equalIgnoringAsciiCase(k.name, name); });
    }
    std::vector<Order*> building;
    std::vector<Order*> existing; // beside each order being built: the one it replaces
    std::vector<OrderKey> oldKeys;
    // A deque, because `building` holds pointers to its elements while more are added; a vector
    // could move them.
    std::deque<Order> added;
    for (auto& [name, key] : orders) {
        Order* same = nullptr;
        for (Order& order : orders_)
            if (text::equalIgnoringAsciiCase(order.name(), name))
                same = &order;
        if (same) {
            building.push_back(same);
        } else {
            added.emplace_back(name, std::move(key));
            building.push_back(&added.back());
        }
        existing.push_back(same);
    }
    // The new keys go into the existing orders for the build; a failed build puts them back.
    std::vector<std::pair<Order*, std::string>> renamed;
    for (std::size_t i = 0; i < orders.size(); ++i)
        if (existing[i]) {
            // oldKeys and renamed grow together, so the same index pairs an order with its former
            // key if the build fails.
            oldKeys.push_back(existing[i]->replaceKey(std::move(orders[i].second)));
            renamed.emplace_back(existing[i], std::move(orders[i].first));
        }
    try {
        Order::buildTogether(building, *source_);
    } catch (...) {
        for (std::size_t i = renamed.size(); i-- > 0;)
            renamed[i].first->replaceKey(std::move(oldKeys[i]));
        throw;
    }
    // Done only after the build succeeded. The names matched apart from ASCII case, so only the
    // case of letters can change.
    for (auto& [order, name] : renamed)
        order->rename(std::move(name));
    std::vector<Order*> result;
    for (std::size_t i = 0, a = 0; i < orders.size(); ++i) {
        if (existing[i]) {
            result.push_back(existing[i]);
        } else {
            // New orders go to the end, so the number in active_ still means the same order, and a
            // deque's push_back leaves references to its elements valid. The result points into
            // orders_, not into `added`, which ends with this call. `a` advances for new names
            // only: for old, new, new it takes added[0] and added[1].
            orders_.push_back(std::move(added[a++]));
            result.push_back(&orders_.back());
        }
    }
    return result;
}

// Changes the sequence only; the cursor keeps its record, and the next skip() finds its place in
// the new order.
void WorkArea::setOrder(std::string_view name)
{
    if (name.empty()) {
        active_ = 0;
        return;
    }
    for (std::size_t i = 0; i < orders_.size(); ++i)
        if (text::equalIgnoringAsciiCase(orders_[i].name(), name)) {
            active_ = static_cast<int>(i) + 1;
            return;
        }
    throw Error(ErrorCode::InvalidValue, alias_ + ": 인덱스 " + std::string(name));
}

void WorkArea::setOrder(int number)
{
    if (number < 0 || number > static_cast<int>(orders_.size()))
        throw Error(ErrorCode::InvalidValue, alias_ + ": 인덱스 순서 " + std::to_string(number));
    active_ = number;
}

const Order* WorkArea::activeOrder() const
{
    return active_ == 0 ? nullptr : &orders_[static_cast<std::size_t>(active_) - 1];
}

void WorkArea::rebuildOrders()
{
    kept_.clear();
    for (Order& order : orders_)
        order.build(*source_);
}

bool WorkArea::seek(std::string_view key, SeekMode mode)
{
    const Order* order = activeOrder();
    if (!order)
        throw Error(ErrorCode::InvalidValue, alias_ + ": 인덱스가 선택되지 않았습니다");
    const auto foundAt = [&](std::size_t p) {
        moveTo(p);
        found_ = true;
        return true;
    };
    if (mode == SeekMode::Prefix) {
        // Matching keys lie side by side, so the first mismatch ends the search; hidden matches
        // are stepped over.
        for (std::size_t p = order->lowerBound(key); p < order->size() && order->matches(p, key, mode); ++p)
            if (visible(order->recnoAt(p)))
                return foundAt(p);
    } else {
        // Every key equal to `key` but for trailing blanks lies between the trimmed key
        // and the trimmed key followed by '!', the byte after the blank.
        std::string stem(key);
        while (!stem.empty() && (stem.back() == ' ' || stem.back() == '\0'))
            stem.pop_back();
        const std::size_t end = order->lowerBound(stem + '!');
        // A mismatch does not end this loop: for "AB" the range also takes in "AB C", which sorts
        // between "AB" and "AB!".
        for (std::size_t p = order->lowerBound(stem); p < end; ++p)
            if (order->matches(p, key, mode) && visible(order->recnoAt(p)))
                return foundAt(p);
    }
    setEof();
    found_ = false;
    return false;
}

// ---- locate and scan ----

bool WorkArea::locateFrom(std::size_t position)
{
    for (std::size_t p = firstVisibleFrom(position); p != kNowhere; p = firstVisibleFrom(p + 1)) {
        const std::uint32_t recno = recnoAt(p);
        // Tested in a local record, so the cursor stays where it was while the condition runs and
        // is moved only on a match, without a second read.
        Record record = source_->read(recno);
        if (locateCondition_(record)) {
            current_ = std::move(record);
            recno_ = recno;
            eof_ = bof_ = false;
            found_ = true;
            return true;
        }
    }
    setEof();
    found_ = false;
    return false;
}

bool WorkArea::locate(std::function<bool(const Record&)> condition)
{
    locateCondition_ = std::move(condition);
    return locateFrom(0);
}

bool WorkArea::continueLocate()
{
    if (!locateCondition_)
        throw Error(ErrorCode::InvalidValue, alias_ + ": 앞서 찾은 조건이 없습니다");
    if (eof_) {
        found_ = false;
        return false;
    }
    // Goes on from where the cursor stands now, which need not be the last match if it was moved
    // in between.
    const Place here = place();
    return locateFrom(here.at + (here.held ? 1 : 0));
}

void WorkArea::scan(const std::function<void(const Record&)>& visit) { scanVisiting(nullptr, visit); }

void WorkArea::scan(const std::function<bool(const Record&)>& condition,
                    const std::function<void(const Record&)>& visit)
{
    scanVisiting(&condition, visit);
}

void WorkArea::scanVisiting(const std::function<bool(const Record&)>* condition,
                            const std::function<void(const Record&)>& visit)
{
    // `visit` receives current_ itself, not a copy: once it moves the cursor, its argument shows
    // the new record.
    const auto visitCurrent = [&] {
        if (!condition || (*condition)(current_))
            visit(current_);
    };
    std::uint32_t held = 0;
    // Record by record when an order is active, the source is empty or it offers no records in
    // place. On an empty source goTop() sets both eof and bof.
    if (activeOrder() || source_->recordCount() == 0 || !source_->recordsInPlace(1, held)) {
        for (goTop(); !eof_; skip(1))
            visitCurrent();
        return;
    }
    // Record order over a source that holds its records in place: the current record views
    // them, with one look-up per run of records instead of two per record.
    const auto length = static_cast<std::size_t>(source_->structure()->recordLength());
    bool visited = false;
    std::uint32_t next = 1;
    // The count is asked again for each run, since a visit may change it.
    while (next <= source_->recordCount()) {
        current_.bytes(); // the run it views is about to be replaced
        const char* run = source_->recordsInPlace(next, held);
        const std::uint32_t first = next;
        next = first + held;
        for (std::uint32_t i = 0; i < held; ++i) {
            const char* bytes = run + i * length;
            // The delete mark is the record's first byte, so hidden records are passed over
            // without a call to the source.
            if (*hideDeleted_ && bytes[0] == '*')
                continue;
            const std::uint32_t recno = first + i;
            current_.view(bytes);
            recno_ = recno;
            eof_ = bof_ = false;
            visited = true;
            visitCurrent();
            // A visit that leaves the cursor at eof ends the scan.
            if (eof_)
                return;
            if (activeOrder()) { // the visit chose an order: the scan goes on in it
                for (skip(1); !eof_; skip(1))
                    visitCurrent();
                return;
            }
            // If the visit to record 3 went to record 10, the scan takes a new run from 11; the
            // rest of the old run is dropped.
            if (recno_ != recno) { // the visit moved the cursor: on after it
                next = recno_ + 1;
                break;
            }
        }
    }
    const bool none = !visited;
    setEof();
    // Set after setEof(), which clears it; a scan that met no visible record ends with eof and bof
    // both true, as goTop() does.
    bof_ = none;
}

} // namespace dbf
