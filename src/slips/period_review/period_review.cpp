/*
 * Drives a period review: date boxes become a range, the range is loaded into two work copies, and
 * clicks in the grids and on the buttons act on those copies or open other screens. Box input
 * passes through reload, which checks it and sets the session's range variables, and on to load,
 * which reads and sums before it replaces anything. The slip actions work on the area that load
 * has opened, so open() has to come first. Views learn of changes through notify. Session globals
 * carry dates and flags to the plant unit, report and slip entry screens, and are put back when
 * such a screen does not open.
 */
#include "slips/period_review/period_review.h"

#include "core/masters/master_form_opener.h"
#include "core/screens/quit_texts.h"
#include "core/screens/screen_names.h"
#include "core/session/session.h"
#include "platform/dbf/work_area.h"
#include "platform/text/number_format.h"

#include <tuple>
#include <utility>
#include <variant>

namespace slips {
namespace {

// Ties a grid column, counted from 1, to the field whose code is looked up and the master form
// that shows it.
struct LookUp {
    int column;
    const char* field;
    const char* form;
    bool onRightClick; // a right-click opens it as a double-click does
};

// No row takes a right-click, so in the slip grid that click only ever copies a slip, in column 1.
// Columns 15 and 17 open the same form with codes from different fields.
constexpr LookUp kSlipLookUps[] = {
    {3, "SCODE", core::kCustomerFormName, false}, {5, "HCODE", core::kSiteFormName, false},
    {8, "CNO", core::kTruckFormName, false},      {13, "GOL", core::kAggregateFormName, false},
    {14, "SIMEN", core::kCementFormName, false},  {15, "BCODE", core::kMixFormName, false},
    {17, "M_BCODE", core::kMixFormName, false},
};

constexpr LookUp kScheduleLookUps[] = {
    {4, "HCODE", core::kSiteFormName, false},
    {6, "GOL", core::kAggregateFormName, true},
    {7, "SIMEN", core::kCementFormName, true},
    {8, "BCODE", core::kMixFormName, true},
};

// Taking the array by reference with its size lets tables of different lengths share the search.
// In the schedule grid a right-click on column 6 finds its row, while one on column 4 gives null
// and only a double-click works there.
template <std::size_t N>
const LookUp* lookUpOf(const LookUp (&table)[N], int column, PeriodReview::Click click)
{
    for (const LookUp& l : table)
        if (l.column == column && (click == PeriodReview::Click::Double || l.onRightClick))
            return &l;
    return nullptr;
}

// "1,234": the count with thousands separators, no leading blanks.
std::string grouped(std::uint32_t count)
{
    std::string s = text::formatMask(text::Decimal(static_cast<std::int64_t>(count)), "9,999,999,999");
    return s.substr(s.find_first_not_of(' '));
}

// The test for empty comes first because front() on an empty string is undefined.
bool startsWith(const std::string& value, char c) { return !value.empty() && value.front() == c; }

} // namespace

PeriodReview::PeriodReview(core::Session& session, ui::ScreenHost& screens, const PeriodReviewForm& form)
    : ScreenController(screens), session_(session), form_(form)
{
}

bool PeriodReview::open()
{
    core::Globals& g = session_.g;
    // Only the review with this form name registers itself in the global; the other leaves it as
    // it is.
    if (form_.formName == std::string_view(core::kPeriodReviewScreen))
        g.omave_name = this;
    g.old_colm = "Column1";
    const text::Date today = session_.clock.today();
    const std::string year = std::to_string(today.year()), month = std::to_string(today.month()),
                      day = std::to_string(today.day());
    boxes_ = {year, month, day, year, month, day};
    notify(PeriodReviewChange::DateBoxes);
    // Needs no checkRange, as a range from today to today is in order by construction.
    const PeriodRange range{today, today};
    setRangeVariables(range);
    return load(range);
}

void PeriodReview::boxLeft(Box which, const std::string& typed)
{
    const auto index = static_cast<std::size_t>(which);
    boxes_[index] = typed;
    // The end boxes lie three places after the start boxes, so the start month at 1 is copied to
    // 4. Nothing is loaded here; that waits until an end box is left.
    if (index < 3) {
        boxes_[index + 3] = typed;
        notify(PeriodReviewChange::DateBoxes);
        return;
    }
    // A refused range or a failed load leaves the status text standing.
    if (reload())
        showStatus(std::string(18, ' '));
}

bool PeriodReview::reload()
{
    // Checked before any global changes, so refused boxes leave the range variables and the work
    // copies alone.
    const auto checked = checkRange({boxes_[0], boxes_[1], boxes_[2]}, {boxes_[3], boxes_[4], boxes_[5]});
    if (const auto* refused = std::get_if<std::string>(&checked)) {
        session_.dialogs.inform(*refused, "일자 확인", ui::Icon::Exclamation);
        return false;
    }
    const PeriodRange& range = std::get<PeriodRange>(checked);
    core::Globals& g = session_.g;
    // Copies, not references, because setRangeVariables overwrites the originals. The order must
    // match the two lists that put them back.
    const std::array<std::string, 8> before{g.YY1, g.MM1, g.DD1, g.YY2, g.MM2, g.DD2, g.START_DATE, g.END_DATE};
    setRangeVariables(range);
    if (load(range))
        return true;
    // A load that failed leaves the range variables as they were.
    std::tie(g.YY1, g.MM1, g.DD1, g.YY2, g.MM2, g.DD2, g.START_DATE, g.END_DATE) =
        std::tie(before[0], before[1], before[2], before[3], before[4], before[5], before[6], before[7]);
    return false;
}

bool PeriodReview::loadBoxes(const std::array<std::string, 6>& boxes)
{
    boxes_ = boxes;
    // Sent before the load, so the view shows the new boxes even when their range is then refused.
    notify(PeriodReviewChange::DateBoxes);
    return reload();
}

// The single parts carry no leading zeros while the date texts do: 5 March 2024 gives "3" and "5"
// but "2024.03.05".
void PeriodReview::setRangeVariables(const PeriodRange& range)
{
    core::Globals& g = session_.g;
    g.YY1 = std::to_string(range.start.year());
    g.MM1 = std::to_string(range.start.month());
    g.DD1 = std::to_string(range.start.day());
    g.YY2 = std::to_string(range.end.year());
    g.MM2 = std::to_string(range.end.month());
    g.DD2 = std::to_string(range.end.day());
    g.START_DATE = dateText(range.start);
    g.END_DATE = dateText(range.end);
}

bool PeriodReview::load(const PeriodRange& range)
{
    // Set by the last statement of the step, so it stays false if anything before it throws. The
    // result needs it together with the step's own answer.
    bool loaded = false;
    const bool goOn = step(form_.formName, 1, "grid_ini / song_ini", [&] {
        PeriodContent content = readPeriod(session_, form_, range);
        // The message and the totals are taken out before `content` is moved into the work areas.
        const std::string missing = content.missing;
        const PeriodTotals totals = sumEntries(*content.entries);
        fillWorkCopies(session_, form_, std::move(content));
        // The review's own state follows only after the copies are filled, so a day file that
        // throws leaves the old range and totals in place.
        range_ = range;
        totals_ = totals;
        // No column is marked after a load, although the slips already stand in slip number order.
        sortColumn_ = 0;
        dbf::WorkArea& slips = session_.areas.at(form_.slipCopy.number);
        // An empty copy has no current record, which 0 stands for.
        highlighted_ = slips.eof() ? 0 : slips.recno();
        if (!missing.empty())
            status_ = missing;
        loaded = true;
    });
    if (loaded) {
        notify(PeriodReviewChange::Loaded);
        notify(PeriodReviewChange::Status);
    }
    return goOn && loaded;
}

void PeriodReview::showStatus(std::string utf8)
{
    status_ = std::move(utf8);
    notify(PeriodReviewChange::Status);
}

void PeriodReview::sortSlips(int column)
{
    if (column < 1 || column > static_cast<int>(kSlipColumns.size()))
        return;
    dbf::WorkArea& slips = session_.areas.at(form_.slipCopy.number);
    // Remembered before the order changes, since the slip number column returns to this record; 0
    // means there was none.
    const std::uint32_t current = slips.eof() ? 0 : slips.recno();
    session_.g.old_colm = "Column" + std::to_string(column);
    sortColumn_ = column;
    useSlipOrder(slips, form_, column);
    if (column == 1 && current != 0)
        slips.go(current);
    else
        slips.goTop();
    notify(PeriodReviewChange::SlipOrder);
}

void PeriodReview::slipMoved(std::uint32_t recno)
{
    // The area may already be closed, as closed() does for some forms, so a late move from the
    // grid is ignored.
    dbf::WorkArea* slips = session_.areas.find(form_.slipCopy.number);
    if (!slips || recno == 0)
        return;
    slips->go(recno);
    // The cursor moves in every form, but the highlight changes only where the form paints one and
    // the row differs, which spares the view needless repaints.
    if (form_.currentRowColours && highlighted_ != recno) {
        highlighted_ = recno;
        notify(PeriodReviewChange::Highlight);
    }
}

bool PeriodReview::moveDownFromLastSlip()
{
    if (!form_.addsRowAtEnd)
        return false;
    session_.areas.at(form_.slipCopy.number).appendBlank();
    notify(PeriodReviewChange::SlipRows);
    return true;
}

void PeriodReview::copySlip(std::uint32_t recno)
{
    dbf::WorkArea& slips = session_.areas.at(form_.slipCopy.number);
    // The cursor moves before the question is asked and stays on this slip even when the answer is
    // No.
    slips.go(recno);
    if (slips.eof())
        return;
    if (!session_.dialogs.confirm(kRowCopyQuestion, kRowCopyTitle))
        return;
    dbf::Record copy = slips.current();
    // A slip marked as deleted would otherwise pass its mark on to the copy.
    copy.setDeleted(false);
    slips.append(copy);
    notify(PeriodReviewChange::SlipRows);
    // Counted after the append: a copy made among 1,233 slips shows "총 1,234 건".
    showStatus("총 " + grouped(slips.recordCount()) + " 건");
}

bool PeriodReview::slipCellClicked(std::uint32_t recno, int column, Click click)
{
    // Handled ahead of the table, which has no row for column 1; a double-click there does nothing
    // and returns false.
    if (column == 1 && click == Click::Right) {
        copySlip(recno);
        return true;
    }
    const LookUp* l = lookUpOf(kSlipLookUps, column, click);
    if (!l)
        return false;
    lookUp(form_.slipCopy, recno, l->field, l->form);
    return true;
}

bool PeriodReview::scheduleCellClicked(std::uint32_t recno, int column, Click click)
{
    const LookUp* l = lookUpOf(kScheduleLookUps, column, click);
    if (!l)
        return false;
    lookUp(form_.scheduleCopy, recno, l->field, l->form);
    return true;
}

void PeriodReview::lookUp(const core::area::Slot& slot, std::uint32_t recno, const char* field, const char* masterForm)
{
    dbf::WorkArea& area = session_.areas.at(slot.number);
    // The code must come from the clicked row, so the cursor is moved there first; a row number
    // without a record ends the look-up.
    area.go(recno);
    if (area.eof())
        return;
    core::MasterFormCall call;
    call.head = 10;
    call.lookCode = area.text(field);
    call.editing = false;
    core::openMasterForm(session_.g, *this, masterForm, form_.referenceName, call);
}

bool PeriodReview::unitButtonShown(int unit) const
{
    if (!form_.plantUnitButtons || !startsWith(session_.g.dDONG, 'Y'))
        return false;
    // Both units need dDONG to begin with 'Y', and unit 2 also needs BPan to begin with '2'. With
    // "Y" and "1" only unit 1 has its button, and other numbers never have one.
    return unit == 1 || (unit == 2 && startsWith(session_.g.BPan, '2'));
}

void PeriodReview::openPlantUnit(int unit)
{
    // Repeats the test that shows the button, so below this line `unit` is 1 or 2.
    if (!unitButtonShown(unit))
        return;
    core::Globals& g = session_.g;
    const std::string startDate = g.START_DATE, hogi = g.HOGI;
    // The day before today: on 2024.03.01 this is "2024.02.29". Both globals are set before the
    // form opens and keep these values once it has.
    g.START_DATE = dateText(session_.clock.today().addDays(-1));
    g.HOGI = std::to_string(unit);
    const char* form = unit == 1 ? core::kPlantUnit1SettingsForm : core::kPlantUnit2SettingsForm;
    if (!screens().open(form, form_.referenceName))
        g.START_DATE = startDate, g.HOGI = hogi;
}

// The report covers the range the review shows, whatever a plant unit's form left in
// START_DATE. The review stays enabled while the report screen is open; the console does not.
void PeriodReview::printDailyReport()
{
    core::Globals& g = session_.g;
    const std::string startDate = g.START_DATE, endDate = g.END_DATE;
    // Taken from the range last loaded, not from the boxes, so boxes that were typed but refused
    // do not change what the report covers.
    g.START_DATE = dateText(range_.start);
    g.END_DATE = dateText(range_.end);
    if (!screens().open(core::kDailyReportScreen, core::kMainScreenReferenceName))
        g.START_DATE = startDate, g.END_DATE = endDate;
}

void PeriodReview::issueAdHocSlip()
{
    if (!form_.adHocSlipButton)
        return;
    core::Globals& g = session_.g;
    // The two flags are changed as a pair and put back as a pair if the slip entry form does not
    // open.
    const int adHoc = g.임의발행, corrected = g.수정발행;
    g.임의발행 = 1;
    g.수정발행 = 0;
    if (!screens().open(core::kSlipEntryForm, form_.referenceName))
        g.임의발행 = adHoc, g.수정발행 = corrected;
}

bool PeriodReview::quit(QuitWay way)
{
    // Button and Esc differ only in the question; answering No changes no global.
    const char* question = way == QuitWay::Button ? kQuitButtonQuestion : core::kQuitEscQuestion;
    if (!session_.dialogs.confirm(question, core::kQuitTitle))
        return false;
    core::Globals& g = session_.g;
    const text::Date today = session_.clock.today();
    g.work = 0;
    // The clock is read at quitting, so the names follow the current day whatever range was
    // reviewed: the stamp "090305" gives "YE090305.DBF" and "SO090305.DBF".
    g.lcymd = today.dayStamp();
    g.lcYJfname = "YE" + g.lcymd + ".DBF";
    g.lcSJfname = "SO" + g.lcymd + ".DBF";
    return true;
}

void PeriodReview::closed()
{
    // Only the slip copy is closed here, and only where the form asks for it; the schedule copy
    // stays open until the next load replaces it.
    if (form_.closesSlipCopy)
        session_.areas.close(form_.slipCopy.number);
}

} // namespace slips
