// The slip layouts of a sample station: print\SONG10, SONG11 (unit 1), SONG20, SONG21 (unit 2)
// and SONG30, SONG31 (reissued, corrected and ad-hoc slips); last digit 0 the own-company form,
// 1 the other-company form. The files are kept in layouts/ and built into the maker.
#pragma once

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace sample {

// Layout file name ("SONG10.json") and its JSON text, in name order.
const std::vector<std::pair<std::string_view, std::string_view>>& sampleLayouts();

// Writes every sample layout into the station's print folder (made when missing).
void writeSampleLayouts(const std::filesystem::path& printFolder);

} // namespace sample
