// The script mode's steps of the delivery slips and daily reports (core/session/script_verb.h).
#pragma once

#include "core/session/script_verb.h"

namespace slips {

const core::ScriptVerbs& scriptVerbs();

} // namespace slips
