/*
 * Adds the two orders of the truck area and moves its cursor to the first record that matches the
 * typed text. Each search switches the order before it locates, so "first" means first in that
 * order, and the area keeps the new order afterwards.
 */
#include "core/masters/truck_search.h"

#include "platform/text/bytes.h"

#include <string>

namespace core {
namespace {

bool hasOrder(const dbf::WorkArea& area, std::string_view name)
{
    for (const dbf::Order& order : area.orders())
        if (order.name() == name)
            return true;
    return false;
}

// The size test has to come first, since a longer end would make the start position wrap. "7734"
// ends with "34" (substr from 2), and an empty end fits every string.
bool endsWith(std::string_view s, std::string_view end)
{
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

} // namespace

void addTruckOrders(dbf::WorkArea& trucks)
{
    if (!hasOrder(trucks, kTruckNumberOrder))
        trucks.addOrder(std::string(kTruckNumberOrder), [](const dbf::Record& r) { return dbf::keys::field(r, "CNO"); });
    if (!hasOrder(trucks, kDriverOrder))
        trucks.addOrder(std::string(kDriverOrder), [](const dbf::Record& r) { return dbf::keys::field(r, "NAME"); });
}

bool findTruckByNumberEnd(dbf::WorkArea& trucks, std::string_view typed)
{
    trucks.setOrder(kTruckNumberOrder);
    const std::string end = text::trim(typed);
    return trucks.locate([&end](const dbf::Record& r) { return endsWith(text::rtrim(r.text("CNO")), end); });
}

bool findDriver(dbf::WorkArea& trucks, std::string_view typed)
{
    trucks.setOrder(kDriverOrder);
    const std::string start = text::trim(typed);
    return trucks.locate([&start](const dbf::Record& r) { return r.text("NAME").starts_with(start); });
}

} // namespace core
