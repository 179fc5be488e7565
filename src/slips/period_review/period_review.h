// The period review ("송장관리"): the schedule entries and valid slips of a range of days,
// loaded into work copies, with the range's planned, shipped and remaining volume and shipping
// rate; the slips sorted by any column, copied and edited in the work copy only; look-ups into
// the master forms; the daily report screen, the plant units' batch-record forms and the
// ad-hoc slip opened from it. One controller for both reviews, "o_mave" and "o_chul", their
// differences given by a PeriodReviewForm.
#pragma once

#include "slips/screens/row_copy_texts.h"
#include "platform/ui/screen.h"
#include "slips/period_review/period_loading.h"
#include "slips/period_review/period_range.h"
#include "slips/period_review/period_review_form.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {
class Session;
} // namespace core

namespace slips {

inline constexpr const char* kPeriodReviewCaption = "송장관리";
inline constexpr const char* kQuitButtonQuestion = "지난 일자 출하 확인\r 종료하시겠습니까?";

enum class PeriodReviewChange {
    DateBoxes, // the six date boxes
    Status,    // the review status box
    Loaded,    // both work copies, the totals, the slip order and the highlighted row
    SlipOrder, // the slip copy's order and the marked column; the cursor on the slip to show
    SlipRows,  // a slip row was added; the cursor on it
    Highlight, // the highlighted slip row
};

class PeriodReview : public ui::ScreenController<PeriodReviewChange> {
public:
    PeriodReview(core::Session& session, ui::ScreenHost& screens, const PeriodReviewForm& form);
    std::string_view formName() const override { return form_.formName; }
    const PeriodReviewForm& form() const { return form_; }
    core::Session& session() const { return session_; }

    // The date boxes and the range take today, then today is loaded. False when a failure
    // was answered with "end the program".
    bool open();

    // The date boxes: start year, month, day, end year, month, day.
    enum class Box { StartYear, StartMonth, StartDay, EndYear, EndMonth, EndDay };
    const std::string& box(Box which) const { return boxes_[static_cast<std::size_t>(which)]; }
    // Leaving a box that holds `typed`: a start box copies it into the end box of its kind;
    // an end box loads the range the six boxes give, and the status box is blanked.
    void boxLeft(Box which, const std::string& typed);
    // Loads the range of the six boxes as leaving an end box does. False when the boxes were
    // refused (the message shown, nothing loaded) or the load failed.
    bool reload();
    // The six boxes take `boxes` (in the order of Box) at once and their range is loaded as
    // reload() does.
    bool loadBoxes(const std::array<std::string, 6>& boxes);
    // The range last loaded.
    const PeriodRange& range() const { return range_; }
    const PeriodTotals& totals() const { return totals_; }

    // The review status box (UTF-8); other screens write into it too.
    const std::string& statusText() const { return status_; }
    void showStatus(std::string utf8);

    // The slip grid's header click on `column` (1 to 20): that column's order, marked; the
    // cursor on the first slip, or, for the slip number, on the slip it stood on.
    void sortSlips(int column);
    int sortColumn() const { return sortColumn_; } // 0: none marked
    // The user moved to the slip `recno` of the slip copy.
    void slipMoved(std::uint32_t recno);
    // The highlighted slip row (0: none), where the form paints one.
    std::uint32_t highlightedSlip() const { return highlighted_; }
    // Moving down from the last slip row: a blank slip where the form adds one. True when added.
    bool moveDownFromLastSlip();
    // The right-click on the slip number of `recno`: asked, then a copy of it appended.
    void copySlip(std::uint32_t recno);

    // A cell of either grid clicked: its look-up into a master form where it has one
    // (columns from 1, as the grid's table numbers them). True when it had an action.
    enum class Click { Double, Right };
    bool slipCellClicked(std::uint32_t recno, int column, Click click);
    bool scheduleCellClicked(std::uint32_t recno, int column, Click click);

    // The buttons.
    bool unitButtonShown(int unit) const;
    void openPlantUnit(int unit); // "동하중(1)관리" / "동하중(2)관리"
    void printDailyReport();      // "일보 인쇄"
    void issueAdHocSlip();        // "송장임의발행"

    // The quit button or Esc: asked; on Yes `work` is 0 and the day-file names today's, and
    // true (the window closes).
    enum class QuitWay { Button, Esc };
    bool quit(QuitWay way);
    // The window has closed.
    void closed();

private:
    bool load(const PeriodRange& range);
    void setRangeVariables(const PeriodRange& range);
    void lookUp(const core::area::Slot& slot, std::uint32_t recno, const char* field, const char* masterForm);

    core::Session& session_;
    const PeriodReviewForm& form_;
    std::array<std::string, 6> boxes_;
    PeriodRange range_;
    PeriodTotals totals_;
    std::string status_;
    int sortColumn_ = 0;
    std::uint32_t highlighted_ = 0;
};

// The two reviews as the catalogue makes them.
class StatusPeriodReview final : public PeriodReview {
public:
    StatusPeriodReview(core::Session& session, ui::ScreenHost& screens)
        : PeriodReview(session, screens, statusPeriodReviewForm())
    {
    }
};

class SlipPeriodReview final : public PeriodReview {
public:
    SlipPeriodReview(core::Session& session, ui::ScreenHost& screens)
        : PeriodReview(session, screens, slipPeriodReviewForm())
    {
    }
};

} // namespace slips
