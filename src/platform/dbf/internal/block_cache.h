// Records read in blocks of about 64 KiB with one pread each, kept until the table drops them
// (refresh) or writes a record itself (the cached copy is kept current). A few dozen blocks are
// held, the least recently used going first, so a scan reads the file once and random reads
// through an order stay near each other. A block is read under the read latch of its records,
// so it never holds a record that another opening was writing at that moment.
#pragma once

#include "platform/dbf/internal/file_lock.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dbf::detail {

class BlockCache {
public:
    static constexpr std::size_t kBlockBytes = 64 * 1024;
    static constexpr std::size_t kBlocksKept = 64;

    BlockCache(std::uint32_t recordLength, std::uint64_t dataStart, RecordLatch latch);

    // The bytes of record `recno` (from 1, at most `count`), reading its block when it is not
    // held or holds fewer records. A file shorter than that throws Error(TableCorrupt); a
    // latch that stays taken, Error(RecordInUse).
    const char* record(int fd, std::uint32_t recno, std::uint32_t count, const std::string& name);
    // A record this table has just written: a held copy is replaced, and a record appended right
    // after the end of a held block joins it.
    void store(std::uint32_t recno, const char* bytes);
    void clear();

private:
    struct Block {
        std::uint32_t index = 0;
        std::uint32_t records = 0;
        std::uint64_t lastUse = 0;
        std::vector<char> data;
    };
    Block* find(std::uint32_t index);
    Block& slotFor(std::uint32_t index);

    std::uint32_t recordLength_;
    std::uint64_t dataStart_;
    RecordLatch latch_;
    std::uint32_t perBlock_;
    std::vector<Block> blocks_;
    std::size_t last_ = 0;
    std::uint64_t clock_ = 0;
};

} // namespace dbf::detail
