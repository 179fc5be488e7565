// Small tables for the cursor, order and copy tests.
#pragma once

#include "platform/dbf/mem_table.h"
#include "platform/dbf/work_area.h"
#include "platform/text/cp949.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace dbf::testing {

// CODE N(6,2), NAME C(10); `deleted` marks the record.
struct Row {
    std::string code;
    std::string name;
    bool deleted = false;
};

inline std::vector<FieldDef> rowFields()
{
    return {N("CODE", 6, 2), C("NAME", 10)};
}

inline Record rowRecord(const StructurePtr& structure, const Row& row)
{
    Record r(structure);
    r.setValue("CODE", Value(row.code));
    r.setText("NAME", text::utf8ToCp949(row.name));
    r.setDeleted(row.deleted);
    return r;
}

inline std::unique_ptr<MemTable> memTable(const std::vector<Row>& rows)
{
    auto table = std::make_unique<MemTable>(rowFields(), "rows");
    for (const Row& row : rows)
        table->append(rowRecord(table->structure(), row));
    return table;
}

// Record numbers from the top to eof.
inline std::vector<std::uint32_t> forward(WorkArea& area)
{
    std::vector<std::uint32_t> seen;
    for (area.goTop(); !area.eof(); area.skip())
        seen.push_back(area.recno());
    return seen;
}

// Record numbers from the bottom back to bof.
inline std::vector<std::uint32_t> backward(WorkArea& area)
{
    std::vector<std::uint32_t> seen;
    area.goBottom();
    if (area.eof())
        return seen;
    for (; !area.bof(); area.skip(-1))
        seen.push_back(area.recno());
    return seen;
}

inline std::string nameOf(const WorkArea& area)
{
    return text::cp949ToUtf8(area.trimmed("NAME"));
}

inline KeyFunction byName()
{
    return [](const Record& r) { return keys::field(r, "NAME"); };
}

inline KeyFunction byCode()
{
    return [](const Record& r) { return keys::numberField(r, "CODE"); };
}

// A fresh folder for the test, removed afterwards.
class TempDir : public testsupport::TempDir {
public:
    TempDir() : testsupport::TempDir("dbf-cursor") {}
};

} // namespace dbf::testing
