// The sign-off boxes of the daily reports: one row per report layout in the station's sign-off
// table TDBF\SEO (work area 40, CHUL_SEO) with the number of boxes (no1, 1 to 5) and their
// titles (man1 to man5). The routine `gul` loads the current report's boxes into 결재칸수 and
// 결재<n><k>, from which core::signOffTitles hands them to the layouts.
#pragma once

#include <cstdint>
#include <string>

namespace core {
class Session;
} // namespace core

namespace slips {

inline constexpr int kMaxSignOffBoxes = 5;
inline constexpr int kNewRowBoxes = 3;

// Opens the sign-off table shared in area 40 unless it is open there.
void openSignOffTable(core::Session& session);

// The record number of the row of layout `layoutName` (code page 949): the first, in table
// order, whose trimmed seo begins with the trimmed name, case counting. The plant unit's row
// "HOGI" is never taken. 0 when there is none.
std::uint32_t findSignOffRow(core::Session& session, const std::string& layoutName);

// `gul`: the row of FINAME, appended with the three default boxes ("담  당", "대  리",
// "실  장") when missing; 결재칸수 = its no1 and 결재<n><n-i+1> = man<i>, so the first title
// stands in the box numbered n; the other counts' variables keep their values. A stored count
// outside 0 to 5 is taken as the nearest of those. The row is left current. Returns its record
// number. An empty FINAME, or one beginning with HOGI, throws std::invalid_argument.
std::uint32_t gul(core::Session& session);

// The dialog's writes into row `recno`: title k (1 to 5) as typed (UTF-8), and the box count,
// which must be 1 to 5 (else std::invalid_argument with a Korean message, nothing written).
void writeSignOffTitle(core::Session& session, std::uint32_t recno, int box, const std::string& utf8);
void writeSignOffCount(core::Session& session, std::uint32_t recno, int count);

// What row `recno` holds (UTF-8 titles).
struct SignOffRow {
    int count = 0;
    std::string titles[kMaxSignOffBoxes];
};
SignOffRow readSignOffRow(core::Session& session, std::uint32_t recno);

} // namespace slips
