// The report kinds of the daily report screen, one entry each: its number (prt_kind), its
// layout name (FINAME, also the key of its sign-off row), its heading, the grid's columns and
// the function that prepares its rows. A kind is added by one entry here and its layout file
// print\<layout name>.
#pragma once

#include "platform/dbf/mem_table.h"
#include "platform/dbf/work_area.h"

#include <memory>
#include <string>
#include <vector>

namespace core {
class Session;
} // namespace core

namespace slips {

// What a kind may read: the session (the work copies of the period review) and the
// month-to-date slip table of this opening (area 60).
struct ReportSources {
    core::Session& session;
    const dbf::WorkArea& month;
};

struct ReportColumn {
    const char* header; // UTF-8
    const char* field;  // of the kind's rows
    int width;          // pixels
    bool number;        // shown right-aligned
};

struct ReportKind {
    int number;
    const char* button;     // the button's caption
    const char* layoutName; // FINAME
    const char* heading;
    std::vector<ReportColumn> columns;
    std::unique_ptr<dbf::MemTable> (*prepare)(const ReportSources& sources);
};

// Every kind that is built, in number order.
const std::vector<ReportKind>& reportKinds();
// The kind numbered `number`, or nullptr when it is not built.
const ReportKind* reportKind(int number);

// Kind 1, by customer: the valid slips of the slip work copy (area 13) grouped by schedule
// entry, customer, site and mix, in customer, site and mix order; the row's volume 출하량 and
// its number of slips 차대수. A record blank in every field (the period review's placeholder
// for a period without slips) is no slip.
std::unique_ptr<dbf::MemTable> byCustomer(const ReportSources& sources);

} // namespace slips
