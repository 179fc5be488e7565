// Fuzz target: a table file (and its memo file) from arbitrary bytes, opened read-only and
// read record by record, field by field; then opened for writing, where a record with memo
// texts is appended and the first one changed (a damaged memo header is met there). The
// engine may refuse a file only with dbf::Error; anything else (another exception, a crash, a
// sanitizer report) is a finding.
//
// Input: the table's bytes, then the memo file's bytes, then 4 bytes (little-endian) giving
// the length of the table's part. When those 4 bytes give no length within the input, the
// whole input is the table and there is no memo file.
#include "platform/dbf/error.h"
#include "platform/dbf/table.h"
#include "platform/text/cp949.h"

#include <csignal>
#include <cstdint>
#include <sys/resource.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

struct Scratch {
    Scratch()
    {
        // A next free block far out would make a huge sparse file: writes beyond 64 MB fail
        // (EFBIG) as a full disk would.
        std::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit {64 << 20, 64 << 20};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string pattern = (fs::temp_directory_path() / "dbf-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir = pattern;
    }
    ~Scratch()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

void writeFile(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void readEveryValue(const dbf::Record& r)
{
    using dbf::FieldType;
    const dbf::Structure& s = r.structure();
    for (int i = 0; i < s.fieldCount(); ++i) {
        (void)r.fieldBytes(i);
        (void)r.isBlank(i);
        (void)r.value(i);
        switch (s.field(i).type) {
        case FieldType::Character:
        case FieldType::Memo:
            (void)text::cp949ToUtf8(r.trimmed(i));
            break;
        case FieldType::Numeric:
        case FieldType::Float:
        case FieldType::Integer:
        case FieldType::Currency:
        case FieldType::Double:
            (void)r.number(i).toString();
            break;
        case FieldType::Date:
        case FieldType::DateTime:
            (void)r.date(i).ymd();
            break;
        case FieldType::Logical:
            (void)r.logical(i);
            break;
        case FieldType::NullFlags:
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Scratch scratch;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view table = input;
    std::string_view memo;
    bool hasMemo = false;
    if (size >= 4) {
        const std::uint32_t split = std::uint32_t{data[size - 4]} | std::uint32_t{data[size - 3]} << 8 |
                                    std::uint32_t{data[size - 2]} << 16 | std::uint32_t{data[size - 1]} << 24;
        if (split <= size - 4) {
            table = input.substr(0, split);
            memo = input.substr(split, size - 4 - split);
            hasMemo = true;
        }
    }

    const fs::path path = scratch.dir / "F.DBF";
    writeFile(path, table);
    for (const char* name : {"F.DBT", "F.FPT"}) {
        if (hasMemo)
            writeFile(scratch.dir / name, memo);
        else
            fs::remove(scratch.dir / name);
    }

    try {
        const auto t = dbf::Table::open(path, dbf::OpenMode::ReadOnly);
        (void)t->headerType();
        (void)t->codePage();
        (void)t->lastUpdate();
        for (std::uint32_t recno = 1; recno <= t->recordCount(); ++recno) {
            (void)t->isDeleted(recno);
            readEveryValue(t->read(recno));
        }
    } catch (const dbf::Error&) {
        // refused as a damaged or foreign file: what the engine should do
        return 0;
    }

    try {
        const auto t = dbf::Table::open(path, dbf::OpenMode::Shared, dbf::LockPolicy{0, {}});
        const dbf::Structure& s = *t->structure();
        const auto fill = [&](dbf::Record& r) {
            for (int i = 0; i < s.fieldCount(); ++i)
                if (s.field(i).type == dbf::FieldType::Memo)
                    r.setText(i, std::string(static_cast<std::size_t>(100 + i), 'm'));
        };
        const bool hadRecords = t->recordCount() > 0;
        dbf::Record added(t->structure());
        fill(added);
        readEveryValue(t->read(t->append(added)));
        if (hadRecords)
            readEveryValue(t->update(1, fill));
    } catch (const dbf::Error&) {
        // a file the engine can read but not write to
    }
    return 0;
}
