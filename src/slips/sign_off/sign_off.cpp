/*
 * Reads and writes the sign-off row of a report layout and loads its titles into the session's
 * globals. The functions that touch rows reach the table through table(), which opens it on
 * demand, so callers need no set-up. gul finds or appends the row for FINAME and returns its
 * record number, which the later reads and writes take. Those writes change the table only; the
 * globals follow at the next gul.
 */
#include "slips/sign_off/sign_off.h"

#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace slips {
namespace {

using core::area::kSignOff;

constexpr std::string_view kPlantUnitRow = "HOGI";

dbf::WorkArea& table(core::Session& session)
{
    openSignOffTable(session);
    return session.areas.at(kSignOff.number);
}

std::string titleField(int box) { return "man" + std::to_string(box); }

// Each box count has its own set of variables. Any other count gives null pointers, which gul
// never follows because its loop does not run for 0.
std::array<std::string*, kMaxSignOffBoxes> titlesOfCount(core::Globals& g, int count)
{
    switch (count) {
    case 1: return {&g.결재11};
    case 2: return {&g.결재21, &g.결재22};
    case 3: return {&g.결재31, &g.결재32, &g.결재33};
    case 4: return {&g.결재41, &g.결재42, &g.결재43, &g.결재44};
    case 5: return {&g.결재51, &g.결재52, &g.결재53, &g.결재54, &g.결재55};
    default: return {};
    }
}

// Also makes the row current, which the reads and replaces that follow depend on.
void checkRow(dbf::WorkArea& area, std::uint32_t recno)
{
    if (recno < 1 || recno > area.recordCount())
        throw std::invalid_argument("결재난 테이블에 " + std::to_string(recno) + "번 줄이 없습니다.");
    area.go(recno);
}

} // namespace

void openSignOffTable(core::Session& session)
{
    // The alias is compared as well, so another table open in this area does not pass for the
    // sign-off table.
    if (const dbf::WorkArea* open = session.areas.find(kSignOff.number); open && open->alias() == kSignOff.alias)
        return;
    session.areas.openTable(kSignOff.number, session.resolve("TDBF\\SEO.DBF"), std::string(kSignOff.alias));
}

std::uint32_t findSignOffRow(core::Session& session, const std::string& layoutName)
{
    dbf::WorkArea& area = table(session);
    const std::string name = text::trim(layoutName);
    if (name.empty())
        return 0;
    const int seo = area.structure().require("seo");
    std::uint32_t found = 0;
    dbf::forEachRecord(area.source(), area.hidesDeleted(), [&](std::uint32_t recno, const dbf::Record& row) {
        // The callback has no way to end the walk, so later rows are skipped to keep the first
        // match.
        if (found != 0)
            return;
        const std::string stored = text::trim(row.text(seo));
        // The HOGI test is needed for short names too: "HO" gets past gul's own check and would
        // otherwise match the HOGI row.
        if (!stored.starts_with(kPlantUnitRow) && stored.starts_with(name))
            found = recno;
    });
    return found;
}

std::uint32_t gul(core::Session& session)
{
    core::Globals& g = session.g;
    const std::string name = text::trim(g.FINAME);
    if (name.empty())
        throw std::invalid_argument("결재난을 읽을 보고서 양식 이름(FINAME)이 없습니다.");
    if (name.starts_with(kPlantUnitRow))
        throw std::invalid_argument("HOGI 줄은 호기 선택의 줄이라 결재난으로 쓸 수 없습니다.");
    dbf::WorkArea& area = table(session);
    std::uint32_t recno = findSignOffRow(session, g.FINAME);
    if (recno == 0) {
        dbf::Record row(area.source().structure());
        row.setText("seo", name);
        row.setNumber("no1", kNewRowBoxes);
        row.setText("man1", text::utf8ToCp949("담  당"));
        row.setText("man2", text::utf8ToCp949("대  리"));
        row.setText("man3", text::utf8ToCp949("실  장"));
        recno = area.append(row);
    }
    area.go(recno);
    const int stored = static_cast<int>(area.number("no1").toInt());
    // Keeps the index within titlesOfCount: a stored 7 loads five boxes. The row itself is not
    // corrected.
    const int count = std::clamp(stored, 0, kMaxSignOffBoxes);
    g.결재칸수 = count;
    const auto boxes = titlesOfCount(g, count);
    // Titles are loaded in reverse. With count 3, man1 goes to index 2 (결재33), man2 to index 1
    // (결재32) and man3 to index 0 (결재31).
    for (int i = 1; i <= count; ++i)
        *boxes[static_cast<std::size_t>(count - i)] = text::rtrim(area.text(titleField(i)));
    return recno;
}

void writeSignOffTitle(core::Session& session, std::uint32_t recno, int box, const std::string& utf8)
{
    // Checked before the table is opened, since the number becomes part of a field name.
    if (box < 1 || box > kMaxSignOffBoxes)
        throw std::invalid_argument("결재칸 번호는 1에서 5까지입니다.");
    dbf::WorkArea& area = table(session);
    checkRow(area, recno);
    area.replace(titleField(box), text::utf8ToCp949(utf8));
}

void writeSignOffCount(core::Session& session, std::uint32_t recno, int count)
{
    if (count < 1 || count > kMaxSignOffBoxes)
        throw std::invalid_argument("결재 칸수는 1에서 5까지만 넣을 수 있습니다.");
    dbf::WorkArea& area = table(session);
    checkRow(area, recno);
    area.replace("no1", text::Decimal(count));
}

SignOffRow readSignOffRow(core::Session& session, std::uint32_t recno)
{
    dbf::WorkArea& area = table(session);
    checkRow(area, recno);
    SignOffRow row;
    // The count is given as stored, without gul's clamp, and all five titles are read whatever it
    // says.
    row.count = static_cast<int>(area.number("no1").toInt());
    for (int box = 1; box <= kMaxSignOffBoxes; ++box)
        row.titles[box - 1] = text::cp949ToUtf8(text::rtrim(area.text(titleField(box))));
    return row;
}

} // namespace slips
