// What station.ini says about printers, section [printer]:
//
//     [printer]
//     ; the raw slip printer: a device of this machine (relative: to the station folder) ...
//     raw = /dev/usb/lp0
//     ; ... or a command that receives the bytes on its standard input (an argument list as
//     ; files::splitArguments reads it, never run through a shell)
//     raw_command = lp -d SLIP -o raw
//     ; the printer of the report layouts; the system's default printer when absent
//     report = Office_Laser
//
// With neither raw key (or an empty value) there is no raw port and nothing is sent.
#pragma once

#include "platform/files/ini_file.h"
#include "platform/print/raw_port.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace print {

// Both raw keys set throws print::Error; a command that cannot be split throws files::IniError.
std::unique_ptr<RawPort> rawPortFromStationIni(const files::IniFile& stationIni,
                                               const std::filesystem::path& stationFolder);

// The printer name of [printer] report; nothing when absent or empty.
std::optional<std::string> reportPrinterFromStationIni(const files::IniFile& stationIni);

} // namespace print
