/*
 * Copies a file's bytes into a DurableFile made for the target, after checking both ends.
 * startCopy runs the checks, streams the source and returns the copy still unplaced; copyFile then
 * places it over the target. A FileError from writing or placing is rethrown as a CopyError naming
 * both paths, and the unplaced copy removes its temporary file as it is destroyed.
 */
#include "platform/files/file_copy.h"

#include "platform/files/errors.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

namespace files {
namespace fs = std::filesystem;
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

void checkSource(const fs::path& from)
{
    std::error_code ec;
    const auto status = fs::status(from, ec);
    // Tested before `ec`, which a missing file may set as well, so that it gets its own message.
    if (status.type() == fs::file_type::not_found)
        throw CopyError("복사할 파일이 없습니다: " + from.string());
    if (ec)
        throw CopyError("복사할 파일을 읽을 수 없습니다: " + from.string() + " (" + ec.message() + ")");
    // status() follows links, so a link to a regular file passes; a folder, pipe or device does
    // not.
    if (!fs::is_regular_file(status))
        throw CopyError("복사할 대상이 파일이 아닙니다: " + from.string());
}

void checkTarget(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    const auto status = fs::status(to, ec);
    if (status.type() == fs::file_type::not_found)
        return; // also a symbolic link to nothing: the rename replaces the link
    if (ec)
        throw CopyError("복사될 파일을 확인할 수 없습니다: " + to.string() + " (" + ec.message() + ")");
    if (fs::is_directory(status))
        throw CopyError("복사될 자리에 폴더가 있습니다: " + to.string());
    // Compares the files themselves, not their spelling, which needs both to exist; hence the
    // early return above for a missing target.
    const bool same = fs::equivalent(from, to, ec);
    if (ec)
        throw CopyError("복사될 파일을 확인할 수 없습니다: " + to.string() + " (" + ec.message() + ")");
    if (same)
        throw CopyError("같은 파일에 복사할 수 없습니다: " + from.string() + " → " + to.string());
}

} // namespace

std::unique_ptr<DurableFile> startCopy(const fs::path& from, const fs::path& to)
{
    checkSource(from);
    checkTarget(from, to);

    // Opened before the DurableFile is made, so a source that cannot be opened creates no
    // temporary file.
    FileHandle source(std::fopen(from.c_str(), "rb"));
    if (!source)
        throw CopyError("복사할 파일을 열 수 없습니다: " + from.string() + " ("
                        + std::generic_category().message(errno) + ")");

    try {
        auto copy = std::make_unique<DurableFile>(to);
        std::array<char, 64 * 1024> buffer;
        for (;;) {
            const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), source.get());
            if (got > 0)
                copy->write({buffer.data(), got});
            // A short read means the end or an error, and ferror tells which; without it a failed
            // read would pass for a complete copy. A source of 70000 bytes gives 65536, then 4464.
            // One of exactly 65536 gives a full buffer, then 0, and the write is skipped.
            if (got < buffer.size()) {
                if (std::ferror(source.get()))
                    throw FileError("읽는 중 오류가 났습니다: " + from.string());
                break;
            }
        }
        return copy;
    } catch (const FileError& error) {
        throw CopyError("파일을 복사하지 못했습니다: " + from.string() + " → " + to.string() + ": "
                        + error.what());
    }
}

void copyFile(const fs::path& from, const fs::path& to)
{
    const auto copy = startCopy(from, to);
    try {
        copy->place(Placing::Replacing);
    } catch (const FileError& error) {
        throw CopyError("파일을 복사하지 못했습니다: " + from.string() + " → " + to.string() + ": "
                        + error.what());
    }
}

} // namespace files
