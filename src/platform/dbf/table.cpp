#include "table.h"

#include "platform/dbf/internal/block_cache.h"
#include "platform/dbf/internal/dbf_header.h"
#include "error.h"
#include "platform/dbf/internal/file_lock.h"
#include "platform/dbf/internal/memo_file.h"
#include "platform/dbf/internal/posix_io.h"
#include "platform/files/durable_file.h"
#include "platform/files/errors.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace dbf {

using namespace detail;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kPackChunk = 1 << 20;

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowerAscii(std::string s)
{
    for (auto& c : s)
        c = lowerAscii(c);
    return s;
}

MemoKind memoKindOf(HeaderType type) { return usesFpt(type) ? MemoKind::Fpt : MemoKind::Dbt; }

// The memo file a new table gets: the table's name with .dbt or .fpt, in the case of its extension.
fs::path memoPathFor(const fs::path& table, HeaderType type)
{
    const std::string ext = table.extension().string();
    bool upper = false;
    for (char c : ext)
        upper = upper || (c >= 'A' && c <= 'Z');
    std::string memoExt = usesFpt(type) ? ".fpt" : ".dbt";
    if (upper)
        for (auto& c : memoExt)
            c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    fs::path memo = table;
    memo.replace_extension(memoExt);
    return memo;
}

// The memo file of an existing table, its name matched regardless of ASCII case (files copied
// from other computers); empty when there is none.
fs::path findMemo(const fs::path& table, HeaderType type)
{
    const fs::path wanted = memoPathFor(table, type);
    std::error_code ec;
    if (fs::is_regular_file(wanted, ec))
        return wanted;
    const std::string name = lowerAscii(wanted.filename().string());
    const fs::path folder = table.has_parent_path() ? table.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (lowerAscii(it->path().filename().string()) == name && it->is_regular_file(ec))
            return table.has_parent_path() ? it->path() : it->path().filename();
    return {};
}

// Where a pack writes the new files before they take the old ones' names.
fs::path packPath(const fs::path& file) { return fs::path(file.string() + ".packing"); }

Fd openExisting(const fs::path& path, bool writable, ErrorCode missing)
{
    const int fd = ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd >= 0)
        return Fd(fd);
    const int e = errno;
    if (e == ENOENT || e == ENOTDIR)
        throw Error(missing, path.string());
    if (e == EISDIR)
        throw Error(ErrorCode::NotATable, path.string());
    if (writable && (e == EACCES || e == EPERM || e == EROFS))
        throw Error(ErrorCode::ReadOnly, withErrno(path.string(), e));
    throw Error(missing, withErrno(path.string(), e));
}

Fd createExclusive(const fs::path& path, mode_t mode)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        const int e = errno;
        if (e == EEXIST)
            throw Error(ErrorCode::FileExists, path.string());
        throw Error(ErrorCode::WriteFailed, withErrno(path.string(), e));
    }
    return Fd(fd);
}

// A file that takes the place of `original`, with its permissions whatever the umask says
// (a shared folder: the other stations must still write it).
Fd createReplacement(const fs::path& path, int original)
{
    struct stat st {};
    if (::fstat(original, &st) != 0)
        throw Error(ErrorCode::WriteFailed, withErrno(path.string(), errno));
    const mode_t mode = st.st_mode & 07777;
    Fd fd = createExclusive(path, mode);
    ::fchmod(fd.get(), mode);
    return fd;
}

// Writes `target` whole or not at all, through the one durable create of the files layer.
// Error(FileExists) when `placing` asks for a free name and the target exists, even when another
// process makes it at the same moment.
void writeDurably(const fs::path& target, const std::string& bytes, files::Placing placing)
{
    try {
        files::DurableFile file(target);
        file.write(bytes);
        if (!file.place(placing))
            throw Error(ErrorCode::FileExists, target.string());
    } catch (const files::FileError& e) {
        throw Error(ErrorCode::WriteFailed, e.what());
    }
}

