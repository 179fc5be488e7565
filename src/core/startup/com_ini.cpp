/*
 * Fills the session's start-up variables, environment file first, then the settings record.
 */
#include "core/startup/com_ini.h"

#include "core/startup/config_lis.h"
#include "core/startup/settings_record.h"

namespace core {

void Com_Ini(Session& session)
{
    readEnvironmentFile(session);
    readSettingsRecord(session);
}

} // namespace core
