/*
 * Serves record bytes from memory, going to the file only for what is not held. Lookups by record
 * number go through a set of fixed-position blocks, while scans go through one separate run that
 * may start at any record. Both are filled by the same latched read, and both are patched when the
 * table writes a record. Their memory is borrowed from a mutex-guarded pool shared by the process;
 * the cache itself has no lock.
 */
#include "platform/dbf/internal/block_cache.h"

#include "platform/dbf/error.h"
#include "platform/dbf/internal/posix_io.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace dbf::detail {

namespace {

// Buffers given back, by capacity; a few megabytes at most stay held.
class BufferPool {
public:
    static BufferPool& instance()
    {
        static BufferPool pool;
        return pool;
    }

    // Only an exact capacity matches, and the search starts with the buffer returned last. The
    // allocation happens after the mutex is released.
    std::unique_ptr<char[]> take(std::size_t capacity)
    {
        {
            const std::lock_guard guard(mutex_);
            for (std::size_t i = free_.size(); i > 0; --i)
                if (free_[i - 1].capacity == capacity) {
                    std::unique_ptr<char[]> data = std::move(free_[i - 1].data);
                    free_.erase(free_.begin() + static_cast<std::ptrdiff_t>(i - 1));
                    held_ -= capacity;
                    return data;
                }
        }
        return std::unique_ptr<char[]>(new char[capacity]); // not cleared: every byte read is first written
    }

    void giveBack(std::unique_ptr<char[]> data, std::size_t capacity)
    {
        const std::lock_guard guard(mutex_);
        // A buffer that would push the pool past its limit is freed when `data` goes out of scope.
        if (held_ + capacity > kHeldBytes)
            return;
        free_.push_back({std::move(data), capacity});
        held_ += capacity;
    }

private:
    static constexpr std::size_t kHeldBytes = 16 * 1024 * 1024;
    struct Free {
        std::unique_ptr<char[]> data;
        std::size_t capacity;
    };
    std::mutex mutex_;
    std::vector<Free> free_;
    std::size_t held_ = 0;
};

} // namespace

PooledBuffer::PooledBuffer(std::size_t capacity) : data_(BufferPool::instance().take(capacity)), capacity_(capacity) {}

// The buffer held so far goes back to the pool before the other one is taken over.
PooledBuffer& PooledBuffer::operator=(PooledBuffer&& other) noexcept
{
    if (this != &other) {
        giveBack();
        data_ = std::move(other.data_);
        capacity_ = other.capacity_;
        other.capacity_ = 0;
    }
    return *this;
}

PooledBuffer::~PooledBuffer() { giveBack(); }

void PooledBuffer::giveBack()
{
    // A moved-from buffer has null data and returns nothing, whatever capacity it still carries,
    // so no buffer reaches the pool twice.
    if (data_)
        BufferPool::instance().giveBack(std::move(data_), capacity_);
    capacity_ = 0;
}

// The record length must not be 0. At 100 bytes a block holds 655 records and a run 10485; a
// record longer than a block still gets one of its own.
BlockCache::BlockCache(std::uint32_t recordLength, std::uint64_t dataStart, RecordLatch latch)
    : recordLength_(recordLength), dataStart_(dataStart), latch_(latch),
      perBlock_(static_cast<std::uint32_t>(std::max<std::size_t>(1, kBlockBytes / recordLength))),
      perRun_(static_cast<std::uint32_t>(std::max<std::size_t>(1, kRunBytes / recordLength)))
{
}

void BlockCache::clear()
{
    blocks_.clear();
    last_ = 0;
    // The run's buffer stays: a record viewing it stays readable.
    runRecords_ = 0;
}

// Tries the block used last before searching, since neighbouring records usually share a block.
// The pointer is good only until blocks_ grows or is cleared.
BlockCache::Block* BlockCache::find(std::uint32_t index)
{
    if (last_ < blocks_.size() && blocks_[last_].index == index)
        return &blocks_[last_];
    for (std::size_t i = 0; i < blocks_.size(); ++i)
        if (blocks_[i].index == index) {
            last_ = i;
            return &blocks_[i];
        }
    return nullptr;
}

