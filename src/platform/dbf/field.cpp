/*
 * Builds field definitions for structure lists and sorts field and header types into families. The
 * one-letter builders leave flags at 0, and those without a width parameter set the width their
 * type takes up in a record.
 */
#include "field.h"

namespace dbf {

bool isNumeric(FieldType t)
{
    return t == FieldType::Numeric || t == FieldType::Float || t == FieldType::Integer || t == FieldType::Currency
        || t == FieldType::Double;
}

bool isLaterType(HeaderType t) { return t == HeaderType::Later || t == HeaderType::LaterAuto; }
bool hasMemoFile(HeaderType t) { return t != HeaderType::Plain; }
// PlainMemo is the one type with a memo file that gives false here, so its memos are in .DBT.
bool usesFpt(HeaderType t) { return t == HeaderType::MemoFpt || isLaterType(t); }

FieldDef C(std::string name, int width) { return {std::move(name), FieldType::Character, width, 0, 0}; }
FieldDef N(std::string name, int width, int decimals) { return {std::move(name), FieldType::Numeric, width, decimals, 0}; }
FieldDef F(std::string name, int width, int decimals) { return {std::move(name), FieldType::Float, width, decimals, 0}; }
FieldDef D(std::string name) { return {std::move(name), FieldType::Date, 8, 0, 0}; }
FieldDef L(std::string name) { return {std::move(name), FieldType::Logical, 1, 0, 0}; }
FieldDef M(std::string name) { return {std::move(name), FieldType::Memo, 10, 0, 0}; }
FieldDef I(std::string name) { return {std::move(name), FieldType::Integer, 4, 0, 0}; }
// The 4 decimals are implied by the stored integer: 12.5 is kept as 125000.
FieldDef Y(std::string name) { return {std::move(name), FieldType::Currency, 8, 4, 0}; }
FieldDef T(std::string name) { return {std::move(name), FieldType::DateTime, 8, 0, 0}; }
FieldDef B(std::string name) { return {std::move(name), FieldType::Double, 8, 0, 0}; }

} // namespace dbf
