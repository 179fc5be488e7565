// The 2-second shipping-office link check: the running flag, the share's root marker, SHA_D,
// EXT_CNT and work decide the status line, its colour, the link state and whether the
// refresh runs at once; the label alternates on every check.
#include "console_fixture.h"

#include "core/console/shipping_link.h"

#include <gtest/gtest.h>

namespace {

using core::kBlue;
using core::kLinkComingOn;
using core::kLinkOff;
using core::kLinkRunning;
using core::kRed;
using core::kShippingStopped;

struct LinkCase {
    const char* name;
    bool flag;
    bool marker;
    const char* shaD;
    int extBefore;
    int work;
    // expected
    const char* status;
    core::Rgb colour;
    int extAfter;
    bool refreshed;
};

class LinkTable : public core::testing::ConsoleTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkTable, OneCheck)
{
    const LinkCase& c = GetParam();
    auto& console = openConsole();
    session->g.SHA_D = c.shaD;
    session->g.EXT_CNT = c.extBefore;
    session->g.work = c.work;
    setFile(runningFlag(), c.flag);
    setFile(rootMarker(), c.marker);

    ASSERT_TRUE(console.linkCheck());
    EXPECT_EQ(console.statusLine().text(), c.status);
    EXPECT_EQ(console.statusLine().colour(), c.colour);
    EXPECT_EQ(session->g.EXT_CNT, c.extAfter);
    EXPECT_EQ(listener.of(core::ConsoleChange::Queues), c.refreshed ? 1 : 0);
    // The schedule grid is initialized again only by a refresh that finds work 0.
    EXPECT_EQ(listener.of(core::ScheduleChange::Grid), c.refreshed && c.work == 0 ? 1 : 0);

    // The pure step agrees on what the check itself decides.
    const core::LinkStep step = core::shippingLinkStep({c.flag, c.marker, c.shaD, c.extBefore});
    EXPECT_EQ(step.status, c.status);
    EXPECT_EQ(step.colour, c.colour);
    EXPECT_EQ(step.refreshNow, c.refreshed);
}

INSTANTIATE_TEST_SUITE_P(
    ShippingLink, LinkTable,
    ::testing::Values(
        // The program comes on: the refresh runs at once; with work 0 it ends the state 1.
        LinkCase{"ComesOn", true, true, "G:", 3, 0, kLinkComingOn, kBlue, 0, true},
        LinkCase{"ComesOnDuringScheduleWork", true, true, "G:", 3, 1, kLinkComingOn, kBlue, 1, true},
        LinkCase{"ComesOnWithoutRootMarker", true, false, "G:", 3, 0, kLinkComingOn, kBlue, 0, true},
        LinkCase{"ComesOnOnDriveC", true, false, "C:", 3, 0, kLinkComingOn, kBlue, 0, true},
        // Already on: no refresh; the state 1 waits for a refresh with work 0.
        LinkCase{"JustCameOn", true, true, "G:", 1, 0, kLinkRunning, kBlue, 1, false},
        LinkCase{"JustCameOnDuringScheduleWork", true, true, "G:", 1, 1, kLinkRunning, kBlue, 1, false},
        LinkCase{"Steady", true, true, "G:", 0, 0, kLinkRunning, kBlue, 0, false},
        LinkCase{"SteadyDuringScheduleWork", true, false, "G:", 0, 1, kLinkRunning, kBlue, 0, false},
        LinkCase{"SteadyOnDriveC", true, true, "C:", 0, 0, kLinkRunning, kBlue, 0, false},
        // The flag is gone: red; the marker in the drive's root says the share is still there.
        LinkCase{"StopsShareReachable", false, true, "G:", 0, 0, kShippingStopped, kRed, 3, false},
        LinkCase{"StopsShareReachableDuringScheduleWork", false, true, "G:", 1, 1, kShippingStopped, kRed, 3,
                 false},
        LinkCase{"StaysOffShareReachable", false, true, "G:", 3, 0, kShippingStopped, kRed, 3, false},
        LinkCase{"StopsShareGone", false, false, "G:", 0, 0, kLinkOff, kRed, 3, false},
        LinkCase{"StaysOffShareGone", false, false, "G:", 3, 1, kLinkOff, kRed, 3, false},
        // On drive C the marker does not count.
        LinkCase{"OffOnDriveCWithMarker", false, true, "C:", 0, 0, kLinkOff, kRed, 3, false},
        LinkCase{"OffOnDriveCWithoutMarker", false, false, "C:", 3, 1, kLinkOff, kRed, 3, false}),
    [](const auto& param) { return std::string(param.param.name); });

class ShippingLink : public core::testing::ConsoleTest {};

TEST_F(ShippingLink, FlagAndMarkerArePathsOnTheShare)
{
    core::Globals g;
    g.SHA_D = "G:";
    g.Def_dir = "PLANT\\";
    EXPECT_EQ(core::runningFlagPath(g), "G:\\PLANT\\VONTA\\CHUL.$$$");
    EXPECT_EQ(core::rootMarkerPath(g), "G:\\ws1.bat");

    // With a Def_dir the flag lies below it; the marker stays in the root.
    session->g.Def_dir = "PLANT\\";
    std::filesystem::create_directories(share / "PLANT" / "VONTA");
    std::ofstream(share / "PLANT" / "VONTA" / "CHUL.$$$") << "";
    const core::LinkInputs in = core::probeLink(*session);
    EXPECT_TRUE(in.runningFlag);
}

