#include "slips/period_review/period_loading.h"

#include "core/records/day_file_layouts.h"
#include "core/session/session.h"
#include "platform/dbf/record_source.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_ops.h"
#include "platform/dbf/work_area.h"
#include "platform/text/cp949.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace slips {
namespace {

std::string padded(std::string s, std::size_t width)
{
    if (s.size() < width)
        s.insert(0, width - s.size(), ' ');
    return s;
}

bool isValidSlip(const dbf::Record& slip)
{
    const text::Decimal chek = slip.number("CHEK");
    return chek != text::Decimal(1) && chek != text::Decimal(5);
}

// Appends the records of the day file `file` to `into`; false when the file is not there.
bool appendDay(const std::filesystem::path& file, dbf::MemTable& into,
               const std::function<bool(const dbf::Record&)>& condition = {})
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    const auto day = dbf::Table::open(file, dbf::OpenMode::Shared);
    dbf::appendFrom(into, *day, true, condition);
    return true;
}

// Empties the file copy in `slot` while it is held exclusively, fills it, and opens it shared.
dbf::WorkArea& refill(core::Session& session, const core::area::Slot& slot, const char* file, const std::string& alias,
                      const dbf::MemTable& rows)
{
    const std::filesystem::path path = session.resolve(file);
    session.areas.close(slot.number);
    {
        dbf::WorkArea& exclusive = session.areas.openTable(slot.number, path, alias, dbf::OpenMode::Exclusive);
        const dbf::ScopedArea closer(session.areas, slot.number);
        exclusive.zap();
        dbf::appendFrom(*exclusive.table(), rows, false);
    }
    return session.areas.openTable(slot.number, path, alias, dbf::OpenMode::Shared);
}

} // namespace

std::string PeriodTotals::plannedText() const { return padded(planned.withScale(2).toString(), 8); }
std::string PeriodTotals::shippedText() const { return padded(shipped.withScale(2).toString(), 8); }
std::string PeriodTotals::remainingText() const { return padded(remaining.withScale(2).toString(), 8); }

std::string PeriodTotals::rateText() const
{
    if (planned <= text::Decimal(0))
        return "  0.0";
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
    totals.remaining = totals.planned - totals.shipped;
    return totals;
}

std::string dayFilePath(const core::Session& session, const PeriodReviewForm& form, bool slips, const text::Date& day)
{
    const std::string name = std::string(slips ? "SO" : "YE") + day.dayStamp() + ".DBF";
    if (form.dayFolders == DayFolders::Station)
        return std::string(slips ? "sodbf\\" : "yedbf\\") + name;
    return (slips ? session.g.PATH_SODBF : session.g.PATH_YEDBF) + name;
}

PeriodContent readPeriod(core::Session& session, const PeriodReviewForm& form, const PeriodRange& range)
{
    PeriodContent content;
    content.entries = std::make_unique<dbf::MemTable>(core::scheduleLayout(), "entries");
    content.slips = std::make_unique<dbf::MemTable>(core::slipLayout(), "slips");
    const std::vector<text::Date> days = range.days();
    std::string missing;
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
    dbf::WorkArea& entries = refill(session, form.scheduleCopy, form.scheduleCopyFile,
                                    std::string(form.scheduleCopy.alias), *content.entries);
    entries.addOrder("YEDBF\\YE_IDX", dbf::OrderKey::field("CODE"));
    entries.setOrder(1);
    entries.goTop();

    dbf::WorkArea* slips = nullptr;
    if (form.slipCopyFile && *form.slipCopyFile) {
        slips = &refill(session, form.slipCopy, form.slipCopyFile, form.slipCopyAlias, *content.slips);
    } else {
        session.areas.close(form.slipCopy.number);
        slips = &session.areas.open(form.slipCopy.number, std::move(content.slips), form.slipCopyAlias);
    }
    std::vector<std::pair<std::string, dbf::OrderKey>> orders;
    for (int column = 1; column <= static_cast<int>(kSlipColumns.size()); ++column)
        orders.emplace_back(slipOrderName(form, column),
                            dbf::OrderKey::field(kSlipColumns[static_cast<std::size_t>(column - 1)].field));
    slips->keepOrders(std::move(orders));
    slips->setOrder(1);
    slips->goTop();
}

} // namespace slips
