/*
 * Hands out the slip layouts built into the program and writes each, byte for byte, to a file of
 * its own in the print folder, replacing one of the same name and stopping at the first failure.
 */
#include "sample_layouts.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace sample {

// Generated from layouts/*.json by layouts/embed_layouts.cmake.
const std::vector<std::pair<std::string_view, std::string_view>>& embeddedLayouts();

const std::vector<std::pair<std::string_view, std::string_view>>& sampleLayouts()
{
    return embeddedLayouts();
}

void writeSampleLayouts(const std::filesystem::path& printFolder)
{
    std::filesystem::create_directories(printFolder);
    for (const auto& [name, json] : sampleLayouts()) {
        const auto file = printFolder / std::string(name);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(json.data(), static_cast<std::streamsize>(json.size()));
        out.close();
        // Tested after the close, since a write error may show only when the buffer is flushed.
        if (!out)
            throw std::runtime_error("보고서 양식을 쓰지 못했습니다: " + file.string());
    }
}

} // namespace sample
