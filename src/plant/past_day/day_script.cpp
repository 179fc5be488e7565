#include "plant/past_day/day_script.h"

#include "core/session/work_area_map.h"
#include "plant/day_list/day_slips.h"
#include "plant/past_day/past_day_reading.h"

#include <ostream>

namespace plant {
namespace area = core::area;

namespace {

std::optional<std::string> check(const std::vector<std::string>& w)
{
    if (w.size() != 4)
        return "plant day 단계는 'plant 호기 day yyyy.mm.dd' 입니다.";
    const auto date = text::Date::fromDotted(w[3]);
    if (!date || date->isBlank())
        return "날짜가 올바르지 않습니다 (yyyy.mm.dd): " + w[3];
    return std::nullopt;
}

bool run(core::Session& session, ui::ScreenHost&, const std::vector<std::string>& w, std::ostream& out)
{
    const PlantUnit unit = *PlantUnit::fromHogi(w[1]);
    const text::Date date = *text::Date::fromDotted(w[3]);
    const std::string line = "plant " + w[1] + " day " + date.dotted();
    try {
        session.g.HOGI = unit.hogi();
        session.areas.openTable(area::kPlantSettings.number, session.resolve(unit.settingsTable("PP.DBF")),
                                std::string(area::kPlantSettings.alias));
        openStaging(session, unit);
        if (!readPastDay(session, unit, date)) {
            out << line << ": 읽지 않았습니다.\n";
            return false;
        }
        openDayList(session, unit);
        const DayTotals totals = dayTotals(session);
        out << line << " loads " << totals.rows << " volume " << totals.volume.toString() << '\n';
        session.areas.close(area::kPlantDaySlips.number);
        return true;
    } catch (const std::exception& error) {
        out << line << ": " << error.what() << '\n';
        return false;
    }
}

} // namespace

core::ScriptVerb plantDayVerb()
{
    core::ScriptVerb verb;
    verb.verb = "day";
    verb.onShippingConsole = false;
    verb.check = check;
    verb.run = run;
    return verb;
}

} // namespace plant
