// The script mode's steps of the plant-unit batch records (core/session/script_verb.h).
#pragma once

#include "core/session/script_verb.h"

namespace plant {

const core::ScriptVerbs& scriptVerbs();

} // namespace plant
