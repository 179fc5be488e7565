#include "plant/past_day/data_reading.h"

#include "core/screens/screen_names.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "plant/old_panel_text/old_panel_text.h"
#include "plant/panel_import/panel_import.h"
#include "plant/settings/cell_check.h"
#include "plant/unit/unit_differences.h"
#include "platform/dbf/error.h"
#include "platform/text/bytes.h"

namespace plant {
namespace area = core::area;

namespace {

constexpr const char* kModule = "read_day";

} // namespace

DataReading::DataReading(core::Session& session, ui::ScreenHost& screens)
    : ScreenController(screens), session_(session),
      unit_(PlantUnit::fromHogi(session.g.HOGI).value_or(PlantUnit::first()))
{
    session_.g.read_day = this;
}

std::string_view DataReading::formName() const { return core::kPlantDataReadingForm; }

const std::vector<GridColumn>& DataReading::columns()
{
    static const std::vector<GridColumn> c = {
        {"NO", "NO", "9999", {}}, {"시간", "TIME", "9999", {}},    {"코드", "BCODE", "", {}},
        {"규격", "BHAP", "", {}}, {"출하량", "LUBE", "99.99", {}}, {"차번", "CNO", "", {}},
    };
    return c;
}

bool DataReading::open()
{
    const auto date = text::Date::fromDotted(session_.g.START_DATE);
    date_ = date && !date->isBlank() ? date->dotted() : std::string();
    if (differencesOf(unit_).zeroCountersAtOpen) {
        source_ = totalBytesText(0);
        progress_ = currentBytesText(0);
    }
    const bool opened = step(kModule, 1, "USE SDBF\\SUPPAN EXCLUSIVE; ZAP", [this] { openStaging(session_, unit_); });
    notify(ReadingChange::Everything);
    return opened;
}

bool DataReading::readSlips(const std::string& typed)
{
    const auto date = text::Date::fromDotted(text::trim(typed));
    if (!date || date->isBlank()) {
        session_.dialogs.inform("읽어올 날자가 올바른 날짜가 아닙니다.\r(yyyy.mm.dd)", "작업일자 확인", ui::Icon::Stop);
        return false;
    }
    date_ = date->dotted();
    std::optional<DayReading> reading;
    const bool done = step(kModule, 2, "자료 읽어오기", [&] { reading = readPastDay(session_, unit_, *date); });
    notify(ReadingChange::Date);
    if (!done || !reading)
        return false;
    total_ = reading->total;
    source_ = reading->source;
    totalLabel_ = unit_.hogi() + "호기 읽은총량";
    notify(ReadingChange::Totals);
    notify(ReadingChange::Rows);
    return true;
}

bool DataReading::secondChoice(const std::string& dateText, PrintoutWindows& windows)
{
    bool done = false;
    if (differencesOf(unit_).secondChoice == SecondChoice::PanelImport) {
        step(kModule, 6, "생산 자료 읽어오기",
             [&] { done = importPanelDay(session_, unit_, dateText, windows, setCaption_); });
        return done;
    }
    std::uintmax_t size = 0;
    PanelTextWatch watch;
    watch.size = [this, &size](std::uintmax_t bytes) {
        size = bytes;
        source_ = totalBytesText(bytes);
        notify(ReadingChange::Totals);
    };
    // The boxes are redrawn every kilobyte and at the end, not after every byte.
    watch.progress = [this, &size](std::uintmax_t position) {
        progress_ = currentBytesText(position);
        if (position % 1024 == 0 || position == size) {
            notify(ReadingChange::Progress);
            if (pump_)
                pump_();
        }
    };
    watch.stop = [this] {
        if (stop_)
            notify(ReadingChange::Progress);
        return stop_;
    };
    reading_ = true;
    stop_ = false;
    step(kModule, 6, "생산 자료 읽어오기", [&] { done = copyOldPanelText(session_, dateText, windows, watch); });
    reading_ = stop_ = false;
    return done;
}

std::optional<std::uint32_t> DataReading::addRow()
{
    if (!session_.dialogs.confirm(" 자료를 추가하시겠습니까? ", "자료 추가"))
        return std::nullopt;
    std::optional<std::uint32_t> added;
    step(kModule, 3, "APPEND BLANK (SUPPAN)", [&] {
        dbf::WorkArea& suppan = session_.areas.at(area::kPlantStaging.number);
        added = suppan.appendBlank();
        suppan.go(*added);
        suppan.replace("TIME", std::string("9999"));
    });
    notify(ReadingChange::Rows);
    return added;
}

void DataReading::sortToggled()
{
    step(kModule, 4, "SET ORDER TO (SUPPAN)", [this] {
        dbf::WorkArea& suppan = session_.areas.at(area::kPlantStaging.number);
        const bool toMix = sort_ == kReadingByMix;
        suppan.setOrder(toMix ? 2 : 1);
        suppan.goTop();
        sort_ = toMix ? kReadingByTime : kReadingByMix;
    });
    notify(ReadingChange::Rows);
}

bool DataReading::storeCell(std::uint32_t recno, int column, const std::string& utf8)
{
    if (column < 0 || column >= static_cast<int>(columns().size()))
        return false;
    const GridColumn& col = columns()[static_cast<std::size_t>(column)];
    dbf::WorkArea* suppan = session_.areas.find(area::kPlantStaging.number);
    if (!suppan)
        return false;
    const dbf::FieldDef& field = suppan->structure().field(suppan->structure().require(col.field));
    auto checked = checkCell(field, col.mask, utf8);
    if (const auto* refused = std::get_if<std::string>(&checked)) {
        session_.dialogs.inform(*refused + "\r(" + col.header + ")", "입력 확인", ui::Icon::Exclamation);
        return false;
    }
    return step(kModule, 5, "REPLACE " + col.field, [&] {
        suppan->go(recno);
        if (suppan->eof() || suppan->recno() != recno)
            throw dbf::Error(dbf::ErrorCode::RecordOutOfRange, "SUPPAN " + std::to_string(recno));
        suppan->replace(col.field, std::get<dbf::Value>(checked));
    });
}

} // namespace plant
