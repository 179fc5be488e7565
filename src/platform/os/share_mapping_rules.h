// What may be handed to a share-mapping command, and how a command's placeholders are filled.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// The Korean message (UTF-8) that says why a mapping must not run, or nothing when the drive
// and both names pass the checks of share_mapper.h. The values are shown as code page 949
// text, as the settings record holds them.
std::optional<std::string> mappingRefusal(std::string_view drive, std::string_view computer,
                                          std::string_view share);
std::optional<std::string> unmappingRefusal(std::string_view drive);

struct Placeholders {
    std::string drive, computer, share;
};

// Each element of `command` with every "{drive}", "{computer}" and "{share}" in it replaced by
// its value, wherever it stands in the element ("\\{computer}\{share}" gives "\\CHUL\C").
// An element stays one element, never split, whatever the values hold; values are not
// searched again for placeholders; any other text in braces is kept as it is.
std::vector<std::string> fillPlaceholders(const std::vector<std::string>& command, const Placeholders& values);

// The Windows commands: net use {drive} \\{computer}\{share}, and net use {drive} /delete /y.
const std::vector<std::string>& windowsMapCommand();
const std::vector<std::string>& windowsUnmapCommand();

} // namespace os
