#include "order.h"

#include "platform/text/cp949.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace dbf {

namespace {

// std::string compares through char_traits<char>, which orders bytes as unsigned char,
// so code page 949 bytes sort after ASCII.
bool before(std::string_view keyA, std::uint32_t recnoA, std::string_view keyB, std::uint32_t recnoB)
{
    const int c = keyA.compare(keyB);
    // The record number breaks ties, so no two entries compare equal. That gives each one a single
    // place, and the unstable std::sort still yields a fixed order.
    return c < 0 || (c == 0 && recnoA < recnoB);
}

std::string_view trimmedRight(std::string_view s)
{
    // Trailing NUL bytes count as padding just like blanks.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.remove_suffix(1);
    return s;
}

} // namespace

OrderKey OrderKey::field(std::string name)
{
    OrderKey key;
    key.field_ = std::move(name);
    return key;
}

int OrderKey::fieldIn(const Record& record) const
{
    if (record.structurePtr() != structure_) {
        index_ = record.structure().require(field_);
        structure_ = record.structurePtr();
    }
    return index_;
}

std::string OrderKey::operator()(const Record& record) const
{
    if (function_)
        return function_(record);
    return std::string(record.fieldBytes(fieldIn(record)));
}

void OrderKey::appendTo(std::string& keys, const Record& record) const
{
    if (function_)
        keys += function_(record);
    else
        keys += record.fieldBytes(fieldIn(record));
}

Order::Order(std::string name, OrderKey key) : name_(std::move(name)), key_(std::move(key)) {}

namespace {

// Eight bytes of `key` from `offset`, the first the highest; zeros past its end.
std::uint64_t eightBytes(std::string_view key, std::size_t offset)
{
    std::uint64_t h = 0;
    if (key.size() >= offset + 8) {
        std::memcpy(&h, key.data() + offset, 8);
        return __builtin_bswap64(h);
    }
    for (std::size_t b = offset; b < offset + 8; ++b)
        h = (h << 8) | (b < key.size() ? static_cast<unsigned char>(key[b]) : 0U);
    return h;
}

// Sorts heads by their bytes, heads of equal bytes by index; they come in index order. Heads
// that mostly stand in order already (codes given out in turn), or that differ in too many
// bits (text), are merged; others are sorted by counting, a pass for each up to 11 of the bits
// that differ between them, the lowest first, which keeps heads of equal bytes in the order
// they come in.
template <typename Head>
void sortHeads(Head* first, Head* last, std::vector<Head>& scratch)
{
    const auto n = static_cast<std::size_t>(last - first);
    if (n < 64) {
        std::sort(first, last, [](const Head& a, const Head& b) {
            return a.bytes != b.bytes ? a.bytes < b.bytes : a.index < b.index;
        });
        return;
    }
    std::size_t descents = 0;
    std::uint64_t differ = 0;
    for (const Head* h = first + 1; h != last; ++h) {
        descents += h->bytes < h[-1].bytes;
        differ |= h->bytes ^ first->bytes;
    }
    if (descents == 0)
        return;
    const int low = __builtin_ctzll(differ);
    const int span = 64 - __builtin_clzll(differ) - low;
    const int widest = n < 4096 ? 8 : 11;
    const int passes = (span + widest - 1) / widest;
    if (descents < n / 4 || passes > 4) { // merging costs about what five passes do
        std::stable_sort(first, last, [](const Head& a, const Head& b) { return a.bytes < b.bytes; });
        return;
    }
    const int bits = (span + passes - 1) / passes;
    const std::size_t buckets = std::size_t{1} << bits;
    const std::uint64_t mask = buckets - 1;
    std::vector<std::uint32_t> counts(buckets * static_cast<std::size_t>(passes));
    for (const Head* h = first; h != last; ++h) {
        const std::uint64_t v = h->bytes >> low;
        for (int p = 0; p < passes; ++p)
            ++counts[buckets * static_cast<std::size_t>(p) + ((v >> (bits * p)) & mask)];
    }
    if (scratch.size() < n)
        scratch.resize(n);
    Head* from = first;
    Head* to = scratch.data();
    for (int p = 0; p < passes; ++p) {
        std::uint32_t* count = counts.data() + buckets * static_cast<std::size_t>(p);
        const int shift = low + bits * p;
        std::uint32_t sum = 0;
        for (std::size_t v = 0; v < buckets; ++v)
            sum += std::exchange(count[v], sum);
        for (const Head* h = from; h != from + n; ++h)
            to[count[(h->bytes >> shift) & mask]++] = *h;
        std::swap(from, to);
    }
    if (from != first)
        std::copy(from, from + n, first);
}

} // namespace

void Order::build(const RecordSource& source) { buildTogether({this}, source); }

void Order::buildTogether(const std::vector<Order*>& orders, const RecordSource& source)
{
    const std::uint32_t count = source.recordCount();
    for (Order* order : orders)
        order->startBuild(count);
    forEachRecord(source, false, [&](std::uint32_t recno, const Record& record) {
        for (Order* order : orders)
            order->addBuilt(recno, record, count);
    });
    for (Order* order : orders)
        order->finishBuild(count);
}

