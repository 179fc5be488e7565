// Fuzz target: station.ini from arbitrary bytes, written to a scratch station folder and read
// as the program reads it at start: the drive map, the share commands, the raw printer and the
// report printer, then a few stored paths resolved through the drive map. A file may be refused
// only with the files layer's errors or print::Error; anything else (another exception, a
// crash, a sanitizer report) is a finding. Nothing is sent to a port and no command is run.
#include "platform/files/errors.h"
#include "platform/files/ini_file.h"
#include "platform/files/path_resolver.h"
#include "platform/os/share_mapper_config.h"
#include "platform/print/error.h"
#include "platform/print/printer_settings.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Scratch {
    Scratch()
    {
        std::string pattern = (fs::temp_directory_path() / "station-ini-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        dir = pattern;
    }
    ~Scratch()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    static const Scratch scratch;
    const fs::path& station = scratch.dir;
    {
        std::ofstream out(station / "station.ini", std::ios::binary | std::ios::trunc);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
        if (!out)
            std::abort();
    }
    try {
        const files::IniFile ini = files::IniFile::load(station / "station.ini");
        if (files::IniFile::parse(input).keys("drives") != ini.keys("drives"))
            std::abort(); // the file and its text read alike
        (void)os::shareMapperFromStationIni(ini);
        (void)print::rawPortFromStationIni(ini, station);
        (void)print::reportPrinterFromStationIni(ini);
        const files::PathResolver paths = files::PathResolver::fromStationIni(station);
        for (const char* stored : {"config.lis", "idx\\A_IDX", "G:\\VONTA\\MADBF\\GER.DBF", "\\RIRA\\MDBF"}) {
            try {
                (void)paths.resolve(stored);
            } catch (const files::PathError&) {
            }
        }
    } catch (const files::FileError&) {
    } catch (const print::Error&) {
    }
    return 0;
}
