#include "installation_parts.h"

namespace sample {

const std::vector<const core::InstallationPart*>& installationParts()
{
    static const std::vector<const core::InstallationPart*> parts = {&core::coreInstallationPart()};
    return parts;
}

} // namespace sample
