// The script step "plant U sheet DATE FILE": the batch sheet of DATE (yyyy.mm.dd) for plant
// unit U generated over the whole day slip list, every question answered Yes, nothing sent
// to the port; FILE gets the bytes the port would get, and the step writes
// "plant U sheet DATE loads N batches B".
#pragma once

#include "core/session/script_verb.h"

namespace plant {

// A step of the "plant" verb (plant_script_verbs.cpp): its verb is the step word "sheet".
core::ScriptVerb plantSheetVerb();

} // namespace plant
