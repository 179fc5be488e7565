/*
 * Runs the daily report from opening to printing. The opening sets the session's dates, work
 * copies and month table and computes the totals; choosing a kind turns those sources into rows,
 * and printing renders what was prepared last. Two pairs of members keep screen and printer apart:
 * shown_ with shownRows_ for the grid, prepared_ with printRows_ for the report. Figures and the
 * layout name also pass through the session's globals, which a kind may overwrite, while totals_
 * keeps the figures of the opening. open has to run first, because prepare throws without a
 * period.
 */
#include "slips/daily_report/daily_report.h"

#include "core/records/day_file_layouts.h"
#include "core/session/report_values.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "core/startup/day_files.h"
#include "platform/dbf/order.h"
#include "platform/dbf/table.h"
#include "platform/text/cp949.h"
#include "platform/text/number_format.h"
#include "platform/dbf/group_by.h"
#include "slips/report_kinds/chart_data.h"
#include "slips/report_kinds/kind_columns.h"
#include "slips/sign_off/sign_off.h"

#include <stdexcept>

namespace slips {
namespace {

using core::area::kMonthSlips;
using core::area::kScheduleWorkCopy;
using core::area::kSlipWorkCopy;

// The layout that FINAME names from the opening until a kind is chosen.
constexpr const char* kByCustomerLayout = "ger_SONG";
constexpr const char* kModule = "rview";

// The result holds no delete-marked rows; its cursor needs a switch to point at all the same.
const bool kResultHidesDeleted = true;

// Session texts are CP949 and the literals here UTF-8, so the label methods convert the session
// part before joining the two.
std::string utf8(const std::string& cp949) { return text::cp949ToUtf8(cp949); }

std::string boxText(const text::Decimal& n) { return text::formatMask(n, kDailyReportTotalMask); }

// Empties the station's work copy in `slot` (opened exclusively) and fills it with every
// record of the day file `dayFile`.
void refill(core::Session& session, core::area::Slot slot, const char* workCopy, const std::filesystem::path& dayFile)
{
    // zap needs the table to itself, hence the exclusive mode. The area stays open in its slot
    // afterwards, so later steps work on the refilled copy.
    dbf::WorkArea& area = session.areas.openTable(slot.number, session.resolve(workCopy), std::string(slot.alias),
                                                  dbf::OpenMode::Exclusive);
    area.zap();
    const auto day = dbf::Table::open(dayFile, dbf::OpenMode::ReadOnly, session.areas.lockPolicy);
    // Whether delete-marked records are copied depends on the session's hide-deleted switch,
    // unlike the month table, whose reading leaves them out regardless.
    dbf::forEachRecord(*day, session.areas.hideDeleted(),
                       [&area](std::uint32_t, const dbf::Record& r) { area.append(r); });
    area.goTop();
}

} // namespace

DailyReport::DailyReport(core::Session& session, ui::ScreenHost& screens) : ScreenController(screens), session_(session)
{
}

DailyReport::~DailyReport() = default;

bool DailyReport::open()
{
    core::Globals& g = session_.g;
    // The steps are joined with &&, so the first one that returns false keeps the later ones from
    // running.
    const bool opened = step(kModule, 1, "vonta.Enabled = .F.",
                             [this] {
                                 screens().setEnabled(core::kMainScreenReferenceName, false);
                                 // The period review that opened the screen stays usable.
                                 screens().setEnabled(core::kPeriodReviewReferenceName, true);
                                 screens().setEnabled(core::kSlipPeriodReviewReferenceName, true);
                             })
        && step(kModule, 2, "IM_SONG, IM_YEJUNG (금일 송장, 금일 예정)",
                [this, &g] {
                    if (g.ch_mave == "CHUL")
                        refillShippingOfficeCopies();
                })
        && step(kModule, 3, "USE TDBF\\SEO IN 40 ALIAS CHUL_SEO SHARED", [this] { openSignOffTable(session_); })
        && step(kModule, 4, "FINAME = \"ger_SONG\"", [&g] { g.FINAME = kByCustomerLayout; })
        && step(kModule, 5, "LCYY = END_DATE",
                [this, &g] {
                    // The shipping office reports on today alone, so start and end both become the
                    // clock's day. This must come before buildMonth, which reads both dates.
                    if (g.ch_mave == "CHUL")
                        g.START_DATE = g.END_DATE = session_.clock.today().dotted();
                    // LCYY holds the end date as it was at the opening; monthRangeLabel takes its
                    // year and month from it.
                    LCYY = g.END_DATE;
                })
        && step(kModule, 6, "O_SONGJANG (월 누계 송장)", [this] { buildMonth(); });
    // Sent even after a failed step, so the labels and boxes show whatever values were reached.
    notify(DailyReportChange::Totals);
    return opened;
}

void DailyReport::refillShippingOfficeCopies()
{
    const core::Globals& g = session_.g;
    refill(session_, kSlipWorkCopy, "SODBF\\IM_SONG.DBF",
           session_.resolve(core::dayFolder(g, core::DayFileKind::Slips) + g.lcSJfname));
    refill(session_, kScheduleWorkCopy, "YEDBF\\IM_YEJUNG.DBF",
           session_.resolve(core::dayFolder(g, core::DayFileKind::Schedule) + g.lcYJfname));
    dbf::WorkArea& schedule = session_.areas.at(kScheduleWorkCopy.number);
    schedule.addOrder("YF_IDX", dbf::OrderKey::field("CODE"));
    schedule.setOrder("YF_IDX");
    // Needed again after setOrder: the first record in CODE order need not be the first one
    // stored.
    schedule.goTop();
}

// The month-to-date table in area 60 and the totals; a bad period leaves both empty.
void DailyReport::buildMonth()
{
    core::Globals& g = session_.g;
    // Everything is reset before the dates are checked, so a rejected period leaves zero totals
    // and an empty period_, which prepare and monthArea test for.
    totals_ = {};
    g.LUBE_TOTAL = g.GA_TOTAL = 0;
    period_.reset();
    try {
        period_ = reportPeriod(g.START_DATE, g.END_DATE);
    } catch (const std::invalid_argument& bad) {
        // A bad period is reported here and not thrown on, so the step counts as done and the
        // opening goes on. Closing area 60 keeps an earlier month table from being taken for this
        // period's.
        session_.dialogs.inform(bad.what(), "일보 인쇄", ui::Icon::Exclamation);
        session_.areas.close(kMonthSlips.number);
        return;
    }
    auto month = monthSlips(session_, *period_);
    // The totals are taken before the table is moved into area 60, since month no longer owns it
    // after the move.
    totals_ = reportTotals(session_, *month, *period_);
    session_.areas.open(kMonthSlips.number, std::move(month), kMonthSlipsAlias);
    g.LUBE_TOTAL = totals_.LUBE_TOTAL;
    g.GA_TOTAL = totals_.GA_TOTAL;
}

// Area 60 as this opening filled it; made again when another screen has taken the area.
const dbf::WorkArea& DailyReport::monthArea()
{
    const dbf::WorkArea* area = session_.areas.find(kMonthSlips.number);
    // The alias tells whether the area still holds this screen's table. A rebuild reads the day
    // files again but leaves totals_ alone, so the totals remain those of the opening.
    if (!area || area->alias() != kMonthSlipsAlias) {
        if (!period_)
            throw std::runtime_error("일보 기간이 올바르지 않아 월 누계 송장이 없습니다.");
        session_.areas.open(kMonthSlips.number, monthSlips(session_, *period_), kMonthSlipsAlias);
    }
    return session_.areas.at(kMonthSlips.number);
}

// The slip work copy as the period review left it; its file when no screen holds it open.
void DailyReport::ensureSlipWorkCopy()
{
    const dbf::WorkArea* area = session_.areas.find(kSlipWorkCopy.number);
    // An area in this slot under another alias belongs to a different table, so the work copy's
    // file is opened in its place.
    if (!area || area->alias() != kSlipWorkCopy.alias)
        session_.areas.openTable(kSlipWorkCopy.number, session_.resolve("SODBF\\IM_SONG.DBF"),
                                 std::string(kSlipWorkCopy.alias));
}

// Counterpart of the first step of open, which disabled the main screen.
void DailyReport::closed() { screens().setEnabled(core::kMainScreenReferenceName, true); }

// The schedule work copy as the period review (or this opening) left it; its file when no
// screen holds it open.
const dbf::WorkArea& DailyReport::scheduleWorkCopy()
{
    const dbf::WorkArea* area = session_.areas.find(kScheduleWorkCopy.number);
    if (!area || area->alias() != kScheduleWorkCopy.alias)
        session_.areas.openTable(kScheduleWorkCopy.number, session_.resolve("YEDBF\\IM_YEJUNG.DBF"),
                                 std::string(kScheduleWorkCopy.alias));
    return session_.areas.at(kScheduleWorkCopy.number);
}

// The kind's rows and totals; kinds 8 and 9 keep theirs apart, so the grid keeps its kind.
void DailyReport::prepare(const ReportKind& kind)
{
    if (!period_)
        throw std::runtime_error("일보 기간이 올바르지 않아 일보를 만들 수 없습니다.");
    ensureSlipWorkCopy();
    // The volumes handed over come from totals_ and not from the globals, so a kind does not start
    // from figures that the kind before it changed.
    const KindSources sources{session_.areas.at(kSlipWorkCopy.number),
                              scheduleWorkCopy(),
                              monthArea(),
                              *period_,
                              totals_.LUBE_TOTAL,
                              totals_.GA_TOTAL};
    KindResult result = prepareKind(kind.number, sources);
    kindTotals_ = result.totals;
    core::Globals& g = session_.g;
    // A total the kind does not set leaves its global as it was. If one kind puts 120 into
    // LUBE_TOTAL and the next sets none, the period box and the report keep showing 120.
    if (kindTotals_.lubeTotal)
        g.LUBE_TOTAL = *kindTotals_.lubeTotal;
    if (kindTotals_.gaTotal)
        g.GA_TOTAL = *kindTotals_.gaTotal;
    if (kindTotals_.cnt1Total)
        g.CNT1_TOTAL = *kindTotals_.cnt1Total;
    if (!result.rows) { // the schedule kind prints its work copy
        printRows_ = &session_.areas.at(kScheduleWorkCopy.number);
    } else if (kind.number == 8 || kind.number == 9) {
        // The name is copied first because the next statement moves result.rows away, and the
        // order in which call arguments are evaluated is not fixed.
        const std::string name = result.rows->name();
        truckDays_ = std::make_unique<dbf::WorkArea>(0, name, std::move(result.rows), &kResultHidesDeleted);
        printRows_ = truckDays_.get();
    } else {
        // Assigning result_ destroys the old work area, so a shownRows_ still pointing at it would
        // dangle.
        if (shownRows_ == result_.get())
            shownRows_ = nullptr; // replaced below; chooseKind shows the new rows
        result_ = std::make_unique<dbf::WorkArea>(0, "myResult", std::move(result.rows), &kResultHidesDeleted);
        printRows_ = result_.get();
    }
    // chooseKind reads recno right after this, so the cursor has to stand on the first row by
    // then.
    printRows_->goTop();
    // Set last, so that prepared_ keeps its former value when preparing throws. While it is null,
    // render prepares kind 1 by itself.
    prepared_ = &kind;
}

// The mix chart after kind 4 and the truck chart after kind 5, their blocks kept in their chart
// tables too; no chart for the other kinds.
void DailyReport::showChart(const ReportKind& kind)
{
    // Cleared before the kind is tested, so a kind without a chart also removes the block of the
    // kind shown before it.
    chartBlock_.clear();
    if (kind.number != 4 && kind.number != 5)
        return;
    chartBlock_ = kind.number == 4 ? mixChartBlock(result_->source()) : truckChartBlock(result_->source());
    const core::area::Slot chart = kind.number == 4 ? core::area::kChart2 : core::area::kChart1;
    // The chart table is filled only if its area is already open; the report's picture is drawn
    // from chartBlock_ either way.
    if (session_.areas.find(chart.number))
        storeChartBlock(session_.areas.at(chart.number), chartBlock_);
}

bool DailyReport::chooseKind(int number)
{
    const ReportKind* kind = reportKind(number);
    if (!kind) {
        session_.dialogs.inform("일보 종류가 아닙니다: " + std::to_string(number), "일보 인쇄", ui::Icon::Information);
        // True although nothing was prepared, because false would mean that the program is to end.
        return true;
    }
    const bool shows = number != 8 && number != 9;
    const bool done = step("rview.dis_grid", 1, "prt_chk = " + std::to_string(number), [this, kind, shows] {
        session_.g.prt_kind = kind->number;
        session_.g.FINAME = kind->layout;
        prepare(*kind);
        // Kinds 8 and 9 stop here: the grid rows, NOW_RECNO and the chart stay with the kind shown
        // before, while prepared_, printRows_ and FINAME already belong to the new one.
        if (!shows)
            return;
        shown_ = kind;
        shownRows_ = printRows_;
        // Without rows there is no current record to name, so NOW_RECNO keeps its value.
        if (shownRows_->recordCount() > 0)
            session_.g.NOW_RECNO = shownRows_->recno();
        showChart(*kind);
    });
    if (shows) {
        notify(DailyReportChange::Kind);
        notify(DailyReportChange::Chart);
        notify(DailyReportChange::Totals);
    }
    return done;
}

print::ReportJob DailyReport::printJob(print::ReportTarget target) const
{
    const core::Globals& g = session_.g;
    print::ReportJob job;
    job.layoutName = "print\\" + g.FINAME;
    job.target = target;
    const auto number = [](const text::Decimal& n) { return n.toString(); };
    // LUBE_TOTAL, GA_TOTAL and CNT1_TOTAL are read from the globals, as the last kind left them;
    // PO_TOTAL and the month figures are those of the opening.
    job.values = {
        {"FINAME", g.FINAME},
        {"START_DATE", g.START_DATE},
        {"END_DATE", g.END_DATE},
        {"LCYY", LCYY},
        {"LUBE_TOTAL", number(g.LUBE_TOTAL)},
        {"GA_TOTAL", number(g.GA_TOTAL)},
        {"PO_TOTAL", number(totals_.PO_TOTAL)},
        {"CNT1_TOTAL", number(g.CNT1_TOTAL)},
        {"TMG1", number(totals_.TMG1)},
        {"TMG2", number(totals_.TMG2)},
        {"TCAR", std::to_string(totals_.TCAR)},
        {"결재칸수", std::to_string(g.결재칸수)},
    };
    // This name and the two below enter the job only when the last kind set them. The test is for
    // presence, so a count of zero is still passed.
    if (kindTotals_.trips)
        job.values["총회전수"] = std::to_string(*kindTotals_.trips);
    if (kindTotals_.deleted)
        job.values["총삭제수"] = std::to_string(*kindTotals_.deleted);
    if (kindTotals_.returned)
        job.values["총회차수"] = std::to_string(*kindTotals_.returned);
    job.signOff = core::signOffTitles(g);
    return job;
}

bool DailyReport::render(print::ReportTarget target, const std::string& pdfFile)
{
    return step("rview.Command9.Click", 1, "REPORT FORM print\\" + session_.g.FINAME, [this, target, &pdfFile] {
        if (!prepared_) {
            // Nothing chosen since the screen opened: the report FINAME names then, by customer.
            const ReportKind* kind = reportKind(1);
            session_.g.FINAME = kind->layout;
            prepare(*kind);
        }
        // Has to follow the choice of FINAME, whose boxes it loads, and precede printJob, which
        // takes the sign-off titles from the globals.
        gul(session_);
        print::ReportJob job = printJob(target);
        job.pdfFile = pdfFile;
        // chartBlock_ belongs to the kind shown. With kind 4 in the grid and kind 8 prepared after
        // it, the block is still that of kind 4, and comparing the two pointers keeps its chart
        // out of the kind 8 report.
        if (prepared_ == shown_ && !chartBlock_.empty() && chartPainter_)
            job.pictures["chart"] = chartPainter_(chartBlock_, prepared_->number);
        session_.reportEngine.render(job, *printRows_, std::nullopt);
    });
}

bool DailyReport::print()
{
    return render(session_.g.송장인쇄 == 1 ? print::ReportTarget::Printer : print::ReportTarget::Preview, {});
}

bool DailyReport::printToPdf(const std::string& pdfFile) { return render(print::ReportTarget::Pdf, pdfFile); }

void DailyReport::askPrintSwitch()
{
    const ui::Answer answer =
        session_.dialogs.ask({"미리보기로 설정하시겠습니가?", "미리보기 설정", ui::Buttons::YesNo, ui::Icon::Stop, 1});
    session_.g.송장인쇄 = answer == ui::Answer::Yes ? 0 : 1;
}

void DailyReport::openSignOffDialog()
{
    // Modeless: the report screen stays usable while the dialog is open.
    screens().open(core::kSignOffDialog, {});
}

bool DailyReport::quitAsked()
{
    return session_.dialogs.ask(
               {" 일보 확인을 종료하시겠습니까?", "일보 인쇄", ui::Buttons::YesNo, ui::Icon::Question, 1})
        == ui::Answer::Yes;
}

// Follows the grid's cursor from the first row that chooseKind recorded.
void DailyReport::rowChanged(std::uint32_t recno) { session_.g.NOW_RECNO = recno; }

std::string DailyReport::startLabel() const { return utf8(session_.g.START_DATE) + "부터"; }

std::string DailyReport::endLabel() const { return utf8(session_.g.END_DATE) + "까지"; }

std::string DailyReport::monthRangeLabel() const
{
    // With LCYY "2026.12.20" the first 8 characters are "2026.12.", which gives "2026.12.01". The
    // range begins on day 1 even if the period starts in an earlier month.
    return "월계: " + utf8(LCYY.substr(0, 8)) + "01 부터 " + utf8(session_.g.END_DATE) + "까지";
}

std::array<std::string, 6> DailyReport::boxTexts() const
{
    // Private supply is the total less the codes beginning with 2, so codes beginning with 3 count
    // as private: 100 in all, with 30 under 2 and 10 under 3, shows 70.
    const core::Globals& g = session_.g;
    // The period total is LUBE_TOTAL as the last kind left it; its private and government parts
    // stay the shipped ones of the opening.
    return {boxText(g.LUBE_TOTAL),     boxText(totals_.LUBE_TOTAL - totals_.GA_TOTAL),
            boxText(totals_.GA_TOTAL), boxText(totals_.TMG1 + totals_.TMG2),
            boxText(totals_.TMG1),     boxText(totals_.TMG2)};
}

std::vector<std::string> DailyReport::truckTotalsTexts() const
{
    std::vector<std::string> texts;
    if (!shown_ || shown_->number != 5 || !shownRows_)
        return texts;
    const std::vector<KindColumn>& columns = kindColumns(5);
    const dbf::Structure& fields = shownRows_->structure();
    // With no keys set, the grouping gathers all rows into one, whose sums are the totals row.
    dbf::Grouping all;
    // The constant counts columns from 1 and the vector from 0. The loop that formats the texts
    // covers the same range, so each sum has its text.
    for (std::size_t i = kTruckTotalsFirstColumn - 1; i < columns.size(); ++i)
        all.sums.push_back(
            {columns[i].field, columns[i].field, 12, fields.field(fields.require(columns[i].field)).decimals, {}});
    const auto sums = dbf::groupBy(*shownRows_, all);
    // If there is no sum row, a blank record takes its place and each column still gets a text.
    const dbf::Record total = sums->recordCount() ? sums->read(1) : dbf::Record(sums->structure());
    for (std::size_t i = kTruckTotalsFirstColumn - 1; i < columns.size(); ++i)
        texts.push_back(text::formatMask(total.number(columns[i].field), columns[i].mask));
    return texts;
}

std::string DailyReport::countTotalText() const
{
    // Depends on the kind shown, not the one prepared, so the text stays when kind 8 or 9 is
    // prepared after kind 3.
    if (!shown_ || shown_->number != 3)
        return {};
    return text::formatMask(session_.g.CNT1_TOTAL, "9999");
}

} // namespace slips
