/*
 * Drives the daily report controller without its window and writes what the grid would show as
 * tab-separated text. The verb's check tests the words, and its run then opens a DailyReport,
 * chooses the kind, takes the columns from shownColumns and turns the fields of each row into text
 * with gridCellText. The totals and the boxes come from the same open controller after the rows,
 * and the PDF, if asked for, comes last. One DailyReport serves the whole run and is told of its
 * closing on every way out.
 */
#include "slips/daily_report/report_step.h"

#include "core/session/session.h"
#include "platform/dbf/record_source.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"
#include "platform/text/number_format.h"
#include "slips/daily_report/daily_report.h"
#include "slips/report_kinds/kind_columns.h"

#include <charconv>
#include <ostream>

namespace slips {
namespace {

constexpr const char* kUsage = "report 일보종류 [화일.pdf]";

std::optional<int> kindNumberIn(const std::string& word)
{
    int value = 0;
    // from_chars stops at the first character that is no digit and reports no error for it, so the
    // end has to be compared too: "3a" yields 3 but is refused because the end is not reached.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// Passing this test does not mean that the kind is built; run finds that out from preparedKind.
bool isKindNumber(int n) { return n == 1 || (n >= 3 && n <= 9); }

bool endsWithPdf(const std::string& word)
{
    // Five characters are the least that leave a name before the extension: "a.PDF" passes, ".pdf"
    // alone does not.
    if (word.size() < 5)
        return false;
    std::string tail = word.substr(word.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".pdf";
}

std::string numberInMask(const text::Decimal& n, std::string mask)
{
    // The mask is a copy, so the column's own mask keeps its # signs. "###,##9" is formatted as
    // "999,999", and the trim takes off the blanks around the result.
    for (char& c : mask)
        if (c == '#')
            c = '9';
    return text::trim(text::formatMask(n, mask));
}

void writeLine(std::ostream& out, const std::vector<std::string>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        out << (i ? "\t" : "") << cells[i];
    out << '\n';
}

// The cells under the grid: kind 3's count total, kind 5's column sums, as the screen shows them.
std::vector<std::string> totalCells(const DailyReport& report, const std::vector<ShownColumn>& columns)
{
    // One cell a column, all empty at first, so a kind without totals still gives a line of the
    // full width.
    std::vector<std::string> cells(columns.size());
    if (columns.empty())
        return cells;
    if (const std::string count = report.countTotalText(); !count.empty())
        cells.back() = text::trim(count);
    const std::vector<std::string> sums = report.truckTotalsTexts();
    // The column constant counts from 1 and cells from 0: with 3 as the first column, sums[0] goes
    // into cells[2]. Sums beyond the last column are dropped.
    for (std::size_t i = 0; i < sums.size() && kTruckTotalsFirstColumn - 1 + i < cells.size(); ++i)
        cells[kTruckTotalsFirstColumn - 1 + i] = text::trim(sums[i]);
    return cells;
}

} // namespace

std::vector<ShownColumn> shownColumns(const DailyReport& report)
{
    std::vector<ShownColumn> columns;
    const ReportKind* kind = report.preparedKind();
    if (!kind)
        return columns;
    for (const KindColumn& c : kindColumns(kind->number))
        columns.push_back({text::trim(c.header), c.field, c.mask});
    if (columns.empty() && report.printRows()) { // kinds 8 and 9: every field of their rows
        const dbf::Structure& structure = report.printRows()->structure();
        // The field name serves as header too, and the empty mask makes gridCellText use the
        // field's own decimals.
        for (int f = 0; f < structure.fieldCount(); ++f)
            columns.push_back({structure.field(f).name, structure.field(f).name, ""});
    }
    return columns;
}

std::string gridCellText(const dbf::Record& record, int field, std::string_view mask)
{
    using dbf::FieldType;
    const dbf::FieldDef& def = record.structure().field(field);
    // Tested before the type, so a blank number gives an empty cell and not 0, and a blank logical
    // field gives an empty cell and not F.
    if (def.type == FieldType::NullFlags || record.isBlank(field))
        return {};
    if (dbf::isNumeric(def.type)) {
        const text::Decimal n = record.number(field);
        if (!mask.empty())
            return numberInMask(n, std::string(mask));
        try {
            // A currency field is shown with four decimals whatever its definition says; other
            // numbers take the decimals of the field.
            return n.withScale(def.type == FieldType::Currency ? 4 : def.decimals).toString();
        } catch (const text::DecimalError&) {
            // A number that cannot be brought to that scale fills the field's width with
            // asterisks, so a width of 8 gives eight of them and the row is still written.
            return std::string(static_cast<std::size_t>(def.width), '*');
        }
    }
    switch (def.type) {
    case FieldType::Character:
    case FieldType::Memo: return text::cp949ToUtf8(text::rtrim(record.text(field)));
    case FieldType::Date:
    case FieldType::DateTime: return record.date(field).dotted();
    case FieldType::Logical: return record.logical(field) ? "T" : "F";
    default: return {};
    }
}

core::ScriptVerb reportVerb()
{
    core::ScriptVerb verb;
    verb.verb = "report";
    verb.onShippingConsole = false;
    // The first word is the verb itself, so "report 3" counts two words and a file name makes
    // three. A returned text is the refusal; nullopt accepts the words.
    verb.check = [](const std::vector<std::string>& words) -> std::optional<std::string> {
        if (words.size() != 2 && words.size() != 3)
            return std::string("단계의 형식: ") + kUsage;
        if (!kindNumberIn(words[1]))
            return "일보 종류는 숫자입니다: " + words[1];
        if (words.size() == 3 && !endsWithPdf(words[2]))
            return "저장할 화일은 .pdf 화일입니다: " + words[2];
        return std::nullopt;
    };
    verb.run = [](core::Session& session, ui::ScreenHost& screens, const std::vector<std::string>& words,
                  std::ostream& out) {
        // Dereferenced without a test: run relies on check having accepted these words.
        const int number = *kindNumberIn(words[1]);
        if (!isKindNumber(number)) {
            out << "일보 종류는 1, 3-9 가운데 하나입니다 (2번 일보는 없습니다): " << words[1] << '\n';
            return false;
        }
        DailyReport report(session, screens);
        // Declared after report and therefore destroyed before it, so closed() still finds a
        // living controller on each return below, also when open() fails.
        struct Closed {
            DailyReport& report;
            ~Closed() { report.closed(); }
        } closed{report};
        if (!report.open() || !report.chooseKind(number))
            return false;
        // A true result of chooseKind is not enough: without this test the rows of another kind,
        // or none, could be written under the number asked for.
        if (!report.preparedKind() || report.preparedKind()->number != number) {
            out << "일보 " << number << "번을 만들지 못했습니다.\n";
            return false;
        }
        const std::vector<ShownColumn> columns = shownColumns(report);
        std::vector<std::string> cells;
        for (const ShownColumn& c : columns)
            cells.push_back(c.header);
        writeLine(out, cells);
        if (const dbf::WorkArea* rows = report.printRows()) {
            // The positions are looked up once, in column order, so fields[i] belongs to
            // columns[i] in the row loop.
            std::vector<int> fields;
            for (const ShownColumn& c : columns)
                fields.push_back(rows->structure().require(c.field));
            dbf::forEachRecord(rows->source(), rows->hidesDeleted(), [&](std::uint32_t, const dbf::Record& r) {
                // cells still has the header line's length and is overwritten in place for each
                // row.
                for (std::size_t i = 0; i < columns.size(); ++i)
                    cells[i] = gridCellText(r, fields[i], columns[i].mask);
                writeLine(out, cells);
            });
        }
        cells = totalCells(report, columns);
        // The word takes a cell of its own in front: three columns give a line of four cells.
        cells.insert(cells.begin(), "total");
        writeLine(out, cells);
        cells = {"boxes"};
        for (const std::string& box : report.boxTexts())
            cells.push_back(text::trim(box));
        writeLine(out, cells);
        // Without a file name the step succeeds here; with one, the result of printing decides.
        return words.size() < 3 || report.printToPdf(words[2]);
    };
    return verb;
}

} // namespace slips
