// The five grids of the batch-record settings form: which work area each shows and its columns
// (header, field, input mask). Grid5's gravel columns follow the material column map of PP
// record 1; every other column is a fixed field.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace plant {

enum class SettingsGrid { ErrorRanges = 1, RoundingUnits = 2, BatchSplits = 3, TimeBands = 4, MixDesigns = 5 };

struct GridColumn {
    std::string header; // UTF-8
    std::string field;  // empty: the map names no field; shown blank, nothing typed in
    std::string mask;   // input mask; empty: the field's width
    std::string group;  // caption over a group of columns (Grid4, Grid5's colour groups)
};

// The work area a grid shows.
int areaOf(SettingsGrid grid);

// The time bands Grid4 shows: PP records 1 to 10.
inline constexpr int kTimeBands = 10;

// The columns of Grids 1 to 4.
std::vector<GridColumn> settingsColumns(SettingsGrid grid);

// Grid5's 21 columns with the gravel columns G1 to G5 bound to `gravels` (the names of the
// fields at PP's g1 to g5 positions, empty where a position names no field).
std::vector<GridColumn> mixDesignColumns(const std::array<std::string, 5>& gravels);

} // namespace plant
