/*
 * Groups the slips by truck code into an in-memory table, held in a work area that adds a cursor
 * and two orders. A rebuild collects the groups in a sorted map, writes one row per group and puts
 * a new work area in place of the old one, so pointers to the old area end there. Sorting switches
 * the active order without moving rows, and the readers go through that order or, without one,
 * through record numbers.
 */
#include "core/console/truck_trips.h"

#include "core/records/slip_status.h"
#include "platform/dbf/mem_table.h"
#include "platform/dbf/order.h"

#include <map>

namespace core {
namespace {

// The result holds no delete-marked rows; its cursor needs a switch to point at all the same.
const bool kResultHidesDeleted = true;

std::vector<dbf::FieldDef> resultFields(const dbf::Structure& slips)
{
    dbf::FieldDef truck = slips.field(slips.require("CNO"));
    dbf::FieldDef driver = slips.field(slips.require("NAME"));
    truck.flags = driver.flags = 0;
    return {truck, driver, dbf::N(TruckTrips::kCountField, 5)};
}

std::unique_ptr<dbf::WorkArea> makeArea(std::unique_ptr<dbf::MemTable> table)
{
    // The area gets the address of the switch, not its value, so the switch is a namespace
    // constant that outlives it.
    auto area = std::make_unique<dbf::WorkArea>(0, TruckTrips::kAlias, std::move(table), &kResultHidesDeleted);
    area->addOrder("CNO", [](const dbf::Record& r) { return dbf::keys::field(r, "CNO"); });
    area->addOrder("NAME", [](const dbf::Record& r) { return dbf::keys::field(r, "NAME"); });
    area->setOrder(0);
    area->goTop();
    return area;
}

} // namespace

TruckTrips::TruckTrips()
    : area_(makeArea(std::make_unique<dbf::MemTable>(
          std::vector<dbf::FieldDef>{dbf::C("CNO", 4), dbf::C("NAME", 10), dbf::N(kCountField, 5)}, kAlias)))
{
}

void TruckTrips::rebuild(const dbf::RecordSource& slips, bool hideDeleted)
{
    const dbf::Structure& structure = *slips.structure();
    const int cno = structure.require("CNO");
    const int name = structure.require("NAME");
    const int chek = structure.require("CHEK");

    struct Group {
        std::string driver;
        int trips = 0;
    };
    std::map<std::string, Group> byTruck;   // the stored code's bytes: truck-code order
    dbf::forEachRecord(slips, hideDeleted, [&](std::uint32_t, const dbf::Record& slip) {
        if (!countsAsTrip(static_cast<int>(slip.number(chek).toInt())))
            return;
        // The first counted slip creates the group, so a truck whose slips are all passed over
        // gets no row. Two counted slips with drivers A and then B give one row: B, 2.
        Group& group = byTruck[std::string(slip.fieldBytes(cno))];
        group.driver = slip.text(name);   // the last one in record order stays
        ++group.trips;
    });

    auto table = std::make_unique<dbf::MemTable>(resultFields(structure), kAlias);
    dbf::Record row(table->structure());
    for (const auto& [truck, group] : byTruck) {
        row.setText(0, truck);
        row.setText(1, group.driver);
        row.setNumber(2, group.trips);
        table->append(row);
    }
    // Replaced once the new table is complete: an exception before this point leaves the previous
    // result and its sort column as they were.
    area_ = makeArea(std::move(table));
    sortColumn_ = -1;
}

bool TruckTrips::sortBy(TripColumn column)
{
    switch (column) {
    case TripColumn::Truck: area_->setOrder("CNO"); break;
    case TripColumn::Driver: area_->setOrder("NAME"); break;
    case TripColumn::Trips: return false;
    }
    sortColumn_ = static_cast<int>(column);
    return true;
}

namespace {
TruckTrips::Row rowOf(const dbf::Record& r)
{
    return {r.text(0), r.text(1), static_cast<int>(r.number(2).toInt())};
}
} // namespace

std::vector<TruckTrips::Row> TruckTrips::rows() const
{
    std::vector<Row> out;
    const dbf::RecordSource& source = area_->source();
    const dbf::Order* order = area_->activeOrder();
    // Positions count from 0 but record numbers from 1: without an order, three rows are read as
    // records 1 to 3.
    const std::size_t n = order ? order->size() : source.recordCount();
    out.reserve(n);
    for (std::size_t p = 0; p < n; ++p)
        out.push_back(rowOf(source.read(order ? order->recnoAt(p) : static_cast<std::uint32_t>(p + 1))));
    return out;
}

std::optional<TruckTrips::Row> TruckTrips::current() const
{
    if (area_->eof())
        return std::nullopt;
    return rowOf(area_->current());
}

} // namespace core
