/*
 * The validity checks decide, the refusal functions turn a failed check into a Korean message, and
 * fillPlaceholders builds the final argument vector. It does no checking itself, so callers ask
 * for a refusal first.
 */
#include "platform/os/share_mapping_rules.h"

#include "platform/os/share_mapper.h"
#include "platform/text/cp949.h"

#include <array>

namespace os {
namespace {

// Plain ranges are used because isalpha depends on the locale and is undefined for negative char
// values, which bytes of Korean text can be.
bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isNameByte(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '$';
}

// The messages are UTF-8, so a code page 949 value is converted before it is joined in.
std::string shown(std::string_view value)
{
    return "'" + text::cp949ToUtf8(value) + "'";
}

constexpr const char* kHeading = "네트워크 드라이브 설정이 올바르지 않아 연결 명령을 실행하지 않았습니다.";
constexpr const char* kDriveRule = ": 드라이브는 A 부터 Z 까지의 영문자 한 글자와 콜론(:)입니다.";
constexpr const char* kNameRule =
    ": 영문자, 숫자와 - _ . $ 만 쓸 수 있고, 비어 있거나 - 로 시작하거나 점(.)으로만 된 이름은 안 됩니다.";

} // namespace

bool isValidDrive(const std::string& drive)
{
    return drive.size() == 2 && isAsciiLetter(drive[0]) && drive[1] == ':';
}

// Beyond the allowed bytes: a leading '-' could be taken for an option by a command that gets
// the name as a whole argument, and "." or ".." would name a folder rather than a share.
bool isValidShareName(const std::string& name)
{
    // The last test catches names made only of dots, of whatever length; ".a" passes it.
    if (name.empty() || name.front() == '-' || name.find_first_not_of('.') == std::string::npos)
        return false;
    for (const char c : name) {
        if (!isNameByte(c))
            return false;
    }
    return true;
}

std::optional<std::string> mappingRefusal(std::string_view drive, std::string_view computer, std::string_view share)
{
    // Problems are collected rather than returned one by one, so a single message names each bad
    // value, each on its own "\r" line.
    std::string problems;
    if (!isValidDrive(std::string(drive)))
        problems += "\r드라이브 " + shown(drive) + kDriveRule;
    if (!isValidShareName(std::string(computer)))
        problems += "\r컴퓨터 이름 " + shown(computer) + kNameRule;
    if (!isValidShareName(std::string(share)))
        problems += "\r공유 이름 " + shown(share) + kNameRule;
    if (problems.empty())
        return std::nullopt;
    return kHeading + problems;
}

std::optional<std::string> unmappingRefusal(std::string_view drive)
{
    if (isValidDrive(std::string(drive)))
        return std::nullopt;
    return std::string("네트워크 드라이브 설정이 올바르지 않아 연결 해제 명령을 실행하지 않았습니다.\r드라이브 ")
           + shown(drive) + kDriveRule;
}

std::vector<std::string> fillPlaceholders(const std::vector<std::string>& command, const Placeholders& values)
{
    // Holds pointers into `values`, so nothing is copied until a placeholder matches.
    const std::array<std::pair<std::string_view, const std::string*>, 3> names{{
        {"{drive}", &values.drive},
        {"{computer}", &values.computer},
        {"{share}", &values.share},
    }};
    std::vector<std::string> filled;
    filled.reserve(command.size());
    for (const auto& element : command) {
        std::string out;
        std::string_view rest = element;
        // Each turn consumes either a whole placeholder or one byte, so the loop ends. With drive
        // G:, "/{drive}x" copies "/", adds "G:", then copies "x". Inserted text goes only to
        // `out`, which is not searched.
        while (!rest.empty()) {
            bool replaced = false;
            for (const auto& [name, value] : names) {
                if (rest.starts_with(name)) {
                    out += *value;
                    rest.remove_prefix(name.size());
                    replaced = true;
                    break;
                }
            }
            // An unknown name in braces comes through here byte by byte, unchanged.
            if (!replaced) {
                out += rest.front();
                rest.remove_prefix(1);
            }
        }
        filled.push_back(std::move(out));
    }
    return filled;
}

const std::vector<std::string>& windowsMapCommand()
{
    // Static, so the returned reference stays valid after the call. The doubled backslashes are
    // C++ escapes: the element reads \\{computer}\{share}.
    static const std::vector<std::string> command{"net", "use", "{drive}", "\\\\{computer}\\{share}"};
    return command;
}

const std::vector<std::string>& windowsUnmapCommand()
{
    static const std::vector<std::string> command{"net", "use", "{drive}", "/delete", "/y"};
    return command;
}

} // namespace os
