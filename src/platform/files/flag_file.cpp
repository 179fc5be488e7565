/*
 * Writes, tests and removes small files whose presence is the signal, and ties one to an object's
 * lifetime through FlagFileGuard, which uses the same write and remove functions.
 */
#include "platform/files/flag_file.h"

#include "platform/files/errors.h"
#include "platform/files/replacement_file.h"

#include <system_error>
#include <utility>

namespace files {
namespace fs = std::filesystem;

void writeFlagFile(const fs::path& file, std::string_view content)
{
    ReplacementFile flag(file);
    flag.write(content);
    flag.commit();
}

bool markerExists(const fs::path& file)
{
    std::error_code ec;
    // With `ec` given, a failed query returns false instead of throwing.
    return fs::is_regular_file(file, ec);
}

bool flagExists(const fs::path& file)
{
    return markerExists(file);
}

void removeFlagFile(const fs::path& file)
{
    std::error_code ec;
    fs::remove(file, ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        throw FileError("파일을 지우지 못했습니다: " + file.string() + " (" + ec.message() + ")");
}

FlagFileGuard::FlagFileGuard(fs::path file, std::string_view content) : file_(std::move(file))
{
    // If this throws, the guard was never constructed, so its destructor does not run and removes
    // nothing.
    writeFlagFile(file_, content);
}

FlagFileGuard::~FlagFileGuard()
{
    // An exception leaving a destructor would end the program.
    try {
        removeFlagFile(file_);
    } catch (...) {
        // A flag that cannot be removed is left; nothing reads it as data.
    }
}

} // namespace files
