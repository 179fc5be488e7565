/*
 * Supplies the column tables the daily report grid is laid out from. Each table is a
 * function-local constant built on the first call and handed out by reference, so callers may keep
 * the reference but cannot change the table. The field names tie a table to the rows
 * report_kinds.cpp prepares for the same kind, or for kind 7 to the schedule work copy, so a field
 * renamed there must be renamed here too. Kinds 1, 3 and 7 share their leading columns through one
 * helper.
 */
#include "slips/report_kinds/kind_columns.h"

namespace slips {
namespace {

constexpr ui::Rgb kGreen{0, 255, 128};
constexpr ui::Rgb kYellow{255, 255, 128};
constexpr ui::Rgb kOrange{255, 128, 0};

// Builds a fresh list: the entry number unless withCode is false, six fixed columns for customer,
// site and mix, then `more` in its given order.
std::vector<KindColumn> entryColumnsAnd(std::vector<KindColumn> more, bool withCode = true)
{
    std::vector<KindColumn> columns;
    if (withCode)
        columns.push_back({"예정", "CODE", 50, "", {}});
    for (const KindColumn& c : std::vector<KindColumn>{{"코드", "SCODE", 70, "", {}},
                                                       {"거 래 처 명", "SAHO", 170, "", {}},
                                                       {"코드", "HCODE", 50, "", {}},
                                                       {"현 장 명", "HYUN", 170, "", {}},
                                                       {"코드", "BCODE", 70, "", {}},
                                                       {"배합명", "BHAP", 90, "", {}}})
        columns.push_back(c);
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

} // namespace

const std::vector<KindColumn>& kindColumns(int kind)
{
    static const std::vector<KindColumn> none;
    static const std::vector<KindColumn> byCustomer =
        entryColumnsAnd({{"출하량", "출하량", 70, "", {}}, {"차대수", "차대수", 70, "", {}}});
    static const std::vector<KindColumn> byReceipt =
        entryColumnsAnd({{"출하량", "출하량", 70, "", {}}, {"매수", "CNT1", 70, "", {}}});
    static const std::vector<KindColumn> byMix = {
        {"코드", "BCODE", 70, "", {}}, {"배합명", "BHAP", 90, "", {}}, {"출하량", "출하량", 70, "", {}}};
    // The order matters: the totals row sums columns 3 to 11, counted from 1, which are the nine
    // number columns from 출하량 to 월_회전수. A column inserted before or among them would shift the
    // sums.
    static const std::vector<KindColumn> byTruck = {
        {"차번호", "CNO", 50, "9999", kGreen},
        {"기사명", "NAME", 90, "XXXXXXXXXX", kGreen},
        {"출하량", "출하량", 70, "99,999.99", kYellow},
        {"회전수", "회전수", 70, "9999", kYellow},
        {"회차량", "회차량", 70, "99,999.99", kYellow},
        {"회차수", "회차수", 70, "9999", kYellow},
        {"총출하량", "총출하량", 70, "99,999.99", kYellow},
        {"총회전수", "총_회전수", 70, "9999", kYellow},
        {"삭제량", "삭제량", 70, "99,999.99", kYellow},
        {"삭제수", "삭제수", 70, "9999", kYellow},
        {"월회전수", "월_회전수", 70, "9999", kOrange},
    };
    static const std::vector<KindColumn> detail = {
        {"코드", "SCODE", 70, "", {}},     {"거 래 처 명", "SAHO", 170, "", {}}, {"코드", "HCODE", 50, "", {}},
        {"현 장 명", "HYUN", 170, "", {}}, {"코드", "BCODE", 70, "", {}},        {"배합명", "BHAP", 90, "", {}},
        {"송장No", "CONO", 70, "", {}},    {"차No", "CNO", 50, "", {}},          {"기사명", "NAME", 90, "", {}},
        {"시간", "TIME", 50, "", {}},      {"출하량", "출하량", 70, "", {}},
    };
    static const std::vector<KindColumn> schedule = entryColumnsAnd({{"예정량", "YE", 70, "", {}}});
    switch (kind) {
    case 1: return byCustomer;
    case 3: return byReceipt;
    case 4: return byMix;
    case 5: return byTruck;
    case 6: return detail;
    case 7: return schedule;
    default: return none;
    }
}

} // namespace slips
