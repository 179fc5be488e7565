// Loading a range of days into a period review's work copies: the schedule file and the valid
// slips of every day, in date order, read from the day files (never written), then the
// totals of the schedule entries. Everything is read before a work copy is touched, so a day
// file that cannot be read leaves both copies as they were. The copies are tables in memory:
// a year of slips is loaded in one pass, without a write to disk for each slip.
#pragma once

#include "platform/dbf/mem_table.h"
#include "platform/dbf/work_area.h"
#include "platform/text/decimal.h"
#include "slips/period_review/period_range.h"
#include "slips/period_review/period_review_form.h"

#include <memory>
#include <string>

namespace core {
class Session;
} // namespace core

namespace slips {

// The range's planned, shipped and remaining volume and the shipping rate.
struct PeriodTotals {
    text::Decimal planned;   // TOT_YE: the sum of YE
    text::Decimal shipped;   // TOT_CH: the sum of CH
    text::Decimal remaining; // TOT_JAN: planned - shipped (the stored JAN is not summed)

    // As the boxes show them: the volumes with two decimals right-aligned in eight places
    // ("99999.99"), the rate shipped / planned x 100 with one decimal, rounded half away from
    // zero, right-aligned in five ("999.9"; "  0.0" when nothing is planned). A value wider
    // than its place is shown whole.
    std::string plannedText() const;
    std::string shippedText() const;
    std::string remainingText() const;
    std::string rateText() const;
};

// The sums over every entry of `schedule` (records in the schedule layout).
PeriodTotals sumEntries(const dbf::RecordSource& schedule);

// What a range holds: the entries and the valid slips of its days (status neither 1 "삭제"
// nor 5 "회차"; delete-marked records left out), and the review status text a missing day
// file leaves: the last missing slip file, else the last missing schedule file, else empty.
struct PeriodContent {
    std::unique_ptr<dbf::MemTable> entries;
    std::unique_ptr<dbf::MemTable> slips;
    std::string missing; // UTF-8
};

// Reads the day files of `range` from the folders `form` names. Throws the engine's error for
// a day file that exists but cannot be read.
PeriodContent readPeriod(core::Session& session, const PeriodReviewForm& form, const PeriodRange& range);

// The day file of `day` as the review looks for it ("G:\VONTA\YEDBF\YE090305.DBF", or
// "yedbf\YE090305.DBF" from the station folder).
std::string dayFilePath(const core::Session& session, const PeriodReviewForm& form, bool slips, const text::Date& day);

// Puts `content` into the review's work copies, each in its area under its alias in place of
// what the area held: the schedule copy ordered by CODE ("YEDBF\YE_IDX"), the slip copy by the
// slip number; both on their first record.
void fillWorkCopies(core::Session& session, const PeriodReviewForm& form, PeriodContent content);

// Makes the order of the slip grid's column `column` (1 to 20) the slip copy's, building it
// the first time it is asked for after a load.
void useSlipOrder(dbf::WorkArea& slips, const PeriodReviewForm& form, int column);

} // namespace slips
