// The values typed into the schedule grid's cells: checked against the cell's mask, then
// written alone into the entry as it stands on disk. Bad input gets a message and changes nothing.
#include "core/schedule/schedule_grid.h"

#include "core/schedule/schedule_console.h"
#include "core/session/session.h"
#include "platform/dbf/record.h"
#include "platform/dbf/work_area.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"

#include <optional>

namespace core {
namespace {

bool digitsOnly(std::string_view s)
{
    for (const char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The mask "9999.99": up to four digits, a point and up to two decimals; blank is 0.
std::optional<text::Decimal> plannedVolume(const std::string& typed)
{
    const std::string s = text::trim(typed);
    if (s.empty())
        return text::Decimal(0);
    const auto point = s.find('.');
    const std::string whole = s.substr(0, point);
    const std::string decimals = point == std::string::npos ? std::string() : s.substr(point + 1);
    if (whole.size() > 4 || decimals.size() > 2 || !digitsOnly(whole) || !digitsOnly(decimals) ||
        (whole.empty() && decimals.empty()))
        return std::nullopt;
    return text::Decimal::parse((whole.empty() ? "0" : whole) + (decimals.empty() ? "" : "." + decimals));
}

// An interval as its number right-justified in 3 characters ("5" -> "  5"); blank stays blank.
std::optional<std::string> interval(const std::string& typed)
{
    const std::string s = text::trim(typed);
    if (s.empty())
        return std::string();
    if (s.size() > 3 || !digitsOnly(s))
        return std::nullopt;
    return text::padLeft(std::to_string(std::stoi(s)), 3);
}

// Text cut to the field at a character boundary.
std::string fitted(const dbf::WorkArea& schedule, const char* field, const std::string& utf8)
{
    const dbf::Structure& structure = schedule.structure();
    const auto width = static_cast<std::size_t>(structure.field(structure.require(field)).width);
    return std::string(text::cutBytes(text::utf8ToCp949(utf8), width));
}

const char* textField(ScheduleCell cell)
{
    switch (cell) {
    case ScheduleCell::Site: return "HYUN";
    case ScheduleCell::Aggregate: return "GOL";
    case ScheduleCell::Cement: return "SIMEN";
    case ScheduleCell::Remark: return "REMK";
    default: return nullptr;
    }
}

} // namespace

void ScheduleGrid::storeTyped(ScheduleCell cell, std::uint32_t recno, const std::string& typed)
{
    dbf::WorkArea* schedule = entry(recno);
    if (!schedule)
        return;
    auto refuse = [this](const char* message) {
        session_.dialogs.inform(message);
        notify(ScheduleChange::Rows); // the stored value shows again
    };
    switch (cell) {
    case ScheduleCell::Planned: {
        const auto volume = plannedVolume(typed);
        if (!volume)
            return refuse(kBadPlanned);
        // JAN follows at once, from the CH that the write reads.
        schedule->update([&volume](dbf::Record& r) {
            r.setNumber("YE", *volume);
            r.setNumber("JAN", *volume - r.number("CH"));
        });
        break;
    }
    case ScheduleCell::LastLoad: {
        // Fewer digits than the mask has stand right-justified, as the cell shows them.
        const std::string s = text::trim(typed);
        if (!s.empty() && (s.size() > 4 || !digitsOnly(s)))
            return refuse(kBadLastLoad);
        const std::string stored = s.empty() ? s : text::padLeft(s, 4);
        schedule->update([&stored](dbf::Record& r) { r.setText("F_TIME", stored); });
        break;
    }
    case ScheduleCell::Interval: {
        const auto value = interval(typed);
        if (!value)
            return refuse(kBadInterval);
        schedule->update([&value](dbf::Record& r) { r.setText("SPC_TIME", *value); });
        break;
    }
    case ScheduleCell::SlipForm: {
        const std::string s = text::trim(typed);
        if (!s.empty() && s != "0" && s != "1")
            return refuse(kBadSlipForm);
        const int form = s == "1" ? 1 : 0;
        schedule->update([form](dbf::Record& r) { r.setNumber("PRT", text::Decimal(form)); });
        break;
    }
    default: {
        const char* field = textField(cell);
        if (!field)
            return;
        const std::string value = fitted(*schedule, field, typed);
        schedule->update([field, &value](dbf::Record& r) { r.setText(field, value); });
        break;
    }
    }
    notify(ScheduleChange::Rows);
}

} // namespace core
