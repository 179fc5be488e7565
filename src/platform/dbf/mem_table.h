// An in-memory table: query results and work cursors with the read interface of a table.
#pragma once

#include "record_source.h"

#include <filesystem>
#include <vector>

namespace dbf {

class MemTable final : public RecordSource {
public:
    MemTable(StructurePtr structure, std::string name = "query");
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

    // Writes the result out as a table file (memo texts included).
    void saveAs(const std::filesystem::path& path, HeaderType type = HeaderType::Plain) const;

private:
    StructurePtr structure_;
    std::string name_;
    std::vector<Record> records_;
};

} // namespace dbf
