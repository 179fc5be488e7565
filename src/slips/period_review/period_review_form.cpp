#include "slips/period_review/period_review_form.h"

#include "core/screens/screen_names.h"

namespace slips {

const PeriodReviewForm& statusPeriodReviewForm()
{
    static const PeriodReviewForm form{
        core::kPeriodReviewScreen,
        core::kPeriodReviewReferenceName,
        core::area::kScheduleWorkCopy,
        "YEDBF\\IM_YEJUNG.DBF",
        core::area::kSlipWorkCopy,
        "IM_SONG",
        "SODBF\\IM_SONG.DBF",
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

// Its slips stay in memory: SODBF\O_SONGJANG.DBF is the daily report screen's month table,
// which that screen empties and refills while this review may be open.
const PeriodReviewForm& slipPeriodReviewForm()
{
    static const PeriodReviewForm form{
        core::kSlipPeriodReviewScreen,
        core::kSlipPeriodReviewReferenceName,
        core::area::kScheduleWorkCopy2,
        "YEDBF\\o_YEJUNG.DBF",
        core::area::kPeriodSlips,
        "o_chul_SONG",
        "",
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
