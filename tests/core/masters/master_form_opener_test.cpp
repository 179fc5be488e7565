// The master-form opener: what a call sets before the form opens, and every variable as it
// was when the form does not open or its opening throws.
#include "core/console/console_fixture.h"
#include "core/masters/master_form_opener.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace core::testing {
namespace {

// Each test builds two of these: one makes the call, the other already sits in form_chk. Comparing
// addresses then tells whether form_chk names the new caller or was put back.
class Caller final : public ui::Screen {
public:
    explicit Caller(ui::ScreenHost& host) : Screen(host) {}
    std::string_view formName() const override { return "caller"; }
};

class ThrowingScreenHost final : public ui::ScreenHost {
public:
    // The exception leaves from inside the opening itself, so it has to travel through
    // openMasterForm before a test sees it.
    bool open(const std::string&, const std::string&) override { throw std::runtime_error("factory failed"); }
    bool isOpen(const std::string&) const override { return false; }
    bool isOpenAs(const std::string&) const override { return false; }
    bool setEnabled(const std::string&, bool) override { return false; }
};

// Every variable a call may set, away from what any call sets.
void setBefore(Globals& g, ui::Screen& before)
{
    // The values must differ from those in calls(), or a missed restore would go unseen: HEAD is 7
    // against 1 and 10, RECPOS 70 against 4. A flag has no third value, so isEditing relies on the
    // two calls that set false.
    g.HEAD = 7;
    g.LOOK_CODE = "77";
    g.form_chk = FormCheck::of(&before);
    g.RECPOS = 70;
    g.NO_RECNO = 71;
    g.isEditing = true;
    g.ip_pos = 3;
    g.plant.ip_pos2 = 4;
    g.plant.HEAD1 = 5;
    g.plant.BP1_SELE = 6;
    g.plant.BP2_SELE = 8;
}

void expectAsBefore(const Globals& g, const ui::Screen& before)
{
    EXPECT_EQ(g.HEAD, 7);
    EXPECT_EQ(g.LOOK_CODE, "77");
    EXPECT_TRUE(g.form_chk.screen == &before);
    EXPECT_EQ(g.RECPOS, 70u);
    EXPECT_EQ(g.NO_RECNO, 71u);
    EXPECT_TRUE(g.isEditing);
    EXPECT_EQ(g.ip_pos, 3);
    EXPECT_EQ(g.plant.ip_pos2, 4);
    EXPECT_EQ(g.plant.HEAD1, 5);
    EXPECT_EQ(g.plant.BP1_SELE, 6);
    EXPECT_EQ(g.plant.BP2_SELE, 8);
}

struct Call {
    const char* name;
    MasterFormCall call;
};

std::vector<Call> calls()
{
    // Positions are head, look-up code, editing flag, optional row and an optional function for
    // further variables. A new kind of call belongs here, since both failure tests loop over this
    // list.
    return {
        {"pick", {1, "0101", false, 4u, {}}},
        {"maintenance", MasterFormCall::maintenance()},
        {"queue row",
         {1, "1005", false, std::nullopt,
          [](Globals& g) {
              // These lie outside the four plain members, so restoring only those would still
              // fail: ip_pos2 would stay 3 instead of 4, BP2_SELE 1 instead of 8 and NO_RECNO 0
              // instead of 71.
              g.plant.ip_pos2 = 3;
              g.plant.BP2_SELE = 1;
              g.NO_RECNO = 0;
          }}},
    };
}

TEST(MasterFormOpener, ACallSetsItsVariablesAndOpensTheFormForItsCaller)
{
    Globals g;
    ui::RecordingScreenHost host;
    Caller caller(host), before(host);
    setBefore(g, before);
    ASSERT_TRUE(openMasterForm(g, caller, "ger", "vonta", {1, "0101", false, 4u, {}}));
    ASSERT_EQ(host.opened.size(), 1u);
    EXPECT_EQ(host.opened[0].screen, "ger");
    EXPECT_EQ(host.opened[0].opener, "vonta");
    EXPECT_EQ(g.HEAD, 1);
    EXPECT_EQ(g.LOOK_CODE, "0101");
    EXPECT_TRUE(g.form_chk.screen == &caller);
    EXPECT_EQ(g.RECPOS, 4u);
    EXPECT_FALSE(g.isEditing);

    // Without this reset RECPOS would still be 4 from the first call, and the check for 70 below
    // could not show that a call without a row leaves it alone.
    setBefore(g, before);
    ASSERT_TRUE(openMasterForm(g, caller, "car", "vonta", MasterFormCall::maintenance()));
    EXPECT_EQ(g.HEAD, 10);
    EXPECT_EQ(g.LOOK_CODE, "");
    EXPECT_TRUE(g.isEditing);
    EXPECT_EQ(g.RECPOS, 70u); // a call without a row leaves RECPOS
    EXPECT_TRUE(g.form_chk.screen == &caller);
}

TEST(MasterFormOpener, AFormThatDoesNotOpenLeavesEveryVariableAsItWas)
{
    for (const Call& c : calls()) {
        SCOPED_TRACE(c.name);
        Globals g;
        EmptyScreenHost none;
        Caller caller(none), before(none);
        setBefore(g, before);
        EXPECT_FALSE(openMasterForm(g, caller, "car", "vonta", c.call));
        // One recorded request proves that the host was asked and refused, so the false result is
        // not an early return that never touched the variables.
        ASSERT_EQ(none.asked.size(), 1u);
        EXPECT_EQ(none.asked[0].screen, "car");
        expectAsBefore(g, before);
    }
}

TEST(MasterFormOpener, AnOpeningThatThrowsLeavesEveryVariableAsItWas)
{
    for (const Call& c : calls()) {
        SCOPED_TRACE(c.name);
        Globals g;
        ThrowingScreenHost throwing;
        Caller caller(throwing), before(throwing);
        setBefore(g, before);
        // The exception must reach the caller unchanged in type rather than become a false result,
        // and the variables must already be back by then.
        EXPECT_THROW(openMasterForm(g, caller, "bhap", "vonta", c.call), std::runtime_error);
        expectAsBefore(g, before);
    }
}

} // namespace
} // namespace core::testing
