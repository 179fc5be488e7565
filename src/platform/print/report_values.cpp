/*
 * Decides whether a layout may use a value name, by looking it up in a fixed table. Both the table
 * and the compared name are plain bytes, so the two must agree in encoding and spelling.
 */
#include "platform/print/report_values.h"

#include <array>

namespace print {
namespace {

// The sign-off boxes (결재칸수, 결재11 to 결재55), the report's period and totals, and the
// shipper printed on a slip.
constexpr std::array kNames = {
    std::string_view("결재칸수"),
    std::string_view("결재11"), std::string_view("결재21"), std::string_view("결재22"),
    std::string_view("결재31"), std::string_view("결재32"), std::string_view("결재33"),
    std::string_view("결재41"), std::string_view("결재42"), std::string_view("결재43"),
    std::string_view("결재44"), std::string_view("결재51"), std::string_view("결재52"),
    std::string_view("결재53"), std::string_view("결재54"), std::string_view("결재55"),
    std::string_view("FINAME"), std::string_view("START_DATE"), std::string_view("END_DATE"),
    std::string_view("LCYY"), std::string_view("LUBE_TOTAL"), std::string_view("GA_TOTAL"),
    std::string_view("PO_TOTAL"), std::string_view("CNT1_TOTAL"), std::string_view("TMG1"), std::string_view("TMG2"),
    std::string_view("TCAR"), std::string_view("총회전수"), std::string_view("총삭제수"),
    std::string_view("총회차수"), std::string_view("출하자"),
};

} // namespace

// The match is exact: "LCYY" is known, "lcyy" is not. Of the sign-off titles only boxes up to the
// count are listed, so "결재32" (box 2 of 3) passes and "결재12" does not.
bool isReportValueName(std::string_view name)
{
    // A plain scan is enough for so short a table, and its order does not matter.
    for (const auto known : kNames) {
        if (known == name)
            return true;
    }
    return false;
}

} // namespace print
