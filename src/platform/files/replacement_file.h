// The new content of a file, written beside it under a unique temporary name and put in its
// place by one rename. Until commit() the target is untouched; if the process dies before, the
// target keeps its old content (only a stray ".~" temporary file can be left behind). The new
// content is synced before the rename. A
// replacement dropped without commit() removes its temporary file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace files {

class ReplacementFile {
public:
    // Creates the temporary file in the target's folder; throws FileError when it cannot.
    explicit ReplacementFile(const std::filesystem::path& target);
    ~ReplacementFile();

    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Throws FileError when the bytes cannot be written.
    void write(std::string_view bytes);
    // Closes the temporary file and renames it over the target; throws FileError on failure,
    // leaving the target as it was.
    void commit();

    const std::filesystem::path& temporaryPath() const { return temporary_; }

private:
    void discard() noexcept;

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::FILE* file_ = nullptr;
    bool committed_ = false;
};

} // namespace files
