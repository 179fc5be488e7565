// Two stations acting on slips of one entry: the entry's CH and NUGE stay those of its valid
// slips, whether the stations take turns with work copies gone stale or act at the same time.
#include "slips/slip_day_fixture.h"
#include "support/child_process.h"

#include "core/screens/screen_names.h"
#include "slips/actions/slip_actions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace slips::testing {
namespace {

using Kind = SlipActionResult::Kind;

class TwoStations : public SlipDayTest {
protected:
    void SetUp() override
    {
        SlipDayTest::SetUp();
        if (HasFatalFailure())
            return;
        second = root() / "station2";
        std::filesystem::copy(station, second, std::filesystem::copy_options::recursive);
    }

    // A station of its own on the same share, started as the program starts it.
    std::unique_ptr<core::Session> startStation(const std::filesystem::path& folder)
    {
        auto s = std::make_unique<core::Session>(files::PathResolver(folder, {{'G', share}, {'C', share}}),
                                                 core::Services{dialogs, clock, mapper, port, reports});
        s->g.SHA_D = "G:";
        if (!runDbfFile(*s).failures.empty())
            throw std::runtime_error("start-up failed");
        return s;
    }

    static Kind act(core::Session& s, std::uint32_t slip, int key)
    {
        dbf::WorkArea& copy = s.areas.at(kSlipWorkCopy.number);
        copy.go(slip);
        return SlipActions(s, *noScreens(), core::kSlipCorrectionReferenceName, {}).del_input(key).kind;
    }
    static ui::RecordingScreenHost* noScreens()
    {
        static ui::RecordingScreenHost host;
        return &host;
    }

    std::filesystem::path second;
};

TEST_F(TwoStations, WorkCopiesGoneStaleNeitherCountASlipTwiceNorLoseOne)
{
    auto other = startStation(second);
    standOn(1);               // this station's work copy
    fillSlipWorkCopy(*other); // and the other's, both filled before either acts

    EXPECT_EQ(act(*session, 1, slip_key::Delete), Kind::Done);
    EXPECT_EQ(act(*other, 1, slip_key::Delete), Kind::Refused) << "deleted already, on this station";
    EXPECT_EQ(statusText(other->areas.at(kSlipWorkCopy.number).source().read(1)), "삭제")
        << "the other station's row shows the slip as the day file holds it";
    EXPECT_EQ(totalsOf(1), (Totals{d("5.50"), 1}));

    EXPECT_EQ(act(*other, 2, slip_key::Delete), Kind::Done);
    EXPECT_EQ(totalsOf(1), (Totals{d("0"), 0}));
    // This station's copy still shows slip 2 issued: a restore goes by the day file.
    EXPECT_EQ(act(*session, 2, slip_key::Restore), Kind::Done);
    EXPECT_EQ(act(*other, 2, slip_key::Restore), Kind::Refused);
    EXPECT_EQ(totalsOf(1), (Totals{d("5.50"), 1}));
    EXPECT_EQ(totalsOf(1), validSlipsOf(1));
    // A unit swap from a stale copy swaps the day file's own value, and the copy takes it.
    EXPECT_EQ(act(*session, 5, slip_key::UnitSwap), Kind::Done);
    EXPECT_EQ(act(*other, 5, slip_key::UnitSwap), Kind::Done);
    EXPECT_EQ(daySlip(5).text("BNO"), "4");
    EXPECT_EQ(other->areas.at(kSlipWorkCopy.number).source().read(5).text("BNO"), "4");
}

TEST_F(TwoStations, DeletingAndRestoringSlipsOfOneEntryAtOnce)
{
    constexpr int kTurns = 40; // each station deletes and restores its slip, and deletes it last
    std::vector<pid_t> children;
    for (const std::uint32_t slip : {1u, 2u}) {
        const std::filesystem::path folder = slip == 1 ? station : second;
        children.push_back(testsupport::spawn([&, slip, folder] {
            auto s = startStation(folder);
            fillSlipWorkCopy(*s);
            for (int i = 0; i < kTurns; ++i)
                if (act(*s, slip, slip_key::Delete) != Kind::Done || act(*s, slip, slip_key::Restore) != Kind::Done)
                    throw std::runtime_error("refused");
            if (act(*s, slip, slip_key::Delete) != Kind::Done)
                throw std::runtime_error("refused");
        }));
    }
    for (const pid_t child : children)
        EXPECT_EQ(testsupport::exitCode(child), 0);
    EXPECT_EQ(status(daySlip(1)), 1);
    EXPECT_EQ(status(daySlip(2)), 1);
    EXPECT_EQ(totalsOf(1), (Totals{d("0"), 0}));
    EXPECT_EQ(totalsOf(1), validSlipsOf(1));
}

} // namespace
} // namespace slips::testing
