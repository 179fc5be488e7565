/*
 * New content goes into a temporary file in the target's own folder, and commit() moves it over
 * the target with a rename. The open stream marks the stage: write() and commit() refuse to work
 * once file_ is null. The temporary path is kept as long as there may be something to delete, and
 * committed_ tells the destructor whether cleanup is still due. Failures are reported as
 * FileError.
 */
#include "platform/files/replacement_file.h"

#include "platform/files/errors.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include <unistd.h>

namespace files {
namespace fs = std::filesystem;
namespace {

std::string reason(int error)
{
    return std::generic_category().message(error);
}

std::string randomSuffix()
{
    // Each thread seeds its own generator once, so no lock is needed.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uniform_int_distribution<int> pick(0, 35);
    std::string suffix;
    for (int i = 0; i < 10; ++i)
        suffix += digits[pick(generator)];
    return suffix;
}

} // namespace

ReplacementFile::ReplacementFile(const fs::path& target) : target_(target)
{
    if (!target_.has_filename())
        throw FileError("파일 이름이 없습니다: " + target_.string());
    const fs::path folder = target_.parent_path();

    // "x" opens only a file that does not exist yet, so two writers never share a temporary.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For target A.DBF the name is ".~A.DBF." plus ten random characters. Staying in the same
        // folder keeps the later rename within one directory.
        temporary_ = folder / (".~" + target_.filename().string() + "." + randomSuffix());
        errno = 0;
        file_ = std::fopen(temporary_.c_str(), "wbx");
        if (file_)
            return;
        // Only a name collision is worth another suffix; another error would most likely just
        // repeat.
        if (errno != EEXIST)
            break;
    }
    // Saved first, because the string and path work below may change errno.
    const int error = errno;
    temporary_.clear();
    if (error == ENOENT || error == ENOTDIR)
        throw FileError("폴더가 없습니다: " + (folder.empty() ? fs::path(".") : folder).string());
    throw FileError("파일을 만들 수 없습니다: " + target_.string() + " (" + reason(error) + ")");
}

ReplacementFile::~ReplacementFile()
{
    if (!committed_)
        discard();
}

void ReplacementFile::write(std::string_view bytes)
{
    if (!file_)
        throw FileError("파일이 이미 닫혔습니다: " + target_.string());
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        throw FileError("파일에 쓰지 못했습니다: " + target_.string() + " (" + reason(errno) + ")");
}

void ReplacementFile::commit()
{
    if (!file_)
        throw FileError("파일이 이미 닫혔습니다: " + target_.string());
    errno = 0;
    // On disk before the rename, so that a power cut leaves the old content or the new, never
    // an empty file under the target's name.
    const bool flushed = std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    // Taken before fclose, which can overwrite errno.
    const int flushError = errno;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed || !closed) {
        const int error = flushError ? flushError : errno;
        discard();
        throw FileError("파일에 쓰지 못했습니다: " + target_.string() + " (" + reason(error) + ")");
    }

    std::error_code ec;
    fs::rename(temporary_, target_, ec);
    if (ec) {
        discard();
        throw FileError("파일을 바꾸지 못했습니다: " + target_.string() + " (" + ec.message() + ")");
    }
    committed_ = true;
}

// Can run twice, since each resource is cleared once released. It uses the error_code form of
// remove because nothing may be thrown from here.
void ReplacementFile::discard() noexcept
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code ignored;
        fs::remove(temporary_, ignored);
        temporary_.clear();
    }
}

} // namespace files
