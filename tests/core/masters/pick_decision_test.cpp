/*
 * Tables of cases for the two functions that decide where a picked mix or truck is written. Each
 * row gives the installation kind and the issue and queue flags, and expects a target, whether the
 * slip buffer is written and which load queue is meant. The decisions take plain state and touch
 * no table, so no work areas are opened here. Several rows set flags for more than one target at
 * once, which pins the order in which the conditions are tested.
 */
#include "core/masters/mix_pick.h"
#include "core/masters/truck_pick.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

struct MixCase {
    const char* name;
    // Filled by position in kMixCases, so the order of its members matters; the comment above the
    // table lists it.
    MixPickState state;
    MixPickTarget target;
    // True just for the shipping office with 임의발행 or 수정발행 set. The MAVE rows reach the same
    // targets with false.
    bool slipBuffer;
    // 1 or 2 for a queue row, otherwise 0. With both queues being filled, 2 wins.
    int queueUnit;
};

// Names for the first member of each state, so the rows show the installation instead of a bare
// bool.
constexpr bool CHUL = true;
constexpr bool MAVE = false;

// state: installation, HEAD, 임의발행, 수정발행, MOLTAL1, MOLTAL_IP, BP1_SELE, BP2_SELE
const MixCase kMixCases[] = {
    {"chul_adhoc_mortar", {CHUL, 1, 1, 0, 1, 0, 0, 0}, MixPickTarget::SlipMortar, true, 0},
    {"chul_corrected_mortar_wins_over_queue", {CHUL, 1, 0, 1, 1, 1, 1, 0}, MixPickTarget::SlipMortar, true, 0},
    {"chul_adhoc_concrete", {CHUL, 1, 1, 0, 0, 0, 0, 0}, MixPickTarget::Slip, true, 0},
    {"chul_mortar_dialog", {CHUL, 0, 0, 0, 1, 0, 0, 0}, MixPickTarget::MortarDialog, false, 0},
    {"chul_queue_row_unit1", {CHUL, 0, 0, 0, 0, 1, 1, 0}, MixPickTarget::QueueRowMortar, false, 1},
    {"chul_queue_row_unit2_wins", {CHUL, 0, 0, 0, 0, 1, 1, 1}, MixPickTarget::QueueRowMortar, false, 2},
    {"chul_queue_row_no_queue_filled", {CHUL, 0, 0, 0, 0, 1, 0, 0}, MixPickTarget::Nothing, false, 0},
    {"chul_schedule_head0", {CHUL, 0, 0, 0, 0, 0, 0, 0}, MixPickTarget::Schedule, false, 0},
    {"chul_head1_nothing", {CHUL, 1, 0, 0, 0, 0, 0, 0}, MixPickTarget::Nothing, false, 0},
    {"mave_adhoc_mortar_boxes_only", {MAVE, 1, 1, 0, 1, 0, 0, 0}, MixPickTarget::SlipMortar, false, 0},
    {"mave_corrected_boxes_only", {MAVE, 1, 0, 1, 0, 0, 0, 0}, MixPickTarget::Slip, false, 0},
    {"mave_mortar_flag_alone_goes_to_schedule", {MAVE, 1, 0, 0, 1, 1, 1, 0}, MixPickTarget::Schedule, false, 0},
    {"mave_head1_schedule", {MAVE, 1, 0, 0, 0, 0, 0, 0}, MixPickTarget::Schedule, false, 0},
};

class MixPickTable : public ::testing::TestWithParam<MixCase> {};

// For example, a corrected issue with MOLTAL1, MOLTAL_IP and BP1_SELE all set gives SlipMortar and
// unit 0: the slip is tested before the queue. In a MAVE row the mortar flags alone change nothing
// and the pick goes to the schedule.
TEST_P(MixPickTable, FirstCaseThatHolds)
{
    const MixCase& c = GetParam();
    const MixPick pick = decideMixPick(c.state);
    EXPECT_EQ(pick.target, c.target);
    EXPECT_EQ(pick.slipBuffer, c.slipBuffer);
    EXPECT_EQ(pick.queueUnit, c.queueUnit);
}

// Uses the row's name as the test name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MixPickTable, ::testing::ValuesIn(kMixCases),
                         [](const auto& named) { return std::string(named.param.name); });

struct TruckCase {
    const char* name;
    TruckPickState state;
    TruckPickTarget target;
    // Separates the two Slip outcomes: the shipping office also writes the buffer, a MAVE
    // installation does not.
    bool slipBuffer;
    // Queue 1 is chosen only while HEAD1 is 0; with HEAD1 at 1 the same state gives Nothing.
    int queueUnit;
};

// state: installation, 임의발행, 수정발행, 회차발행, 재발행, BP1_SELE, BP2_SELE, HEAD1
const TruckCase kTruckCases[] = {
    {"chul_queue1", {CHUL, 0, 0, 0, 0, 1, 0, 0}, TruckPickTarget::QueueRow, false, 1},
    {"chul_queue2_wins", {CHUL, 0, 0, 0, 0, 1, 1, 0}, TruckPickTarget::QueueRow, false, 2},
    {"chul_queue_head1_not_0", {CHUL, 0, 0, 0, 0, 1, 0, 1}, TruckPickTarget::Nothing, false, 0},
    {"chul_no_queue_filled", {CHUL, 0, 0, 0, 0, 0, 0, 0}, TruckPickTarget::Nothing, false, 0},
    {"chul_adhoc", {CHUL, 1, 0, 0, 0, 1, 0, 0}, TruckPickTarget::Slip, true, 0},
    {"chul_corrected", {CHUL, 0, 1, 0, 0, 0, 0, 0}, TruckPickTarget::Slip, true, 0},
    {"chul_return_load_nothing", {CHUL, 0, 0, 1, 0, 1, 0, 0}, TruckPickTarget::Nothing, false, 0},
    {"chul_reissue_nothing", {CHUL, 0, 0, 0, 1, 1, 0, 0}, TruckPickTarget::Nothing, false, 0},
    {"mave_boxes_always", {MAVE, 0, 0, 0, 0, 1, 0, 0}, TruckPickTarget::Slip, false, 0},
    {"mave_boxes_during_return_load", {MAVE, 0, 0, 1, 0, 0, 0, 0}, TruckPickTarget::Slip, false, 0},
};

class TruckPickTable : public ::testing::TestWithParam<TruckCase> {};

// Ad hoc issue beats a queue being filled, while 회차발행 and 재발행 suppress the shipping office's pick
// even with BP1_SELE set. The MAVE rows give Slip in both states tried, 회차발행 included.
TEST_P(TruckPickTable, FirstCaseThatHolds)
{
    const TruckCase& c = GetParam();
    const TruckPick pick = decideTruckPick(c.state);
    EXPECT_EQ(pick.target, c.target);
    EXPECT_EQ(pick.slipBuffer, c.slipBuffer);
    EXPECT_EQ(pick.queueUnit, c.queueUnit);
}

INSTANTIATE_TEST_SUITE_P(Cases, TruckPickTable, ::testing::ValuesIn(kTruckCases),
                         [](const auto& named) { return std::string(named.param.name); });

} // namespace
} // namespace core
