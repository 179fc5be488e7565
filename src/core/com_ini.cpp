/*
 * Fills the session's configuration from the environment file, then the settings record.
 */
#include "core/com_ini.h"

#include "core/config_lis.h"
#include "core/settings_record.h"

namespace core {

void Com_Ini(Session& session)
{
    readEnvironmentFile(session);
    readSettingsRecord(session);
}

} // namespace core