bool sameLayout(const Structure& a, const Structure& b)
{
    if (a.fieldCount() != b.fieldCount() || a.recordLength() != b.recordLength())
        return false;
    for (int i = 0; i < a.fieldCount(); ++i)
        if (a.field(i).type != b.field(i).type || a.field(i).width != b.field(i).width)
            return false;
    return true;
}

struct HeaderOnDisk {
    HeaderInfo info;
    std::string bytes;
};

// Reads and checks the whole header. The file's length is taken after the count: an append
// lengthens the file before it raises the count, so the two agree even while others append.
HeaderOnDisk readHeader(int fd, const std::string& label)
{
    HeaderOnDisk h;
    std::string prefix(kPrefixSize, '\0');
    const std::size_t got = readAt(fd, prefix.data(), prefix.size(), 0, label);
    if (got == 0)
        throw Error(ErrorCode::NotATable, label + ": 빈 파일입니다");
    h.info = parsePrefix(std::string_view(prefix.data(), got), label);
    h.bytes.resize(h.info.headerLength);
    if (readAt(fd, h.bytes.data(), h.bytes.size(), 0, label) < h.bytes.size())
        throw Error(ErrorCode::TableCorrupt, label + ": 파일이 머리 길이보다 짧습니다");
    parseFields(h.bytes, h.info, label);
    const std::uint64_t needed =
        std::uint64_t{h.info.headerLength} + std::uint64_t{h.info.recordCount} * h.info.recordLength;
    if (fileSize(fd, label) < needed)
        throw Error(ErrorCode::TableCorrupt, label + ": 레코드 수가 파일 길이를 넘습니다");
    return h;
}

// A pack that was cut off between giving the memo file and the table their new names leaves
// the packed table under its scratch name; one left earlier belongs to a pack that never got
// that far. Only an opening that has the table to itself finishes or undoes it. An opening that
// cannot write the table refuses it while its memo file is already the packed one: the old
// records would be read against the new memo texts.
void finishInterruptedPack(const fs::path& table)
{
    const fs::path tablePack = packPath(table);
    std::error_code ec;
    if (!fs::exists(tablePack, ec))
        return;
    Fd fd;
    bool writable = true;
    try {
        fd = openExisting(table, true, ErrorCode::FileNotFound);
    } catch (const Error& e) {
        if (e.code() != ErrorCode::ReadOnly)
            return;   // the normal opening reports what is wrong
        writable = false;
    }
    bool memoReplaced = false;
    fs::path memoPack;
    try {
        if (!writable)
            fd = openExisting(table, false, ErrorCode::FileNotFound);
        // Another opening (a pack at work) holds the table: the normal opening says so.
        if (!tryLock(fd.get(), kOpenByte, writable ? LockKind::Write : LockKind::Read))
            return;
        const HeaderOnDisk h = readHeader(fd.get(), table.string());
        const Structure s(h.info.fields, h.info.type, Structure::Checked::Leniently);
        if (s.hasMemo()) {
            fs::path memo = findMemo(table, h.info.type);
            if (memo.empty())
                memo = memoPathFor(table, h.info.type);
            memoPack = packPath(memo);
            memoReplaced = !fs::exists(memoPack, ec);
        }
    } catch (const Error&) {
        return;
    }
    if (!writable) {
        if (memoReplaced)
            throw Error(ErrorCode::ReadOnly,
                        table.string() + ": 압축(pack)이 끝나지 않은 테이블입니다. 쓸 수 있는 곳에서 한 번 열어야 압축이 마무리됩니다");
        return;
    }
    if (!memoReplaced) {
        fs::remove(tablePack, ec);
        if (!memoPack.empty())
            fs::remove(memoPack, ec);
        return;
    }
    renameFile(tablePack, table, table.string() + ": 끝나지 않은 압축(pack)을 마치지 못했습니다");
    syncFolder(table.parent_path());
}

// Changes less than this long ago may share their file time with a change still to come.
constexpr std::int64_t kCoarseTimeNs = 2'000'000'000;

