#include "table_ops.h"

#include "error.h"
#include "table.h"

namespace dbf {

namespace {

// Same kind, width and decimals: the stored bytes can be copied as they are.
// Never for memos, whose bytes point into the source's memo file.
bool sameStorage(const FieldDef& a, const FieldDef& b)
{
    return a.type == b.type && a.width == b.width && a.decimals == b.decimals && a.type != FieldType::Memo;
}

} // namespace

void copyFieldsByName(const Record& from, Record& to)
{
    const Structure& target = to.structure();
    const Structure& origin = from.structure();
    for (int i = 0; i < target.fieldCount(); ++i) {
        const FieldDef& field = target.field(i);
        if (field.type == FieldType::NullFlags)
            continue;
        const int j = origin.indexOf(field.name);
        if (j < 0 || origin.field(j).type == FieldType::NullFlags)
            continue;
        if (sameStorage(field, origin.field(j)))
            to.setFieldBytes(i, from.fieldBytes(j));
        else
            to.setValue(i, from.value(j));
    }
}

std::uint32_t appendFrom(RecordSource& target, const RecordSource& source, bool skipDeleted,
                         const std::function<bool(const Record&)>& condition)
{
    // Every record is converted before the first is appended, so that a value that does not
    // fit stops the copy before anything is written.
    std::vector<Record> pending;
    const std::uint32_t count = source.recordCount();
    for (std::uint32_t r = 1; r <= count; ++r) {
        if (skipDeleted && source.isDeleted(r))
            continue;
        const Record record = source.read(r);
        if (condition && !condition(record))
            continue;
        Record copy(target.structure());
        copyFieldsByName(record, copy);
        copy.setDeleted(record.deleted());
        pending.push_back(std::move(copy));
    }
    for (const Record& record : pending)
        target.append(record);
    return static_cast<std::uint32_t>(pending.size());
}

void copyStructure(const RecordSource& source, const std::filesystem::path& to,
                   const std::vector<std::string>& onlyFields)
{
    const Structure& structure = *source.structure();
    std::vector<FieldDef> fields;
    if (onlyFields.empty()) {
        for (const FieldDef& f : structure.fields())
            if (f.type != FieldType::NullFlags)
                fields.push_back(f);
    } else {
        for (const std::string& name : onlyFields)
            fields.push_back(structure.field(structure.require(name)));
    }

    if (const auto* table = dynamic_cast<const Table*>(&source)) {
        std::error_code ec;
        if (std::filesystem::equivalent(table->path(), to, ec))
            throw Error(ErrorCode::CopyOntoItself, to.string());
    }
    Table::create(to, fields, structure.headerType(), CreateMode::Replace);
}

} // namespace dbf
