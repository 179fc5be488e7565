/*
 * Builds a command mapper from two optional settings, choosing the fallback for an absent key by
 * platform.
 */
#include "platform/os/share_mapper_config.h"

#include "platform/files/argument_list.h"
#include "platform/os/share_mapping_rules.h"

namespace os {
namespace {

std::vector<std::string> commandOf(const files::IniFile& ini, const char* key,
                                   const std::vector<std::string>& otherwise)
{
    // Presence decides, not content: a key with an empty value is still split and does not fall
    // back to the default command.
    const auto value = ini.value("share", key);
    return value ? files::splitArguments(*value) : otherwise;
}

} // namespace

CommandShareMapper shareMapperFromStationIni(const files::IniFile& stationIni)
{
#ifdef _WIN32
    const auto& defaultMap = windowsMapCommand();
    const auto& defaultUnmap = windowsUnmapCommand();
#else
    const std::vector<std::string> defaultMap, defaultUnmap;
#endif
    return CommandShareMapper(commandOf(stationIni, "map", defaultMap), commandOf(stationIni, "unmap", defaultUnmap));
}

} // namespace os
