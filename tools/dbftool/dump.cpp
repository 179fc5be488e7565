/*
 * Prints a table as JSON lines, the structure first and then each record. dump() opens the file
 * read-only and passes every field through fieldJson(), which wraps valueJson() so that an engine
 * error becomes that field's value. structureLine() is shared with the fixture maker, so both
 * outputs have the same first line.
 */
#include "commands.h"
#include "json_line.h"

#include "platform/dbf/error.h"
#include "platform/dbf/table.h"

#include <cmath>
#include <cstdio>
#include <iostream>

namespace dbftool {

namespace {

// Pads to two digits, so a value of 3 becomes 0x03.
std::string typeHex(unsigned value)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02x", value);
    return buf;
}

// Takes blanks and NUL bytes off the end only; leading blanks belong to the value.
std::string trimmedBytes(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.pop_back();
    return s;
}

// One field's value in the dump notation: text as hex and UTF-8 (trailing blanks of C removed),
// numbers as exact decimal text, dates yyyymmdd, null for a blank N, F, D, L or T; a value the
// engine cannot read as {"error": text}, so that one bad field does not hide the rest.
std::string valueJson(const dbf::Record& record, int index)
{
    using dbf::FieldType;
    const dbf::FieldDef& f = record.structure().field(index);
    switch (f.type) {
    case FieldType::Character:
        return textValue(trimmedBytes(record.text(index)));
    case FieldType::Memo:
        // Memo text is not trimmed, because it has its own length and no padding.
        return textValue(record.text(index));
    case FieldType::Numeric:
    case FieldType::Float:
        return record.isBlank(index) ? "null" : jsonString(record.number(index).toString());
    case FieldType::Integer:
    case FieldType::Currency:
        // These types are stored in binary and have no blank form, so an untouched field shows as
        // zero and not as null.
        return jsonString(record.number(index).toString());
    case FieldType::Double: {
        // JSON has no infinities and no NaN: those go as the strings Python's float() reads.
        const double d = std::get<double>(record.value(index));
        if (std::isnan(d))
            return jsonString("nan");
        if (std::isinf(d))
            return jsonString(d < 0 ? "-inf" : "inf");
        char buf[40];
        // Seventeen significant digits are enough to read back the same double; 0.1 prints as
        // 0.10000000000000001.
        std::snprintf(buf, sizeof buf, "%.17g", d);
        return buf;
    }
    case FieldType::Date: {
        const text::Date d = record.date(index);
        return d.isBlank() ? "null" : jsonString(d.ymd());
    }
    case FieldType::DateTime: {
        const auto t = std::get<dbf::DateTime>(record.value(index));
        // The date alone decides whether the value is blank; the milliseconds are not looked at.
        if (t.date.isBlank())
            return "null";
        return JsonObject().addString("date", t.date.ymd()).addNumber("ms", t.milliseconds).str();
    }
    case FieldType::Logical: {
        // The stored byte is checked first, since logical() answers only true or false and could
        // not tell a blank from false.
        const char c = record.fieldBytes(index)[0];
        return c == ' ' || c == '?' ? "null" : (record.logical(index) ? "true" : "false");
    }
    case FieldType::NullFlags:
        return jsonString(hex(record.fieldBytes(index)));
    }
    return "null";
}

std::string fieldJson(const dbf::Record& record, int index)
{
    // Catches engine errors only; anything else ends the dump.
    try {
        return valueJson(record, index);
    } catch (const dbf::Error& e) {
        return JsonObject().addString("error", e.what()).str();
    }
}

} // namespace

std::string structureLine(dbf::HeaderType type, std::uint8_t codePage, std::uint32_t records,
                          const std::vector<dbf::FieldDef>& fields)
{
    std::string list = "[";
    for (const dbf::FieldDef& f : fields) {
        // The list starts with its bracket, so a length above 1 means that a field is already
        // there and a comma is due.
        if (list.size() > 1)
            list += ',';
        list += JsonObject()
                    .addString("name", f.name)
                    .addString("type", std::string(1, static_cast<char>(f.type)))
                    .addNumber("width", f.width)
                    .addNumber("decimals", f.decimals)
                    .addNumber("flags", f.flags)
                    .str();
    }
    list += ']';
    const std::string structure = JsonObject()
                                      .addString("type", typeHex(static_cast<unsigned>(type)))
                                      .addString("codepage", typeHex(codePage))
                                      .addNumber("records", records)
                                      .add("fields", list)
                                      .str();
    // add() takes finished JSON, so the inner object goes in as an object; addString() would quote
    // it.
    return JsonObject().add("structure", structure).str();
}

int dump(const std::filesystem::path& file)
{
    const auto table = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
    const dbf::Structure& s = *table->structure();
    std::cout << structureLine(table->headerType(), table->codePage(), table->recordCount(), s.fields()) << '\n';
    for (std::uint32_t recno = 1; recno <= table->recordCount(); ++recno) {
        // Stands outside the protection of fieldJson(): a record that cannot be read at all ends
        // the dump with the error, after the lines already written. Deleted records are printed
        // too, with their flag.
        const dbf::Record record = table->read(recno);
        JsonObject values;
        for (int i = 0; i < s.fieldCount(); ++i)
            values.add(s.field(i).name, fieldJson(record, i));
        std::cout << JsonObject()
                         .addNumber("recno", recno)
                         .addBool("deleted", record.deleted())
                         .add("values", values.str())
                         .str()
                  << '\n';
    }
    return 0;
}

} // namespace dbftool
