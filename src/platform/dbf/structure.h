// The fields of a table and where each lies in a record buffer.
#pragma once

#include "field.h"

#include <memory>
#include <string_view>
#include <vector>

namespace dbf {

class Structure {
public:
    // Checks names (see FieldDef), types and widths, unique names regardless of ASCII case;
    // regardless of case), types and widths; throws Error(InvalidValue) naming the field.
    // `Checked::Leniently` is for structures read from a file written elsewhere: only what
    // reading needs is checked (a known type, a width that fits the type, a name).
    enum class Checked { Strictly, Leniently };
    explicit Structure(std::vector<FieldDef> fields, HeaderType type = HeaderType::Plain,
                       Checked checked = Checked::Strictly);

    const std::vector<FieldDef>& fields() const { return fields_; }
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    const FieldDef& field(int index) const { return fields_.at(static_cast<size_t>(index)); }
    // Case-insensitive; -1 when there is no such field.
    int indexOf(std::string_view name) const;
    // As indexOf, but throws Error(FieldNotFound) naming the field.
    int require(std::string_view name) const;
    bool has(std::string_view name) const { return indexOf(name) >= 0; }

    // Offset of a field's bytes in the record buffer (byte 0 is the delete mark).
    int offset(int index) const { return offsets_.at(static_cast<size_t>(index)); }
    int recordLength() const { return recordLength_; }   // delete mark included
    HeaderType headerType() const { return headerType_; }
    bool hasMemo() const;

private:
    std::vector<FieldDef> fields_;
    std::vector<int> offsets_;
    int recordLength_ = 1;
    HeaderType headerType_;
};

using StructurePtr = std::shared_ptr<const Structure>;

} // namespace dbf
