// The script mode's step `slip CONO delete|restore|reissue|swap|mark`: on the shipping-office
// console's session the work copy is refilled as the slip correction screen does it, the slip of
// that number becomes its current slip and the slip action runs, its question answered Yes; the
// console's status line says what was done or why it was refused (the run then ends with 1,
// nothing written).
#pragma once

#include "core/session/script_verb.h"

#include <optional>
#include <string_view>

namespace slips {

// The action key of a step's word ("delete" 7, "restore" 22, "reissue" -2, "swap" -4,
// "mark" -5), or nothing.
std::optional<int> slipStepKey(std::string_view word);

core::ScriptVerb slipActionVerb();

} // namespace slips
