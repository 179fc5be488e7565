// The new content of a file, written beside it under a unique temporary name and put in its
// place by one rename (a DurableFile that replaces). Until commit() the target is untouched; if
// the process dies before, the target keeps its old content (only a stray ".~" temporary file
// can be left behind). A replacement dropped without commit() removes its temporary file.
#pragma once

#include "platform/files/durable_file.h"

#include <filesystem>
#include <string_view>

namespace files {

class ReplacementFile {
public:
    // Creates the temporary file in the target's folder; throws FileError when it cannot.
    explicit ReplacementFile(const std::filesystem::path& target) : file_(target) {}

    // Throws FileError when the bytes cannot be written.
    void write(std::string_view bytes) { file_.write(bytes); }
    // Syncs the temporary file, renames it over the target and syncs the folder; throws
    // FileError on failure, leaving the target as it was.
    void commit() { file_.place(Placing::Replacing); }

    const std::filesystem::path& temporaryPath() const { return file_.temporaryPath(); }

private:
    DurableFile file_;
};

} // namespace files
