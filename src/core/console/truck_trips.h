// The status console's trips per truck (myResult2): one row per truck with at least one slip
// that is not deleted (CHEK not 1), in truck-code order, with the driver name of the truck's
// last such slip in record order and the number of such slips, return loads included.
#pragma once

#include "platform/dbf/record_source.h"
#include "platform/dbf/work_area.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {

// The result's columns, as the trip grid shows them.
enum class TripColumn { Truck = 0, Driver = 1, Trips = 2 };

class TruckTrips {
public:
    static constexpr const char* kAlias = "myResult2";
    static constexpr const char* kCountField = "CNT";

    TruckTrips();

    // Runs the query over `slips` (delete-marked records left out while `hideDeleted`),
    // replacing the previous result. The new result is in truck-code order, its cursor on the
    // first row, no sort column marked. Throws the engine's errors for a slip table without
    // CNO, NAME or CHEK.
    void rebuild(const dbf::RecordSource& slips, bool hideDeleted);

    // The result with its cursor (the grid's current row); valid until the next rebuild.
    dbf::WorkArea& area() { return *area_; }
    const dbf::WorkArea& area() const { return *area_; }

    // Orders the rows by the truck code or the driver name; the cursor stays on its row.
    // The trip count column has no order: false, nothing changes.
    bool sortBy(TripColumn column);
    // The column the rows were last sorted by, or -1 since the last rebuild.
    int sortColumn() const { return sortColumn_; }

    struct Row {
        std::string truck;    // CNO as stored (code page 949)
        std::string driver;   // NAME as stored
        int trips = 0;
        friend bool operator==(const Row&, const Row&) = default;
    };
    // The rows in the current order; the cursor does not move.
    std::vector<Row> rows() const;
    // The row the cursor stands on; nothing at the end.
    std::optional<Row> current() const;

private:
    std::unique_ptr<dbf::WorkArea> area_;
    int sortColumn_ = -1;
};

} // namespace core
