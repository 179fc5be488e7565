/*
 * Reduces a record source to one row per distinct key in a single pass. The result's columns are
 * laid out first, with every field name checked before a record is read; then each record is
 * folded into its group, and the groups are written out in key order. The lists of source
 * positions built at the start run parallel to the result's columns, so both loops over the
 * records and groups depend on that order.
 */
#include "group_by.h"

#include "error.h"
#include "work_area.h"

#include <map>

namespace dbf {
namespace {

struct Group {
    Record first;
    Record last;
    std::vector<text::Decimal> sums;
    std::int64_t count = 0;
};

} // namespace

std::unique_ptr<MemTable> groupBy(const RecordSource& source, const Grouping& grouping, bool skipDeleted,
                                  std::string name)
{
    const Structure& structure = *source.structure();
    std::vector<int> copied; // keys, the first ones, then the last ones
    std::vector<FieldDef> fields;
    for (const auto* names : {&grouping.keys, &grouping.first, &grouping.last}) {
        for (const auto& field : *names) {
            const int at = structure.require(field);
            FieldDef def = structure.field(at);
            // The source's flags, such as nullable or autoincrement, do not carry over to the
            // copied column.
            def.flags = 0;
            copied.push_back(at);
            fields.push_back(def);
        }
    }
    std::vector<int> summed; // -1: a count
    for (const auto& sum : grouping.sums) {
        if (sum.field.empty()) {
            summed.push_back(-1);
            fields.push_back(N(sum.as, sum.width, sum.decimals));
            continue;
        }
        const int at = structure.require(sum.field);
        if (!isNumeric(structure.field(at).type))
            throw Error(ErrorCode::WrongType, sum.field);
        summed.push_back(at);
        fields.push_back(N(sum.as, sum.width, sum.decimals));
    }
    if (!grouping.countAs.empty())
        fields.push_back(N(grouping.countAs, grouping.countWidth));

    // The ordered map gives the rows their order, which follows bytes, not values: an Integer key
    // 256 (00 01 00 00) comes before 1 (01 00 00 00).
    std::map<std::string, Group> groups; // by the keys' stored bytes
    std::string groupKey;
    forEachRecord(source, skipDeleted, [&](std::uint32_t, const Record& record) {
        if (grouping.where && !grouping.where(record))
            return;
        // With no keys this stays empty, so all counted records share one group.
        groupKey.clear();
        for (std::size_t k = 0; k < grouping.keys.size(); ++k)
            groupKey += record.fieldBytes(copied[k]);
        auto it = groups.find(groupKey);
        // A new group takes its first record as its last one too, so a group of one record fills
        // both kinds of column.
        if (it == groups.end())
            it = groups.emplace(groupKey, Group{record, record, std::vector<text::Decimal>(summed.size()), 0}).first;
        else if (!grouping.last.empty())
            it->second.last = record; // else the first record gives the keys
        Group& group = it->second;
        // A record that a sum's own filter rejects is skipped for that sum alone; it still adds to
        // the others and to the group's count.
        for (std::size_t s = 0; s < summed.size(); ++s) {
            const auto& only = grouping.sums[s].only;
            if (only && !only(record))
                continue;
            group.sums[s] += summed[s] < 0 ? text::Decimal(1) : record.number(summed[s]);
        }
        ++group.count;
    });

    auto table = std::make_unique<MemTable>(std::move(fields), std::move(name));
    std::vector<Record> rows;
    rows.reserve(groups.size());
    for (const auto& [key, group] : groups) {
        Record row(table->structure());
        int to = 0;
        // With 2 keys and 1 first field this is 3: columns 0 to 2 come from the group's first
        // record, later copied ones from its last.
        const std::size_t fromFirst = grouping.keys.size() + grouping.first.size();
        for (std::size_t c = 0; c < copied.size(); ++c, ++to)
            row.setValue(to, (c < fromFirst ? group.first : group.last).value(copied[c]));
        for (const auto& sum : group.sums)
            row.setNumber(to++, sum);
        if (!grouping.countAs.empty())
            row.setNumber(to, text::Decimal(group.count));
        rows.push_back(std::move(row));
    }
    for (const auto& row : rows)
        table->append(row);
    return table;
}

std::unique_ptr<MemTable> groupBy(const WorkArea& area, const Grouping& grouping, std::string name)
{
    return groupBy(area.source(), grouping, area.hidesDeleted(), std::move(name));
}

} // namespace dbf
