#include "order.h"

#include "platform/text/cp949.h"

#include <algorithm>
#include <cstring>

namespace dbf {

namespace {

// std::string compares through char_traits<char>, which orders bytes as unsigned char,
// so code page 949 bytes sort after ASCII.
bool before(std::string_view keyA, std::uint32_t recnoA, std::string_view keyB, std::uint32_t recnoB)
{
    const int c = keyA.compare(keyB);
    return c < 0 || (c == 0 && recnoA < recnoB);
}

std::string_view trimmedRight(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.remove_suffix(1);
    return s;
}

} // namespace

Order::Order(std::string name, KeyFunction key) : name_(std::move(name)), key_(std::move(key)) {}

void Order::build(const RecordSource& source)
{
    const std::uint32_t count = source.recordCount();
    std::vector<Entry> entries;
    entries.reserve(count);
    const auto length = static_cast<std::size_t>(source.structure()->recordLength());
    Record view(source.structure());
    std::uint32_t held = 0;
    for (std::uint32_t r = 1; r <= count;) {
        const char* run = source.recordsInPlace(r, held);
        if (!run) {
            for (; r <= count; ++r)
                entries.push_back({key_(source.read(r)), r});
            break;
        }
        for (std::uint32_t i = 0; i < held; ++i) {
            view.view(run + i * length);
            entries.push_back({key_(view), r + i});
        }
        r += held;
    }
    sortEntries(entries);
    entries_ = std::move(entries);
    position_.assign(static_cast<std::size_t>(count) + 1, 0);
    renumber(0, entries_.size());
}

// Sorts by eight key bytes at a time read as one number (zeros past a key's end), the entries
// whose bytes are equal so far by the next eight; keys equal but for trailing zero bytes by
// their length, the shorter first, as strings compare; equal keys by record number. So most
// comparisons touch neither the strings nor memory far apart, even where many keys are equal.
void Order::sortEntries(std::vector<Entry>& entries)
{
    struct Head {
        std::uint64_t bytes;
        std::uint32_t index;   // into `entries`, which come in record order
    };
    const auto headAt = [&entries](std::uint32_t index, std::size_t offset) {
        const std::string& key = entries[index].key;
        std::uint64_t h = 0;
        if (key.size() >= offset + 8) {
            std::memcpy(&h, key.data() + offset, 8);
            return __builtin_bswap64(h);   // the first byte the highest
        }
        for (std::size_t b = offset; b < offset + 8; ++b)
            h = (h << 8) | (b < key.size() ? static_cast<unsigned char>(key[b]) : 0U);
        return h;
    };
    const auto byBytes = [](const Head& a, const Head& b) {
        return a.bytes != b.bytes ? a.bytes < b.bytes : a.index < b.index;
    };
    std::vector<Head> heads(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        heads[i] = {headAt(static_cast<std::uint32_t>(i), 0), static_cast<std::uint32_t>(i)};

    struct Range {
        std::size_t from, to, offset;
    };
    std::vector<Range> ranges{{0, heads.size(), 0}};
    while (!ranges.empty()) {
        const Range r = ranges.back();
        ranges.pop_back();
        const auto first = heads.begin() + static_cast<std::ptrdiff_t>(r.from);
        std::sort(first, heads.begin() + static_cast<std::ptrdiff_t>(r.to), byBytes);
        for (std::size_t i = r.from; i < r.to;) {
            std::size_t j = i + 1;
            std::size_t longest = entries[heads[i].index].key.size();
            while (j < r.to && heads[j].bytes == heads[i].bytes)
                longest = std::max(longest, entries[heads[j++].index].key.size());
            const std::string& key = entries[heads[i].index].key;
            const auto same = [&](std::size_t k) { return entries[heads[k].index].key == key; };
            bool allSame = true;
            for (std::size_t k = i + 1; allSame && k < j; ++k)
                allSame = same(k);
            if (j - i > 1 && !allSame) {   // equal keys already stand in record order
                const auto runFrom = heads.begin() + static_cast<std::ptrdiff_t>(i);
                const auto runTo = heads.begin() + static_cast<std::ptrdiff_t>(j);
                if (longest > r.offset + 8) {
                    for (auto h = runFrom; h != runTo; ++h)
                        h->bytes = headAt(h->index, r.offset + 8);
                    ranges.push_back({i, j, r.offset + 8});
                } else {
                    std::sort(runFrom, runTo, [&entries](const Head& a, const Head& b) {
                        const std::size_t x = entries[a.index].key.size(), y = entries[b.index].key.size();
                        return x != y ? x < y : a.index < b.index;
                    });
                }
            }
            i = j;
        }
    }
    std::vector<Entry> sorted;
    sorted.reserve(entries.size());
    for (const Head& h : heads)
        sorted.push_back(std::move(entries[h.index]));
    entries = std::move(sorted);
}

void Order::update(std::uint32_t recno, const Record& record)
{
    std::string key = key_(record);
    const std::size_t old = positionOf(recno);
    if (old < entries_.size()) {
        if (entries_[old].key == key)
            return;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(old));
    }
    const std::size_t now = lowerBound(key, recno);
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(now), Entry{std::move(key), recno});
    if (recno >= position_.size())
        position_.resize(static_cast<std::size_t>(recno) + 1, 0);
    if (old < entries_.size())
        renumber(std::min(old, now), std::max(old, now) + 1);
    else
        renumber(now, entries_.size());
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
    return lowerBound(key, 0);
}

std::size_t Order::lowerBound(std::string_view key, std::uint32_t recno) const
{
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), key, [recno](const Entry& e, std::string_view k) {
        return before(e.key, e.recno, k, recno);
    });
    return static_cast<std::size_t>(it - entries_.begin());
}

bool Order::matches(std::size_t position, std::string_view key, SeekMode mode) const
{
    const std::string_view entry = entries_[position].key;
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
    const std::string whole = digits.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);

    std::string key(1, negative ? 'N' : 'P');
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