// False when the stamp cannot be told (fstat fails, the last change is too recent).
bool stampOf(int fd, Table::Stamp& stamp)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::int64_t>(st.st_size);
    stamp.changedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t nowNs = static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    return nowNs - stamp.changedNs >= kCoarseTimeNs;
}

std::optional<Table::Stamp> stampOf(int fd)
{
    Table::Stamp stamp;
    if (!stampOf(fd, stamp))
        return std::nullopt;
    return stamp;
}

} // namespace

struct Table::Impl {
    fs::path path;
    std::string label;
    OpenMode mode;
    HeldLocks locks;
    RecordLatch latch;
    Fd fd;
    std::string identity;

    StructurePtr structure;
    HeaderType type = HeaderType::Plain;
    std::uint8_t codePage = 0;
    text::Date lastUpdate;
    std::uint32_t headerLength = 0;
    std::uint32_t recordLength = 0;
    std::uint32_t count = 0;
    std::vector<int> memoFields;
    std::vector<int> autoFields;

    fs::path memoPath;
    std::unique_ptr<MemoFile> memo;
    mutable std::optional<BlockCache> cache;
    std::optional<Stamp> refreshed; // the file's stamp when the header was last read

    Impl(fs::path p, OpenMode m, LockPolicy policy)
        : path(std::move(p)), label(path.string()), mode(m), locks(policy.retries, policy.wait),
          latch(policy.retries, policy.wait)
    {
    }

    bool writable() const { return mode != OpenMode::ReadOnly; }

    // A held write lock of this opening, released when it goes.
    struct Held {
        HeldLocks* locks;
        std::int64_t offset;
        Held(HeldLocks& l, std::int64_t o) : locks(&l), offset(o) {}
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held() { locks->release(offset); }
    };

    void requireWritable() const
    {
        if (!writable())
            throw Error(ErrorCode::ReadOnly, label);
    }
    void requireExclusive() const
    {
        requireWritable();
        if (mode != OpenMode::Exclusive)
            throw Error(ErrorCode::NeedsExclusive, label);
    }
    void checkRange(std::uint32_t recno) const
    {
        if (recno == 0 || recno > count)
            throw Error(ErrorCode::RecordOutOfRange, label + ": " + std::to_string(recno));
    }
    void checkLayout(const Record& record) const
    {
        if (record.structurePtr() != structure && !sameLayout(record.structure(), *structure))
            throw Error(ErrorCode::InvalidValue, label + ": 레코드의 구조가 테이블과 다릅니다");
    }

    void acquireHeader()
    {
        if (!locks.acquire(kHeaderByte))
            throw Error(ErrorCode::FileInUse, label + ": 머리 잠금");
    }
    void acquireRecord(std::uint32_t recno)
    {
        if (!locks.acquire(kRecordBase + recno))
            throw Error(ErrorCode::RecordInUse, label + ": " + std::to_string(recno));
    }

