// Writes a new table of the sample installation row by row.
#pragma once

#include "platform/dbf/table.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace sample {

class TableWriter {
public:
    // Creates the table (it must not exist yet) and holds it exclusively.
    TableWriter(const std::filesystem::path& path, const std::vector<dbf::FieldDef>& fields,
                dbf::HeaderType type = dbf::HeaderType::Plain);

    // A blank row of the table's structure, to fill and add.
    dbf::Record row() const { return dbf::Record(table_->structure()); }
    void add(const dbf::Record& row) { table_->append(row); }
    void addBlank() { table_->append(row()); }

private:
    std::unique_ptr<dbf::Table> table_;
};

// Korean text for a table: UTF-8 in the source, code page 949 in the file.
std::string k(std::string_view utf8);

// An empty table.
void writeEmpty(const std::filesystem::path& path, const std::vector<dbf::FieldDef>& fields,
                dbf::HeaderType type = dbf::HeaderType::Plain);

} // namespace sample
