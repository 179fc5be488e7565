#include "core/queue/queue_row_values.h"

#include "core/records/slip_status.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/error.h"
#include "platform/dbf/work_area.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"
#include "platform/text/number_format.h"

namespace core {
namespace {

using Verdict = QueueValueCheck::Verdict;

constexpr int kMaxEntryNumber = 99; // CODE, two digits

bool allDigits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

QueueValueCheck refused(std::string message) { return {Verdict::Refused, std::move(message), {}}; }

QueueValueCheck asked(const std::string& reason)
{
    return {Verdict::Ask, reason + "\r그대로 입력하시겠습니까?", reason};
}

std::string twoDecimals(const text::Decimal& n) { return text::trim(text::str(n, 10, 2)); }

// A typed number, or the refusal that names the column.
std::optional<text::Decimal> numberTyped(const std::string& typed, const std::string& column, QueueValueCheck& refusal)
{
    const auto number = typed.empty() ? std::optional<text::Decimal>(text::Decimal(0)) : text::Decimal::parse(typed);
    if (!number)
        refusal = refused(column + " 칸에는 숫자를 입력하세요: " + typed);
    return number;
}

QueueValueCheck putEntryNumber(dbf::Record& row, int unit, const std::string& typed, QueueRowLookups& lookups)
{
    QueueValueCheck refusal;
    const auto number = numberTyped(typed, queueColumnName("CODE"), refusal);
    if (!number)
        return refusal;
    if (number->isZero()) {
        row.setNumber("CODE", 0);
        return {};
    }
    const auto whole =
        *number == text::Decimal(number->toInt()) ? std::optional<std::int64_t>(number->toInt()) : std::nullopt;
    if (!whole || *whole < 0 || *whole > kMaxEntryNumber)
        return refused("예정에 없는 번호입니다: " + typed);
    const auto entry = lookups.entry(static_cast<int>(*whole));
    if (!entry)
        return refused("예정에 없는 번호입니다: " + typed);
    completeQueueRow(row, unit, *entry);
    return {};
}

// m3 and 인쇄량: a load of at most kMaxLoadVolume, asked for above the entry's remaining volume.
QueueValueCheck putLoadVolume(dbf::Record& row, const std::string& field, const std::string& typed,
                              QueueRowLookups& lookups)
{
    const std::string column = queueColumnName(field);
    QueueValueCheck refusal;
    const auto volume = numberTyped(typed, column, refusal);
    if (!volume)
        return refusal;
    if (volume->isNegative() || *volume > kMaxLoadVolume)
        return refused(column + " 칸에는 0에서 " + twoDecimals(kMaxLoadVolume) + "까지 입력하세요: " + typed);
    if (volume->rounded(2) != *volume)
        return refused(column + " 칸에는 소수 둘째 자리까지 입력하세요: " + typed);
    row.setNumber(field, *volume);

    const text::Decimal code = row.number("CODE");
    if (volume->isZero() || code.isZero())
        return {};
    const auto entry = lookups.entry(static_cast<int>(code.toInt()));
    if (!entry || !(entry->number("YE") > text::Decimal(0)))
        return {}; // no entry, or one without a planned volume: nothing to compare with
    const text::Decimal remaining = entry->number("YE") - entry->number("CH");
    if (*volume > remaining)
        return asked(column + " " + twoDecimals(*volume) + ": 예정 잔량 " + twoDecimals(remaining) + "보다 많습니다.");
    return {};
}

QueueValueCheck putTruck(dbf::Record& row, const std::string& typed, QueueRowLookups& lookups)
{
    if (typed.empty()) {
        row.setText("CNO", "");
        return {};
    }
    if (typed.size() != 4 || !allDigits(typed))
        return refused(queueColumnName("CNO") + " 칸에는 네 자리 숫자를 입력하세요: " + typed);
    row.setText("CNO", typed);
    if (const auto driver = lookups.driverOf(typed)) {
        row.setText("NAME", *driver);
        return {};
    }
    return asked("차량 등록에 없는 차번입니다: " + typed);
}

// HHMM, or blank or a "-" anywhere: the clock when the slip is issued.
QueueValueCheck putTime(dbf::Record& row, const std::string& typed)
{
    const std::string refusal =
        queueColumnName("TIME") + " 칸에는 시각을 네 자리(시분, 예: 0930)로 입력하세요 (\"-\": 발행 시각): " + typed;
    if (typed.find('-') != std::string::npos) {
        if (typed.size() > 4 || typed.find_first_not_of("0123456789- ") != std::string::npos)
            return refused(refusal);
    } else if (!typed.empty()) {
        if (typed.size() != 4 || !allDigits(typed))
            return refused(refusal);
        const int hour = std::stoi(typed.substr(0, 2));
        const int minute = std::stoi(typed.substr(2, 2));
        if (hour > 23 || minute > 59)
            return refused(refusal);
    }
    row.setText("TIME", typed);
    return {};
}

QueueValueCheck putSlipKind(dbf::Record& row, const std::string& typed)
{
    if (typed.size() != 1 || typed[0] < '1' || typed[0] > '4')
        return refused(queueColumnName("BNO") + " 칸에는 1에서 4까지의 숫자를 입력하세요: " + typed);
    row.setText("BNO", typed);
    return {};
}

// A field the grids do not show: a number of 0 or more that fits, or a text that fits.
QueueValueCheck putByType(dbf::Record& row, const dbf::FieldDef& def, const std::string& typed)
{
    if (def.type == dbf::FieldType::Numeric || def.type == dbf::FieldType::Float) {
        QueueValueCheck refusal;
        const auto number = numberTyped(typed, def.name, refusal);
        if (!number)
            return refusal;
        if (number->isNegative())
            return refused(def.name + " 칸에는 0 이상의 수를 입력하세요: " + typed);
        dbf::Record probe = row;
        try {
            probe.setNumber(def.name, *number);
        } catch (const dbf::Error&) {
            return refused(def.name + " 칸에 맞지 않는 값입니다: " + typed);
        }
        row = std::move(probe);
        return {};
    }
    const std::string bytes = text::utf8ToCp949(typed);
    if (static_cast<int>(bytes.size()) > def.width)
        return refused(queueColumnName(def.name) + " 칸은 " + std::to_string(def.width) + "바이트까지입니다: " + typed);
    row.setText(def.name, bytes);
    return {};
}

} // namespace

std::string queueColumnName(std::string_view field)
{
    static const std::pair<const char*, const char*> captions[] = {
        {"CODE", "No"},     {"SAHO", "거래처"}, {"HYUN", "현장명"},   {"BCODE", "규격No"},
        {"TYPE", "규격"},   {"LUBE", "m3"},     {"S_LUBE", "인쇄량"}, {"CNO", "차번"},
        {"NAME", "기사명"}, {"TIME", "시간"},   {"BNO", "확인"},
    };
    for (const auto& [name, caption] : captions)
        if (field == name)
            return caption;
    return std::string(field);
}

std::optional<std::string> cp949Exactly(std::string_view utf8)
{
    std::string bytes = text::utf8ToCp949(utf8);
    if (text::cp949ToUtf8(bytes) != utf8)
        return std::nullopt;
    return bytes;
}

void completeQueueRow(dbf::Record& row, int unit, const dbf::Record& entry)
{
    row.setNumber("CODE", entry.number("CODE"));
    row.setText("SAHO", entry.text("SAHO"));
    row.setText("HYUN", entry.text("HYUN"));
    row.setText("BCODE", entry.text("BCODE"));
    row.setText("TYPE", entry.text("BHAP"));
    if (row.isBlank("BNO"))
        row.setText("BNO", slipKind(unit, false));
}

QueueValueCheck putQueueValue(dbf::Record& row, int unit, std::string_view field, std::string_view typedUtf8,
                              QueueRowLookups& lookups)
{
    const int index = row.structure().indexOf(field);
    if (index < 0)
        return refused("입력 자료에 없는 항목입니다: " + std::string(field));
    const dbf::FieldDef& def = row.structure().field(index);
    const std::string typed = text::trim(typedUtf8);
    const std::string column = queueColumnName(def.name);
    if (!cp949Exactly(typed))
        return refused(column + " 칸에는 쓸 수 없는 글자가 있습니다: " + typed);

    dbf::Record probe = row;
    QueueValueCheck check;
    if (def.name == "CODE")
        check = putEntryNumber(probe, unit, typed, lookups);
    else if (def.name == "LUBE" || def.name == "S_LUBE")
        check = putLoadVolume(probe, def.name, typed, lookups);
    else if (def.name == "CNO")
        check = putTruck(probe, typed, lookups);
    else if (def.name == "TIME")
        check = putTime(probe, typed);
    else if (def.name == "BNO")
        check = putSlipKind(probe, typed);
    else
        check = putByType(probe, def, typed); // NAME among them
    if (check.verdict != Verdict::Refused)
        row = std::move(probe);
    return check;
}

// ---- the session's lookups ----

std::optional<dbf::Record> SessionQueueLookups::entry(int code)
{
    dbf::WorkArea& schedule = session_.areas.at(area::kSchedule.number);
    schedule.refresh();
    const dbf::RecordSource& source = schedule.source();
    for (std::uint32_t recno = 1; recno <= source.recordCount(); ++recno) {
        if (source.isDeleted(recno))
            continue;
        dbf::Record entry = source.read(recno);
        if (entry.number("CODE") == text::Decimal(code))
            return entry;
    }
    return std::nullopt;
}

std::optional<std::string> SessionQueueLookups::driverOf(std::string_view truck)
{
    dbf::WorkArea* trucks = session_.areas.find(area::kTrucks.number);
    if (!trucks)
        throw dbf::Error(dbf::ErrorCode::NoTableOpen, std::string(area::kTrucks.alias));
    trucks->refresh();
    const dbf::RecordSource& source = trucks->source();
    for (std::uint32_t recno = 1; recno <= source.recordCount(); ++recno) {
        if (source.isDeleted(recno))
            continue;
        const dbf::Record record = source.read(recno);
        if (text::trim(record.text("CNO")) == truck)
            return record.text("NAME");
    }
    return std::nullopt;
}

} // namespace core
