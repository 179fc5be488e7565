// Fuzz target: the environment file config.lis from arbitrary bytes. Every byte string is a
// config.lis (fixed columns, a short file reads as blanks), so nothing may be refused: any
// exception, crash or sanitizer report is a finding. The columns read as numbers are read
// again with columnNumber, and the defaults must hold.
#include "core/session/globals.h"
#include "core/startup/config_lis.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    core::Globals g;
    core::takeConfigLis(input, g);
    if (g.SHA_D.size() < 2 || g.SHA_D.back() != ':' || (!g.Def_dir.empty() && g.Def_dir.back() != '\\'))
        std::abort();
    for (std::size_t from = 0; from < input.size() && from < core::kConfigLisBytes; ++from)
        (void)core::columnNumber(input.substr(from, 3));
    return 0;
}
