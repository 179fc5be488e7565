// The parts of an installation the sample maker lays out: each subsystem's own tables, as the
// subsystem describes them (core::InstallationPart).
#pragma once

#include "core/records/installation_tables.h"

#include <vector>

namespace sample {

// Every subsystem's part, subsystem 1's first; a subsystem with tables of its own adds its
// part here.
const std::vector<const core::InstallationPart*>& installationParts();

} // namespace sample
