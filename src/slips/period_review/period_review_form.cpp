#include "slips/period_review/period_review_form.h"

#include "core/screens/screen_names.h"

namespace slips {

const PeriodReviewForm& statusPeriodReviewForm()
{
    static const PeriodReviewForm form{
        core::kPeriodReviewScreen,
        core::kPeriodReviewReferenceName,
        core::area::kScheduleWorkCopy,
        core::area::kSlipWorkCopy,
        "IM_SONG",
        "SODBF\\",
        DayFolders::Share,
        true,
        true,
        false,
        true,
        false,
    };
    return form;
}

// Its slips are not SODBF\O_SONGJANG.DBF, the daily report screen's month table, which that
// screen empties and refills while this review may be open: an alias of their own in area 33.
const PeriodReviewForm& slipPeriodReviewForm()
{
    static const PeriodReviewForm form{
        core::kSlipPeriodReviewScreen,
        core::kSlipPeriodReviewReferenceName,
        core::area::kScheduleWorkCopy2,
        core::area::kPeriodSlips,
        "o_chul_SONG",
        "idx\\o",
        DayFolders::Station,
        false,
        false,
        true,
        false,
        true,
    };
    return form;
}

std::string slipOrderName(const PeriodReviewForm& form, int column)
{
    return std::string(form.slipOrderPrefix) + static_cast<char>('A' + column - 1) + "_IDX";
}

} // namespace slips
