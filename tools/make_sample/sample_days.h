// Days of work for the sample plant: a schedule and its slips, as the console and the
// shipping office would have left them at the end of the day.
#pragma once

#include "platform/text/date.h"
#include "sample_masters.h"

#include <filesystem>

namespace sample {

// Writes YEyymmdd.DBF into vonta/YEDBF and SOyymmdd.DBF into vonta/SODBF: `loads` slips of
// both plant units spread over the day's entries, numbered 1 up, with a few deleted,
// returned and reissued slips. Each entry's CH, NUGE and JAN and each slip's NUGE1 and
// NUGE2 agree with the slips as they stand. The same day gives the same files.
void writeDay(const Masters& masters, const std::filesystem::path& vonta, const text::Date& day, int loads);

} // namespace sample
