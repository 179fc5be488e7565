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
// `skipDeleted`, and those `condition` refuses), fields copied by name. Returns the count.
std::uint32_t appendFrom(RecordSource& target, const RecordSource& source, bool skipDeleted = true,
                         const std::function<bool(const Record&)>& condition = {});

// Creates an empty table with the structure of `source` (or only the named fields, in that order).
void copyStructure(const RecordSource& source, const std::filesystem::path& to,
                   const std::vector<std::string>& onlyFields = {});

} // namespace dbf
