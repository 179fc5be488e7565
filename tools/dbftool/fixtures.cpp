// The fixture tables of `dbftool make`: one per header type, with every field type that
// type allows, Korean text (including characters only code page 949 has), memo texts
// across block boundaries, blank values and deleted records.
#include "commands.h"
#include "json_line.h"

#include "platform/dbf/error.h"
#include "platform/dbf/table.h"
#include "platform/text/cp949.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace dbftool {

namespace {

using dbf::FieldDef;
using dbf::FieldType;

// A row holds one cell per field in the notation of a dump: text as UTF-8, numbers as
// decimal text, dates yyyymmdd, logicals T or F, date-times "yyyymmdd milliseconds",
// doubles as a C literal; an empty cell is a blank field.
struct Row {
    bool deleted = false;
    std::vector<std::string> cells;
};

struct Fixture {
    dbf::HeaderType type;
    std::vector<FieldDef> fields;
    std::vector<Row> rows;
};

std::string repeated(const std::string& unit, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += unit;
    return s;
}

// Fields every fixture has, and their rows.
std::vector<FieldDef> plainFields()
{
    return {dbf::C("NAME", 20), dbf::C("CODE", 6), dbf::N("AMT", 9, 2), dbf::N("QTY", 5),
            dbf::F("RATE", 12, 4), dbf::D("DAY"), dbf::L("OK")};
}

std::vector<Row> plainRows()
{
    return {
        {false, {"대한건설(주)", "100234", "12.50", "7", "3.1416", "20090305", "T"}},
        {true, {"똠방각하 레미콘", "200001", "-1234.56", "-9999", "-0.0010", "19991231", "F"}},
        {false, {"", "", "", "", "", "", ""}},
        {false, {"ABCDEFGHIJ가나다라마", "000000", "999999.99", "0", "12345.6789", "20240229", "T"}},
        {true, {"  앞 공백", "A-1", "0.05", "1", "0.0000", "20000101", "F"}},
        {false, {"따옴표\"와 \\역슬래시", "9", "-0.01", "12345", "-9999.9999", "18991230", "F"}},
        {false, {"쏼라쑝 뷁", "X", "0.00", "-1", "0.5000", "21001231", ""}},
    };
}

// One memo text per plain row: lines, a text over several blocks, an empty text, and
// lengths around the 512-byte block of memo files.
std::vector<std::string> memoTexts()
{
    return {
        "배합 메모\r\n둘째 줄",
        "긴 메모: " + repeated("레미콘 출하 기록 0123456789; ", 30),
        "",
        "x",
        "삭제된 레코드의 메모",
        repeated("A", 504),
        repeated("가", 255) + "B",
    };
}

// I, Y, T and B of the later header type, one set per plain row.
std::vector<std::vector<std::string>> laterCells()
{
    return {
        {"42", "1.2345", "20090305 49510000", "2.25"},
        {"-2147483648", "-12345678901234.5678", "19991231 86399999", "-0.5"},
        {"0", "0.0000", "", "0"},
        {"2147483647", "922337203685.4775", "20240229 0", "1234.5625"},
        {"-1", "-0.0001", "20000101 1000", "0.1"},
        {"7", "7.0000", "20090305 43200000", "1e+300"},
        {"100", "0.5000", "17530101 1", "-1234567.125"},
    };
}

Fixture withMemo(dbf::HeaderType type, int memoWidth)
{
    Fixture f{type, plainFields(), plainRows()};
    f.fields.push_back({"NOTE", FieldType::Memo, memoWidth, 0, 0});
    const auto memos = memoTexts();
    for (size_t i = 0; i < f.rows.size(); ++i)
        f.rows[i].cells.push_back(memos[i]);
    return f;
}

Fixture later()
{
    Fixture f = withMemo(dbf::HeaderType::Later, 4);
    f.fields.push_back(dbf::I("CNT"));
    f.fields.push_back(dbf::Y("PRICE"));
    f.fields.push_back(dbf::T("STAMP"));
    f.fields.push_back({"RATIO", FieldType::Double, 8, 4, 0});
    const auto extra = laterCells();
    for (size_t i = 0; i < f.rows.size(); ++i)
        f.rows[i].cells.insert(f.rows[i].cells.end(), extra[i].begin(), extra[i].end());
    return f;
}

std::vector<FieldDef> logFields(bool memo)
{
    std::vector<FieldDef> fields{dbf::C("WORKER", 12), dbf::N("SEQ", 9), dbf::C("BODY", 120)};
    if (memo)
        fields.push_back(dbf::M("NOTE"));
    return fields;
}

Fixture fixture(const std::string& kind)
{
    if (kind == "db3")
        return {dbf::HeaderType::Plain, plainFields(), plainRows()};
    if (kind == "db3memo")
        return withMemo(dbf::HeaderType::PlainMemo, 10);
    if (kind == "fpt")
        return withMemo(dbf::HeaderType::MemoFpt, 10);
    if (kind == "later")
        return later();
    if (kind == "log")
        return {dbf::HeaderType::Plain, logFields(false), {}};
    if (kind == "logmemo")
        return {dbf::HeaderType::MemoFpt, logFields(true), {}};
    throw std::invalid_argument("unknown kind: " + kind + " (db3, db3memo, fpt, later, log, logmemo)");
}

std::pair<text::Date, int> dateTime(const std::string& cell)
{
    const auto space = cell.find(' ');
    return {*text::Date::fromYmd(cell.substr(0, space)), std::atoi(cell.c_str() + space + 1)};
}

text::Decimal decimal(const std::string& cell)
{
    const auto d = text::Decimal::parse(cell);
    if (!d)
        throw std::invalid_argument("fixture number: " + cell);
    return *d;
}

void setCell(dbf::Record& record, int index, const std::string& cell)
{
    if (cell.empty())
        return;   // the record starts blank
    switch (record.structure().field(index).type) {
    case FieldType::Character:
    case FieldType::Memo:
        record.setText(index, text::utf8ToCp949(cell));
        break;
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Integer:
    case FieldType::Currency:
        record.setNumber(index, decimal(cell));
        break;
    case FieldType::Double:
        record.setValue(index, std::strtod(cell.c_str(), nullptr));
        break;
    case FieldType::Date:
        record.setDate(index, *text::Date::fromYmd(cell));
        break;
    case FieldType::DateTime: {
        const auto [date, ms] = dateTime(cell);
        record.setValue(index, dbf::DateTime{date, ms});
        break;
    }
    case FieldType::Logical:
        record.setLogical(index, cell == "T");
        break;
    case FieldType::NullFlags:
        break;
    }
}

// The value a dump shows for a cell, from the cell alone.
std::string expectedJson(const FieldDef& f, const std::string& cell)
{
    switch (f.type) {
    case FieldType::Character:
    case FieldType::Memo:
        return textValue(text::utf8ToCp949(cell));
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Date:
        return cell.empty() ? "null" : jsonString(cell);
    case FieldType::Integer:
    case FieldType::Currency:
        return jsonString(cell);
    case FieldType::Double:
        return cell;
    case FieldType::DateTime: {
        if (cell.empty())
            return "null";
        const auto [date, ms] = dateTime(cell);
        return JsonObject().addString("date", date.ymd()).addNumber("ms", ms).str();
    }
    case FieldType::Logical:
        return cell.empty() ? "null" : (cell == "T" ? "true" : "false");
    case FieldType::NullFlags:
        break;
    }
    return "null";
}

} // namespace

int make(const std::string& kind, const std::filesystem::path& file)
{
    const Fixture f = fixture(kind);
    dbf::Table::create(file, f.fields, f.type, dbf::CreateMode::Replace);
    const auto table = dbf::Table::open(file, dbf::OpenMode::Exclusive);
    for (const Row& row : f.rows) {
        dbf::Record record(table->structure());
        for (int i = 0; i < record.structure().fieldCount(); ++i)
            setCell(record, i, row.cells.at(static_cast<size_t>(i)));
        const std::uint32_t recno = table->append(record);
        if (row.deleted)
            table->setDeleted(recno, true);
    }

    std::cout << structureLine(f.type, 0x79, static_cast<std::uint32_t>(f.rows.size()), f.fields) << '\n';
    std::uint32_t recno = 0;
    for (const Row& row : f.rows) {
        JsonObject values;
        for (size_t i = 0; i < f.fields.size(); ++i)
            values.add(f.fields[i].name, expectedJson(f.fields[i], row.cells[i]));
        std::cout << JsonObject().addNumber("recno", ++recno).addBool("deleted", row.deleted).add("values", values.str()).str()
                  << '\n';
    }
    return 0;
}

} // namespace dbftool
