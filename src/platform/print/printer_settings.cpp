/*
 * Turns the printer section of station.ini into a ready raw port and an optional report printer
 * name. Both public functions read their keys through one helper, so an empty value counts the
 * same as a missing key. Callers get the raw port as a RawPort and need not know which kind was
 * chosen.
 */
#include "platform/print/printer_settings.h"

#include "platform/files/argument_list.h"
#include "platform/print/error.h"
#include "platform/print/raw_ports.h"

namespace print {
namespace {

std::optional<std::string> setting(const files::IniFile& ini, std::string_view key)
{
    auto value = ini.value("printer", key);
    if (!value || value->empty())
        return std::nullopt;
    return value;
}

} // namespace

std::unique_ptr<RawPort> rawPortFromStationIni(const files::IniFile& stationIni,
                                               const std::filesystem::path& stationFolder)
{
    const auto device = setting(stationIni, "raw");
    const auto command = setting(stationIni, "raw_command");
    if (device && command)
        throw Error("station.ini [printer]에는 raw와 raw_command 중 하나만 적어야 합니다");
    if (device) {
        const std::filesystem::path path(*device);
        // With the station folder /opt/st, "out.bin" becomes /opt/st/out.bin, while /dev/usb/lp0
        // is used as it stands.
        return std::make_unique<DeviceRawPort>(path.is_absolute() ? path : stationFolder / path);
    }
    if (command) {
        auto arguments = files::splitArguments(*command);
        if (arguments.empty())
            return std::make_unique<NoRawPort>();
        return std::make_unique<CommandRawPort>(std::move(arguments));
    }
    return std::make_unique<NoRawPort>();
}

std::optional<std::string> reportPrinterFromStationIni(const files::IniFile& stationIni)
{
    return setting(stationIni, "report");
}

} // namespace print
