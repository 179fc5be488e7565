// Grouping the records of a table into an in-memory result, as a query with GROUP BY does: one
// row per distinct key, with the group's sums and record count.
#pragma once

#include "mem_table.h"
#include "record_source.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dbf {

class WorkArea;

struct Grouping {
    struct Sum {
        std::string field; // a number field of the source; empty: the records are counted
        std::string as;    // the result's field
        int width = 12;
        int decimals = 0;
        // The group's records that add to this sum; every one when empty.
        std::function<bool(const Record&)> only;
    };
    // The fields grouped on, defined as in the source; the rows come in the order of their
    // stored bytes, the first key first.
    std::vector<std::string> keys;
    // Other fields of the source, taken from the group's last record in record order.
    std::vector<std::string> last;
    std::vector<Sum> sums;
    // The field of the group's record count, N(countWidth); none when empty.
    std::string countAs;
    int countWidth = 5;
    // The records that count; every one when empty.
    std::function<bool(const Record&)> where;
    // Other fields of the source, taken from the group's first record in record order; in the
    // result they stand after the keys, before the last ones.
    std::vector<std::string> first;
};

// The result's fields are the keys, the first ones, the last ones, the sums and the count, in
// that order. No keys: one row over every record that counts, none when no record does. A
// field the source lacks throws Error(FieldNotFound), a sum of a field that is not a number
// Error(WrongType), a total that does not fit its width Error(NumericOverflow); nothing is made
// then. Delete-marked records are left out when `skipDeleted`.
std::unique_ptr<MemTable> groupBy(const RecordSource& source, const Grouping& grouping, bool skipDeleted,
                                  std::string name = "query");

// Over the records of a work area in record order, those it shows (the delete-marked ones
// hidden while its switch says so); its cursor does not move.
std::unique_ptr<MemTable> groupBy(const WorkArea& area, const Grouping& grouping, std::string name = "query");

} // namespace dbf
