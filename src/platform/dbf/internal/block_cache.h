// Records read in blocks of about 64 KiB with one pread each, kept until the table drops them
// (refresh) or writes a record itself (the cached copy is kept current). A few dozen blocks are
// held, the least recently used going first, so random reads through an order stay near each
// other. A sequential scan reads runs of about a megabyte instead, one at a time, into a buffer
// of its own. A block or run is read under the read latch of its records, so it never holds a
// record that another opening was writing at that moment.
//
// The buffers come from a pool of the process and go back to it, so an opening neither clears
// nor faults in fresh memory.
#pragma once

#include "platform/dbf/internal/file_lock.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dbf::detail {

// A buffer of the pool: its bytes are not cleared.
class PooledBuffer {
public:
    PooledBuffer() = default;
    explicit PooledBuffer(std::size_t capacity);
    PooledBuffer(PooledBuffer&& other) noexcept = default;
    PooledBuffer& operator=(PooledBuffer&& other) noexcept;
    ~PooledBuffer();

    char* data() const { return data_.get(); }
    std::size_t capacity() const { return capacity_; }

private:
    void giveBack();
    std::unique_ptr<char[]> data_;
    std::size_t capacity_ = 0;
};

class BlockCache {
public:
    static constexpr std::size_t kBlockBytes = 64 * 1024;
    static constexpr std::size_t kBlocksKept = 64;
    static constexpr std::size_t kRunBytes = 1024 * 1024;

    BlockCache(std::uint32_t recordLength, std::uint64_t dataStart, RecordLatch latch);

    // The bytes of record `recno` (from 1, at most `count`), reading its block when it is not
    // held or holds fewer records. A file shorter than that throws Error(TableCorrupt); a
    // latch that stays taken, Error(RecordInUse).
    const char* record(int fd, std::uint32_t recno, std::uint32_t count, const std::string& name);
    // The bytes of record `first` and of the records after it in the same run (`held` of them,
    // at least one), reading the run that starts at `first` when the one held does not have
    // it. The bytes stay readable until the next run is read or the cache goes; they are kept
    // current with this table's writes. Errors as record().
    const char* run(int fd, std::uint32_t first, std::uint32_t count, const std::string& name, std::uint32_t& held);
    // A record this table has just written: a held copy is replaced, and a record appended right
    // after the end of a held block joins it.
    void store(std::uint32_t recno, const char* bytes);
    void clear();

private:
    struct Block {
        std::uint32_t index = 0;
        std::uint32_t records = 0;
        std::uint64_t lastUse = 0;
        PooledBuffer data;
    };
    Block* find(std::uint32_t index);
    Block& slotFor(std::uint32_t index);
    // Reads `records` records from `first` into `into` under their read latch.
    void readRecords(int fd, std::uint32_t first, std::uint32_t records, char* into, const std::string& name) const;

    std::uint32_t recordLength_;
    std::uint64_t dataStart_;
    RecordLatch latch_;
    std::uint32_t perBlock_;
    std::uint32_t perRun_;
    std::vector<Block> blocks_;
    std::size_t last_ = 0;
    std::uint64_t clock_ = 0;
    PooledBuffer run_;
    std::uint32_t runFirst_ = 0;   // recno of the run's first record
    std::uint32_t runRecords_ = 0; // 0: no run held
};

} // namespace dbf::detail
