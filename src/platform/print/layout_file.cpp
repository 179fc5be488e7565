#include "platform/print/layout_file.h"

#include "platform/files/errors.h"
#include "platform/files/path_resolver.h"
#include "platform/print/error.h"
#include "platform/print/layout_parser.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace print {
namespace {

constexpr std::uintmax_t kMaxLayoutBytes = 1 << 20;

// Folds ASCII capitals only, so that "A.JSON" is not turned into "A.JSON.json".
bool endsWithJson(std::string_view name)
{
    constexpr std::string_view suffix = ".json";
    if (name.size() < suffix.size())
        return false;
    const auto tail = name.substr(name.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        char c = tail[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != suffix[i])
            return false;
    }
    return true;
}

} // namespace

std::filesystem::path layoutFile(const files::PathResolver& resolver, std::string_view layoutName)
{
    std::string name(layoutName);
    if (!endsWithJson(name))
        name += ".json";
    try {
        return resolver.resolve(name);
    } catch (const files::FileError& e) {
        throw Error("보고서 양식 " + std::string(layoutName) + "의 위치를 알 수 없습니다: " + e.what());
    }
}

Layout loadLayout(const files::PathResolver& resolver, std::string_view layoutName, const ValueNames& valueNames)
{
    const auto file = layoutFile(resolver, layoutName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw Error("보고서 양식 " + std::string(layoutName) + "이(가) 없습니다: " + file.string());
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxLayoutBytes)
        throw Error("보고서 양식 " + std::string(layoutName) + "을(를) 읽을 수 없습니다 (1MB를 넘거나 읽을 수 없는 파일): " +
                    file.string());
    std::ifstream in(file, std::ios::binary);
    std::string json{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof())
        throw Error("보고서 양식 " + std::string(layoutName) + "을(를) 읽을 수 없습니다: " + file.string());
    return parseLayout(json, layoutName, valueNames);
}

} // namespace print
