#include "plant/past_day/past_day_reading.h"

#include "core/records/day_file_layouts.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "plant/unit/unit_differences.h"
#include "platform/dbf/order.h"
#include "platform/dbf/table.h"
#include "platform/files/file_copy.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"

#include <cctype>
#include <filesystem>
#include <functional>

namespace plant {
namespace area = core::area;
namespace fs = std::filesystem;

namespace {

bool sameFile(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    return fs::exists(a, error) && fs::exists(b, error) && fs::equivalent(a, b, error);
}

// The numeric value of leading digits, leading blanks skipped.
long leadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

std::string twoDigits(long n)
{
    std::string s = std::to_string(n);
    return s.size() < 2 ? std::string(2 - s.size(), '0') + s : s;
}

// Appends the slips of `from` that `take` accepts to the scratch table, field by field.
void appendSlips(core::Session& session, const fs::path& from, dbf::WorkArea& scratch,
                 const std::function<bool(const dbf::Record&)>& take)
{
    const int number = session.areas.lowestFree(200);
    dbf::ScopedArea guard(session.areas, number);
    dbf::WorkArea& source = session.areas.openTable(number, from, "SO_COPY", dbf::OpenMode::ReadOnly);
    const dbf::Structure& to = scratch.structure();
    for (source.goTop(); !source.eof(); source.skip()) {
        const dbf::Record& slip = source.current();
        if (!take(slip))
            continue;
        dbf::Record row(scratch.source().structure());
        for (int f = 0; f < to.fieldCount(); ++f) {
            const std::string& name = to.field(f).name;
            if (slip.structure().has(name))
                row.setValue(f, slip.value(name));
        }
        scratch.append(row);
    }
}

// A returned volume: a MOLLUBE carried without a mortar ratio digit.
bool returnedVolume(const dbf::Record& slip) { return text::trim(slip.text("MOLTAL")).empty(); }

} // namespace

std::string slipTime(std::string_view time)
{
    std::string hour;
    for (char c : time.substr(0, std::min<std::size_t>(2, time.size())))
        if (c != ' ')
            hour += c;
    while (hour.size() < 2)
        hour.insert(hour.begin(), '0');
    return hour + std::string(time.size() >= 2 ? time.substr(time.size() - 2) : time);
}

std::string minuteLater(std::string_view hhmm)
{
    const long value = leadingNumber(hhmm);
    if (value % 100 + 1 > 59)
        return twoDigits(value / 100 + 1) + "00";
    std::string s = std::to_string(value + 1);
    return s.size() < 4 ? std::string(4 - s.size(), '0') + s : s;
}

std::string truckNumber(std::string_view cno) { return text::padLeft(std::to_string(leadingNumber(cno)), 4); }

std::string shareDaySlipFile(const core::Session& session, PlantUnit unit, const text::Date& date)
{
    const char* fixed = differencesOf(unit).fixedShareFamily;
    const std::string family = fixed ? std::string(fixed) : session.g.Def_dir;
    return session.g.SHA_D + "\\" + family + "VONTA\\SODBF\\SO" + date.dayStamp() + ".DBF";
}

std::string localSlipCopy(PlantUnit unit, const text::Date& date)
{
    return unit.folder() + "DATA\\SO" + date.dayStamp() + ".DBF";
}

void openStaging(core::Session& session, PlantUnit unit)
{
    dbf::WorkArea& suppan =
        session.areas.openTable(area::kPlantStaging.number, session.resolve(unit.settingsTable("SUPPAN.DBF")),
                                std::string(area::kPlantStaging.alias), dbf::OpenMode::Exclusive);
    suppan.addOrder("sa_IDX", dbf::OrderKey([](const dbf::Record& r) {
                        return r.text("TIME") + r.text("BHAP") + r.text("BCODE");
                    }));
    suppan.addOrder("sb_IDX", dbf::OrderKey([](const dbf::Record& r) {
                        return r.text("BHAP") + r.text("BCODE") + r.text("TIME");
                    }));
    suppan.setOrder(1);
    suppan.zap();
    suppan.goTop();
}

std::optional<DayReading> readPastDay(core::Session& session, PlantUnit unit, const text::Date& date)
{
    core::Globals& g = session.g;
    g.START_DATE = date.dotted();
    if (date == session.clock.today()) {
        session.dialogs.inform("금일 작업은 안됨니다. !!!\r(지난일자만 가능함)", "작업일자 확인", ui::Icon::Stop);
        return std::nullopt;
    }
    const bool copies = differencesOf(unit).copiesDaySlipFile;
    const fs::path share = session.resolve(shareDaySlipFile(session, unit, date));
    const fs::path local = session.resolve(localSlipCopy(unit, date));
    const fs::path scratchPath = session.resolve(kScratchSlipTable);
    if (sameFile(share, scratchPath) || (copies && (sameFile(share, local) || sameFile(local, scratchPath)))) {
        session.dialogs.inform("출하실 송장 화일과 복사본이 같은 화일입니다.\r(" + shareDaySlipFile(session, unit, date)
                                   + ")\r읽지 않았습니다.",
                               "자료 확인", ui::Icon::Stop);
        return std::nullopt;
    }
    if (!fs::exists(share)) {
        session.dialogs.inform("출하 해당일자(" + date.dotted() + ") 데이타가 없습니다!!\r\r");
        return std::nullopt;
    }
    if (copies)
        files::copyFile(share, local);
    const fs::path& slips = copies ? local : share;
    // Two firms: the second firm's slips are the other-company slips (PRT 1) of the same day.
    const bool second = g.company == 1;

    // The data sources' names are ETC's text, in the Korean code page.
    DayReading reading;
    reading.source = text::cp949ToUtf8(g.Def_drv) + "자료 확인.";
    if (second)
        reading.source += "  " + text::cp949ToUtf8(g.Sec_drv) + "자료 확인.";

    if (!fs::exists(scratchPath)) {
        fs::create_directories(scratchPath.parent_path());
        dbf::Table::create(scratchPath, core::slipLayout());
    }
    {
        dbf::ScopedArea guard(session.areas, area::kSlipCopy.number);
        dbf::WorkArea& scratch =
            session.areas.openTable(area::kSlipCopy.number, scratchPath, "SONGJANG", dbf::OpenMode::Exclusive);
        scratch.zap();
        appendSlips(session, slips, scratch, [](const dbf::Record& r) { return r.number("PRT").toInt() == 0; });
        if (second)
            appendSlips(session, slips, scratch, [](const dbf::Record& r) { return r.number("PRT").toInt() == 1; });
    }

    dbf::WorkArea& suppan = session.areas.at(area::kPlantStaging.number);
    suppan.zap();
    dbf::ScopedArea guard(session.areas, area::kSlipCopy.number);
    dbf::WorkArea& scratch = session.areas.openTable(area::kSlipCopy.number, scratchPath, "SONGJANG");
    const std::string ordinary = unit.hogi();
    const std::string mortar(1, static_cast<char>(unit.digit() + 2));
    long no = 1;
    const auto add = [&](const std::string& time, const std::string& sno, const std::string& bcode,
                         const std::string& bhap, const text::Decimal& lube, const std::string& cno) {
        dbf::Record row(suppan.source().structure());
        row.setNumber("NO", text::Decimal(no++));
        row.setDate("DATE", date);
        row.setText("TIME", time);
        row.setText("SNO", sno);
        row.setText("BCODE", bcode);
        row.setText("BHAP", bhap);
        row.setNumber("LUBE", lube);
        row.setText("CNO", cno);
        suppan.append(row);
        ++reading.rows;
    };
    for (scratch.goTop(); !scratch.eof(); scratch.skip()) {
        const dbf::Record& slip = scratch.current();
        const auto chek = slip.number("CHEK").toInt();
        const std::string bno = slip.text("BNO");
        if (chek == 1 || chek == 5 || (bno != ordinary && bno != mortar))
            continue;
        const std::string time = slipTime(slip.text("TIME"));
        const std::string cno = truckNumber(slip.text("CNO"));
        const text::Decimal lube = slip.number("LUBE");
        const text::Decimal part = slip.number("MOLLUBE");
        const bool returned = !part.isZero() && returnedVolume(slip);
        add(time, slip.text("BCODE"), slip.text("BCODE"), slip.text("BHAP"), lube - part, cno);
        if (returned) {
            // A returned volume was not batched: the load is its fresh part alone.
            reading.total += lube - part;
            continue;
        }
        reading.total += lube;
        if (!part.isZero())
            add(minuteLater(time), slip.text("BCODE"), slip.text("M_BCODE"), slip.text("M_BHAP"), part, cno);
    }
    suppan.goTop();
    return reading;
}

} // namespace plant
