// The share-mapping commands a station sets in station.ini.
#pragma once

#include "platform/files/ini_file.h"
#include "platform/os/share_mapper.h"

namespace os {

// Section [share], keys "map" and "unmap": argument lists as files::splitArguments reads them,
// with the placeholders of fillPlaceholders, e.g.
//     map = net use {drive} "\\{computer}\{share}"
//     unmap = net use {drive} /delete /y
// A key that is absent gives the operating system's command on Windows and no command
// elsewhere (the share is expected to be mounted); an empty value gives no command.
// A value that cannot be split throws files::IniError.
CommandShareMapper shareMapperFromStationIni(const files::IniFile& stationIni);

} // namespace os
