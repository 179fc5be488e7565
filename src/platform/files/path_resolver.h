// Turns the system's Windows paths into real paths of this machine.
//
// - "G:\VONTA\MADBF\GER.DBF": a drive letter stands for the folder mapped to it; a letter with
//   no mapping throws PathError. "G:VONTA" (no separator after the colon) is taken as "G:\VONTA".
// - "idx\A_IDX": relative paths are relative to the station folder.
// - "\RIRA\MDBF\MDESIGN1.DBF": a leading separator without a drive means the root of the
//   current drive, which is C: unless station.ini names another (key "current" of [drives]).
//   It resolves exactly as "C:\RIRA\..." does, so without a mapping for C it throws PathError;
//   it never reaches the machine's own root.
// - Backslashes and slashes both separate; empty components (doubled separators, a trailing
//   separator) are dropped, so "G:\VONTA\" is the folder itself.
// - Each component is matched against what exists on disk ignoring ASCII case (see
//   ascii_case.h: code page 949 bytes are compared as they are). The exact spelling wins, else
//   the first match in byte order. From the first component that does not exist on, the given
//   spelling is kept, so that a new file or folder can be made under that name.
// - "." is dropped and ".." removes the component before it, as text, before anything is
//   looked up. A ".." that would climb above the drive folder or the station folder throws
//   PathError: a stored path never reaches outside the folders set for it, and no other file is
//   silently taken in its place.
// - A network path ("\\server\share") or a NUL byte throws PathError.
#pragma once

#include <filesystem>
#include <map>
#include <string_view>

namespace files {

class PathResolver {
public:
    using DriveMap = std::map<char, std::filesystem::path>;

    // `drives` maps letters (either case) to folders; relative folders are taken from the
    // station folder, which is made absolute. A key that is not a letter throws PathError.
    PathResolver(const std::filesystem::path& stationFolder, const DriveMap& drives,
                 char currentDrive = 'C');

    // Reads the [drives] section of station.ini in the station folder: "G=/srv/share" lines,
    // and optionally "current=D". A missing file means no drive mappings.
    static PathResolver fromStationIni(const std::filesystem::path& stationFolder);

    std::filesystem::path resolve(std::string_view windowsPath) const;

    bool hasDrive(char letter) const;
    const std::filesystem::path& stationFolder() const { return stationFolder_; }
    char currentDrive() const { return currentDrive_; }

private:
    const std::filesystem::path& driveFolder(char letter) const;

    std::filesystem::path stationFolder_;
    DriveMap drives_; // upper-case letters
    char currentDrive_;
};

} // namespace files
