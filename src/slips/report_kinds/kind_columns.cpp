#include "slips/report_kinds/kind_columns.h"

namespace slips {
namespace {

constexpr ui::Rgb kGreen{0, 255, 128};
constexpr ui::Rgb kYellow{255, 255, 128};
constexpr ui::Rgb kOrange{255, 128, 0};

std::vector<KindColumn> entryColumnsAnd(std::vector<KindColumn> more, bool withCode = true)
{
    std::vector<KindColumn> columns;
    if (withCode)
        columns.push_back({"예정", "CODE", "", {}});
    for (const KindColumn& c : std::vector<KindColumn>{{"코드", "SCODE", "", {}},
                                                       {"거 래 처 명", "SAHO", "", {}},
                                                       {"코드", "HCODE", "", {}},
                                                       {"현 장 명", "HYUN", "", {}},
                                                       {"코드", "BCODE", "", {}},
                                                       {"배합명", "BHAP", "", {}}})
        columns.push_back(c);
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

} // namespace

const std::vector<KindColumn>& kindColumns(int kind)
{
    static const std::vector<KindColumn> none;
    static const std::vector<KindColumn> byCustomer =
        entryColumnsAnd({{"출하량", "출하량", "", {}}, {"차대수", "차대수", "", {}}});
    static const std::vector<KindColumn> byReceipt =
        entryColumnsAnd({{"출하량", "출하량", "", {}}, {"매수", "CNT1", "", {}}});
    static const std::vector<KindColumn> byMix = {
        {"코드", "BCODE", "", {}}, {"배합명", "BHAP", "", {}}, {"출하량", "출하량", "", {}}};
    static const std::vector<KindColumn> byTruck = {
        {"차번호", "CNO", "9999", kGreen},
        {"기사명", "NAME", "XXXXXXXXXX", kGreen},
        {"출하량", "출하량", "99,999.99", kYellow},
        {"회전수", "회전수", "9999", kYellow},
        {"회차량", "회차량", "99,999.99", kYellow},
        {"회차수", "회차수", "9999", kYellow},
        {"총출하량", "총출하량", "99,999.99", kYellow},
        {"총회전수", "총_회전수", "9999", kYellow},
        {"삭제량", "삭제량", "99,999.99", kYellow},
        {"삭제수", "삭제수", "9999", kYellow},
        {"월회전수", "월_회전수", "9999", kOrange},
    };
    static const std::vector<KindColumn> detail = {
        {"코드", "SCODE", "", {}},    {"거 래 처 명", "SAHO", "", {}}, {"코드", "HCODE", "", {}},
        {"현 장 명", "HYUN", "", {}}, {"코드", "BCODE", "", {}},       {"배합명", "BHAP", "", {}},
        {"송장No", "CONO", "", {}},   {"차No", "CNO", "", {}},         {"기사명", "NAME", "", {}},
        {"시간", "TIME", "", {}},     {"출하량", "출하량", "", {}},
    };
    static const std::vector<KindColumn> schedule = entryColumnsAnd({{"예정량", "YE", "", {}}});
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
