/*
 * Fills a map from port number to device path, so that a port without a device raises an error
 * only when it is asked for.
 */
#include "modem_ports.h"

#include "platform/serial/serial_port.h"

namespace phonebook {

ModemPorts::ModemPorts(const files::IniFile& stationIni)
{
    // A missing or empty value leaves the port out of the map.
    for (int port = 1; port <= 5; ++port)
        if (auto device = stationIni.value("ports", nameOf(port)); device && !device->empty())
            devices_[port] = *device;
}

std::string ModemPorts::deviceOf(int port) const
{
    if (port < 1 || port > 5)
        throw serial::PortError("통신 포트가 COM1 에서 COM5 사이가 아닙니다 (" + std::to_string(port) +
                                "). 환경설정의 통신 포트를 고르십시오.");
    const auto it = devices_.find(port);
    if (it == devices_.end())
        throw serial::PortError("통신 포트 " + nameOf(port) + " 의 장치가 station.ini 의 [ports] 에 없습니다 (예: " +
                                nameOf(port) + "=/dev/ttyUSB0).");
    return it->second;
}

} // namespace phonebook
