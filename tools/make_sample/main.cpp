// make_sample DIR [--days N --loads M] [--today] [--customers K]
// Makes a sample installation (DIR/station, DIR/share, DIR/local) for trying the program,
// reviews and benchmarks.
#include "sample_installation.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "사용법: make_sample DIR [--days N --loads M] [--today] [--customers K]\n"
    "  DIR            만들 폴더 (없어야 합니다): DIR/station, DIR/share, DIR/local\n"
    "  --days N       오늘 전 N일의 예정과 송장 (0~3650)\n"
    "  --loads M      하루 송장 수 (0~9999, 기본 40)\n"
    "  --today        오늘의 예정과 송장도 만듦 (--loads 만큼)\n"
    "  --customers K  거래처 수, 현장도 같은 수 (최대 9999) (1~100000, 기본 40)\n";

// A decimal int from low to high, both included, or nothing. The whole text has to be the number:
// "12x" stops at the x, short of the end, and is refused, as are an empty text and a number too
// big for int.
std::optional<int> number(std::string_view text, int low, int high)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// Returns the exit code for bad arguments, so that main can report and leave in one statement.
int fail(const std::string& message)
{
    std::fprintf(stderr, "make_sample: %s\n%s", message.c_str(), kUsage);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    sample::Options options;
    // Read once, before the arguments, so the whole run counts from the same day even when it
    // passes midnight.
    options.today = text::Date::today();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the argument after the option. It moves the loop's own i, so the loop does not see
        // the value again as an argument; a missing value and a bad one both come back empty and
        // get the same message.
        const auto valueOf = [&](int low, int high) -> std::optional<int> {
            if (i + 1 >= argc)
                return std::nullopt;
            return number(argv[++i], low, high);
        };
        if (arg == "--days") {
            const auto n = valueOf(0, 3650);
            if (!n)
                return fail("--days 뒤에 0에서 3650 사이의 수가 필요합니다.");
            options.days = *n;
        } else if (arg == "--loads") {
            const auto n = valueOf(0, 9999);
            if (!n)
                return fail("--loads 뒤에 0에서 9999 사이의 수가 필요합니다.");
            options.loads = *n;
        } else if (arg == "--customers") {
            const auto n = valueOf(1, 100000);
            if (!n)
                return fail("--customers 뒤에 1에서 100000 사이의 수가 필요합니다.");
            options.customers = *n;
        } else if (arg == "--today") {
            // Independent of --days: alone it makes today's files and no past ones.
            options.withToday = true;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (!arg.empty() && arg[0] != '-' && options.dir.empty()) {
            // Only the first bare argument lands here; a second one finds dir set and goes to the
            // error below, as does an empty one.
            options.dir = std::string(arg);
        } else {
            return fail("알 수 없는 인수입니다: " + std::string(arg));
        }
    }
    if (options.dir.empty())
        return fail("만들 폴더를 주십시오.");

    try {
        sample::makeInstallation(options);
    } catch (const std::exception& error) {
        // A failed run ends with 1 and no usage text, which tells it apart from bad arguments,
        // which end with 2.
        std::fprintf(stderr, "make_sample: %s\n", error.what());
        return 1;
    }
    std::printf("견본 설치를 만들었습니다: %s\n", options.dir.c_str());
    return 0;
}
