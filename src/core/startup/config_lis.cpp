/*
 * Turns the fixed-column bytes of the station's environment file into members of Globals.
 * readEnvironmentFile gets the bytes from readConfigLis, shows a message when there are none, and
 * passes them, or an empty string, to takeConfigLis. That walks two tables pairing a column
 * position with a pointer to member, then handles the share drive and folder apart, since these
 * need trimming and defaults.
 */
#include "core/startup/config_lis.h"

#include "core/session/session.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace core {
namespace {

// The columns of config.lis. `first` counts from 1.
struct TextColumn {
    std::size_t first, width;
    std::string Globals::*variable;
};
struct NumberColumn {
    std::size_t first, width;
    int Globals::*variable;
};

constexpr TextColumn kTextColumns[] = {
    {1, 1, &Globals::config_hok},
    {4, 1, &Globals::drv},
    {5, 1, &Globals::BPan},
    {9, 1, &Globals::com1_port},
    {10, 5, &Globals::com1_speed},
    {15, 1, &Globals::com1_chk},
    {16, 1, &Globals::com1_data},
    {17, 1, &Globals::com1_stop},
    {21, 1, &Globals::com2_port},
    {22, 5, &Globals::com2_speed},
    {27, 1, &Globals::com2_chk},
    {28, 1, &Globals::com2_data},
    {29, 1, &Globals::com2_stop},
    {30, 1, &Globals::ram_d},
    {32, 4, &Globals::ch_mave},
    {36, 1, &Globals::as_re},
};
// Keep these columns narrow: columnNumber adds digits into an int without an overflow check.
constexpr NumberColumn kNumberColumns[] = {
    {2, 1, &Globals::config_com},
    {3, 1, &Globals::lpt},
    {31, 1, &Globals::company},
    {38, 2, &Globals::t_majin},
};
constexpr std::size_t kShareDriveByte = 37;
constexpr std::size_t kFolderFirst = 40, kFolderWidth = 10;

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view column(std::string_view bytes, std::size_t first, std::size_t width)
{
    // The test below keeps substr from throwing on a start past the end. A column cut off by the
    // end comes back shorter: with 12 bytes, the five-byte column at 10 yields three.
    const std::size_t start = first - 1;
    if (start >= bytes.size())
        return {};
    return bytes.substr(start, width);
}

std::string_view trimBlanks(std::string_view s)
{
    const auto begin = s.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos)
        return {};
    return s.substr(begin, s.find_last_not_of(kBlanks) - begin + 1);
}

} // namespace

int columnNumber(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size() && bytes[i] == ' ')
        ++i;
    bool negative = false;
    // Only one sign is taken, and a blank after it ends the number, so "- " gives 0.
    if (i < bytes.size() && (bytes[i] == '-' || bytes[i] == '+'))
        negative = bytes[i++] == '-';
    int value = 0;
    for (; i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9'; ++i)
        value = value * 10 + (bytes[i] - '0');   // two bytes at most: no overflow
    return negative ? -value : value;
}

void takeConfigLis(std::string_view bytes, Globals& g)
{
    bytes = bytes.substr(0, std::min(bytes.size(), kConfigLisBytes));
    for (const auto& c : kTextColumns)
        g.*c.variable = std::string(column(bytes, c.first, c.width));
    for (const auto& c : kNumberColumns)
        g.*c.variable = columnNumber(column(bytes, c.first, c.width));

    const auto drive = trimBlanks(column(bytes, kShareDriveByte, 1));
    g.SHA_D = drive.empty() ? "G:" : std::string(drive) + ":";
    const auto folder = trimBlanks(column(bytes, kFolderFirst, kFolderWidth));
    g.Def_dir = folder.empty() ? std::string() : std::string(folder) + "\\";
}

std::optional<std::string> readConfigLis(const Session& session)
{
    const auto file = session.resolve("config.lis");
    // With an error_code a failed lookup does not throw; it simply counts as no regular file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    // Binary mode, because text mode on Windows would shrink CR LF to one byte and shift the
    // columns after it.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes(kConfigLisBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets the end and fail bits, which is normal here; only bad()
    // means a read error. The resize then drops the unused zero padding.
    if (in.bad())
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

void readEnvironmentFile(Session& session)
{
    const auto bytes = readConfigLis(session);
    if (!bytes)
        session.dialogs.inform(" 환경 화일 열기 실패 ");
    takeConfigLis(bytes.value_or(std::string()), session.g);
}

} // namespace core
