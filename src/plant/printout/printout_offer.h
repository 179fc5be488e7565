// Showing a finished printout and offering it to the printer: the editor window over the file,
// then "인쇄하시겠습니까?"; Yes sends the file as it then stands on disk to the raw printer
// port (the old LPT1) of station.ini.
#pragma once

#include "plant/printout/printout_windows.h"

#include <filesystem>

namespace core {
class Session;
} // namespace core

namespace plant {

enum class PrintoutOffer { NotPrinted, Printed, PrintFailed };

// A port that cannot take the file is reported with its reason ("인쇄하지 못했습니다: ...");
// the file stays as it is.
PrintoutOffer showAndOffer(core::Session& session, PrintoutWindows& windows, const std::filesystem::path& file,
                           const std::string& title);

} // namespace plant
