// The plant units' sample data: settings of both units, their unit environment files and the
// mix-design series 1 and 2 of the sample's mixes in the mix-design folder of drive C.
#pragma once

#include "core/records/installation_tables.h"
#include "platform/text/date.h"
#include "sample_masters.h"

#include <filesystem>

namespace sample {

// Writes `table` when it is one of the plant units' settings tables with sample data (ETC,
// RAND, BATCH); false for any other table.
bool writePlantUnitTable(const core::InstallationTable& table, const std::filesystem::path& file);

// config.su1 and config.su2 in the station folder.
void writeUnitEnvironments(const std::filesystem::path& station);

// The batching panel's day file of `day` for plant unit 1, where config.su1 leads (drive I,
// folder PANEL1): `panel`/PANEL1/day/dayMMDD.dat, twelve batches of three lines each.
void writePanelDay(const std::filesystem::path& panel, const text::Date& day);

// RIRA/MDBF/MDESIGN1.DBF and MDESIGN2.DBF below `drive` (the station's drive C): one mix
// design for every mix of those series.
void writeMixDesigns(const Masters& masters, const std::filesystem::path& drive);

// Plant unit 2's share files of the past day `day` below the share `share`: the day's slip
// file copied under the fixed family folder (VURUZO/VONTA/SODBF) and an old panel text file
// VURUZO/chul_sup/pdata/daYYMMDD.dat of its batches.
void writeUnit2ShareDay(const std::filesystem::path& share, const text::Date& day);

} // namespace sample
