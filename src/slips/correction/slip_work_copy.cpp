/*
 * Rebuilds the work copy from the day slip file and searches it by slip number. A refill empties
 * the table, appends the records straight to it, then refreshes the area and builds the orders
 * over the finished rows. The correction screen and the script step both start from it and then
 * move the cursor as they need.
 */
#include "slips/correction/slip_work_copy.h"

#include "core/records/day_file_layouts.h"
#include "core/session/session.h"
#include "core/session/work_area_map.h"
#include "platform/dbf/table.h"
#include "platform/dbf/work_area.h"
#include "platform/text/number_format.h"
#include "slips/actions/slip_records.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace slips {
namespace {

// The key of order 12: the slip kind, then the slip number as four characters right-aligned.
std::string kindAndNumber(const dbf::Record& slip) { return slip.text("BNO") + text::str(slip.number("CONO"), 4, 0); }

} // namespace

dbf::WorkArea& fillSlipWorkCopy(core::Session& session)
{
    const core::area::Slot& slot = core::area::kSlipWorkCopy;
    // Number and alias are freed separately, as the alias may be held by an area with another
    // number.
    session.areas.close(slot.number);
    if (dbf::WorkArea* other = session.areas.find(slot.alias))
        session.areas.close(other->number());
    const std::filesystem::path file = session.resolve("SODBF\\IM_SONG.DBF");
    if (!std::filesystem::exists(file))
        dbf::Table::create(file, core::slipLayout());
    dbf::WorkArea& copy = session.areas.openTable(slot.number, file, std::string(slot.alias), dbf::OpenMode::Exclusive);
    copy.zap();

    dbf::WorkArea& day = session.areas.at(core::area::kSlips.number);
    day.refresh();
    const dbf::RecordSource& slips = day.source();
    dbf::Table& table = *copy.table();
    // Decided once for the whole file: equal field lists let each record go over as raw bytes,
    // otherwise the fields are matched by name.
    const bool alike = slips.structure()->fields() == table.structure()->fields();
    // Deleted slips are copied too. Leaving out record 3 would put slip record 4 at number 3 and
    // break the match between the two files.
    for (std::uint32_t recno = 1; recno <= slips.recordCount(); ++recno) {
        const dbf::Record slip = slips.read(recno);
        if (alike) {
            table.append(dbf::Record(table.structure(), slip.bytes()));
        } else {
            dbf::Record r(table.structure());
            copyFieldsByName(slip, r);
            // The deletion mark is not a field, so copyFieldsByName does not carry it over.
            r.setDeleted(slip.deleted());
            table.append(r);
        }
    }
    // The rows went to the table behind the area's back, so the area is refreshed before its
    // orders are built.
    copy.refresh();
    // The position in this list is the number setOrder takes, and slipOrderOfColumn relies on it:
    // tenth is CNO, the truck column. In the twelfth, the padding makes slip 7 of BNO 1 the key "1
    // 7", which sorts before "1  12"; unpadded, "17" would come after "112".
    copy.keepOrders({
        {std::string(kWorkCopyOrders[0]), dbf::OrderKey::field("CONO")},
        {std::string(kWorkCopyOrders[1]), dbf::OrderKey::field("CODE")},
        {std::string(kWorkCopyOrders[2]), dbf::OrderKey::field("SCODE")},
        {std::string(kWorkCopyOrders[3]), dbf::OrderKey::field("SAHO")},
        {std::string(kWorkCopyOrders[4]), dbf::OrderKey::field("HCODE")},
        {std::string(kWorkCopyOrders[5]), dbf::OrderKey::field("HYUN")},
        {std::string(kWorkCopyOrders[6]), dbf::OrderKey::field("BCODE")},
        {std::string(kWorkCopyOrders[7]), dbf::OrderKey::field("BHAP")},
        {std::string(kWorkCopyOrders[8]), dbf::OrderKey::field("TIME")},
        {std::string(kWorkCopyOrders[9]), dbf::OrderKey::field("CNO")},
        {std::string(kWorkCopyOrders[10]), dbf::OrderKey::field("NAME")},
        {std::string(kWorkCopyOrders[11]), dbf::OrderKey(kindAndNumber)},
    });
    copy.setOrder(1);
    copy.goTop();
    return copy;
}

bool findSlip(dbf::WorkArea& workCopy, int cono)
{
    // The deletion mark is not tested here, unlike in the schedule search of SlipCorrection::quit.
    return workCopy.locate([cono](const dbf::Record& r) { return r.number("CONO") == text::Decimal(cono); });
}

} // namespace slips
