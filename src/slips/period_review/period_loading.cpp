/*
 * Copies day files into two tables in memory, sums the schedule entries and hands both tables over
 * to the session's work areas. readPeriod walks the days twice, schedule files first and slip
 * files second, sending each through appendDay, and changes no work area. fillWorkCopies then
 * takes the content by ownership and puts it in place of what the two areas held. Sums wanted from
 * the content must therefore be taken before that handover. useSlipOrder serves both the first
 * fill and later changes of the sort column.
 */
#include "slips/period_review/period_loading.h"

#include "core/records/day_file_layouts.h"
#include "core/session/session.h"
#include "platform/dbf/record_source.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_ops.h"
#include "platform/dbf/work_area.h"
#include "platform/text/cp949.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

namespace slips {
namespace {

// Right-aligns `s` with leading blanks: "12.50" in a width of 8 becomes "   12.50".
std::string padded(std::string s, std::size_t width)
{
    // The test also guards the subtraction, which is unsigned and would wrap for a text longer
    // than `width`.
    if (s.size() < width)
        s.insert(0, width - s.size(), ' ');
    return s;
}

bool isValidSlip(const dbf::Record& slip)
{
    const text::Decimal chek = slip.number("CHEK");
    return chek != text::Decimal(1) && chek != text::Decimal(5);
}

// Appends the records of the day file `file` that `condition` takes (every one without it) to
// `into`, delete-marked ones left out; false when the file is not there. A day file in the
// layout of `into` is copied record by record as it is stored, any other field by field.
bool appendDay(const std::filesystem::path& file, dbf::MemTable& into,
               const std::function<bool(const dbf::Record&)>& condition = {})
{
    std::error_code error;
    // With an error_code the test does not throw, so a path that cannot be queried counts as a
    // file that is not there.
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    const auto day = dbf::Table::open(file, dbf::OpenMode::Shared);
    // A memo field in a DBF record only refers into a separate memo file, so a table with memos
    // goes field by field even when its fields match.
    if (day->structure()->fields() != into.structure()->fields() || day->structure()->hasMemo()) {
        dbf::appendFrom(into, *day, true, condition);
        return true;
    }
    dbf::forEachRecord(*day, true, [&](std::uint32_t, const dbf::Record& record) {
        if (!condition || condition(record))
            into.append(record);
    });
    return true;
}

} // namespace

std::string PeriodTotals::plannedText() const { return padded(planned.withScale(2).toString(), 8); }
std::string PeriodTotals::shippedText() const { return padded(shipped.withScale(2).toString(), 8); }
std::string PeriodTotals::remainingText() const { return padded(remaining.withScale(2).toString(), 8); }

std::string PeriodTotals::rateText() const
{
    // Keeps the division away from a zero or negative divisor, whatever has been shipped.
    if (planned <= text::Decimal(0))
        return "  0.0";
    // Multiplying before dividing makes the one kept decimal a decimal of the percentage: 1
    // shipped of 3 planned is 100 / 3, shown as " 33.3".
    const text::Decimal rate = text::Decimal::divide(shipped * text::Decimal(100), planned, 1);
    return padded(rate.withScale(1).toString(), 5);
}

PeriodTotals sumEntries(const dbf::RecordSource& schedule)
{
    PeriodTotals totals;
    dbf::forEachRecord(schedule, true, [&totals](std::uint32_t, const dbf::Record& entry) {
        totals.planned += entry.number("YE");
        totals.shipped += entry.number("CH");
    });
    // Goes below zero when more was shipped than planned: 10 planned and 12 shipped leave -2.
    totals.remaining = totals.planned - totals.shipped;
    return totals;
}

std::string dayFilePath(const core::Session& session, const PeriodReviewForm& form, bool slips, const text::Date& day)
{
    const std::string name = std::string(slips ? "SO" : "YE") + day.dayStamp() + ".DBF";
    if (form.dayFolders == DayFolders::Station)
        return std::string(slips ? "sodbf\\" : "yedbf\\") + name;
    // Folder and name are joined without a separator, so both path variables must end in their
    // own.
    return (slips ? session.g.PATH_SODBF : session.g.PATH_YEDBF) + name;
}

PeriodContent readPeriod(core::Session& session, const PeriodReviewForm& form, const PeriodRange& range)
{
    PeriodContent content;
    content.entries = std::make_unique<dbf::MemTable>(core::scheduleLayout(), "entries");
    content.slips = std::make_unique<dbf::MemTable>(core::slipLayout(), "slips");
    const std::vector<text::Date> days = range.days();
    std::string missing;
    // Each absent file overwrites `missing`, so the last one looked for stays. With a schedule
    // file absent on the 5th and a slip file on the 4th, the slip file is named, because slips are
    // read second.
    const auto look = [&](bool slips, const text::Date& day, dbf::MemTable& into,
                          const std::function<bool(const dbf::Record&)>& condition) {
        const std::string file = dayFilePath(session, form, slips, day);
        if (!appendDay(session.resolve(file), into, condition))
            missing = file;
    };
    for (const text::Date& day : days)
        look(false, day, *content.entries, {});
    for (const text::Date& day : days)
        look(true, day, *content.slips, isValidSlip);
    if (!missing.empty())
        content.missing = text::cp949ToUtf8(missing) + "화일이 없습니다.";
    return content;
}

void fillWorkCopies(core::Session& session, const PeriodReviewForm& form, PeriodContent content)
{
    const core::area::Slot& schedule = form.scheduleCopy;
    session.areas.close(schedule.number);
    dbf::WorkArea& entries =
        session.areas.open(schedule.number, std::move(content.entries), std::string(schedule.alias));
    // The table is new at each load and brings no order along, so the order is added again here.
    entries.addOrder("YEDBF\\YE_IDX", dbf::OrderKey::field("CODE"));
    entries.setOrder(1);
    // Comes after the order is set, so that the cursor stands on the lowest CODE and not on the
    // first record stored.
    entries.goTop();

    session.areas.close(form.slipCopy.number);
    dbf::WorkArea& slips = session.areas.open(form.slipCopy.number, std::move(content.slips), form.slipCopyAlias);
    useSlipOrder(slips, form, 1);
    slips.goTop();
}

void useSlipOrder(dbf::WorkArea& slips, const PeriodReviewForm& form, int column)
{
    const std::string name = slipOrderName(form, column);
    // An order already on the table is reused by name; a second click on the same column adds
    // nothing.
    const auto& orders = slips.orders();
    // `column` counts from 1 and the column table from 0, so a caller must keep it within 1 to the
    // number of columns, as sortSlips does.
    if (std::none_of(orders.begin(), orders.end(), [&name](const dbf::Order& o) { return o.name() == name; }))
        slips.addOrder(name, dbf::OrderKey::field(kSlipColumns[static_cast<std::size_t>(column - 1)].field));
    slips.setOrder(name);
}

} // namespace slips
