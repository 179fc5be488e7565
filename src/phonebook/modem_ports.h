// COM1 to COM5 as device paths of this machine, from station.ini:
//     [ports]
//     COM1=/dev/ttyUSB0
#pragma once

#include "platform/files/ini_file.h"

#include <map>
#include <string>

namespace phonebook {

class ModemPorts {
public:
    ModemPorts() = default;
    explicit ModemPorts(const files::IniFile& stationIni);
    void set(int port, std::string device) { devices_[port] = std::move(device); }

    static std::string nameOf(int port) { return "COM" + std::to_string(port); }
    // The device of COM<port>; serial::PortError with a Korean message when the port number is
    // not 1 to 5 or station.ini names no device for it.
    std::string deviceOf(int port) const;

private:
    std::map<int, std::string> devices_;
};

} // namespace phonebook
