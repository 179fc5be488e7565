// Field definitions and header types of DBF tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dbf {

enum class FieldType : char {
    Character = 'C',
    Numeric = 'N',
    Float = 'F',
    Date = 'D',
    Logical = 'L',
    Memo = 'M',
    Integer = 'I',   // 4-byte little-endian; later header types only
    Currency = 'Y',  // 8-byte integer, 4 implied decimals; later header types only
    DateTime = 'T',  // 8 bytes: Julian day and milliseconds; later header types only
    Double = 'B',    // 8-byte IEEE double; later header types only
    NullFlags = '0', // the hidden _NullFlags field of the later header types; read, never created
};

// First byte of the file.
enum class HeaderType : std::uint8_t {
    Plain = 0x03,       // no memo
    PlainMemo = 0x83,   // memo in .DBT
    MemoFpt = 0xF5,     // memo in .FPT
    Later = 0x30,       // 263-byte back-link area, field flags, memo in .FPT
    LaterAuto = 0x31,   // as Later, with autoincrement fields
};

// N, F, I, Y and B: the types that hold a number.
bool isNumeric(FieldType t);

bool isLaterType(HeaderType t);     // 0x30 or 0x31
bool hasMemoFile(HeaderType t);     // every type but Plain may have one
bool usesFpt(HeaderType t);         // .FPT rather than .DBT

// Field flags of the later header types.
enum FieldFlag : std::uint8_t {
    FlagSystem = 0x01,
    FlagNullable = 0x02,
    FlagBinary = 0x04,
    FlagAutoIncrement = 0x0C,
};

struct FieldDef {
    std::string name;       // UTF-8; letters, digits and _ (Korean letters too), at most 10 bytes
                            // in code page 949; ASCII letters kept upper case
    FieldType type = FieldType::Character;
    int width = 1;          // bytes in the record
    int decimals = 0;
    std::uint8_t flags = 0;

    friend bool operator==(const FieldDef&, const FieldDef&) = default;
};

// Short helpers for field lists: C("SAHO", 30), N("YE", 7, 2), D("DATE"), L("OK"), M("NOTE").
FieldDef C(std::string name, int width);
FieldDef N(std::string name, int width, int decimals = 0);
FieldDef F(std::string name, int width, int decimals = 0);
FieldDef D(std::string name);
FieldDef L(std::string name);
FieldDef M(std::string name);   // width 10; 4 under the later header types (fixed when created)
FieldDef I(std::string name);
FieldDef Y(std::string name);
FieldDef T(std::string name);
FieldDef B(std::string name);

} // namespace dbf
