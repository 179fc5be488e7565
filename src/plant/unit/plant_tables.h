// The tables of a plant unit's folder and the mix-design tables, described once: their layouts
// and where an installation keeps them (both units alike).
#pragma once

#include "core/records/installation_tables.h"
#include "platform/dbf/field.h"

#include <array>
#include <string_view>
#include <vector>

namespace plant {

// The seventeen plant materials in their fixed order, as captions.
inline constexpr std::array<std::string_view, 17> kMaterials = {"G1", "G2", "G3", "G4", "G5", "S1", "S2", "S3", "C1",
                                                                "C2", "C3", "W1", "W2", "A1", "A2", "A3", "A4"};

// SDBF tables of a unit (PP's layout is core::plantUnitSettingsLayout).
std::vector<dbf::FieldDef> etcLayout();     // ETC: data sources and print conditions
std::vector<dbf::FieldDef> randLayout();    // RAND: error ranges, rounding units, kan, bno
std::vector<dbf::FieldDef> batchLayout();   // BATCH: batch split per load volume
std::vector<dbf::FieldDef> revLayout();     // REV: the batches of one load
std::vector<dbf::FieldDef> habLayout();     // HAB: totals per mix
std::vector<dbf::FieldDef> dayHabLayout();  // DAYHAB: day totals
std::vector<dbf::FieldDef> monHabLayout();  // MONHAB: running totals
std::vector<dbf::FieldDef> stagingLayout(); // SUPPAN: the day's loads
std::vector<dbf::FieldDef> daySlipLayout(); // DATA\SUP_SONG, the day slip list's template
// MDESIGN<d>: CODE, GMAX, HCGD, SLMP at 1-4; the gravel columns GRAVEL1-4 at 5-8, then SAND,
// SAND2, CEMENT, CEMENT2, WATER, WATER2, ADM, ADM1 at 9-16, GRAVEL5, SAND3, CEMENT3, ADM2, ADM3,
// WC, SA, UTW and GOL1-4 after them.
std::vector<dbf::FieldDef> mixDesignLayout();
// pdata\dS000000, the panel day table's template: all text, in the order and widths of a line
// of the batching panel's day file.
std::vector<dbf::FieldDef> panelDayLayout();

// Both units' folders and tables below the station folder (unit 1's PP is subsystem 1's).
const core::InstallationPart& plantInstallationPart();

} // namespace plant
