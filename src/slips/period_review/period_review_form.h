// The two period reviews are one screen: "o_mave", opened from the status console, and
// "o_chul", opened from the slip correction screen. What tells them apart is this record.
#pragma once

#include "core/session/work_area_map.h"

#include <array>
#include <string>

namespace slips {

// Where a review looks for the day files.
enum class DayFolders {
    Share,   // PATH_YEDBF and PATH_SODBF of the share; a missing file is named by its full path
    Station, // yedbf\ and sodbf\ of the station folder; a missing file is named by that relative path
};

struct PeriodReviewForm {
    const char* formName;      // what the host opens
    const char* referenceName; // what the open review is known by as an opener
    // The work copies: tables in memory in their fixed areas, under these aliases. Other
    // screens read them from the areas (the daily report screen's reports over the range).
    core::area::Slot scheduleCopy;
    core::area::Slot slipCopy;
    const char* slipCopyAlias;
    // The names of the slip copy's twenty orders start with this ("SODBF\A_IDX" ...).
    const char* slipOrderPrefix;
    DayFolders dayFolders;
    bool plantUnitButtons;  // "동하중(1)관리" and "동하중(2)관리", as the settings allow
    bool adHocSlipButton;   // "송장임의발행"
    bool currentRowColours; // the slip grid's highlighted row amber, every other row blue
    bool addsRowAtEnd;      // moving down from the slip grid's last row adds a blank slip
    bool closesSlipCopy;    // the slip work copy is closed when the review closes
};

// "o_mave": the status console's period review, over IM_YEJUNG and IM_SONG.
const PeriodReviewForm& statusPeriodReviewForm();
// "o_chul": the slip correction screen's period review, over o_YEJUNG and its own slips.
const PeriodReviewForm& slipPeriodReviewForm();

// The slip grid's twenty columns, in order: header (UTF-8) and field.
struct SlipColumn {
    const char* header;
    const char* field;
};
inline constexpr std::array<SlipColumn, 20> kSlipColumns{{
    {"송장No", "CONO"}, {"예정코드", "CODE"},    {"거래처코드", "SCODE"}, {"거래처명", "SAHO"},  {"현장코드", "HCODE"},
    {"현장명", "HYUN"}, {"시간", "TIME"},        {"차번호", "CNO"},       {"기사명", "NAME"},    {"대수", "NUGE1"},
    {"출하량", "LUBE"}, {"출하누계", "NUGE2"},   {"골재", "GOL"},         {"시멘트", "SIMEN"},   {"배합코드", "BCODE"},
    {"배합명", "BHAP"}, {"몰탈코드", "M_BCODE"}, {"몰탈배합", "M_BHAP"},  {"몰탈량", "MOLLUBE"}, {"호기", "BNO"},
}};

// The schedule grid's fifteen columns, in order.
inline constexpr std::array<SlipColumn, 15> kScheduleColumns{{
    {"No", "CODE"},
    {"CODE", "SCODE"},
    {"거 래 처", "SAHO"},
    {"CODE", "HCODE"},
    {"현 장 명", "HYUN"},
    {"골재", "GOL"},
    {"시멘", "SIMEN"},
    {"CODE", "BCODE"},
    {"규격명", "BHAP"},
    {"예정량", "YE"},
    {"출하량", "CH"},
    {"잔량", "JAN"},
    {"차수", "NUGE"},
    {"막차", "F_TIME"},
    {"전화번호", "REMK"},
}};

// The name of the slip copy's order for column `column` (1 to 20): the prefix and "A_IDX" ...
std::string slipOrderName(const PeriodReviewForm& form, int column);

} // namespace slips
