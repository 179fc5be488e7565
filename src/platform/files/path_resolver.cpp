/*
 * Turns Windows-style paths into paths below configured folders, matching names on the disk
 * without regard to ASCII case. fromStationIni reads the [drives] section and passes a map to the
 * constructor, which checks the letters and settles the folders. resolve then picks a base folder,
 * has components split the remaining text, and adds the names one by one through matchEntry. It
 * reads folders but creates nothing, so its result may name a file that does not exist yet.
 */
#include "platform/files/path_resolver.h"

#include "platform/files/ascii_case.h"
#include "platform/files/errors.h"
#include "platform/files/ini_file.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace files {
namespace fs = std::filesystem;
namespace {

constexpr const char* iniName = "station.ini";

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

std::optional<char> driveLetter(char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z')
        return c;
    return std::nullopt;
}

// "/srv/share/" and "/srv/share" are one folder.
fs::path normalFolder(const fs::path& folder)
{
    fs::path normal = folder.lexically_normal();
    // A trailing slash leaves an empty last name, which parent_path drops. The root has no last
    // name either and is kept as it is.
    if (!normal.has_filename() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

std::string driveName(char letter)
{
    return std::string(1, letter) + ":";
}

// Splits after the drive part, applying "." and ".." as text.
std::vector<std::string_view> components(std::string_view rest, std::string_view wholePath)
{
    // These views point into the caller's text and are valid only as long as it is.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t end = start;
        while (end < rest.size() && !isSeparator(rest[end]))
            ++end;
        const auto part = rest.substr(start, end - start);
        // a\..\b gives b, whether or not a exists on the disk. a\..\..\b throws at the second
        // "..", since no name is left to take back; that keeps the text from climbing above its
        // base folder.
        if (part == "..") {
            if (parts.empty())
                throw PathError("경로가 허용된 폴더 밖을 가리킵니다: " + std::string(wholePath));
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    return parts;
}

// The entry of `folder` that `name` stands for: the exact spelling if present, else the first
// case-insensitive match in byte order, else nothing.
std::optional<std::string> matchEntry(const fs::path& folder, std::string_view name)
{
    std::error_code ec;
    // Does not follow links, so a link to nothing still counts as an entry and is matched by its
    // own name.
    const auto status = fs::symlink_status(folder / std::string(name), ec);
    if (!ec && fs::exists(status))
        return std::string(name);

    std::optional<std::string> best;
    const std::string key = asciiCaseKey(name);
    fs::directory_iterator it(folder, ec);
    // A folder that cannot be opened or read further ends the loop through `ec`; what was found
    // until then is returned.
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        // Folders are listed in no fixed order, so the smallest name is kept to give the same
        // answer each time: with README.txt and Readme.txt present, readme.txt gives README.txt,
        // as 'E' sorts before 'e'. The size test spares building a key for names that cannot
        // match.
        if (entry.size() == name.size() && asciiCaseKey(entry) == key && (!best || entry < *best))
            best = std::move(entry);
    }
    return best;
}

} // namespace

PathResolver::PathResolver(const fs::path& stationFolder, const DriveMap& drives,
                           char currentDrive)
    : stationFolder_(normalFolder(fs::absolute(stationFolder)))
{
    const auto current = driveLetter(currentDrive);
    if (!current)
        throw PathError("드라이브 문자가 아닙니다: " + std::string(1, currentDrive));
    currentDrive_ = *current;

    for (const auto& [key, folder] : drives) {
        const auto letter = driveLetter(key);
        if (!letter)
            throw PathError("드라이브 문자가 아닙니다: " + std::string(1, key));
        if (folder.empty())
            throw PathError("드라이브에 폴더가 지정되지 않았습니다: " + driveName(*letter));
        // Stored under the upper-case letter, as driveFolder expects. A relative folder is taken
        // from the station folder, while an absolute one replaces it, as the path operator / does.
        drives_[*letter] = normalFolder(stationFolder_ / folder);
    }
}

PathResolver PathResolver::fromStationIni(const fs::path& stationFolder)
{
    // Without the file there are no drives: paths relative to the station folder still resolve,
    // and those needing a drive throw.
    const auto ini = IniFile::load(stationFolder / iniName);
    DriveMap drives;
    char current = 'C';
    for (const auto& key : ini.keys("drives")) {
        const auto value = ini.value("drives", key).value_or("");
        if (equalIgnoringAsciiCase(key, "current")) {
            // Accepts "D" and "D:" but not "D:\". Whether the character is a letter is left to the
            // constructor.
            if (value.size() != 1 && !(value.size() == 2 && value[1] == ':'))
                throw PathError(std::string(iniName) + " [drives] current 값이 드라이브 문자가 아닙니다: "
                                + value);
            current = value[0];
            continue;
        }
        if (key.size() != 1 || !driveLetter(key[0]))
            throw PathError(std::string(iniName) + " [drives] 이름이 드라이브 문자가 아닙니다: " + key);
        if (value.empty())
            throw PathError(std::string(iniName) + " [drives] 드라이브에 폴더가 지정되지 않았습니다: "
                            + driveName(*driveLetter(key[0])));
        drives[key[0]] = fs::path(value);
    }
    return PathResolver(stationFolder, drives, current);
}

bool PathResolver::hasDrive(char letter) const
{
    const auto upper = driveLetter(letter);
    return upper && drives_.count(*upper) != 0;
}

const fs::path& PathResolver::driveFolder(char letter) const
{
    // Looks the letter up without changing its case, so callers must pass upper case; both calls
    // in resolve do.
    const auto found = drives_.find(letter);
    if (found == drives_.end())
        throw PathError("드라이브가 설정되지 않았습니다: " + driveName(letter));
    return found->second;
}

fs::path PathResolver::resolve(std::string_view windowsPath) const
{
    // System calls take the path as a C string, which would end at the first null character and
    // name a different file.
    if (windowsPath.find('\0') != std::string_view::npos)
        throw PathError("경로에 쓸 수 없는 문자가 있습니다");
    if (windowsPath.size() >= 2 && isSeparator(windowsPath[0]) && isSeparator(windowsPath[1]))
        throw PathError("네트워크 경로는 쓸 수 없습니다. 드라이브 문자로 지정하십시오: "
                        + std::string(windowsPath));

    std::string_view rest = windowsPath;
    fs::path base;
    // Three bases are possible: D:\x starts at drive D's folder, \x at the current drive's and x
    // at the station folder. D:x is treated like D:\x, as no current folder is kept per drive.
    const auto letter = windowsPath.size() >= 2 && windowsPath[1] == ':'
                            ? driveLetter(windowsPath[0])
                            : std::nullopt;
    if (letter) {
        base = driveFolder(*letter);
        rest.remove_prefix(2);
    } else if (!rest.empty() && isSeparator(rest[0])) {
        base = driveFolder(currentDrive_);
    } else {
        base = stationFolder_;
    }

    fs::path result = base;
    // Once a name is not found, nothing below it can exist, so the remaining names are added as
    // spelled without searching. With a folder Data on the disk and no new in it, data\new\a.txt
    // gives Data/new/a.txt.
    bool onDisk = true;
    for (const auto part : components(rest, windowsPath)) {
        if (onDisk) {
            if (auto match = matchEntry(result, part)) {
                result /= *match;
                continue;
            }
            onDisk = false;
        }
        result /= std::string(part);
    }
    return result;
}

} // namespace files