// Returns a slot marked as holding no records, unless the block is already there. An evicted slot
// keeps its buffer, which the next read overwrites, so pointers that record() gave into it then
// show other records.
BlockCache::Block& BlockCache::slotFor(std::uint32_t index)
{
    if (Block* held = find(index))
        return *held;
    if (blocks_.size() < kBlocksKept) {
        blocks_.emplace_back();
        last_ = blocks_.size() - 1;
    } else {
        last_ = static_cast<std::size_t>(
            std::min_element(blocks_.begin(), blocks_.end(),
                             [](const Block& a, const Block& b) { return a.lastUse < b.lastUse; }) -
            blocks_.begin());
    }
    Block& slot = blocks_[last_];
    slot.index = index;
    slot.records = 0;
    return slot;
}

void BlockCache::readRecords(int fd, std::uint32_t first, std::uint32_t records, char* into,
                             const std::string& name) const
{
    const std::size_t bytes = std::size_t{records} * recordLength_;
    if (!latch_.lock(fd, first, records, LockKind::Read))
        throw Error(ErrorCode::RecordInUse, name + ": " + std::to_string(first));
    std::size_t got = 0;
    try {
        got = readAt(fd, into, bytes, dataStart_ + std::uint64_t{first - 1} * recordLength_, name);
    } catch (...) {
        // The latch must be released on failure too, or writers of these records would stay shut
        // out.
        latch_.unlock(fd, first, records);
        throw;
    }
    latch_.unlock(fd, first, records);
    if (got < bytes)
        throw Error(ErrorCode::TableCorrupt, name + ": 레코드 수가 파일 길이를 넘습니다");
}

const char* BlockCache::record(int fd, std::uint32_t recno, std::uint32_t count, const std::string& name)
{
    // With 655 records to a block, record 656 is index 1, position 0.
    const std::uint32_t index = (recno - 1) / perBlock_;
    const std::uint32_t within = (recno - 1) % perBlock_;
    Block* block = find(index);
    // A block read while the table was shorter may lack a record appended since; it is then read
    // again in full.
    if (!block || within >= block->records) {
        Block& slot = slotFor(index);
        const std::uint64_t first = std::uint64_t{index} * perBlock_;
        const auto records = static_cast<std::uint32_t>(std::min<std::uint64_t>(perBlock_, count - first));
        if (!slot.data.data())
            slot.data = PooledBuffer(std::size_t{perBlock_} * recordLength_);
        // Stays 0 until the read succeeds, so a read that throws leaves no half-filled block to be
        // served later.
        slot.records = 0;
        readRecords(fd, static_cast<std::uint32_t>(first + 1), records, slot.data.data(), name);
        slot.records = records;
        block = &slot;
    }
    block->lastUse = ++clock_;
    return block->data.data() + std::size_t{within} * recordLength_;
}

const char* BlockCache::run(int fd, std::uint32_t first, std::uint32_t count, const std::string& name,
                            std::uint32_t& held)
{
    // `first` must lie in 1 to `count`, or the record count below wraps. If a run of 10485 records
    // starts at 1, asking for 101 reads nothing and sets `held` to 10385.
    if (runRecords_ == 0 || first < runFirst_ || first - runFirst_ >= runRecords_) {
        const auto records = std::min(perRun_, count - first + 1);
        if (!run_.data())
            run_ = PooledBuffer(std::size_t{perRun_} * recordLength_);
        // The old run is given up before its buffer is overwritten, so a failed read cannot pass
        // for a held run.
        runRecords_ = 0;
        readRecords(fd, first, records, run_.data(), name);
        runFirst_ = first;
        runRecords_ = records;
    }
    held = runRecords_ - (first - runFirst_);
    return run_.data() + std::size_t{first - runFirst_} * recordLength_;
}

// Call this after the file write has succeeded. A run is only patched, never extended; a later
// request past its end reads a new one.
void BlockCache::store(std::uint32_t recno, const char* bytes)
{
    if (runRecords_ != 0 && recno >= runFirst_ && recno - runFirst_ < runRecords_)
        std::memcpy(run_.data() + std::size_t{recno - runFirst_} * recordLength_, bytes, recordLength_);
    const std::uint32_t index = (recno - 1) / perBlock_;
    const std::uint32_t within = (recno - 1) % perBlock_;
    Block* block = find(index);
    if (!block)
        return;
    if (within < block->records) {
        std::memcpy(block->data.data() + std::size_t{within} * recordLength_, bytes, recordLength_);
    } else if (within == block->records) {
        std::memcpy(block->data.data() + std::size_t{within} * recordLength_, bytes, recordLength_);
        ++block->records;
    }
}

} // namespace dbf::detail
