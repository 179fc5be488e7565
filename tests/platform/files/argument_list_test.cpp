/*
 * Runs splitArguments over a table of lines and the argument vectors they must give, then over
 * lines whose double quote is never closed. Blanks and tabs separate arguments, double quotes
 * group and may start in the middle of one, and single quotes, backslashes and bytes outside ASCII
 * are ordinary text.
 */
#include "platform/files/argument_list.h"
#include "platform/files/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace files {
namespace {

using Args = std::vector<std::string>;

TEST(SplitArguments, SplitsLikeAnArgumentVector)
{
    struct Case {
        std::string line;
        Args expected;
    };
    // A blank line gives no arguments, but a quoted empty pair gives one empty argument. In the
    // say "hi" case, each doubled quote inside the quotes becomes one quote character and the last
    // single quote closes.
    const Case cases[] = {
        {"", {}},
        {" \t ", {}},
        {"lp", {"lp"}},
        {"lp -d office", {"lp", "-d", "office"}},
        {"  lp \t -d\toffice  ", {"lp", "-d", "office"}},
        {"lp -d \"Office Printer\" -o raw", {"lp", "-d", "Office Printer", "-o", "raw"}},
        {"\"/opt/my tools/print\"", {"/opt/my tools/print"}},
        {"\"\"", {""}},
        {"a \"\" b", {"a", "", "b"}},
        {"pre\"fix mid\"post", {"prefix midpost"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"\"  two  blanks  \"", {"  two  blanks  "}},
        // nothing a shell would do happens here
        {"$HOME *.txt `id` a;b |c >out &", {"$HOME", "*.txt", "`id`", "a;b", "|c", ">out", "&"}},
        {"C:\\print\\raw.exe \\\\server\\lpt1", {"C:\\print\\raw.exe", "\\\\server\\lpt1"}},
        {"'single quoted'", {"'single", "quoted'"}},
        {"\xC7\xD1\xB1\xDB \"\xC7\xD1 \xB1\xDB\"", {"\xC7\xD1\xB1\xDB", "\xC7\xD1 \xB1\xDB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(splitArguments(c.line), c.expected);
    }
}

TEST(SplitArguments, AnUnclosedQuoteIsAnError)
{
    EXPECT_THROW(splitArguments("lp -d \"Office Printer"), IniError);
    EXPECT_THROW(splitArguments("\""), IniError);
    EXPECT_THROW(splitArguments("\"a\"\""), IniError); // "" inside quotes is a quote, not the end
}

} // namespace
} // namespace files
