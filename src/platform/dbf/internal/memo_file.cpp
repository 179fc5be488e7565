/*
 * Stores and fetches memo texts in a file of fixed-size blocks, in two formats. One puts a
 * big-endian type and length before the text, the other ends the text with a mark. A table record
 * refers to a text by its block number, which memoBlockOf() and memoPointer() convert from and to
 * the field's bytes. New texts go after the end of the file, and the header's next-free pointer is
 * advanced only afterwards. The file size is remembered between calls and looked up again when an
 * access reaches past it.
 */
#include "platform/dbf/internal/memo_file.h"

#include "platform/dbf/internal/dbf_header.h"
#include "platform/dbf/error.h"

#include <algorithm>
#include <limits>

namespace dbf::detail {

namespace {

constexpr std::uint32_t kFptHeadSize = 8;   // type and length before the data
constexpr std::uint32_t kFptText = 1;
constexpr char kDbtEnd = '\x1A';

std::uint32_t loadBe32(const char* p)
{
    // Reading through unsigned char keeps bytes from 0x80 up from being sign-extended: 00 00 02 0A
    // gives 522.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t{u[0]} << 24 | std::uint32_t{u[1]} << 16 | std::uint32_t{u[2]} << 8 | std::uint32_t{u[3]};
}

void storeBe32(char* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

std::uint64_t roundUp(std::uint64_t n, std::uint64_t unit) { return (n + unit - 1) / unit * unit; }

// Blocks are counted from the start of the file, header included, so the first usable number is
// the first one wholly past the header. It is 1 when a block is at least as large as the header.
std::uint32_t firstBlockFor(std::uint32_t blockSize)
{
    return static_cast<std::uint32_t>(roundUp(kMemoHeaderSize, blockSize) / blockSize);
}

void putNextFree(char* p, MemoKind kind, std::uint32_t block)
{
    if (kind == MemoKind::Fpt)
        storeBe32(p, block);
    else
        storeLe32(p, block);
}

} // namespace

std::string emptyMemoImage(MemoKind kind, std::uint32_t blockSize)
{
    std::string h(kMemoHeaderSize, '\0');
    if (kind == MemoKind::Fpt) {
        putNextFree(h.data(), kind, firstBlockFor(blockSize));
        // The block size takes two bytes, high one first: 64 is stored as 00 40.
        h[6] = static_cast<char>((blockSize >> 8) & 0xFF);
        h[7] = static_cast<char>(blockSize & 0xFF);
    } else {
        putNextFree(h.data(), kind, 1);
        h[16] = 0x03;   // version byte of this memo format
    }
    return h;
}

// Reads a field of width 4 as a binary number and any other width as decimal text. Blank means 0,
// no memo. Blanks or NULs may come before the digits but not after one: "        12" gives 12, "1
// 2" throws.
std::uint32_t memoBlockOf(std::string_view b)
{
    if (b.size() == 4) {
        // Taken as a number, four spaces would be block 538976288.
        if (b == "    ")
            return 0;
        return loadLe32(b.data());
    }
    std::uint64_t block = 0;
    bool digits = false;
    for (char c : b) {
        if (c == ' ' || c == '\0') {
            if (digits)
                throw Error(ErrorCode::TableCorrupt, "메모 블록 번호");
            continue;
        }
        if (c < '0' || c > '9')
            throw Error(ErrorCode::TableCorrupt, "메모 블록 번호");
        digits = true;
        block = block * 10 + static_cast<std::uint64_t>(c - '0');
        // Checking after each digit also keeps the 64-bit sum from overflowing on a long field.
        if (block > std::numeric_limits<std::uint32_t>::max())
            throw Error(ErrorCode::TableCorrupt, "메모 블록 번호");
    }
    return static_cast<std::uint32_t>(block);
}

// The reverse of memoBlockOf(): block 12 at width 10 is eight spaces and "12". Ten digits hold
// every 32-bit number, so only narrower text fields can overflow.
std::string memoPointer(std::uint32_t block, std::size_t width)
{
    if (width == 4) {
        std::string b(4, '\0');
        storeLe32(b.data(), block);
        return b;
    }
    if (block == 0)
        return std::string(width, ' ');
    std::string digits = std::to_string(block);
    if (digits.size() > width)
        throw Error(ErrorCode::NumericOverflow, "메모 블록 번호");
    return std::string(width - digits.size(), ' ') + digits;
}

MemoFile::MemoFile(Fd fd, MemoKind kind, std::string name) : fd_(std::move(fd)), kind_(kind), name_(std::move(name))
{
    size_ = fileSize(fd_.get(), name_);
    char head[kMemoHeaderSize];
    if (size_ < kMemoHeaderSize || readAt(fd_.get(), head, sizeof head, 0, name_) < sizeof head)
        throw Error(ErrorCode::MemoMissing, name_ + ": 메모 파일 머리가 잘렸습니다");
    if (kind_ == MemoKind::Fpt) {
        // The file states its own block size in this format, and every offset is computed from it.
        blockSize_ = static_cast<std::uint32_t>(static_cast<unsigned char>(head[6]) << 8 | static_cast<unsigned char>(head[7]));
        if (blockSize_ == 0)
            throw Error(ErrorCode::MemoMissing, name_ + ": 메모 블록 크기가 0입니다");
    }
}

std::uint32_t MemoFile::firstBlock() const { return firstBlockFor(blockSize_); }

// Another opening may have lengthened the file since size_ was taken, so the size is fetched again
// before an offset is judged to be outside.
std::uint64_t MemoFile::sizeReaching(std::uint64_t end) const
{
    if (end > size_)
        size_ = fileSize(fd_.get(), name_);
    return size_;
}

std::uint32_t MemoFile::nextFree() const
{
    // Texts are written before the header's pointer moves past them, so the end of the file is
    // where the next text goes: a pointer inside used space (a killed writer, damage) would
    // overwrite texts, one beyond the end (damage) would make a huge sparse file.
    size_ = fileSize(fd_.get(), name_);
    // A file of 1100 bytes with 64-byte blocks ends inside block 17, so the next text goes to
    // block 18.
    const std::uint64_t end = roundUp(size_, blockSize_) / blockSize_;
    const std::uint64_t next = std::max<std::uint64_t>(end, firstBlock());
    if (next > std::numeric_limits<std::uint32_t>::max())
        throw Error(ErrorCode::WriteFailed, name_ + ": 메모 파일이 가득 찼습니다");
    return static_cast<std::uint32_t>(next);
}

std::string MemoFile::read(std::uint32_t block) const
{
    if (block == 0)
        return {};
    const auto missing = [&](const char* what) {
        return Error(ErrorCode::MemoMissing, name_ + ": " + what + " (블록 " + std::to_string(block) + ")");
    };
    if (block < firstBlock())
        throw missing("메모 블록 번호가 올바르지 않습니다");
    const std::uint64_t offset = std::uint64_t{block} * blockSize_;

    if (kind_ == MemoKind::Fpt) {
        if (offset + kFptHeadSize > sizeReaching(offset + kFptHeadSize))
            throw missing("메모 블록이 파일 밖에 있습니다");
        char head[kFptHeadSize];
        if (readAt(fd_.get(), head, sizeof head, offset, name_) < sizeof head)
            throw missing("메모 블록이 파일 밖에 있습니다");
        const std::uint32_t length = loadBe32(head + 4);
        // The sum is 64-bit, so a large stated length cannot wrap. Checking it against the file
        // before the string is allocated keeps a damaged length from claiming gigabytes.
        const std::uint64_t end = offset + kFptHeadSize + length;
        if (end > sizeReaching(end))
            throw missing("메모 길이가 파일을 넘습니다");
        std::string text(length, '\0');
        if (readAt(fd_.get(), text.data(), length, offset + kFptHeadSize, name_) < length)
            throw missing("메모 길이가 파일을 넘습니다");
        return text;
    }

    if (offset >= sizeReaching(offset + 1))
        throw missing("메모 블록이 파일 밖에 있습니다");
    std::string text;
    std::uint64_t at = offset;
    // No length is stored in this format, so the text is read in pieces that double up to 1 MiB
    // until the end mark turns up.
    std::size_t chunk = kDbtBlockSize;
    for (;;) {
        const std::size_t old = text.size();
        text.resize(old + chunk);
        const std::size_t got = readAt(fd_.get(), text.data() + old, chunk, at, name_);
        text.resize(old + got);
        // Earlier pieces had no mark, so the search starts at the new bytes.
        const std::size_t end = text.find(kDbtEnd, old);
        if (end != std::string::npos) {
            text.resize(end);
            return text;
        }
        if (got < chunk)
            return text;   // no end mark before the end of the file: what is there
        at += got;
        chunk = std::min<std::size_t>(chunk * 2, 1 << 20);
    }
}

void MemoFile::checkStorable(std::string_view text) const
{
    // The margin leaves room for the head or end marks, and the length still fits its 32-bit
    // field.
    if (text.size() > std::numeric_limits<std::uint32_t>::max() - 2 * kDbtBlockSize)
        throw Error(ErrorCode::InvalidValue, name_ + ": 메모가 너무 깁니다");
    // read() stops at the first mark, so a text containing one would come back cut short.
    if (kind_ == MemoKind::Dbt && text.find(kDbtEnd) != std::string_view::npos)
        throw Error(ErrorCode::InvalidValue, name_ + ": 메모에 0x1A 문자를 넣을 수 없습니다");
}

std::string MemoFile::encode(std::string_view text) const
{
    checkStorable(text);
    std::string stored;
    if (kind_ == MemoKind::Fpt) {
        stored.resize(kFptHeadSize);
        storeBe32(stored.data(), kFptText);
        storeBe32(stored.data() + 4, static_cast<std::uint32_t>(text.size()));
        stored += text;
    } else {
        stored = text;
        stored += kDbtEnd;
        stored += kDbtEnd;
    }
    // Padding to whole blocks lets append() count blocks by plain division. With 64-byte blocks,
    // 100 bytes of text and the 8-byte head make 108, padded to 128.
    stored.resize(static_cast<std::size_t>(roundUp(stored.size(), blockSize_)), '\0');
    return stored;
}

// Takes no lock itself: the caller needs the header lock, or two openings could pick the same
// block. The returned number is what the record's memo field must store.
std::uint32_t MemoFile::append(std::string_view text)
{
    const std::string stored = encode(text);
    const std::uint32_t block = nextFree();
    const std::uint64_t blocks = stored.size() / blockSize_;
    if (std::uint64_t{block} + blocks > std::numeric_limits<std::uint32_t>::max())
        throw Error(ErrorCode::WriteFailed, name_ + ": 메모 파일이 가득 찼습니다");
    const std::uint64_t offset = std::uint64_t{block} * blockSize_;
    // The text goes first. If writing stops before the pointer is updated, the next append still
    // starts past this text, because nextFree() goes by the file's size. Two blocks stored at 18
    // move the pointer to 20.
    detail::writeAt(fd_.get(), stored.data(), stored.size(), offset, name_);
    char next[4];
    putNextFree(next, kind_, static_cast<std::uint32_t>(block + blocks));
    detail::writeAt(fd_.get(), next, sizeof next, 0, name_);
    size_ = std::max(size_, offset + stored.size());
    return block;
}

void MemoFile::mendNextFree()
{
    char b[4];
    if (readAt(fd_.get(), b, 4, 0, name_) < 4)
        throw Error(ErrorCode::MemoMissing, name_);
    const std::uint32_t stated = kind_ == MemoKind::Fpt ? loadBe32(b) : loadLe32(b);
    // Only a pointer inside used space is written over here: other programs would overwrite
    // texts through it. One beyond the end costs them a hole at most, and is left to the next
    // text stored, which writes the pointer anyway.
    const std::uint32_t next = nextFree();
    // If the file's end gives 20, a stated 18 is replaced by 20, while a stated 25 stays.
    if (next <= stated)
        return;
    char mended[4];
    putNextFree(mended, kind_, next);
    detail::writeAt(fd_.get(), mended, sizeof mended, 0, name_);
}

// Drops every text but keeps the kind and block size. Block numbers still held in records no
// longer lead to a text afterwards.
void MemoFile::reset()
{
    const std::string image = emptyMemoImage(kind_, blockSize_);
    truncateTo(fd_.get(), image.size(), name_);
    detail::writeAt(fd_.get(), image.data(), image.size(), 0, name_);
    size_ = image.size();
}

} // namespace dbf::detail
