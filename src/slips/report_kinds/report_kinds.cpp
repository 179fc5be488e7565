/*
 * Turns slip and schedule records into the rows and totals of each report kind by describing a
 * grouping (keys, first-slip fields, conditional sums, row filter) and handing it to dbf::groupBy.
 * SlipFields holds the shared tests on a slip, so the kinds agree on what is valid or in the
 * period. prepareKind picks the kind's function and then, except for kinds 5 and 7, puts the
 * opening's two totals into the result. Kind 9 is built on kind 8's rows and hands both tables
 * back.
 */
#include "slips/report_kinds/report_kinds.h"

#include "platform/dbf/group_by.h"
#include "platform/text/bytes.h"

#include <stdexcept>
#include <string>

namespace slips {
namespace {

using dbf::Grouping;
using dbf::Record;
using text::Decimal;

constexpr int kDeleted = 1;
constexpr int kReturnLoad = 5;
constexpr int kVolumeWidth = 9; // a month's sum of N(7,2) volumes
constexpr int kCountWidth = 5;

// Where a slip's fields stand in its table, looked up once a kind.
struct SlipFields {
    int chek, date, lube, cono;
    explicit SlipFields(const dbf::WorkArea& slips)
        : chek(slips.source().structure()->require("CHEK")), date(slips.source().structure()->require("DATE")),
          lube(slips.source().structure()->require("LUBE")), cono(slips.source().structure()->require("CONO"))
    {
    }
    int status(const Record& r) const { return static_cast<int>(r.number(chek).toInt()); }
    bool valid(const Record& r) const { return status(r) != kDeleted && status(r) != kReturnLoad; }
    bool withVolume(const Record& r) const { return !r.number(lube).isZero(); }
    bool in(const Record& r, const ReportPeriod& p) const
    {
        // An undated slip is outside every period, whatever the comparisons would say of a blank
        // date.
        const text::Date d = r.date(date);
        return !d.isBlank() && p.start <= d && d <= p.end;
    }
    bool on(const Record& r, const text::Date& day) const { return r.date(date) == day; }
    // Of the end day's month (the table also holds the period's days before it).
    bool inMonthOf(const Record& r, const text::Date& end) const
    {
        // With 15 March as the end, 1 to 15 March pass; 28 February fails on the month and 16
        // March on the last comparison.
        const text::Date d = r.date(date);
        return d.year() == end.year() && d.month() == end.month() && d <= end;
    }
    // The blank row a work copy holds in place of no slip at all.
    bool blank(const Record& r) const { return r.number(cono).isZero() && r.date(date).isBlank(); }
};

Grouping::Sum volume(std::string as, std::function<bool(const Record&)> only = {})
{
    return {"LUBE", std::move(as), kVolumeWidth, 2, std::move(only)};
}
Grouping::Sum count(std::string as, std::function<bool(const Record&)> only = {}, int width = kCountWidth)
{
    return {"", std::move(as), width, 0, std::move(only)};
}

// The rows of `from` with the columns `names` in that order.
std::unique_ptr<dbf::MemTable> withColumns(const dbf::MemTable& from, const std::vector<std::string>& names,
                                           std::string name)
{
    const dbf::Structure& structure = *from.structure();
    std::vector<dbf::FieldDef> fields;
    // `at` and `fields` are filled side by side: entry i of `at` is the source position of output
    // column i, which the copying loop below relies on.
    std::vector<int> at;
    for (const std::string& field : names) {
        at.push_back(structure.require(field));
        fields.push_back(structure.field(at.back()));
    }
    auto table = std::make_unique<dbf::MemTable>(std::move(fields), std::move(name));
    for (std::uint32_t recno = 1; recno <= from.recordCount(); ++recno) {
        const Record row = from.read(recno);
        Record out(table->structure());
        for (std::size_t i = 0; i < at.size(); ++i)
            out.setValue(static_cast<int>(i), row.value(at[i]));
        table->append(out);
    }
    return table;
}

// Column order of the prepared rows, not the key order of the groupings: CODE is first here but
// last among byCustomer's keys, where it ranks after customer, site and mix.
const std::vector<std::string> kEntryColumns = {"CODE", "SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP"};

std::vector<std::string> entryColumnsAnd(std::initializer_list<const char*> more)
{
    std::vector<std::string> names = kEntryColumns;
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

std::string dayColumn(int day) { return "일" + std::to_string(day); }

} // namespace

const std::vector<ReportKind>& reportKinds()
{
    static const std::vector<ReportKind> kinds = {
        {1, "거래처별", "ger_SONG", "거래처별 출하일보"},
        {3, "인수증별", "INSU_SONG", "인수증별 출하일보"},
        {4, "규 격 별", "TYPE_SONG", "규 격 별 출하일보"},
        {5, "차 량 별", "CAR_SONG", "차 량 별 출하일보"},
        {6, "거래처상세", "SANGSE_SONG", "거래처별 상세"},
        {7, "예정현황", "yejung", "예정별 출하일보"},
        {8, "차량일자별", "c_일자일보", ""},
        {9, "차량출결", "c_출결", ""},
    };
    return kinds;
}

const ReportKind* reportKind(int number)
{
    for (const ReportKind& kind : reportKinds())
        if (kind.number == number)
            return &kind;
    return nullptr;
}

KindResult byCustomer(const dbf::WorkArea& slipCopy)
{
    const SlipFields s(slipCopy);
    Grouping g;
    // One row per entry number, customer, site and mix, in customer, site and mix order.
    g.keys = {"SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP", "CODE"};
    g.first = {"LUBE"};
    g.sums = {volume("출하량")};
    g.countAs = "차대수";
    g.countWidth = kCountWidth;
    g.where = [&s](const Record& r) { return s.valid(r) && !s.blank(r); };
    const auto grouped = dbf::groupBy(slipCopy, g);
    return {withColumns(*grouped, entryColumnsAnd({"LUBE", "출하량", "차대수"}), "myResult"), nullptr, {}};
}

KindResult byReceipt(const dbf::WorkArea& monthToDate, const ReportPeriod& period)
{
    const SlipFields s(monthToDate);
    const auto counts = [&s, &period](const Record& r) { return s.valid(r) && s.in(r, period); };
    Grouping g;
    g.keys = {"SCODE", "CODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP"};
    g.first = {"LUBE"};
    g.sums = {volume("출하량")};
    g.countAs = "CNT1";
    g.countWidth = kCountWidth;
    g.where = counts;
    const auto grouped = dbf::groupBy(monthToDate, g);

    // A grouping without keys puts everything in one group. It uses the same filter as the rows,
    // so its count equals the sum of their CNT1 column: rows of 3, 2 and 4 slips give 9.
    Grouping all;
    all.countAs = "CNT1";
    all.countWidth = 9;
    all.where = counts;
    const auto total = dbf::groupBy(monthToDate, all);
    KindResult result{withColumns(*grouped, entryColumnsAnd({"LUBE", "출하량", "CNT1"}), "myResult"), nullptr, {}};
    // With no slip in the period the total is set to zero rather than left unset, since an unset
    // total would keep its earlier value.
    result.totals.cnt1Total = total->recordCount() ? total->read(1).number("CNT1") : Decimal();
    return result;
}

KindResult byMix(const dbf::WorkArea& monthToDate, const ReportPeriod& period)
{
    const SlipFields s(monthToDate);
    Grouping g;
    // Grouped by code alone: slips of one BCODE with differing BHAP texts fall in one row, which
    // shows the first slip's text.
    g.keys = {"BCODE"};
    g.first = {"BHAP", "HONHWA", "LUBE"};
    g.sums = {volume("출하량")};
    g.where = [&s, &period](const Record& r) { return s.valid(r) && s.in(r, period); };
    auto grouped = dbf::groupBy(monthToDate, g, "myResult");
    return {std::move(grouped), nullptr, {}};
}

// The slips with no volume count nowhere in this kind.
KindResult byTruck(const dbf::WorkArea& monthToDate, const ReportPeriod& period)
{
    const SlipFields s(monthToDate);
    const auto inPeriod = [&s, &period](const Record& r) { return s.in(r, period); };
    Grouping g;
    g.keys = {"CNO", "NAME"};
    g.first = {"LUBE"};
    // The filter below lets in slips from outside the period because 월_회전수 needs the month up to
    // the end day, so the other sums test the period themselves. For a truck with slips of 6
    // (valid), 5 (return load) and 4 (deleted) in the period, 출하량 is 6, 회차량 5, 총출하량 11 and 삭제량 4.
    // A valid slip earlier in the month but before the period adds only to 월_회전수.
    g.sums = {
        volume("출하량", [=](const Record& r) { return inPeriod(r) && s.valid(r); }),
        count("회전수", [=](const Record& r) { return inPeriod(r) && s.valid(r); }),
        volume("회차량", [=](const Record& r) { return inPeriod(r) && s.status(r) == kReturnLoad; }),
        count("회차수", [=](const Record& r) { return inPeriod(r) && s.status(r) == kReturnLoad; }),
        volume("총출하량", [=](const Record& r) { return inPeriod(r) && s.status(r) != kDeleted; }),
        count("총_회전수", [=](const Record& r) { return inPeriod(r) && s.status(r) != kDeleted; }),
        volume("삭제량", [=](const Record& r) { return inPeriod(r) && s.status(r) == kDeleted; }),
        count("삭제수", [=](const Record& r) { return inPeriod(r) && s.status(r) == kDeleted; }),
        count("월_회전수", [=](const Record& r) { return s.valid(r) && s.inMonthOf(r, period.end); }),
    };
    g.where = [&s](const Record& r) { return s.withVolume(r); };
    KindResult result{dbf::groupBy(monthToDate, g, "myResult"), nullptr, {}};

    const text::Date end = period.end;
    // These totals cover the end day alone, not the period: for 10 to 12 March only the slips of
    // the 12th. They need a grouping of their own, without keys, because the one above is split by
    // truck.
    Grouping endDay;
    // TRIPS asks for a volume above zero, while the filter only excludes zero: a valid slip of -2
    // lowers LUBE but is no trip.
    endDay.sums = {
        volume("LUBE", [=](const Record& r) { return s.valid(r); }),
        count(
            "TRIPS", [=](const Record& r) { return s.valid(r) && r.number(s.lube) > Decimal(); }, 9),
        count(
            "DELETED", [=](const Record& r) { return s.status(r) == kDeleted; }, 9),
        count(
            "RETURNED", [=](const Record& r) { return s.status(r) == kReturnLoad; }, 9),
    };
    endDay.where = [&s, end](const Record& r) { return s.withVolume(r) && s.on(r, end); };
    const auto totals = dbf::groupBy(monthToDate, endDay);
    // With no slip on the end day a blank record stands in, so all four totals are still set.
    const Record day = totals->recordCount() ? totals->read(1) : Record(totals->structure());
    result.totals.lubeTotal = day.number("LUBE");
    result.totals.trips = static_cast<int>(day.number("TRIPS").toInt());
    result.totals.deleted = static_cast<int>(day.number("DELETED").toInt());
    result.totals.returned = static_cast<int>(day.number("RETURNED").toInt());
    return result;
}

// A slip number counts once a day: slips of different days that share a number (and customer,
// site and mix) are rows of their own.
KindResult customerDetail(const dbf::WorkArea& monthToDate, const ReportPeriod& period)
{
    const SlipFields s(monthToDate);
    Grouping g;
    // Slips equal in all five keys become one row with their volumes added.
    g.keys = {"SCODE", "HCODE", "CONO", "DATE", "BCODE"};
    g.first = {"SAHO", "HYUN", "BHAP", "CNO", "NAME", "TIME", "LUBE"};
    g.sums = {volume("출하량")};
    g.where = [&s, &period](const Record& r) { return s.valid(r) && s.in(r, period); };
    const auto grouped = dbf::groupBy(monthToDate, g);
    return {withColumns(*grouped,
                        {"SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP", "CONO", "DATE", "CNO", "NAME", "TIME",
                         "LUBE", "출하량"},
                        "myResult"),
            nullptr,
            {}};
}

KindResult schedulePlan(const dbf::WorkArea& scheduleCopy)
{
    const int scode = scheduleCopy.source().structure()->require("SCODE");
    Grouping all;
    // Both sums add YE; the second takes only records whose trimmed SCODE begins with 2. Amounts
    // of 10 for code 2015 and 4 for code 1200 give PLANNED 14 and GOVERNMENT 10. The result's
    // `rows` stays null.
    all.sums = {
        {"YE", "PLANNED", 12, 2, {}},
        {"YE", "GOVERNMENT", 12, 2, [scode](const Record& r) { return text::trim(r.text(scode)).starts_with('2'); }},
    };
    const auto totals = dbf::groupBy(scheduleCopy, all);
    const Record sums = totals->recordCount() ? totals->read(1) : Record(totals->structure());
    KindResult result;
    result.totals.lubeTotal = sums.number("PLANNED");
    result.totals.gaTotal = sums.number("GOVERNMENT");
    return result;
}

KindResult truckDays(const dbf::WorkArea& monthToDate, const text::Date& end)
{
    const SlipFields s(monthToDate);
    Grouping g;
    g.keys = {"CNO"};
    g.first = {"NAME"};
    // All 31 columns are made whatever the month, so the table's structure does not vary; days
    // after the end day stay 0. Testing the day number is enough, since the filter below keeps to
    // one month.
    for (int day = 1; day <= 31; ++day)
        g.sums.push_back(count(
            dayColumn(day), [s, day](const Record& r) { return s.withVolume(r) && r.date(s.date).day() == day; }, 3));
    g.sums.push_back(count(
        "합", [s](const Record& r) { return s.withVolume(r); }, 4));
    // Slips without volume pass this filter but add to none of the counts.
    g.where = [&s, end](const Record& r) { return s.valid(r) && s.inMonthOf(r, end); };
    return {dbf::groupBy(monthToDate, g, "c_일자별"), nullptr, {}};
}

KindResult truckAttendance(const dbf::WorkArea& monthToDate, const text::Date& end)
{
    KindResult days = truckDays(monthToDate, end);
    // Fields 0 and 1 are CNO and NAME, the key and the first-slip field of truckDays; a second key
    // there would shift them.
    std::vector<dbf::FieldDef> fields = {days.rows->structure()->field(0), days.rows->structure()->field(1)};
    for (int day = 1; day <= 31; ++day)
        fields.push_back(dbf::N(dayColumn(day), 1));
    auto attendance = std::make_unique<dbf::MemTable>(std::move(fields), "c_출결");
    for (std::uint32_t recno = 1; recno <= days.rows->recordCount(); ++recno) {
        const Record truck = days.rows->read(recno);
        Record row(attendance->structure());
        row.setValue(0, truck.value(0));
        row.setValue(1, truck.value(1));
        // Any number of trips becomes 1: day counts of 3, 0 and 1 turn into 1, 0 and 1.
        for (int day = 1; day <= 31; ++day)
            row.setNumber(dayColumn(day), Decimal(truck.number(dayColumn(day)).isZero() ? 0 : 1));
        attendance->append(row);
    }
    return {std::move(attendance), std::move(days.rows), {}};
}

KindResult prepareKind(int kind, const KindSources& sources)
{
    KindResult result;
    // Kinds 5 and 7 return at once to keep the LUBE total they worked out. The kinds that break go
    // on to the shared assignments after the switch, which leave other totals, such as kind 3's
    // cnt1Total, alone.
    switch (kind) {
    case 1: result = byCustomer(sources.slipCopy); break;
    case 3: result = byReceipt(sources.monthToDate, sources.period); break;
    case 4: result = byMix(sources.monthToDate, sources.period); break;
    case 5: return byTruck(sources.monthToDate, sources.period);
    case 6: result = customerDetail(sources.monthToDate, sources.period); break;
    case 7: return schedulePlan(sources.scheduleCopy);
    case 8: result = truckDays(sources.monthToDate, sources.period.end); break;
    case 9: result = truckAttendance(sources.monthToDate, sources.period.end); break;
    default: throw std::invalid_argument("보고서 종류가 아닙니다: " + std::to_string(kind));
    }
    result.totals.lubeTotal = sources.periodVolume;
    result.totals.gaTotal = sources.periodGovernment;
    return result;
}

} // namespace slips
