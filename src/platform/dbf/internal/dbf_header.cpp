/*
 * Converts between the raw header bytes of a table file and HeaderInfo or Structure. Reading takes
 * two steps: parsePrefix() checks the fixed part and yields the header length, then parseFields()
 * walks the descriptors of the full header and completes the same HeaderInfo. Writing goes through
 * makeHeader(), which lays out prefix, descriptors, end mark and, for the later types, the
 * back-link area. Numbers pass through byte-wise little-endian helpers, so the result does not
 * depend on the host's byte order.
 */
#include "platform/dbf/internal/dbf_header.h"

#include "platform/dbf/error.h"
#include "platform/text/cp949.h"

#include <stdexcept>

namespace dbf::detail {

std::uint32_t loadLe32(const char* p)
{
    // Plain char may be signed; without the unsigned view a byte such as 0xFF would widen to a
    // negative number and spoil the higher bytes.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t{u[0]} | std::uint32_t{u[1]} << 8 | std::uint32_t{u[2]} << 16 | std::uint32_t{u[3]} << 24;
}

std::uint16_t loadLe16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(u[0] | u[1] << 8);
}

void storeLe32(char* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void storeLe16(char* p, std::uint16_t v)
{
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>(v >> 8);
}

bool isKnownHeaderType(std::uint8_t byte)
{
    switch (byte) {
    case 0x03:
    case 0x83:
    case 0xF5:
    case 0x30:
    case 0x31:
        return true;
    default:
        return false;
    }
}

text::Date headerDate(std::uint8_t yy, std::uint8_t mm, std::uint8_t dd)
{
    int year = 1900 + yy;
    // Byte 124 gives 2024 directly; byte 24 gives 1924 and is moved to 2024. Byte 80 stays 1980,
    // so the range read is 1980 to 2155.
    if (year < 1980)
        year += 100;   // writers that stored the year modulo 100
    try {
        return text::Date(year, mm, dd);
    } catch (const std::invalid_argument&) {
        // A date that cannot exist becomes a blank one, so a bad update date does not keep the
        // table from opening.
        return {};
    }
}

bool isAutoIncrement(const FieldDef& field, HeaderType type)
{
    // The autoincrement flag is two bits, 0x0C, and both must be set: 0x04 alone is FlagBinary and
    // does not count.
    return type == HeaderType::LaterAuto && field.type == FieldType::Integer &&
           (field.flags & FlagAutoIncrement) == FlagAutoIncrement;
}

HeaderInfo parsePrefix(std::string_view bytes, const std::string& name)
{
    if (bytes.size() < kPrefixSize)
        throw Error(ErrorCode::TableCorrupt, name + ": 파일 머리가 잘렸습니다");
    const auto typeByte = static_cast<std::uint8_t>(bytes[0]);
    if (!isKnownHeaderType(typeByte))
        throw Error(ErrorCode::NotATable, name);
    HeaderInfo info;
    info.type = static_cast<HeaderType>(typeByte);
    info.lastUpdate = headerDate(static_cast<std::uint8_t>(bytes[1]), static_cast<std::uint8_t>(bytes[2]),
                                 static_cast<std::uint8_t>(bytes[3]));
    info.recordCount = loadLe32(bytes.data() + kCountOffset);
    info.headerLength = loadLe16(bytes.data() + 8);
    info.recordLength = loadLe16(bytes.data() + 10);
    info.codePage = static_cast<std::uint8_t>(bytes[29]);
    // The smallest header has the prefix, one descriptor and the end mark: 32 + 32 + 1 = 65 bytes.
    if (info.headerLength < kPrefixSize + kDescriptorSize + 1)
        throw Error(ErrorCode::TableCorrupt, name + ": 머리 길이가 올바르지 않습니다");
    // A record starts with its one-byte deletion mark, so even a single one-byte field makes 2.
    if (info.recordLength < 2)
        throw Error(ErrorCode::TableCorrupt, name + ": 레코드 길이가 올바르지 않습니다");
    return info;
}

void parseFields(std::string_view header, HeaderInfo& info, const std::string& name)
{
    const bool later = isLaterType(info.type);
    const auto corrupt = [&](const std::string& what) { return Error(ErrorCode::TableCorrupt, name + ": " + what); };

    std::vector<FieldDef> fields;
    std::vector<std::uint32_t> storedOffsets;
    std::size_t at = kPrefixSize;
    for (;;) {
        // The bounds check comes before the end mark is read, so a header without a mark ends in
        // an error instead of a read past the buffer.
        if (at >= header.size())
            throw corrupt("필드 정의의 끝 표시가 없습니다");
        if (header[at] == kFieldsEnd)
            break;
        if (at + kDescriptorSize > header.size())
            throw corrupt("필드 정의가 잘렸습니다");
        const char* d = header.data() + at;
        std::string raw(d, 11);
        // The name ends at the first NUL, or takes all 11 bytes if there is none; trailing blanks
        // go as well.
        raw.resize(raw.find('\0') == std::string::npos ? raw.size() : raw.find('\0'));
        while (!raw.empty() && raw.back() == ' ')
            raw.pop_back();
        FieldDef f;
        f.name = text::cp949ToUtf8(raw);
        f.type = static_cast<FieldType>(d[11]);
        f.width = static_cast<unsigned char>(d[16]);
        f.decimals = static_cast<unsigned char>(d[17]);
        f.flags = later ? static_cast<std::uint8_t>(d[18]) : 0;
        fields.push_back(std::move(f));
        storedOffsets.push_back(loadLe32(d + 12));
        at += kDescriptorSize;
    }
    if (fields.empty())
        throw corrupt("필드가 하나도 없습니다");
    // With two fields the end mark is at 96, so the header needs at least 97 bytes, or 360 with
    // the back-link area.
    const std::size_t minimum = at + 1 + (later ? kBackLinkSize : 0);
    if (info.headerLength < minimum)
        throw corrupt("머리 길이가 필드 정의와 맞지 않습니다");

    // What reading needs of each field (a known type, a width that fits it, a name).
    try {
        Structure check(fields, info.type, Structure::Checked::Leniently);
        if (static_cast<std::uint32_t>(check.recordLength()) != info.recordLength)
            throw corrupt("레코드 길이가 필드 폭의 합과 맞지 않습니다");
        if (later) {
            for (int i = 0; i < check.fieldCount(); ++i) {
                const std::uint32_t stored = storedOffsets[static_cast<std::size_t>(i)];
                // A stored offset of 0 is accepted as not filled in; any other must equal the
                // offset computed from the widths before it.
                if (stored != 0 && stored != static_cast<std::uint32_t>(check.offset(i)))
                    throw corrupt("필드 " + fields[static_cast<std::size_t>(i)].name + "의 위치가 올바르지 않습니다");
            }
        }
    } catch (const Error& e) {
        // Errors made by corrupt() inside the try land here as well and already start with the
        // table name, so they pass unchanged. Those thrown by Structure are turned into
        // TableCorrupt with the name in front.
        if (e.code() == ErrorCode::TableCorrupt && e.detail().starts_with(name + ": "))
            throw;
        throw corrupt(e.detail());   // a bad field, a duplicate name, too many fields
    }
    // Assigned last, so info.fields stays as it was when a check throws.
    info.fields = std::move(fields);
}

std::string dateAndCount(const text::Date& date, std::uint32_t count)
{
    // Three date bytes and four count bytes, the same seven that makeHeader() replaces from byte
    // 1. The year 2024 is stored as 124.
    std::string b(7, '\0');
    b[0] = static_cast<char>(date.isBlank() ? 0 : date.year() - 1900);
    b[1] = static_cast<char>(date.month());
    b[2] = static_cast<char>(date.day());
    storeLe32(b.data() + 3, count);
    return b;
}

std::string makeHeader(const Structure& structure, std::uint8_t codePage, const text::Date& today)
{
    const HeaderType type = structure.headerType();
    const bool later = isLaterType(type);
    const std::size_t n = static_cast<std::size_t>(structure.fieldCount());
    const std::size_t length = kPrefixSize + kDescriptorSize * n + 1 + (later ? kBackLinkSize : 0);
    // The header length is stored in 16 bits. That allows 2046 fields, or 2038 when the back-link
    // area is added.
    if (length > 0xFFFF)
        throw Error(ErrorCode::InvalidValue, "필드가 너무 많습니다");

    // Zero fill supplies the NUL padding of names, the back-link area and the bytes not set below.
    std::string h(length, '\0');
    h[0] = static_cast<char>(type);
    h.replace(1, 7, dateAndCount(today, 0));
    storeLe16(h.data() + 8, static_cast<std::uint16_t>(length));
    storeLe16(h.data() + 10, static_cast<std::uint16_t>(structure.recordLength()));
    if (later && structure.hasMemo())
        h[28] = 0x02;
    h[29] = static_cast<char>(codePage);

    for (std::size_t i = 0; i < n; ++i) {
        const int index = static_cast<int>(i);
        const FieldDef& f = structure.field(index);
        char* d = h.data() + descriptorOffset(index);
        const std::string stored = text::utf8ToCp949(f.name);
        // At most 10 of the 11 name bytes are filled, so a NUL always follows the name.
        stored.copy(d, std::min<std::size_t>(stored.size(), 10));
        d[11] = static_cast<char>(f.type);
        if (later)
            storeLe32(d + 12, static_cast<std::uint32_t>(structure.offset(index)));
        d[16] = static_cast<char>(f.width);
        d[17] = static_cast<char>(f.decimals);
        if (later)
            d[18] = static_cast<char>(f.flags);
        if (isAutoIncrement(f, type)) {
            // A new table hands out 1 first and counts up by 1.
            storeLe32(d + kAutoNextOffset, 1);
            d[kAutoStepOffset] = 1;
        }
    }
    // For two fields this is byte 96, right after the last descriptor, where parseFields() expects
    // the mark.
    h[kPrefixSize + kDescriptorSize * n] = kFieldsEnd;
    return h;
}

} // namespace dbf::detail
