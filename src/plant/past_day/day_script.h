// The script step "plant U day DATE": the past day DATE (yyyy.mm.dd) read for plant unit U as
// the data reading reads it, and its day slip list built as opening the list builds it, the
// rebuild question answered Yes; it writes "plant U day DATE loads N volume V".
#pragma once

#include "core/session/script_verb.h"

namespace plant {

// A step of the "plant" verb (plant_script_verbs.cpp): its verb is the step word "day".
core::ScriptVerb plantDayVerb();

} // namespace plant
