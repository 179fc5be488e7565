// The permissions of the settings record, compared as the old program compared text: by the
// length of "Y", so a wider field that holds "Y " counts.
#include "core/session/globals.h"
#include "core/startup/settings_record.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(SettingsPermissions, YesIsAFieldThatBeginsWithCapitalY)
{
    struct Case {
        const char* stored;
        bool allowed;
    };
    const Case cases[] = {{"Y", true}, {"Y ", true}, {"YES", true}, {"N", false},
                          {"", false}, {" Y", false}, {"y", false}};
    for (const Case& c : cases) {
        Globals g;
        g.YYEJUNG = c.stored;
        g.dDONG = c.stored;
        EXPECT_EQ(mayWorkOnOtherDays(g), c.allowed) << '"' << c.stored << '"';
        EXPECT_EQ(showsPlantUnitButtons(g), c.allowed) << '"' << c.stored << '"';
    }
}

} // namespace
} // namespace core
