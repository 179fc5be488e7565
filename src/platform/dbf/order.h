// In-memory orders: the record numbers of a table sorted by a key computed from each record.
// They stand in for index tags and single-key index files, which are rebuilt at every open.
#pragma once

#include "record_source.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace dbf {

using KeyFunction = std::function<std::string(const Record&)>;

// What an order sorts by: any function of the record, or one field's bytes as stored, which
// the order copies straight from the record, the field found once per table.
class OrderKey {
public:
    template <typename F>
    requires(!std::is_same_v<F, class OrderKey> && std::is_invocable_r_v<std::string, const F&, const Record&>)
        OrderKey(F function)
        : function_(std::move(function))
    {
    }
    // As keys::field(record, name).
    static OrderKey field(std::string name);

    std::string operator()(const Record& record) const;
    // The record's key added to the end of `keys`.
    void appendTo(std::string& keys, const Record& record) const;

private:
    OrderKey() = default;
    int fieldIn(const Record& record) const;

    KeyFunction function_;
    std::string field_;              // for a field key
    mutable StructurePtr structure_; // the structure field_ was found in, and where
    mutable int index_ = -1;
};

enum class SeekMode {
    Prefix,  // the key starts with what is sought (the usual seek)
    Exact,   // the key equals what is sought, trailing blanks ignored on both
};

class Order {
public:
    Order(std::string name, OrderKey key);

    const std::string& name() const { return name_; }
    std::string keyOf(const Record& record) const { return key_(record); }

    // Every record, delete-marked ones included (the cursor hides them when asked). When the
    // source cannot be read the order stays as it was.
    void build(const RecordSource& source);
    // For a build on another key or under another name (the work area's replacing an order
    // in its place): the key it had.
    OrderKey replaceKey(OrderKey key);
    void rename(std::string name) { name_ = std::move(name); }
    // As build() for each of `orders`, in one pass over the records; when the source cannot
    // be read every one stays as it was.
    static void buildTogether(const std::vector<Order*>& orders, const RecordSource& source);
    // Re-keys one record after a write by this process, or adds it after an append.
    void update(std::uint32_t recno, const Record& record);

    std::size_t size() const { return entries_.size(); }
    std::uint32_t recnoAt(std::size_t position) const { return entries_[position].recno; }
    // Valid until the next build() or update().
    std::string_view keyAt(std::size_t position) const { return keyOf(entries_[position]); }
    // Position of a record, or size() when the order does not hold it.
    std::size_t positionOf(std::uint32_t recno) const;
    // First position whose key is not less than `key` (keys compare as unsigned bytes).
    std::size_t lowerBound(std::string_view key) const;
    // Where an entry with this key and record number stands or would stand.
    std::size_t lowerBound(std::string_view key, std::uint32_t recno) const;
    bool matches(std::size_t position, std::string_view key, SeekMode mode) const;

private:
    // A key is `length` bytes of keys_ from `offset`.
    struct Entry {
        std::size_t offset;
        std::uint32_t length;
        std::uint32_t recno;
    };
    struct Head {
        std::uint64_t bytes; // eight key bytes as one number
        std::uint32_t index; // of the entry
    };

    std::string_view keyOf(const Entry& e) const { return {keys_.data() + e.offset, e.length}; }
    void startBuild(std::uint32_t count);
    void addBuilt(std::uint32_t recno, const Record& record, std::uint32_t count);
    void finishBuild(std::uint32_t count);
    void renumber(std::size_t from, std::size_t to);   // positions [from, to) moved
    void sortBuilt();
    std::size_t store(std::string_view key); // offset of the key, added at the end
    void compact();

    std::string name_;
    OrderKey key_;
    std::string keys_;                    // every key back to back
    std::size_t unused_ = 0;              // bytes of keys_ that no entry points at any more
    std::vector<Entry> entries_;          // sorted by key, then recno
    std::vector<std::uint32_t> position_; // recno -> position + 1 (0 = none), kept current
    // What a build works in, kept for the next one: a rebuild writes into memory the process
    // already has instead of fresh pages.
    struct Spare {
        std::string keys;
        std::vector<Entry> entries;
        std::vector<Head> heads, scratch;
    };
    Spare spare_;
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
