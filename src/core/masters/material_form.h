// The aggregate form "gol" and the cement form "siment": one form over two one-digit code
// lists, told apart by these parameters.
#pragma once

#include "core/startup/work_area_map.h"

#include <string_view>

namespace core {

struct MaterialForm {
    std::string_view formName;
    std::string_view caption;        // window caption and title label
    area::Slot table;
    std::string_view codeField;
    std::string_view nameField;
    std::string_view nameHeader;     // grid header of the name column ("코드" heads the code column)
    // Hand-back targets: schedule entry RECPOS, print buffer SONG3_PRT (the name only), the
    // caller's slip boxes.
    std::string_view scheduleCodeField;
    std::string_view scheduleNameField;
    std::string_view slipNameField;
    std::string_view codeBox;
    std::string_view nameBox;
    bool doubleClickChooses;         // a double-click on a code cell chooses the row
    bool handlesPlantEvents;         // prt_chk / prt_chk2 on closing in the shipping office
};

inline constexpr std::string_view kMaterialCodeOrder = "T_CODE";
inline constexpr std::string_view kMaterialNameOrder = "T_SAHO";

inline constexpr MaterialForm kAggregateForm{
    "gol", "골재관리", area::kAggregates, "GNO", "GOL", "골 재 종 류",
    "GNO", "GOL", "GOL", "Text12", "Text13", false, false,
};

inline constexpr MaterialForm kCementForm{
    "siment", "시멘트관리", area::kCements, "SNO", "SIMENT", "시멘트종류",
    "SNO", "SIMEN", "SIMEN", "Text22", "Text21", true, true,
};

} // namespace core
