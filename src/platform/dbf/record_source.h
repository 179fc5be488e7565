// What a work area's cursor walks: a table file or an in-memory table.
#pragma once

#include "record.h"

#include <cstdint>
#include <functional>
#include <string>

namespace dbf {

class RecordSource {
public:
    virtual ~RecordSource() = default;

    virtual const StructurePtr& structure() const = 0;
    // Number of records as of the last refresh (and this process's own appends).
    virtual std::uint32_t recordCount() const = 0;
    // recno counts from 1; out of range throws Error(RecordOutOfRange).
    virtual Record read(std::uint32_t recno) const = 0;
    virtual bool isDeleted(std::uint32_t recno) const = 0;
    // For a sequential scan: the stored bytes of record `first` and of the records that follow
    // it in place (`held` of them, at least one), without a copy, for Record::view(). They stay
    // readable until the next call, or the source goes, and follow this source's own writes.
    // nullptr when the source does not offer it (memo fields: read() pairs each record with
    // its texts); out of range throws Error(RecordOutOfRange).
    virtual const char* recordsInPlace(std::uint32_t first, std::uint32_t& held) const
    {
        (void)first;
        held = 0;
        return nullptr;
    }

    // Read-modify-write of one record under its lock: the record is read afresh, `change`
    // applied and the result written; nothing is written when `change` throws.
    virtual Record update(std::uint32_t recno, const std::function<void(Record&)>& change) = 0;
    // Overwrites a record as a whole (delete mark included).
    virtual void write(std::uint32_t recno, const Record& record) = 0;
    // Appends a record; returns its record number.
    virtual std::uint32_t append(const Record& record) = 0;

    // See what other processes appended or changed since the last refresh.
    virtual void refresh() = 0;
    // Remove every record / the delete-marked records; both need exclusive use.
    virtual void zap() = 0;
    virtual void pack() = 0;

    // A short name for messages: the file name, or the name a result was given.
    virtual std::string name() const = 0;
    // Equal for two sources that are the same table (one file open in two areas).
    virtual std::string identity() const = 0;
    virtual bool isExclusive() const = 0;
};

// Every record of `source` in record order, the delete-marked ones left out when `skipDeleted`:
// visit(recno, record). Where the source holds its records in place the record views them and
// is valid during its visit only (a copy of it owns its bytes); otherwise each one is read.
template <typename Visit>
void forEachRecord(const RecordSource& source, bool skipDeleted, Visit&& visit)
{
    const std::uint32_t count = source.recordCount();
    const auto length = static_cast<std::size_t>(source.structure()->recordLength());
    Record view(source.structure());
    std::uint32_t held = 0;
    for (std::uint32_t first = 1; first <= count; first += held) {
        const char* run = source.recordsInPlace(first, held);
        if (!run) {
            for (std::uint32_t recno = first; recno <= count; ++recno)
                if (!skipDeleted || !source.isDeleted(recno))
                    visit(recno, static_cast<const Record&>(source.read(recno)));
            return;
        }
        for (std::uint32_t i = 0; i < held; ++i) {
            const char* bytes = run + i * length;
            if (skipDeleted && bytes[0] == '*')
                continue;
            view.view(bytes);
            visit(first + i, static_cast<const Record&>(view));
        }
    }
}

} // namespace dbf
