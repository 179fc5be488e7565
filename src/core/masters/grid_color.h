// grid_color: the looks of a master grid in select mode and in edit mode. Select mode shows a
// gold current row among blue rows with read-only cells; edit mode white cells, a grey-green
// code column and a light-green cell under edit.
#pragma once

#include "platform/ui/rgb.h"

#include <optional>

namespace core {

using ui::Rgb;

inline constexpr Rgb kSelectCell{240, 208, 48};     // the active cell, and the current row in select mode
inline constexpr Rgb kEditCell{128, 255, 128};
inline constexpr Rgb kOtherRow{40, 148, 255};       // the other rows in select mode
inline constexpr Rgb kCodeColumn{192, 220, 192};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

// The look of one of the switched columns (0 the code column).
struct ColumnLook {
    bool readOnly = true;
    Rgb text = kBlack;
    Rgb cell = kSelectCell;     // the text box: back colour and selected back colour
    Rgb column = kCodeColumn;   // the column's back colour
    friend bool operator==(const ColumnLook&, const ColumnLook&) = default;
};
ColumnLook columnLook(bool editing, int column);

// The dynamic back colour of a row: in select mode gold for the row NOW_RECNO and blue for the
// others; none in edit mode.
std::optional<Rgb> rowBack(bool editing, bool isNowRow);

} // namespace core
