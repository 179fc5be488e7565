// The phone book of the sample installation: a few entries, call-log rows, own numbers and
// speed-dial groups.
#pragma once

#include "platform/text/date.h"

#include <filesystem>

namespace sample {

// Writes hlmphone and the tables of station/tables; the call log's rows are of `today`.
void writePhoneBook(const std::filesystem::path& station, text::Date today);

} // namespace sample
