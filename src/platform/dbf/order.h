// In-memory orders: the record numbers of a table sorted by a key computed from each record.
// They stand in for index tags and single-key index files, which are rebuilt at every open.
#pragma once

#include "record_source.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dbf {

using KeyFunction = std::function<std::string(const Record&)>;

enum class SeekMode {
    Prefix,  // the key starts with what is sought (the usual seek)
    Exact,   // the key equals what is sought, trailing blanks ignored on both
};

class Order {
public:
    Order(std::string name, KeyFunction key);

    const std::string& name() const { return name_; }
    std::string keyOf(const Record& record) const { return key_(record); }

    // Every record, delete-marked ones included (the cursor hides them when asked).
    void build(const RecordSource& source);
    // Re-keys one record after a write by this process, or adds it after an append.
    void update(std::uint32_t recno, const Record& record);

    std::size_t size() const { return entries_.size(); }
    std::uint32_t recnoAt(std::size_t position) const { return entries_[position].recno; }
    const std::string& keyAt(std::size_t position) const { return entries_[position].key; }
    // Position of a record, or size() when the order does not hold it.
    std::size_t positionOf(std::uint32_t recno) const;
    // First position whose key is not less than `key` (keys compare as unsigned bytes).
    std::size_t lowerBound(std::string_view key) const;
    // Where an entry with this key and record number stands or would stand.
    std::size_t lowerBound(std::string_view key, std::uint32_t recno) const;
    bool matches(std::size_t position, std::string_view key, SeekMode mode) const;

private:
    struct Entry {
        std::string key;
        std::uint32_t recno;
    };

    void renumber(std::size_t from, std::size_t to);   // positions [from, to) moved
    static void sortEntries(std::vector<Entry>& entries);

    std::string name_;
    KeyFunction key_;
    std::vector<Entry> entries_;          // sorted by key, then recno
    std::vector<std::uint32_t> position_; // recno -> position + 1 (0 = none), kept current
};

// Key builders whose byte order is the order of the values.
namespace keys {
// The field's bytes as stored (fixed width, so concatenations line up).
std::string field(const Record& record, std::string_view name);
// Upper-cased ASCII letters of the field's bytes; other bytes (both bytes of a double-byte
// character among them) unchanged.
std::string upper(const Record& record, std::string_view name);
// A number as a sortable fixed-width text: negative before positive, then by value.
// 39 bytes: 'N' or 'P', then 20 integer and 18 fraction digits (complemented when negative).
std::string number(const text::Decimal& value);
std::string numberField(const Record& record, std::string_view name);
// yyyymmdd, blank dates first.
std::string date(const text::Date& value);
std::string dateField(const Record& record, std::string_view name);
} // namespace keys

} // namespace dbf