void Order::startBuild(std::uint32_t count)
{
    spare_.keys.clear();
    spare_.entries.clear();
    spare_.heads.clear();
    spare_.entries.reserve(count);
    spare_.heads.reserve(count);
}

void Order::addBuilt(std::uint32_t recno, const Record& record, std::uint32_t count)
{
    std::string& keys = spare_.keys;
    const std::size_t offset = keys.size();
    key_.appendTo(keys, record);
    if (spare_.entries.empty()) // keys are mostly of one width
        keys.reserve(keys.size() * count + 64);
    const std::string_view key(keys.data() + offset, keys.size() - offset);
    spare_.heads.push_back({eightBytes(key, 0), static_cast<std::uint32_t>(spare_.entries.size())});
    spare_.entries.push_back({offset, static_cast<std::uint32_t>(key.size()), recno});
}

void Order::finishBuild(std::uint32_t count)
{
    sortBuilt();
    position_.assign(static_cast<std::size_t>(count) + 1, 0);
    renumber(0, entries_.size());
}

OrderKey Order::replaceKey(OrderKey key)
{
    std::swap(key_, key);
    return key;
}

// Sorts the spare entries (in record order, their keys in the spare keys) into entries_ and
// keys_: by eight key bytes at a time read as one number (zeros past a key's end), the entries
// whose bytes are equal so far by the next eight; keys equal but for trailing zero bytes by
// their length, the shorter first, as strings compare; equal keys by record number. After the
// first eight bytes the keys are copied in that order, so that the later passes read keys near
// one another.
void Order::sortBuilt()
{
    std::vector<Entry>& built = spare_.entries;
    std::vector<Head>& heads = spare_.heads;
    const std::size_t n = built.size();
    sortHeads(heads.data(), heads.data() + n, spare_.scratch);

    bool ties = false;
    for (std::size_t p = 1; p < n && !ties; ++p)
        ties = heads[p].bytes == heads[p - 1].bytes;
    // The built entries and their keys are read in sorted order, that is about at random:
    // each is asked for ahead of its turn.
    constexpr std::size_t kAhead = 16;
    entries_.resize(n);
    unused_ = 0;
    if (!ties) {
        for (std::size_t p = 0; p < n; ++p) {
            if (p + kAhead < n)
                __builtin_prefetch(&built[heads[p + kAhead].index]);
            entries_[p] = built[heads[p].index];
        }
        keys_.swap(spare_.keys);
        return;
    }
    // Entries and keys in the order so far; equal heads keep their record order, so an
    // entry's new index still breaks ties as its record number does.
    const std::string& from = spare_.keys;
    keys_.resize(from.size());
    std::size_t at = 0;
    for (std::size_t p = 0; p < n; ++p) {
        if (p + 2 * kAhead < n)
            __builtin_prefetch(&built[heads[p + 2 * kAhead].index]);
        if (p + kAhead < n)
            __builtin_prefetch(from.data() + built[heads[p + kAhead].index].offset);
        const Entry& e = built[heads[p].index];
        entries_[p] = {at, e.length, e.recno};
        std::memcpy(keys_.data() + at, from.data() + e.offset, e.length);
        at += e.length;
        heads[p].index = static_cast<std::uint32_t>(p);
    }

    struct Range {
        std::size_t from, to, offset; // heads sorted by the bytes from `offset`
    };
    std::vector<Range> ranges{{0, n, 0}};
    while (!ranges.empty()) {
        const Range r = ranges.back();
        ranges.pop_back();
        const std::size_t next = r.offset + 8;
        for (std::size_t i = r.from; i < r.to;) {
            std::size_t j = i + 1;
            while (j < r.to && heads[j].bytes == heads[i].bytes)
                ++j;
            if (j - i > 1) {
                // The run's keys agree on their first `next` bytes, zeros past the end; the
                // next eight of each, and whether the keys are all the same.
                const std::string_view key = keyOf(entries_[heads[i].index]);
                const std::string_view rest = key.size() > next ? key.substr(next) : std::string_view();
                std::size_t longest = key.size();
                bool allSame = true; // equal keys already stand in record order
                for (std::size_t k = i; k < j; ++k) {
                    const std::string_view other = keyOf(entries_[heads[k].index]);
                    longest = std::max(longest, other.size());
                    allSame =
                        allSame && other.size() == key.size() && (other.size() <= next || other.substr(next) == rest);
                    heads[k].bytes = eightBytes(other, next);
                }
                Head* runFrom = heads.data() + i;
                Head* runTo = heads.data() + j;
                if (allSame) {
                } else if (longest > next) {
                    sortHeads(runFrom, runTo, spare_.scratch);
                    ranges.push_back({i, j, next});
                } else {
                    std::sort(runFrom, runTo, [this](const Head& a, const Head& b) {
                        const std::uint32_t x = entries_[a.index].length, y = entries_[b.index].length;
                        return x != y ? x < y : a.index < b.index;
                    });
                }
            }
            i = j;
        }
    }
    built.resize(n);
    for (std::size_t p = 0; p < n; ++p)
        built[p] = entries_[heads[p].index];
    entries_.swap(built);
}