    void openFile()
    {
        const bool exclusive = mode == OpenMode::Exclusive;
        for (int attempt = 0;; ++attempt) {
            Fd file = openExisting(path, writable(), ErrorCode::FileNotFound);
            struct stat opened {};
            if (::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
                throw Error(ErrorCode::NotATable, label);
            if (!tryLock(file.get(), kOpenByte, exclusive ? LockKind::Write : LockKind::Read))
                throw Error(ErrorCode::FileInUse, label);
            // The name may have gone to a new file (a pack elsewhere) between open and lock.
            struct stat named {};
            if (::stat(path.c_str(), &named) != 0)
                throw Error(ErrorCode::FileNotFound, label);
            if (named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
                fd = std::move(file);
                identity = std::to_string(opened.st_dev) + ":" + std::to_string(opened.st_ino);
                break;
            }
            if (attempt == 10)
                throw Error(ErrorCode::FileInUse, label);
        }
        locks.setFd(fd.get());

        refreshed = stampOf(fd.get());
        const HeaderOnDisk h = readHeader(fd.get(), label);
        type = h.info.type;
        codePage = h.info.codePage;
        lastUpdate = h.info.lastUpdate;
        headerLength = h.info.headerLength;
        recordLength = h.info.recordLength;
        count = h.info.recordCount;
        structure = std::make_shared<const Structure>(h.info.fields, type, Structure::Checked::Leniently);
        for (int i = 0; i < structure->fieldCount(); ++i) {
            if (structure->field(i).type == FieldType::Memo)
                memoFields.push_back(i);
            if (isAutoIncrement(structure->field(i), type))
                autoFields.push_back(i);
        }
        cache.emplace(recordLength, headerLength, latch);

        if (!memoFields.empty()) {
            if (type == HeaderType::Plain)
                throw Error(ErrorCode::TableCorrupt, label + ": 메모 필드가 있으나 메모 파일이 없는 형식입니다");
            memoPath = findMemo(path, type);
            if (memoPath.empty())
                throw Error(ErrorCode::MemoMissing, memoPathFor(path, type).string());
            memo = std::make_unique<MemoFile>(openExisting(memoPath, writable(), ErrorCode::MemoMissing),
                                              memoKindOf(type), memoPath.string());
            // A next free block inside used space (a damaged header) is mended now when no one
            // holds the header lock; otherwise the next text stored goes to the end anyway.
            if (writable() && tryLock(fd.get(), kHeaderByte, LockKind::Write)) {
                try {
                    memo->mendNextFree();
                } catch (const Error&) {
                    // Mended by the next text stored; the table opens all the same.
                }
                unlock(fd.get(), kHeaderByte);
            }
        }
    }

    std::string readFresh(std::uint32_t recno) const
    {
        std::string bytes(recordLength, '\0');
        const std::uint64_t at = headerLength + std::uint64_t{recno - 1} * recordLength;
        if (readAt(fd.get(), bytes.data(), bytes.size(), at, label) < bytes.size())
            throw Error(ErrorCode::TableCorrupt, label + ": 레코드 수가 파일 길이를 넘습니다");
        return bytes;
    }

    std::uint32_t blockOf(const Record& record, int field) const
    {
        try {
            return memoBlockOf(record.fieldBytes(field));
        } catch (const Error&) {
            throw Error(ErrorCode::TableCorrupt, label + ": 필드 " + structure->field(field).name + "의 메모 블록 번호");
        }
    }

    void loadMemos(Record& record) const
    {
        for (int f : memoFields)
            record.loadMemo(f, memo->read(blockOf(record, f)));
    }

    // Stores the memo texts of `record` that need it and points its fields at them. `disk` is
    // the record as it is on disk now (nullptr for an append): a text is stored when it was set,
    // when its field does not point where the disk record does (another record's), or when the
    // record is not of this opening (its block numbers count in another memo file), so two
    // records never share a memo. Every text goes to fresh blocks, under the header lock, before
    // the record points at it: a reader of the old record still finds the old text whole, and
    // a failure before the record is written leaves the record on disk as it was.
    void storeMemos(Record& record, const std::string* disk)
    {
        std::vector<std::pair<int, std::string>> texts;
        const bool ours = record.structurePtr() == structure;
        for (int f : memoFields) {
            const auto offset = static_cast<std::size_t>(structure->offset(f));
            const auto width = static_cast<std::size_t>(structure->field(f).width);
            if (ours && !record.memoDirty(f) && disk && record.fieldBytes(f) == std::string_view(*disk).substr(offset, width))
                continue;
            std::string text = record.text(f);
            if (!text.empty())
                memo->checkStorable(text);
            texts.emplace_back(f, std::move(text));
        }
        if (texts.empty())
            return;
        std::vector<std::uint32_t> blocks(texts.size(), 0);
        {
            acquireHeader();
            Held header(locks, kHeaderByte);
            for (std::size_t i = 0; i < texts.size(); ++i)
                if (!texts[i].second.empty())
                    blocks[i] = memo->append(texts[i].second);
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const int f = texts[i].first;
            record.setFieldBytes(f, memoPointer(blocks[i], static_cast<std::size_t>(structure->field(f).width)));
        }
    }

    // The update date, written before the record it dates so that a failure leaves at most a
    // new date on an unchanged table.
    void touchDate()
    {
        const text::Date today = text::Date::today();
        if (today == lastUpdate)
            return;
        const std::string b = dateAndCount(today, 0).substr(0, 3);
        writeAt(fd.get(), b.data(), b.size(), 1, label);
        lastUpdate = today;
    }

    // Writes a record that the caller holds the record lock of, in one write under its latch.
    // A write that fails part-way (a failing disk) puts `old`, the bytes there now, back.
    void writeRecord(std::uint32_t recno, const std::string& bytes, const std::string& old)
    {
        touchDate();
        const std::uint64_t at = headerLength + std::uint64_t{recno - 1} * recordLength;
        if (!latch.lock(fd.get(), recno, 1, LockKind::Write))
            throw Error(ErrorCode::RecordInUse, label + ": " + std::to_string(recno));
        try {
            writeAt(fd.get(), bytes.data(), bytes.size(), at, label);
        } catch (...) {
            try {
                writeAt(fd.get(), old.data(), old.size(), at, label);
            } catch (const Error&) {
                // The first failure is the one to report.
            }
            latch.unlock(fd.get(), recno, 1);
            throw;
        }
        latch.unlock(fd.get(), recno, 1);
        cache->store(recno, bytes.data());
    }

    std::uint32_t append(const Record& given)
    {
        requireWritable();
        checkLayout(given);
        Record record = given;
        acquireHeader();
        Held header(locks, kHeaderByte);

        // The count as it is now: other processes append too.
        const std::size_t headBytes = autoFields.empty() ? kPrefixSize : descriptorOffset(structure->fieldCount());
        std::string head(headBytes, '\0');
        if (readAt(fd.get(), head.data(), head.size(), 0, label) < head.size())
            throw Error(ErrorCode::TableCorrupt, label + ": 파일 머리가 잘렸습니다");
        const std::uint32_t onDisk = loadLe32(head.data() + kCountOffset);
        if (onDisk == std::numeric_limits<std::uint32_t>::max())
            throw Error(ErrorCode::WriteFailed, label + ": 레코드가 너무 많습니다");

        for (int f : autoFields) {
            char* d = head.data() + descriptorOffset(f);
            const auto next = static_cast<std::int32_t>(loadLe32(d + kAutoNextOffset));
            const int step = std::max(1, static_cast<int>(static_cast<unsigned char>(d[kAutoStepOffset])));
            record.setNumber(f, text::Decimal(next));
            storeLe32(d + kAutoNextOffset, static_cast<std::uint32_t>(next) + static_cast<std::uint32_t>(step));
        }
        storeMemos(record, nullptr);

        // The memo texts are whole on the disk by now. The record and the end mark next, then
        // the next autoincrement values, the count last: until the count is written the record
        // lies beyond the table, and the next append overwrites it. The record goes in two
        // writes: its bytes with an end mark in place of its first byte and another behind it,
        // then that first byte. A reader that reads to the end mark rather than the count
        // (dbfread) thus meets the record only once it is whole, also when the process dies
        // inside the first write. A record write that fails puts the end mark back where it
        // was. There is no fsync: this holds against a process that dies, not against the power
        // going.
        std::string bytes = record.bytes();
        const char flag = bytes[0];
        bytes[0] = kEndOfFile;
        bytes += kEndOfFile;
        const std::uint64_t at = headerLength + std::uint64_t{onDisk} * recordLength;
        try {
            writeAt(fd.get(), bytes.data(), bytes.size(), at, label);
            writeAt(fd.get(), &flag, 1, at, label);
        } catch (const Error&) {
            try {
                writeAt(fd.get(), &kEndOfFile, 1, at, label);
            } catch (const Error&) {
                // The bytes beyond the count are not the table's either way.
            }
            throw;
        }
        if (!autoFields.empty())
            writeAt(fd.get(), head.data() + kPrefixSize, head.size() - kPrefixSize, kPrefixSize, label);
        const text::Date today = text::Date::today();
        const std::string dateCount = dateAndCount(today, onDisk + 1);
        writeAt(fd.get(), dateCount.data(), dateCount.size(), 1, label);

        count = onDisk + 1;
        lastUpdate = today;
        cache->store(count, record.bytes().data());
        return count;
    }

    Record update(std::uint32_t recno, const std::function<void(Record&)>& change)
    {
        requireWritable();
        checkRange(recno);
        acquireRecord(recno);
        Held lock(locks, kRecordBase + recno);
        const std::string disk = readFresh(recno);
        Record record(structure, disk);
        loadMemos(record);
        change(record);
        checkLayout(record);
        storeMemos(record, &disk);
        writeRecord(recno, record.bytes(), disk);
        record.markMemosClean();
        return record;
    }

    void write(std::uint32_t recno, const Record& given)
    {
        requireWritable();
        checkRange(recno);
        checkLayout(given);
        Record record = given;
        acquireRecord(recno);
        Held lock(locks, kRecordBase + recno);
        const std::string disk = readFresh(recno);
        if (!memoFields.empty())
            storeMemos(record, &disk);
        writeRecord(recno, record.bytes(), disk);
    }

    void setDeleted(std::uint32_t recno, bool deleted)
    {
        requireWritable();
        checkRange(recno);
        acquireRecord(recno);
        Held lock(locks, kRecordBase + recno);
        const std::string disk = readFresh(recno);
        std::string bytes = disk;
        bytes[0] = deleted ? '*' : ' ';
        writeRecord(recno, bytes, disk);
    }

    void refresh()
    {
        refreshed = stampOf(fd.get());
        char prefix[kPrefixSize];
        if (readAt(fd.get(), prefix, sizeof prefix, 0, label) < sizeof prefix)
            throw Error(ErrorCode::TableCorrupt, label + ": 파일 머리가 잘렸습니다");
        count = loadLe32(prefix + kCountOffset);
        lastUpdate = headerDate(static_cast<std::uint8_t>(prefix[1]), static_cast<std::uint8_t>(prefix[2]),
                                static_cast<std::uint8_t>(prefix[3]));
        cache->clear();
    }

    void zap()
    {
        requireExclusive();
        const text::Date today = text::Date::today();
        // The count first: a zap cut off after it leaves an empty table.
        const std::string b = dateAndCount(today, 0);
        writeAt(fd.get(), b.data(), b.size(), 1, label);
        truncateTo(fd.get(), headerLength, label);
        writeAt(fd.get(), &kEndOfFile, 1, headerLength, label);
        if (memo)
            memo->reset();
        count = 0;
        lastUpdate = today;
        cache->clear();
        refreshed.reset();
    }

    // Writes the kept records (and their memo texts, into a new memo file) under scratch
    // names beside the table, syncs them, then gives the memo file and last the table their
    // names. finishInterruptedPack() completes a pack cut off between the two renames.
    void pack()
    {
        requireExclusive();
        const fs::path tablePack = packPath(path);
        const fs::path memoPack = memo ? packPath(memoPath) : fs::path();
        std::error_code ec;
        fs::remove(tablePack, ec);   // the table's scratch file first, as the recovery expects
        if (memo)
            fs::remove(memoPack, ec);
        std::unique_ptr<MemoFile> newMemo;
        Fd newFd;
        std::uint32_t kept = 0;
        const text::Date today = text::Date::today();
        try {
            if (memo) {
                Fd memoFd = createReplacement(memoPack, memo->fd());
                const std::string image = emptyMemoImage(memo->kind(), memo->blockSize());
                writeAt(memoFd.get(), image.data(), image.size(), 0, memoPack.string());
                newMemo = std::make_unique<MemoFile>(std::move(memoFd), memo->kind(), memoPath.string());
            }
            newFd = createReplacement(tablePack, fd.get());
            std::string header(headerLength, '\0');
            if (readAt(fd.get(), header.data(), header.size(), 0, label) < header.size())
                throw Error(ErrorCode::TableCorrupt, label + ": 파일 머리가 잘렸습니다");

            std::string buffer;
            std::uint64_t at = headerLength;
            for (std::uint32_t recno = 1; recno <= count; ++recno) {
                const char* bytes = cache->record(fd.get(), recno, count, label);
                if (bytes[0] == '*')
                    continue;
                if (newMemo) {
                    Record record(structure, std::string(bytes, recordLength));
                    for (int f : memoFields) {
                        const std::string text = memo->read(blockOf(record, f));
                        const std::uint32_t block = text.empty() ? 0 : newMemo->append(text);
                        record.setFieldBytes(f, memoPointer(block, static_cast<std::size_t>(structure->field(f).width)));
                    }
                    buffer += record.bytes();
                } else {
                    buffer.append(bytes, recordLength);
                }
                ++kept;
                if (buffer.size() >= kPackChunk) {
                    writeAt(newFd.get(), buffer.data(), buffer.size(), at, tablePack.string());
                    at += buffer.size();
                    buffer.clear();
                }
            }
            buffer += kEndOfFile;
            writeAt(newFd.get(), buffer.data(), buffer.size(), at, tablePack.string());
            header.replace(1, 7, dateAndCount(today, kept));
            writeAt(newFd.get(), header.data(), header.size(), 0, tablePack.string());
            // The new table is this opening's alone before it takes the table's name.
            if (!tryLock(newFd.get(), kOpenByte, LockKind::Write))
                throw Error(ErrorCode::FileInUse, tablePack.string());
            if (newMemo)
                syncFile(newMemo->fd(), memoPack.string());
            syncFile(newFd.get(), tablePack.string());
            if (newMemo)
                renameFile(memoPack, memoPath, memoPath.string());
        } catch (...) {
            fs::remove(tablePack, ec);
            if (memo)
                fs::remove(memoPack, ec);
            throw;
        }
        // The memo file is already the new one when this fails: the next opening finishes the
        // pack. This opening keeps working on the old descriptors, which still agree.
        renameFile(tablePack, path, label);
        syncFolder(path.parent_path());

        struct stat packed {};
        ::fstat(newFd.get(), &packed);
        locks.moveTo(newFd.get());
        fd = std::move(newFd);
        if (newMemo)
            memo = std::move(newMemo);
        identity = std::to_string(packed.st_dev) + ":" + std::to_string(packed.st_ino);
        count = kept;
        lastUpdate = today;
        cache->clear();
        refreshed.reset();
    }
};

// ---- Table ----

Table::Table(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Table::~Table() = default;

std::unique_ptr<Table> Table::open(const fs::path& path, OpenMode mode, LockPolicy locks)
{
    finishInterruptedPack(path);
    auto impl = std::make_unique<Impl>(path, mode, locks);
    impl->openFile();
    return std::unique_ptr<Table>(new Table(std::move(impl)));
}

void Table::create(const fs::path& path, const std::vector<FieldDef>& fields, HeaderType type, CreateMode mode,
                   std::uint8_t codePage)
{
    const Structure structure(fields, type, Structure::Checked::Strictly);
    std::error_code ec;
    if (mode == CreateMode::FailIfExists && fs::exists(fs::symlink_status(path, ec)))
        throw Error(ErrorCode::FileExists, path.string());
    // The table first: a creator that loses the race for the name stops before it touches the
    // memo file, and a crash between the two leaves an empty table beside the old memo file,
    // never old records pointing into an empty one.
    std::string image = makeHeader(structure, codePage, text::Date::today());
    image += kEndOfFile;
    writeDurably(path, image, mode == CreateMode::Replace ? files::Placing::Replacing : files::Placing::OnlyIfFree);
    if (structure.hasMemo()) {
        fs::path memo = findMemo(path, type);
        if (memo.empty())
            memo = memoPathFor(path, type);
        try {
            writeDurably(memo, emptyMemoImage(memoKindOf(type), usesFpt(type) ? kDefaultFptBlockSize : kDbtBlockSize),
                         files::Placing::Replacing);
        } catch (const Error&) {
            // A new table without its memo file would not open: it goes again.
            if (mode == CreateMode::FailIfExists)
                ::unlink(path.c_str());
            throw;
        }
    }
}

const StructurePtr& Table::structure() const { return impl_->structure; }
std::uint32_t Table::recordCount() const { return impl_->count; }

Record Table::read(std::uint32_t recno) const
{
    impl_->checkRange(recno);
    const char* bytes = impl_->cache->record(impl_->fd.get(), recno, impl_->count, impl_->label);
    Record record(impl_->structure, std::string(bytes, impl_->recordLength));
    if (!impl_->memoFields.empty())
        impl_->loadMemos(record);
    return record;
}

const char* Table::recordsInPlace(std::uint32_t first, std::uint32_t& held) const
{
    impl_->checkRange(first);
    held = 0;
    if (!impl_->memoFields.empty())
        return nullptr;
    return impl_->cache->run(impl_->fd.get(), first, impl_->count, impl_->label, held);
}

bool Table::isDeleted(std::uint32_t recno) const
{
    impl_->checkRange(recno);
    return impl_->cache->record(impl_->fd.get(), recno, impl_->count, impl_->label)[0] == '*';
}

Record Table::update(std::uint32_t recno, const std::function<void(Record&)>& change)
{
    return impl_->update(recno, change);
}

void Table::write(std::uint32_t recno, const Record& record) { impl_->write(recno, record); }
std::uint32_t Table::append(const Record& record) { return impl_->append(record); }
std::uint32_t Table::appendBlank() { return impl_->append(Record(impl_->structure)); }
void Table::setDeleted(std::uint32_t recno, bool deleted) { impl_->setDeleted(recno, deleted); }
void Table::refresh() { impl_->refresh(); }
void Table::zap() { impl_->zap(); }
void Table::pack() { impl_->pack(); }

std::string Table::name() const { return impl_->path.stem().string(); }
std::string Table::identity() const { return impl_->identity; }
bool Table::isExclusive() const { return impl_->mode == OpenMode::Exclusive; }
HeaderType Table::headerType() const { return impl_->type; }
std::uint8_t Table::codePage() const { return impl_->codePage; }
text::Date Table::lastUpdate() const { return impl_->lastUpdate; }
const fs::path& Table::path() const { return impl_->path; }
fs::path Table::memoPath() const { return impl_->memoPath; }
OpenMode Table::mode() const { return impl_->mode; }

std::uint32_t Table::countOnDisk() const
{
    char b[4];
    if (readAt(impl_->fd.get(), b, sizeof b, kCountOffset, impl_->label) < sizeof b)
        throw Error(ErrorCode::TableCorrupt, impl_->label + ": 파일 머리가 잘렸습니다");
    return loadLe32(b);
}

bool Table::unchangedSinceRefresh(Stamp& now) const
{
    if (!impl_->refreshed || !stampOf(impl_->fd.get(), now))
        return false;
    return now == *impl_->refreshed;
}

Table::Lock Table::lockHeader() const
{
    impl_->requireWritable();
    impl_->acquireHeader();
    return Lock(this, kHeaderByte);
}

Table::Lock Table::lockRecord(std::uint32_t recno) const
{
    impl_->requireWritable();
    if (recno == 0)
        throw Error(ErrorCode::RecordOutOfRange, impl_->label + ": 0");
    impl_->acquireRecord(recno);
    return Lock(this, kRecordBase + recno);
}

// ---- Table::Lock ----

Table::Lock::Lock(Lock&& other) noexcept : table_(other.table_), offset_(other.offset_)
{
    other.table_ = nullptr;
}

Table::Lock& Table::Lock::operator=(Lock&& other) noexcept
{
    if (this != &other) {
        release();
        table_ = other.table_;
        offset_ = other.offset_;
        other.table_ = nullptr;
    }
    return *this;
}

Table::Lock::~Lock() { release(); }

void Table::Lock::release()
{
    if (table_)
        table_->impl_->locks.release(offset_);
    table_ = nullptr;
}

} // namespace dbf
