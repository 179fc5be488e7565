// The environment file config.lis: 50 bytes of fixed columns in the station folder.
#pragma once

#include "core/session/globals.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

class Session;

inline constexpr std::size_t kConfigLisBytes = 50;

// Sets every environment-file variable of `g` from `bytes`, the start of config.lis. Columns
// count bytes from 1; only the first 50 bytes count, a position beyond the end of `bytes` reads
// as empty and a line end is a byte like any other, so empty `bytes` give the empty values.
// Then the defaults: SHA_D is "G:" when byte 37 is empty or blank, and Def_dir is empty when
// bytes 40 to 49 are blank, else their trimmed text and "\". For these two, a line end (CR,
// LF) or a tab counts as a blank: a file shorter than 50 bytes ends in one, and neither can be
// part of a drive or folder name.
void takeConfigLis(std::string_view bytes, Globals& g);

// The number a column holds, read as the old VAL reads it: leading blanks skipped, an optional
// sign, then digits up to the first other byte; no digit gives 0 ("1x" 1, " 5" 5, "x1" 0,
// "-3" -3, " " 0).
int columnNumber(std::string_view bytes);

// At most the first 50 bytes of the station's config.lis (name in any letter case); nothing
// when it is missing or cannot be read.
std::optional<std::string> readConfigLis(const Session& session);

// Reads config.lis into the variables; when it cannot be read, shows " 환경 화일 열기 실패 "
// (OK alone, no icon) and sets the empty values and the defaults.
void readEnvironmentFile(Session& session);

} // namespace core
