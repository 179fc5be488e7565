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
#include "slips/sign_off/sign_off.h"

#include <stdexcept>

namespace slips {
namespace {

using core::area::kMonthSlips;
using core::area::kScheduleWorkCopy;
using core::area::kSlipWorkCopy;

constexpr const char* kByCustomerLayout = "ger_SONG";
constexpr const char* kModule = "rview";

// The result holds no delete-marked rows; its cursor needs a switch to point at all the same.
const bool kResultHidesDeleted = true;

std::string utf8(const std::string& cp949) { return text::cp949ToUtf8(cp949); }

std::string boxText(const text::Decimal& n) { return text::formatMask(n, kDailyReportTotalMask); }

// Empties the station's work copy in `slot` (opened exclusively) and fills it with every
// record of the day file `dayFile`.
void refill(core::Session& session, core::area::Slot slot, const char* workCopy, const std::filesystem::path& dayFile)
{
    dbf::WorkArea& area = session.areas.openTable(slot.number, session.resolve(workCopy), std::string(slot.alias),
                                                  dbf::OpenMode::Exclusive);
    area.zap();
    const auto day = dbf::Table::open(dayFile, dbf::OpenMode::ReadOnly, session.areas.lockPolicy);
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
                    if (g.ch_mave == "CHUL")
                        g.START_DATE = g.END_DATE = session_.clock.today().dotted();
                    LCYY = g.END_DATE;
                })
        && step(kModule, 6, "O_SONGJANG (월 누계 송장)", [this] { buildMonth(); });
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
    schedule.goTop();
}

// The month-to-date table in area 60 and the totals; a bad period leaves both empty.
void DailyReport::buildMonth()
{
    core::Globals& g = session_.g;
    totals_ = {};
    g.LUBE_TOTAL = g.GA_TOTAL = 0;
    period_.reset();
    try {
        period_ = reportPeriod(g.START_DATE, g.END_DATE);
    } catch (const std::invalid_argument& bad) {
        session_.dialogs.inform(bad.what(), "일보 인쇄", ui::Icon::Exclamation);
        session_.areas.close(kMonthSlips.number);
        return;
    }
    auto month = monthSlips(session_, period_->end);
    totals_ = reportTotals(session_, *month, *period_);
    session_.areas.open(kMonthSlips.number, std::move(month), kMonthSlipsAlias);
    g.LUBE_TOTAL = totals_.LUBE_TOTAL;
    g.GA_TOTAL = totals_.GA_TOTAL;
}

// Area 60 as this opening filled it; made again when another screen has taken the area.
const dbf::WorkArea& DailyReport::monthArea()
{
    const dbf::WorkArea* area = session_.areas.find(kMonthSlips.number);
    if (!area || area->alias() != kMonthSlipsAlias) {
        if (!period_)
            throw std::runtime_error("일보 기간이 올바르지 않아 월 누계 송장이 없습니다.");
        session_.areas.open(kMonthSlips.number, monthSlips(session_, period_->end), kMonthSlipsAlias);
    }
    return session_.areas.at(kMonthSlips.number);
}

// The slip work copy as the period review left it; its file when no screen holds it open.
void DailyReport::ensureSlipWorkCopy()
{
    const dbf::WorkArea* area = session_.areas.find(kSlipWorkCopy.number);
    if (!area || area->alias() != kSlipWorkCopy.alias)
        session_.areas.openTable(kSlipWorkCopy.number, session_.resolve("SODBF\\IM_SONG.DBF"),
                                 std::string(kSlipWorkCopy.alias));
}

void DailyReport::closed() { screens().setEnabled(core::kMainScreenReferenceName, true); }

void DailyReport::prepare(const ReportKind& kind)
{
    ensureSlipWorkCopy();
    auto result = kind.prepare(ReportSources{session_, monthArea()});
    rows_ = std::make_unique<dbf::WorkArea>(0, "myResult", std::move(result), &kResultHidesDeleted);
    rows_->goTop();
    prepared_ = &kind;
}

bool DailyReport::chooseKind(int number)
{
    const ReportKind* kind = reportKind(number);
    if (!kind) {
        session_.dialogs.inform("아직 준비되지 않은 일보입니다.", "일보 인쇄", ui::Icon::Information);
        return true;
    }
    const bool done = step("rview.dis_grid", 1, "prt_chk = " + std::to_string(number), [this, kind] {
        session_.g.prt_kind = kind->number;
        session_.g.FINAME = kind->layoutName;
        prepare(*kind);
        shown_ = kind;
        if (rows_->recordCount() > 0)
            session_.g.NOW_RECNO = rows_->recno();
    });
    notify(DailyReportChange::Kind);
    notify(DailyReportChange::Totals);
    return done;
}

print::ReportJob DailyReport::printJob(print::ReportTarget target) const
{
    const core::Globals& g = session_.g;
    print::ReportJob job;
    job.layoutName = "print\\" + g.FINAME;
    job.target = target;
    const auto number = [](const text::Decimal& n) { return n.toString(); };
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
    job.signOff = core::signOffTitles(g);
    return job;
}

bool DailyReport::render(print::ReportTarget target, const std::string& pdfFile)
{
    return step("rview.Command9.Click", 1, "REPORT FORM print\\" + session_.g.FINAME, [this, target, &pdfFile] {
        if (!shown_) {
            // Nothing chosen since the screen opened: the report FINAME names then, by customer.
            const ReportKind* kind = reportKind(1);
            session_.g.FINAME = kind->layoutName;
            prepare(*kind);
        }
        gul(session_);
        print::ReportJob job = printJob(target);
        job.pdfFile = pdfFile;
        session_.reportEngine.render(job, *rows_, std::nullopt);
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

void DailyReport::rowChanged(std::uint32_t recno) { session_.g.NOW_RECNO = recno; }

std::string DailyReport::startLabel() const { return utf8(session_.g.START_DATE) + "부터"; }

std::string DailyReport::endLabel() const { return utf8(session_.g.END_DATE) + "까지"; }

std::string DailyReport::monthRangeLabel() const
{
    return "월계: " + utf8(LCYY.substr(0, 8)) + "01 부터 " + utf8(session_.g.END_DATE) + "까지";
}

std::array<std::string, 6> DailyReport::boxTexts() const
{
    const core::Globals& g = session_.g;
    return {boxText(g.LUBE_TOTAL), boxText(g.LUBE_TOTAL - g.GA_TOTAL),
            boxText(g.GA_TOTAL),   boxText(totals_.TMG1 + totals_.TMG2),
            boxText(totals_.TMG1), boxText(totals_.TMG2)};
}

} // namespace slips