TEST_F(ShippingLink, ADriveWithoutAFolderIsNoShare)
{
    auto& console = openConsole();
    setFile(runningFlag(), true);
    setFile(rootMarker(), true);
    for (const char* drive : {"H:", "", "GG", "?:"}) {
        session->g.SHA_D = drive;
        const core::LinkInputs in = core::probeLink(*session);
        EXPECT_FALSE(in.runningFlag) << drive;
        EXPECT_FALSE(in.rootMarker) << drive;
        console.linkCheck();
        EXPECT_EQ(console.statusLine().text(), kLinkOff) << drive;
    }
}

TEST_F(ShippingLink, TheProgramComingOnIsSeenOnceAndTheLabelAlternates)
{
    auto& console = openConsole();
    session->g.nname_tel = text::utf8ToCp949("배차실 2번");
    EXPECT_EQ(console.labelText(), core::kContactLine);

    setFile(runningFlag(), true);
    console.linkCheck();
    EXPECT_EQ(console.statusLine().text(), kLinkComingOn);
    EXPECT_EQ(console.labelShows(), core::LabelShows::StationText);
    EXPECT_EQ(console.labelText(), "배차실 2번");

    console.linkCheck();
    EXPECT_EQ(console.statusLine().text(), kLinkRunning);
    EXPECT_EQ(listener.of(core::ConsoleChange::Queues), 1);
    EXPECT_EQ(console.labelShows(), core::LabelShows::ContactLine);

    setFile(runningFlag(), false);
    console.linkCheck();
    EXPECT_EQ(console.statusLine().colour(), kRed);
    setFile(runningFlag(), true);
    console.linkCheck();
    EXPECT_EQ(listener.of(core::ConsoleChange::Queues), 2);
}

// While the period review is open (work 1) the link comes on; the schedule grid is initialized
// again at the first 30-second refresh after work is back to 0.
TEST_F(ShippingLink, ComingOnDuringWorkReinitializesTheGridAfterWork)
{
    auto& console = openConsole();
    session->g.work = 1;
    setFile(runningFlag(), true);
    console.linkCheck();
    EXPECT_EQ(session->g.EXT_CNT, 1);
    console.refresh();
    EXPECT_EQ(session->g.EXT_CNT, 1);
    EXPECT_EQ(listener.of(core::ScheduleChange::Grid), 0);

    session->g.work = 0;
    console.refresh();
    EXPECT_EQ(session->g.EXT_CNT, 0);
    EXPECT_EQ(listener.of(core::ScheduleChange::Grid), 1);
    console.refresh();
    EXPECT_EQ(listener.of(core::ScheduleChange::Grid), 1);
    EXPECT_EQ(listener.of(core::ConsoleChange::Everything), 1);
}

// Another operation's message outlives three checks (at least six seconds) before the link's
// text returns; the colour keeps following the link meanwhile.
TEST_F(ShippingLink, AMessageInTheStatusLineIsHeldForThreeChecks)
{
    auto& console = openConsole();
    setFile(runningFlag(), true);
    setFile(rootMarker(), true);
    console.linkCheck();
    console.setStatus("1 호기 생산량을 입력하세요.");
    for (int check = 1; check <= core::StatusLine::kHeldChecks; ++check) {
        if (check == 2)
            setFile(runningFlag(), false);
        console.linkCheck();
        EXPECT_EQ(console.statusLine().text(), "1 호기 생산량을 입력하세요.") << "check " << check;
    }
    EXPECT_EQ(console.statusLine().colour(), kRed);
    console.linkCheck();
    EXPECT_EQ(console.statusLine().text(), kShippingStopped);

    // A new message starts the hold again.
    console.setStatus("예정(12)을 삭제 했습니다.");
    console.linkCheck();
    EXPECT_EQ(console.statusLine().text(), "예정(12)을 삭제 했습니다.");
}

} // namespace

namespace {

// While a box of another handler is open the link check still shows the shipping office
// coming on; the refresh it would run waits and runs once afterwards.
TEST_F(ShippingLink, WhileABoxIsOpenTheRefreshOfALinkComingOnWaits)
{
    auto& console = openConsole();
    setFile(runningFlag(), true);
    ASSERT_EQ(session->g.EXT_CNT, 3);
    ASSERT_TRUE(console.linkCheckWhileBusy());
    EXPECT_EQ(console.statusLine().text(), core::kLinkComingOn);
    EXPECT_EQ(console.statusLine().colour(), core::kBlue);
    EXPECT_EQ(session->g.EXT_CNT, 1);
    EXPECT_TRUE(console.refreshWaits());
    EXPECT_EQ(listener.of(core::ConsoleChange::Queues), 0);   // nothing refreshed yet
    EXPECT_EQ(listener.of(core::ConsoleChange::Label), 1);

    ASSERT_TRUE(console.linkCheckWhileBusy());   // still on: no second refresh is asked for
    EXPECT_EQ(console.statusLine().text(), core::kLinkRunning);

    ASSERT_TRUE(console.runWaitingRefresh());
    EXPECT_FALSE(console.refreshWaits());
    EXPECT_EQ(listener.of(core::ConsoleChange::Queues), 1);
    EXPECT_EQ(listener.of(core::ScheduleChange::Grid), 1); // the link came on: grid again
    EXPECT_EQ(session->g.EXT_CNT, 0);
    ASSERT_TRUE(console.runWaitingRefresh());   // nothing waits any more
    EXPECT_EQ(listener.of(core::ConsoleChange::Queues), 1);
}

} // namespace
