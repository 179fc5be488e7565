// Operations between tables: copies by field name and structure copies.
#pragma once

#include "record_source.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace dbf {

// Copies every field that `to` shares by name with `from`, converting kinds as
// Record::setValue does; fields `to` lacks are skipped, fields `from` lacks keep their value.
void copyFieldsByName(const Record& from, Record& to);

// Appends to `target` one record per record of `source` (delete-marked ones skipped when
// `skipDeleted`, and those `condition` refuses), fields copied by name; a copied record keeps
// its delete mark. Returns the count. Every record is converted before the first append, so a
// value that does not fit (Error(NumericOverflow)) writes nothing. The orders of a work area
// over `target` do not follow: rebuild them.
std::uint32_t appendFrom(RecordSource& target, const RecordSource& source, bool skipDeleted = true,
                         const std::function<bool(const Record&)>& condition = {});

// Creates an empty table with the structure and header type of `source` (or only the named
// fields, in that order; an unknown name throws Error(FieldNotFound)), replacing a file of that
// name. The source's own file throws Error(CopyOntoItself).
void copyStructure(const RecordSource& source, const std::filesystem::path& to,
                   const std::vector<std::string>& onlyFields = {});

} // namespace dbf
