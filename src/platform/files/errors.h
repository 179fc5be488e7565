// Exceptions of the files layer. Messages are UTF-8 Korean for the operator and name the file.
#pragma once

#include <stdexcept>
#include <string>

namespace files {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stored path that cannot be turned into a real one (unmapped drive, escape above its root).
class PathError : public FileError {
public:
    using FileError::FileError;
};

// A copy that was refused or failed; the target is left as it was.
class CopyError : public FileError {
public:
    using FileError::FileError;
};

// A settings file or argument list that cannot be read as written.
class IniError : public FileError {
public:
    using FileError::FileError;
};

} // namespace files
