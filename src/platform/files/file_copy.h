// Copying one file onto another name, as the system's COPY FILE does, without its hazards.
#pragma once

#include "platform/files/durable_file.h"

#include <filesystem>
#include <memory>

namespace files {

// Copies the bytes of `from` to `to`, replacing `to` if it exists.
// - Refuses (CopyError) when `to` is `from` itself under any name: the same path, a hard link,
//   a symbolic link, or another spelling that the file system takes for the same file.
// - Writes a temporary file in the target's folder and renames it over `to`, so `to` is either
//   its old content or the whole copy, never a part; on any failure `to` is left as it was and
//   the temporary file is removed.
// - A missing source, a source that is not a file or a missing target folder throws CopyError
//   naming the file.
// The copy gets the permissions of a new file, not those of the source: copying a read-only
// template yields a file that can be written.
void copyFile(const std::filesystem::path& from, const std::filesystem::path& to);

// The first half of copyFile, for a caller that changes the copy before it takes its name:
// the whole copy of `from`, written under the temporary name of a file that is to become `to`.
// Throws CopyError as copyFile does.
std::unique_ptr<DurableFile> startCopy(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace files
