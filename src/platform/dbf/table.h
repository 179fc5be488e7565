// A DBF table file (and its memo file), opened shared or exclusively.
//
// Reads go through a block cache that holds until refresh() or this table's own writes,
// so a scan costs little more than reading the file. Writes lock what they touch:
// a record lock for an update, the header lock for an append. An append writes the
// record and the end-of-file mark first and the record count last, so a process killed
// between the two leaves the file as it was. A record is written in one write under its
// latch, which readers take over each block they read, so no reader sees a torn record.
// Memo texts go to fresh blocks before the record points at them: a reader or a crash never
// pairs a record with a memo it did not have (pack gives the old blocks back). A write that
// fails part-way puts the record's old bytes back.
// Appends and updates are not synced to the disk: a power failure may lose the last ones.
#pragma once

#include "record_source.h"

#include <chrono>
#include <filesystem>
#include <memory>

namespace dbf {

enum class OpenMode {
    Shared,     // other processes may open and write it too
    Exclusive,  // fails with Error(FileInUse) while any other opening exists
    ReadOnly,   // shared, never written
};

struct LockPolicy {
    int retries = 1000;                       // attempts after the first
    std::chrono::microseconds wait{2000};     // between attempts
};

enum class CreateMode { FailIfExists, Replace };

class Table final : public RecordSource {
public:
    // Throws Error(FileNotFound), Error(FileInUse), Error(NotATable), Error(TableCorrupt),
    // Error(MemoMissing). A file with bytes beyond its last counted record (a killed
    // appender) opens; a file shorter than its counted records does not.
    static std::unique_ptr<Table> open(const std::filesystem::path& path,
                                       OpenMode mode = OpenMode::Shared, LockPolicy locks = {});
    // Writes an empty table (and an empty memo file when a field needs one).
    // Code page byte 0x79 is code page 949. Replace refuses to replace an open table's file
    // only in so far as the operating system does; callers own that.
    static void create(const std::filesystem::path& path, const std::vector<FieldDef>& fields,
                       HeaderType type = HeaderType::Plain, CreateMode mode = CreateMode::FailIfExists,
                       std::uint8_t codePage = 0x79);

    ~Table() override;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // RecordSource
    const StructurePtr& structure() const override;
    std::uint32_t recordCount() const override;
    Record read(std::uint32_t recno) const override;
    bool isDeleted(std::uint32_t recno) const override;
    // Runs of about a megabyte, each read with one pread under one read latch.
    const char* recordsInPlace(std::uint32_t first, std::uint32_t& held) const override;
    Record update(std::uint32_t recno, const std::function<void(Record&)>& change) override;
    void write(std::uint32_t recno, const Record& record) override;
    std::uint32_t append(const Record& record) override;
    void refresh() override;
    void zap() override;
    void pack() override;
    std::string name() const override;
    std::string identity() const override;
    bool isExclusive() const override;

    std::uint32_t appendBlank();
    void setDeleted(std::uint32_t recno, bool deleted);

    HeaderType headerType() const;
    std::uint8_t codePage() const;
    text::Date lastUpdate() const;
    const std::filesystem::path& path() const;
    std::filesystem::path memoPath() const;     // empty when the table has no memo file
    OpenMode mode() const;

    // Explicit locks for callers that keep a record or the header locked across several
    // steps (numbering under the header lock). Each throws Error(RecordInUse) /
    // Error(FileInUse) when the retries run out. Locks are released by the RAII guard, which
    // must not outlive its table. A lock taken again by the same table nests.
    class Lock {
    public:
        Lock() = default;
        Lock(Lock&& other) noexcept;
        Lock& operator=(Lock&& other) noexcept;
        ~Lock();
        void release();

    private:
        friend class Table;
        Lock(const Table* table, std::int64_t offset) : table_(table), offset_(offset) {}
        const Table* table_ = nullptr;
        std::int64_t offset_ = -1;
    };
    Lock lockHeader() const;
    Lock lockRecord(std::uint32_t recno) const;

    // Reads the record count straight from the file header, bypassing the cache.
    std::uint32_t countOnDisk() const;

    // Which file, its length and the time of its last change. Equal stamps taken at two times
    // mean that no one changed the file between them, as far as the file system can tell.
    struct Stamp {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t changedNs = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    // True, with the file's stamp now, when the file has not changed since this opening last
    // read its header (open, refresh), so that everything read through it is the file as it
    // is; false otherwise, or while the last change is too recent to tell from a next one
    // (file times are coarse).
    bool unchangedSinceRefresh(Stamp& now) const;

private:
    struct Impl;
    explicit Table(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace dbf
