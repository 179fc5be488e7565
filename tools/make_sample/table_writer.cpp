/*
 * Creates tables from field lists, either left empty or held open for rows, and converts their
 * text to code page 949.
 */
#include "table_writer.h"

#include "platform/text/cp949.h"

namespace sample {

TableWriter::TableWriter(const std::filesystem::path& path, const std::vector<dbf::FieldDef>& fields,
                         dbf::HeaderType type)
{
    dbf::Table::create(path, fields, type);
    // The table stays exclusively open for the writer's lifetime.
    table_ = dbf::Table::open(path, dbf::OpenMode::Exclusive);
}

std::string k(std::string_view utf8)
{
    return text::utf8ToCp949(utf8);
}

void writeEmpty(const std::filesystem::path& path, const std::vector<dbf::FieldDef>& fields, dbf::HeaderType type)
{
    dbf::Table::create(path, fields, type);
}

} // namespace sample
