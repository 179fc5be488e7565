// Com_Ini: the station's environment file and settings record, read once at start-up.
#pragma once

namespace core {

class Session;

// config.lis into the environment variables (a message and the empty values when it cannot
// be read), then the settings record madbf\etc.dbf into the settings variables. A missing or
// locked settings table throws dbf::Error after the environment variables are set.
void Com_Ini(Session& session);

} // namespace core
