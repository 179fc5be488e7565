/*
 * Serves record bytes from a small set of blocks, reading a whole block under a read latch when
 * the wanted record is not held. record() looks a block up, fills a slot on a miss and returns a
 * pointer into it; store() keeps held copies in step with the table's own writes. Block number and
 * place within the block both come from the record number less one. The returned pointer is good
 * until the next record(), store() or clear(), which may refill or move the buffer.
 */
#include "platform/dbf/internal/block_cache.h"

#include "platform/dbf/error.h"
#include "platform/dbf/internal/posix_io.h"

#include <algorithm>
#include <cstring>

namespace dbf::detail {

// Records per block, rounded down: length 100 gives 65536 / 100 = 655. The length is a divisor
// here and must not be 0.
BlockCache::BlockCache(std::uint32_t recordLength, std::uint64_t dataStart, RecordLatch latch)
    : recordLength_(recordLength), dataStart_(dataStart), latch_(latch),
      perBlock_(static_cast<std::uint32_t>(std::max<std::size_t>(1, kBlockBytes / recordLength)))
{
}

void BlockCache::clear()
{
    blocks_.clear();
    last_ = 0;
}

BlockCache::Block* BlockCache::find(std::uint32_t index)
{
    // Tries the block found last before searching, which makes a sequential scan cheap. The size
    // check covers an empty list.
    if (last_ < blocks_.size() && blocks_[last_].index == index)
        return &blocks_[last_];
    for (std::size_t i = 0; i < blocks_.size(); ++i)
        if (blocks_[i].index == index) {
            last_ = i;
            return &blocks_[i];
        }
    return nullptr;
}

BlockCache::Block& BlockCache::slotFor(std::uint32_t index)
{
    if (Block* held = find(index))
        return *held;
    if (blocks_.size() < kBlocksKept) {
        blocks_.emplace_back();
        last_ = blocks_.size() - 1;
    } else {
        // All slots are taken, so the one with the smallest use stamp is given up.
        last_ = static_cast<std::size_t>(
            std::min_element(blocks_.begin(), blocks_.end(),
                             [](const Block& a, const Block& b) { return a.lastUse < b.lastUse; }) -
            blocks_.begin());
    }
    Block& slot = blocks_[last_];
    slot.index = index;
    slot.records = 0;
    slot.data.clear();
    return slot;
}

const char* BlockCache::record(int fd, std::uint32_t recno, std::uint32_t count, const std::string& name)
{
    // With 655 records per block, record 1000 is in block 1 at place 344. That block starts at
    // record 656, and with a count of 1200 it holds 545 records.
    const std::uint32_t index = (recno - 1) / perBlock_;
    const std::uint32_t within = (recno - 1) % perBlock_;
    Block* block = find(index);
    // A held block may be shorter than needed when the table has grown since it was read; it is
    // then read again into the same slot.
    if (!block || within >= block->records) {
        Block& slot = slotFor(index);
        const std::uint64_t first = std::uint64_t{index} * perBlock_;
        const auto records = static_cast<std::uint32_t>(std::min<std::uint64_t>(perBlock_, count - first));
        const std::size_t bytes = std::size_t{records} * recordLength_;
        slot.data.resize(bytes);
        const auto firstRecno = static_cast<std::uint32_t>(first + 1);
        if (!latch_.lock(fd, firstRecno, records, LockKind::Read)) {
            // The slot already carries its new index, so a failed fill must leave it with 0
            // records; otherwise a later lookup would take it for a filled block.
            slot.records = 0;
            slot.data.clear();
            throw Error(ErrorCode::RecordInUse, name + ": " + std::to_string(firstRecno));
        }
        std::size_t got = 0;
        try {
            got = readAt(fd, slot.data.data(), bytes, dataStart_ + first * recordLength_, name);
        } catch (...) {
            // The latch has to be released on the failing path too, or writers of these records
            // would stay blocked.
            latch_.unlock(fd, firstRecno, records);
            slot.records = 0;
            slot.data.clear();
            throw;
        }
        latch_.unlock(fd, firstRecno, records);
        if (got < bytes) {
            slot.records = 0;
            slot.data.clear();
            throw Error(ErrorCode::TableCorrupt, name + ": 레코드 수가 파일 길이를 넘습니다");
        }
        slot.records = records;
        block = &slot;
    }
    block->lastUse = ++clock_;
    return block->data.data() + std::size_t{within} * recordLength_;
}

void BlockCache::store(std::uint32_t recno, const char* bytes)
{
    const std::uint32_t index = (recno - 1) / perBlock_;
    const std::uint32_t within = (recno - 1) % perBlock_;
    Block* block = find(index);
    if (!block)
        return;
    if (within < block->records) {
        std::memcpy(block->data.data() + std::size_t{within} * recordLength_, bytes, recordLength_);
    } else if (within == block->records) {
        // A place further on than the next free one is skipped, since it would leave a gap;
        // record() rereads the block when that record is asked for.
        block->data.insert(block->data.end(), bytes, bytes + recordLength_);
        ++block->records;
    }
}

} // namespace dbf::detail
