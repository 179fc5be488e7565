// An in-memory table: query results and work cursors with the read interface of a table.
#pragma once

#include "record_source.h"

#include <filesystem>
#include <vector>

namespace dbf {

class MemTable final : public RecordSource {
public:
    MemTable(StructurePtr structure, std::string name = "query");
    // The header type follows the fields: the later type for I, Y, T and B fields, a memo
    // type for M fields, else the plain one.
    MemTable(std::vector<FieldDef> fields, std::string name = "query");

    const StructurePtr& structure() const override { return structure_; }
    std::uint32_t recordCount() const override;
    Record read(std::uint32_t recno) const override;
    bool isDeleted(std::uint32_t recno) const override;
    Record update(std::uint32_t recno, const std::function<void(Record&)>& change) override;
    void write(std::uint32_t recno, const Record& record) override;
    std::uint32_t append(const Record& record) override;
    void refresh() override {}
    void zap() override;
    void pack() override;
    std::string name() const override { return name_; }
    std::string identity() const override;
    bool isExclusive() const override { return true; }

    // Writes the result out as a table file (memo texts included), replacing a file of that
    // name. A plain header type becomes the memo type when the structure has memo fields.
    void saveAs(const std::filesystem::path& path, HeaderType type = HeaderType::Plain) const;

private:
    std::size_t index(std::uint32_t recno) const;   // throws Error(RecordOutOfRange)
    Record adopted(const Record& record) const;     // the record on this table's structure

    StructurePtr structure_;
    std::string name_;
    std::vector<Record> records_;
};

} // namespace dbf
