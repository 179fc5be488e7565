// The memo file beside a table: .DBT (header type 0x83) or .FPT (0xF5, 0x30, 0x31).
//
// .DBT: 512-byte blocks; the first 4 bytes hold the next free block (LE); a text starts at a
//       block and ends with 0x1A 0x1A (a single 0x1A ends it on reading, so a text cannot hold one).
// .FPT: a 512-byte header with the next free block (BE uint32) at 0 and the block size (BE uint16)
//       at 6; each memo is its type (BE uint32, 1 = text), its length (BE uint32) and the data.
// Blocks count from the start of the file. A text is never overwritten while the memo file is
// shared: every new text goes to fresh blocks at the next free block, which only the holder of
// the table's header lock moves, and the record is pointed at it afterwards. A reader holding
// the old record reads the old text whole, and a writer that dies before the record is written
// leaves the record with its old text. The space of replaced texts comes back with pack.
// A next free block that is not the end of the file (a damaged header, or a writer killed
// before it moved it) is taken as the end: nothing written is overwritten, and a pointer far
// out does not make a huge sparse file.
#pragma once

#include "platform/dbf/internal/posix_io.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dbf::detail {

enum class MemoKind { Dbt, Fpt };

inline constexpr std::uint32_t kMemoHeaderSize = 512;
inline constexpr std::uint32_t kDbtBlockSize = 512;
inline constexpr std::uint32_t kDefaultFptBlockSize = 64;

// The bytes of an empty memo file.
std::string emptyMemoImage(MemoKind kind, std::uint32_t blockSize);

// The block number a memo field of a record holds: 10 ASCII digits right-aligned (blank = none)
// or, in a 4-byte field, a little-endian number (0 = none). Other bytes throw Error(TableCorrupt).
std::uint32_t memoBlockOf(std::string_view fieldBytes);
// The field bytes for a block number (0 = none) in a field of `width` bytes.
std::string memoPointer(std::uint32_t block, std::size_t width);

class MemoFile {
public:
    // Takes the descriptor and checks the header; throws Error(MemoMissing) naming `name`.
    MemoFile(Fd fd, MemoKind kind, std::string name);

    MemoKind kind() const { return kind_; }
    std::uint32_t blockSize() const { return blockSize_; }
    int fd() const { return fd_.get(); }

    // The text at `block` (0 gives ""). A block or a length beyond the file throws Error(MemoMissing).
    std::string read(std::uint32_t block) const;
    // Writes the text at the end of the file, whatever the header says,
    // and moves the next free block past it; returns where it went. The caller holds the
    // table's header lock.
    std::uint32_t append(std::string_view text);
    // Writes the next free block the file's end stands for when the header says less, so that
    // other programs appending to the file overwrite nothing either. The caller holds the
    // table's header lock.
    void mendNextFree();
    // Back to an empty memo file (the table is open exclusively).
    void reset();
    // Throws Error(InvalidValue) for a text this kind of memo file cannot hold.
    void checkStorable(std::string_view text) const;

private:
    std::string encode(std::string_view text) const;   // stored bytes, padded to whole blocks
    std::uint32_t firstBlock() const;
    std::uint32_t nextFree() const;
    // The file's size, asked again when `end` lies beyond what was known (another writer).
    std::uint64_t sizeReaching(std::uint64_t end) const;

    Fd fd_;
    MemoKind kind_;
    std::uint32_t blockSize_ = kDbtBlockSize;
    std::string name_;
    mutable std::uint64_t size_ = 0;
};

} // namespace dbf::detail
