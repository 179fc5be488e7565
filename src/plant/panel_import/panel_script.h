// The script step "plant 1 panel DATE FILE": plant unit 1's tables opened as its settings form
// opens them, the panel import of DATE (yyyy.mm.dd) with every question answered Yes and no
// window, the batch list written and FILE given exactly its bytes; nothing goes to the printer.
// It writes "plant 1 panel DATE batches N m3 M". Plant unit 2 has no panel import.
#pragma once

#include "core/session/script_verb.h"

namespace plant {

// A step of the "plant" verb (plant_script_verbs.cpp): its verb is the step word "panel".
core::ScriptVerb plantPanelVerb();

} // namespace plant
