#include "plant/panel_import/panel_import.h"

#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "plant/panel_import/batch_list.h"
#include "plant/panel_import/panel_day_table.h"
#include "platform/dbf/table.h"
#include "platform/files/errors.h"
#include "platform/files/file_bytes.h"
#include "platform/files/file_copy.h"
#include "platform/text/bytes.h"

#include <cstdio>
#include <filesystem>

namespace plant {
namespace fs = std::filesystem;

namespace {

// More refused lines than this are counted, not listed.
constexpr std::size_t kListedRefusals = 20;

// The panel's file when this station reaches it; an unmapped drive reaches nothing.
std::optional<fs::path> reachable(const core::Session& session, const std::string& path)
{
    try {
        fs::path real = session.resolve(path);
        std::error_code error;
        if (fs::is_regular_file(real, error))
            return real;
    } catch (const files::PathError&) {
    }
    return std::nullopt;
}

std::vector<dbf::FieldDef> templateLayout(const core::Session& session, PlantUnit unit)
{
    const auto table = dbf::Table::open(session.resolve(panelDayTemplate(unit)));
    std::vector<dbf::FieldDef> layout;
    for (int f = 0; f < table->structure()->fieldCount(); ++f)
        layout.push_back(table->structure()->field(f));
    return layout;
}

std::string refusedMessage(const std::string& localCopy, const std::vector<RefusedLine>& refused)
{
    std::string text = "판넬 자료(" + localCopy + ")의 다음 줄은 형식에 맞지 않아 읽지 않았습니다.\r";
    for (std::size_t i = 0; i < refused.size() && i < kListedRefusals; ++i)
        text += "\r" + std::to_string(refused[i].line) + "번째 줄: " + refused[i].reason;
    if (refused.size() > kListedRefusals)
        text += "\r... 외 " + std::to_string(refused.size() - kListedRefusals) + "줄";
    return text;
}

} // namespace

std::string panelDayFile(const core::Session& session, const text::Date& date)
{
    char mmdd[8];
    std::snprintf(mmdd, sizeof mmdd, "%02d%02d", date.month(), date.day());
    return session.g.PSHA_D + "\\" + session.g.PDef_dir + "day\\day" + mmdd + ".dat";
}

std::optional<text::Date> panelWorkDate(core::Session& session, const std::string& dateText)
{
    const auto date = text::Date::fromDotted(text::trim(dateText));
    if (!date || date->isBlank()) {
        session.dialogs.inform("읽어올 날자가 올바른 날짜가 아닙니다.\r(yyyy.mm.dd)", "작업일자 확인", ui::Icon::Stop);
        return std::nullopt;
    }
    session.g.START_DATE = date->dotted();
    if (*date == session.clock.today()) {
        session.dialogs.inform("금일 작업은 안됨니다. !!!\r(지난일자만 가능함)", "작업일자 확인", ui::Icon::Stop);
        return std::nullopt;
    }
    return date;
}

bool loadPanelDay(core::Session& session, PlantUnit unit, const text::Date& date)
{
    const fs::path local = session.resolve(localPanelCopy(unit, date));
    if (const auto panel = reachable(session, panelDayFile(session, date))) {
        files::copyFile(*panel, local);
    } else if (!session.dialogs.confirm(
                   "출하 해당일자(" + date.dotted() + ") 데이타가 없습니다!!\r\r기존자료로 작업할까요?", "자료 확인")) {
        return false;
    }
    std::error_code error;
    if (!fs::is_regular_file(local, error)) {
        session.dialogs.inform("기존 해당일자(" + date.dotted() + ") 데이타가 없습니다!!", "자료 확인",
                               ui::Icon::Question);
        return false;
    }
    const PanelDay day = parsePanelDay(files::readFileBytes(local), templateLayout(session, unit));
    if (!day.refused.empty())
        session.dialogs.inform(refusedMessage(localPanelCopy(unit, date), day.refused), "자료 확인",
                               ui::Icon::Exclamation);
    fillPanelDayTable(session, unit, date, day);
    return true;
}

bool importPanelDay(core::Session& session, PlantUnit unit, const std::string& dateText, PrintoutWindows& windows,
                    const CaptionSetter& setCaption)
{
    if (setCaption)
        setCaption(kPanelImportCaption);
    const auto date = panelWorkDate(session, dateText);
    if (!date || !loadPanelDay(session, unit, *date))
        return false;
    // Every field, editable; no row added or deleted, as the batch list reads the records by
    // their numbers.
    dbf::WorkArea& panel = session.areas.at(core::area::kPlantPanelDay.number);
    BrowseOptions browse{"판넬 생산 자료 " + date->dotted(), {}, false};
    for (int f = 0; f < panel.structure().fieldCount(); ++f)
        browse.columns.push_back({panel.structure().field(f).name, panel.structure().field(f).name});
    windows.browseTable(panel, browse);
    runBatchList(session, windows);
    return true;
}

} // namespace plant
