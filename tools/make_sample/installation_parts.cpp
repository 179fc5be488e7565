/*
 * Collects the core and plant table descriptions, core first, in one list built on the first call.
 */
#include "installation_parts.h"

#include "plant/unit/plant_tables.h"

namespace sample {

const std::vector<const core::InstallationPart*>& installationParts()
{
    static const std::vector<const core::InstallationPart*> parts = {
        &core::coreInstallationPart(),
        &plant::plantInstallationPart(),
    };
    return parts;
}

} // namespace sample
