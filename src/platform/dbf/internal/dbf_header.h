// The header of a table file: parsing with every check a file from elsewhere needs, and the
// header of a new table.
//
//   byte 0       header type               bytes 1-3  last update YY MM DD (YY = year - 1900)
//   bytes 4-7    record count (LE)         bytes 8-9  header length (LE)
//   bytes 10-11  record length (LE)        byte 28    table flags (0x02: has memo, later types)
//   byte 29      code page                 from 32    32-byte field descriptors, then 0x0D,
//                                                     then (later types) a 263-byte back-link area
// Field descriptor: name 11 bytes NUL-padded, type byte 11, bytes 12-15 offset in the record
// (later types), byte 16 width, byte 17 decimals, byte 18 flags, bytes 19-22 next autoincrement
// value (LE) and byte 23 its step (type 0x31).
#pragma once

#include "platform/dbf/field.h"
#include "platform/dbf/structure.h"
#include "platform/text/date.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dbf::detail {

inline constexpr std::size_t kPrefixSize = 32;
inline constexpr std::size_t kDescriptorSize = 32;
inline constexpr std::size_t kBackLinkSize = 263;
inline constexpr char kFieldsEnd = '\x0D';
inline constexpr char kEndOfFile = '\x1A';

inline constexpr std::size_t kCountOffset = 4;
inline constexpr std::size_t kAutoNextOffset = 19;   // in a descriptor
inline constexpr std::size_t kAutoStepOffset = 23;

struct HeaderInfo {
    HeaderType type = HeaderType::Plain;
    std::uint8_t codePage = 0;
    text::Date lastUpdate;
    std::uint32_t recordCount = 0;
    std::uint32_t headerLength = 0;
    std::uint32_t recordLength = 0;
    std::vector<FieldDef> fields;
};

bool isKnownHeaderType(std::uint8_t byte);

// The first 32 bytes (at least). Throws Error(NotATable) for an unknown type byte and
// Error(TableCorrupt) for lengths no table can have; `name` goes into the message.
HeaderInfo parsePrefix(std::string_view bytes, const std::string& name);
// The field descriptors of the whole header (`header` holds headerLength bytes); checks them
// and both lengths against them. Throws Error(TableCorrupt).
void parseFields(std::string_view header, HeaderInfo& info, const std::string& name);

// Header of a new, empty table (without the end-of-file mark).
std::string makeHeader(const Structure& structure, std::uint8_t codePage, const text::Date& today);
// Bytes 1-7: the update date and a record count.
std::string dateAndCount(const text::Date& date, std::uint32_t count);
text::Date headerDate(std::uint8_t yy, std::uint8_t mm, std::uint8_t dd);

// Whether a field of a later-type table takes autoincrement values.
bool isAutoIncrement(const FieldDef& field, HeaderType type);
inline std::size_t descriptorOffset(int field) { return kPrefixSize + kDescriptorSize * static_cast<std::size_t>(field); }

std::uint32_t loadLe32(const char* p);
std::uint16_t loadLe16(const char* p);
void storeLe32(char* p, std::uint32_t v);
void storeLe16(char* p, std::uint16_t v);

} // namespace dbf::detail
