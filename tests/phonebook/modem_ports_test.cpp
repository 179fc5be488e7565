/*
 * Checks that COM numbers map to the devices named in the [Ports] section, with key names in
 * either case, and that other numbers throw.
 */
#include "phonebook/modem_ports.h"

#include "platform/serial/serial_port.h"

#include <gtest/gtest.h>

namespace phonebook {
namespace {

TEST(ModemPorts, ComPortsAreDevicesOfStationIni)
{
    const ModemPorts ports(files::IniFile::parse("[drives]\nG=../share\n[Ports]\ncom1 = /dev/ttyUSB0\nCOM3=/dev/ttyS2\nCOM4=\n"));
    EXPECT_EQ(ports.deviceOf(1), "/dev/ttyUSB0");
    EXPECT_EQ(ports.deviceOf(3), "/dev/ttyS2");
    // COM4 is present but empty and counts as missing. The message must show a line to add, such
    // as COM2=/dev/ttyUSB0.
    for (int port : {2, 4, 5}) {
        try {
            ports.deviceOf(port);
            ADD_FAILURE() << "COM" << port;
        } catch (const serial::PortError& error) {
            EXPECT_NE(std::string(error.what()).find("COM" + std::to_string(port) + "=/dev/ttyUSB0"), std::string::npos)
                << error.what();
        }
    }
    EXPECT_THROW(ports.deviceOf(0), serial::PortError);
    EXPECT_THROW(ports.deviceOf(6), serial::PortError);
}

} // namespace
} // namespace phonebook
