#include "core/masters/gkey_chk.h"

#include "core/masters/master_form.h"
#include "core/session/session.h"
#include "platform/dbf/record.h"
#include "platform/dbf/work_area.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"

#include <charconv>

namespace core {
namespace {

// A code read as a number; -1 when it is not all digits.
long codeNumber(std::string_view code)
{
    const std::string t = text::trim(code);
    long value = -1;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || error != std::errc() || end != t.data() + t.size())
        return -1;
    return value;
}

std::string digits(long value, int width)
{
    std::string s = std::to_string(value);
    // Pads but does not shorten: 10000 at width 4 stays five characters long, which nextFreeCode()
    // takes as having run out of codes.
    if (static_cast<int>(s.size()) < width)
        s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return s;
}

// What the table holds on disk now, other stations' rows among it, in every order.
void readAfresh(dbf::WorkArea& area)
{
    area.refresh();
    area.rebuildOrders();
}

void numberCode(MasterForm& form)
{
    const MasterFormSpec& spec = form.spec();
    dbf::WorkArea& area = form.session().areas.at(spec.area.number);
    if (area.eof())
        return;
    const std::uint32_t row = area.recno();
    const auto code = nextFreeCode(area, spec.codeTag, spec.codeField, spec.codeWidth, text::trim(form.cellText()));
    if (!code) {
        form.session().dialogs.inform(kNoFreeCode);
        return;
    }
    area.go(row);
    area.replace(spec.codeField, dbf::Value(*code));
    form.setCellText(form.cellColumn(), *code);
    form.show(MasterChange::CellText);
}

} // namespace

std::optional<std::string> nextFreeCode(dbf::WorkArea& master, std::string_view codeTag, std::string_view codeField,
                                        int width, std::string_view typed)
{
    const bool wasEof = master.eof();
    const std::uint32_t at = master.recno();
    const std::string field(codeField);
    std::string base;
    // The typed digits become the start of a number range. At width 6, "12" gives 120000 and an
    // empty cell 100000; just five typed digits count, so the last is 0. At width 4, "3" gives
    // 3000, but an empty cell starts at 0001.
    if (typed.empty() && width == 4)
        base = "0001";
    else
        base = (std::string(typed.empty() ? "1" : typed.substr(0, static_cast<std::size_t>(width == 6 ? 5 : width))) +
                std::string(static_cast<std::size_t>(width), '0'))
                   .substr(0, static_cast<std::size_t>(width));
    readAfresh(master);
    master.setOrder(codeTag);
    std::optional<std::string> result = base;
    // A base that is not in the table is free and is returned as it is. Otherwise the walk follows
    // the codes in order until one is missing: with 120000, 120001 and 120003 present, the answer
    // is 120002.
    if (master.seek(base, dbf::SeekMode::Exact)) {
        long candidate = codeNumber(master.text(field));
        master.skip();
        while (!master.eof() && codeNumber(master.text(field)) == candidate + 1) {
            candidate = codeNumber(master.text(field));
            master.skip();
        }
        const std::string next = digits(candidate + 1, width);
        // After 999999 comes 1000000, seven digits for a width of six, so there is no free code in
        // this direction.
        result = static_cast<int>(next.size()) > width ? std::nullopt : std::optional<std::string>(next);
    }
    // One past the last record puts the cursor back at end of file, where it was.
    if (wasEof)
        master.go(master.recordCount() + 1);
    else
        master.go(at);
    return result;
}

void duplicateCodeCheck(MasterForm& form)
{
    const MasterFormSpec& spec = form.spec();
    dbf::WorkArea& area = form.session().areas.at(spec.area.number);
    if (area.eof())
        return;
    const std::uint32_t row = area.recno();
    readAfresh(area);
    area.go(row);
    const std::string code = area.text(spec.codeField);
    if (text::trim(code).empty())
        return;
    area.setOrder(spec.codeTag);
    int holders = 0;
    area.scan([&code, &spec](const dbf::Record& r) { return r.text(spec.codeField) == code; },
              [&holders](const dbf::Record&) { ++holders; });
    area.go(row);
    if (holders >= 2) {
        form.session().dialogs.inform(kDuplicateCode);
        area.go(row);
        area.replace(spec.codeField, dbf::Value(std::string()));
        form.noteOwnRow(row);
        form.setCellText(form.cellColumn(), "");
        form.show(MasterChange::CellText);
    }
    form.show(MasterChange::Rows);
}

void gkey_chk(int key, int shift, std::string_view table, int column, MasterForm& form)
{
    (void)shift;
    switch (key) {
    case key::Enter:
        if (!form.editing()) {
            form.show(MasterChange::FocusChoose);
            form.choose();
        } else if (column == 1 && (table == "GER" || table == "HYUN")) {
            const std::size_t width = table == "GER" ? 6 : 4;
            if (text::trim(form.cellText()).size() != width)
                numberCode(form);
        }
        return;
    case key::F2:
        form.setEditing(!form.editing());
        return;
    case key::Ins:
        form.appendRow();
        return;
    case key::F3:
        form.show(MasterChange::FocusCodeSearch);
        return;
    case key::F4:
        form.show(MasterChange::FocusNameSearch);
        return;
    case key::Del:
        form.deleteRow();
        return;
    default:
        return;
    }
}

} // namespace core