std::size_t Order::store(std::string_view key)
{
    const std::size_t offset = keys_.size();
    keys_.append(key);
    return offset;
}

// Keys written again at the end leave their old bytes behind; once those are the greater part,
// the live keys are copied to a fresh buffer.
void Order::compact()
{
    std::string keys;
    keys.reserve(keys_.size() - unused_);
    for (Entry& e : entries_) {
        const std::size_t offset = keys.size();
        keys.append(keyOf(e));
        e.offset = offset;
    }
    keys_ = std::move(keys);
    unused_ = 0;
}

void Order::update(std::uint32_t recno, const Record& record)
{
    const std::string key = key_(record);
    const std::size_t old = positionOf(recno);
    const bool held = old < entries_.size();
    Entry entry{0, static_cast<std::uint32_t>(key.size()), recno};
    if (held) {
        const Entry was = entries_[old];
        if (keyOf(was) == key)
            return;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(old));
        if (was.length == key.size()) { // fixed-width keys: in place
            entry.offset = was.offset;
            keys_.replace(was.offset, key.size(), key);
        } else {
            unused_ += was.length;
            entry.offset = store(key);
        }
    } else {
        entry.offset = store(key);
    }
    const std::size_t now = lowerBound(key, recno);
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(now), entry);
    if (recno >= position_.size())
        position_.resize(static_cast<std::size_t>(recno) + 1, 0);
    if (held)
        renumber(std::min(old, now), std::max(old, now) + 1);
    else
        renumber(now, entries_.size());
    if (unused_ > 4096 && unused_ > keys_.size() / 2)
        compact();
}

void Order::renumber(std::size_t from, std::size_t to)
{
    for (std::size_t p = from; p < to; ++p)
        position_[entries_[p].recno] = static_cast<std::uint32_t>(p + 1);
}

std::size_t Order::positionOf(std::uint32_t recno) const
{
    if (recno >= position_.size() || position_[recno] == 0)
        return entries_.size();
    return position_[recno] - 1;
}

std::size_t Order::lowerBound(std::string_view key) const
{
    // Record number 0 sorts before every real one, so this finds the first of several entries with
    // equal keys.
    return lowerBound(key, 0);
}

std::size_t Order::lowerBound(std::string_view key, std::uint32_t recno) const
{
    const auto it =
        std::lower_bound(entries_.begin(), entries_.end(), key, [this, recno](const Entry& e, std::string_view k) {
            return before(keyOf(e), e.recno, k, recno);
        });
    return static_cast<std::size_t>(it - entries_.begin());
}

bool Order::matches(std::size_t position, std::string_view key, SeekMode mode) const
{
    const std::string_view entry = keyAt(position);
    if (mode == SeekMode::Prefix)
        return entry.substr(0, key.size()) == key;
    return trimmedRight(entry) == trimmedRight(key);
}

namespace keys {

std::string field(const Record& record, std::string_view name)
{
    return std::string(record.fieldBytes(record.structure().require(name)));
}

std::string upper(const Record& record, std::string_view name)
{
    std::string s = field(record, name);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Skipping the trail byte keeps a double-byte character whole. A lead byte at the very end
        // just ends the loop.
        if (text::isLeadByte(c))
            ++i;   // the trail byte may look like an ASCII letter
        else if (c >= 'a' && c <= 'z')
            s[i] = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

std::string number(const text::Decimal& value)
{
    constexpr std::size_t kIntegerDigits = text::Decimal::kMaxHeldDigits;
    constexpr std::size_t kFractionDigits = text::Decimal::kMaxScale;
    std::string digits = value.toString();   // "-12.50": sign, whole digits, point, fraction
    const bool negative = !digits.empty() && digits[0] == '-';
    if (negative)
        digits.erase(0, 1);
    const std::size_t point = digits.find('.');
    // Without a point, substr takes the whole string and the fraction stays empty.
    const std::string whole = digits.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);

    std::string key(1, negative ? 'N' : 'P');
    // Zeros go before the whole digits and after the fraction, so equal places line up: 12.5
    // becomes 'P', eighteen zeros, "12", "5" and seventeen zeros. This relies on the value having
    // no more digits on either side than the two constants allow.
    key.append(kIntegerDigits - whole.size(), '0');
    key += whole;
    key += fraction;
    key.append(kFractionDigits - fraction.size(), '0');
    if (negative)   // a larger magnitude must sort first
        for (std::size_t i = 1; i < key.size(); ++i)
            key[i] = static_cast<char>('9' - (key[i] - '0'));
    return key;
}

std::string numberField(const Record& record, std::string_view name)
{
    return number(record.number(name));
}

std::string date(const text::Date& value)
{
    return value.ymd();   // eight blanks for a blank date, and a blank sorts before any digit
}

std::string dateField(const Record& record, std::string_view name)
{
    return date(record.date(name));
}

} // namespace keys

} // namespace dbf
