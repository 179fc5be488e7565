/*
 * Holds a table's records in a vector, where record number n sits at index n - 1. Records handed
 * to write and append, and those changed in update, pass through adopted, so that what is stored
 * shares structure_. Reads return copies, so a caller's edits take effect only through update or
 * write. saveAs carries the records, in order, into a table file.
 */
#include "mem_table.h"

#include "error.h"
#include "table.h"
#include "table_ops.h"

#include <algorithm>
#include <cstdio>

namespace dbf {

namespace {

HeaderType typeFor(const std::vector<FieldDef>& fields)
{
    bool memo = false;
    for (const FieldDef& f : fields) {
        switch (f.type) {
        case FieldType::Integer:
        case FieldType::Currency:
        case FieldType::DateTime:
        case FieldType::Double:
            // One such field settles the type at once, whereas a memo field is only noted, because
            // a later field may still decide: a Memo followed by an Integer gives Later.
            return HeaderType::Later;
        case FieldType::Memo:
            memo = true;
            break;
        default:
            break;
        }
    }
    return memo ? HeaderType::PlainMemo : HeaderType::Plain;
}

} // namespace

MemTable::MemTable(StructurePtr structure, std::string name) : structure_(std::move(structure)), name_(std::move(name)) {}

MemTable::MemTable(std::vector<FieldDef> fields, std::string name)
    : structure_(std::make_shared<const Structure>(fields, typeFor(fields))), name_(std::move(name))
{
}

std::uint32_t MemTable::recordCount() const
{
    return static_cast<std::uint32_t>(records_.size());
}

std::size_t MemTable::index(std::uint32_t recno) const
{
    // Zero must be refused before the subtraction, which would wrap to a huge index.
    if (recno < 1 || recno > records_.size())
        throw Error(ErrorCode::RecordOutOfRange, name_ + ": " + std::to_string(recno));
    return recno - std::size_t{1};
}

Record MemTable::adopted(const Record& record) const
{
    // The same structure object needs no conversion. A different object with equal fields is
    // accepted, and the record is rebuilt from its bytes on structure_.
    if (record.structurePtr() == structure_)
        return record;
    if (record.structure().fields() != structure_->fields())
        throw Error(ErrorCode::InvalidValue, name_ + ": 레코드의 필드 구성이 다릅니다");
    Record own(structure_, record.bytes());
    for (const auto& [field, memo] : record.memos()) {
        // Texts marked dirty go in through setText and the others through loadMemo, so that the
        // copy keeps the two apart.
        if (record.memoDirty(field))
            own.setText(field, memo);
        else
            own.loadMemo(field, memo);
    }
    return own;
}

Record MemTable::read(std::uint32_t recno) const
{
    return records_[index(recno)];
}

bool MemTable::isDeleted(std::uint32_t recno) const
{
    return records_[index(recno)].deleted();
}

Record MemTable::update(std::uint32_t recno, const std::function<void(Record&)>& change)
{
    // A bad record number throws here, before `change` has run.
    const std::size_t i = index(recno);
    Record changed = records_[i];
    change(changed);   // the stored record stays as it was if this throws
    // adopted may throw as well, and it does so before the stored record is replaced.
    records_[i] = adopted(changed);
    return records_[i];
}

void MemTable::write(std::uint32_t recno, const Record& record)
{
    const std::size_t i = index(recno);
    records_[i] = adopted(record);
}

std::uint32_t MemTable::append(const Record& record)
{
    records_.push_back(adopted(record));
    return recordCount();
}

void MemTable::zap()
{
    records_.clear();
}

void MemTable::pack()
{
    // Later records move up and get new numbers: with record 2 of 4 deleted, the old 3 becomes 2.
    // Record numbers and orders kept from before no longer fit.
    std::erase_if(records_, [](const Record& r) { return r.deleted(); });
}

std::string MemTable::identity() const
{
    char buffer[32];
    // The address tells apart tables that exist at the same time; it may come back once this one
    // is destroyed.
    std::snprintf(buffer, sizeof buffer, "mem:%p", static_cast<const void*>(this));
    return buffer;
}

void MemTable::saveAs(const std::filesystem::path& path, HeaderType type) const
{
    if (type == HeaderType::Plain && structure_->hasMemo())
        type = HeaderType::PlainMemo;
    std::vector<FieldDef> fields;
    for (const FieldDef& f : structure_->fields())
        if (f.type != FieldType::NullFlags)
            fields.push_back(f);
    Table::create(path, fields, type, CreateMode::Replace);
    const auto table = Table::open(path, OpenMode::Exclusive);
    for (const Record& record : records_) {
        // The file's structure lacks any NullFlags field, so each record is rebuilt on it by field
        // name. The delete mark is then set on its own.
        Record out(table->structure());
        copyFieldsByName(record, out);
        out.setDeleted(record.deleted());
        table->append(out);
    }
}

} // namespace dbf
