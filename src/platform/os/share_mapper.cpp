/*
 * Both mappers put the drive and names through the same refusal rules before doing anything else,
 * and a refusal becomes std::invalid_argument. The command mapper then fills the placeholders and
 * runs the result, while the fake one records the call.
 */
#include "platform/os/share_mapper.h"

#include "platform/os/run_command.h"
#include "platform/os/share_mapping_rules.h"

#include <stdexcept>
#include <utility>

namespace os {
namespace {

void requireMappable(const std::string& drive, const std::string& computer, const std::string& share)
{
    if (const auto refusal = mappingRefusal(drive, computer, share))
        throw std::invalid_argument(*refusal);
}

void requireUnmappable(const std::string& drive)
{
    if (const auto refusal = unmappingRefusal(drive))
        throw std::invalid_argument(*refusal);
}

} // namespace

CommandShareMapper::CommandShareMapper(std::vector<std::string> mapCommand, std::vector<std::string> unmapCommand)
    : map_(std::move(mapCommand)), unmap_(std::move(unmapCommand))
{
}

CommandShareMapper CommandShareMapper::windowsDefault()
{
    return CommandShareMapper(windowsMapCommand(), windowsUnmapCommand());
}

bool CommandShareMapper::map(const std::string& drive, const std::string& computer, const std::string& share)
{
    requireMappable(drive, computer, share);
    // Tested after the check, so a bad name throws even where no command is set.
    if (map_.empty())
        return false;
    return runCommand(fillPlaceholders(map_, {drive, computer, share}));
}

bool CommandShareMapper::unmap(const std::string& drive)
{
    requireUnmappable(drive);
    if (unmap_.empty())
        return false;
    // No computer or share is known here, so those placeholders become empty text in an unmap
    // command.
    return runCommand(fillPlaceholders(unmap_, {drive, {}, {}}));
}

bool FakeShareMapper::map(const std::string& drive, const std::string& computer, const std::string& share)
{
    requireMappable(drive, computer, share);
    // Refused calls are not recorded, but calls made with `succeed` off are.
    calls.push_back({"map", drive, computer, share});
    if (succeed && afterMap)
        afterMap();
    return succeed;
}

bool FakeShareMapper::unmap(const std::string& drive)
{
    requireUnmappable(drive);
    calls.push_back({"unmap", drive, {}, {}});
    return succeed;
}

} // namespace os
