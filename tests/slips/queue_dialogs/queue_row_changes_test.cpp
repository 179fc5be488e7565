// What the returned-volume and mortar add-on dialogs write into the queue rows: volumes of 0,
// the usual ones and above a full load; rows 1, 5 and 6; a next row that holds a load; the
// units the fill flags select.
#include "core/queue/queue_fixture.h"
#include "slips/queue_dialogs/queue_row_changes.h"

#include <gtest/gtest.h>

namespace core::testing {
namespace {

// Seeds unit 1's queue with a 6.00 load of entry 2 in each row, calls the two write functions
// behind the dialogs directly, and compares the stored queue records with literal values. The
// selected unit and row travel through session globals, so a test sets those before the call and
// reads the queue back afterwards. Refusals are proved by comparing the raw bytes of the whole
// queue, accepted changes field by field. Questions to the user go through scripted dialogs, and
// their outcome also shows in the sj1_prt flags.
class QueueRowChanges : public QueueTest {
protected:
    void SetUp() override
    {
        // An ASSERT that fails in the base SetUp returns from that function only, so the check
        // below keeps the seeding from running on a half-built session.
        QueueTest::SetUp();
        if (HasFatalFailure())
            return;
        addEntry(2);
        addMix("1-001", "25-240-15", "240");
        addMix("9-013", "1:3 몰탈", "1:3");
        addMix("9-014", "1:4 몰탈", "1:4");
        for (int row = 1; row <= kQueueRows; ++row)
            setLoad(1, row, 2, ("010" + std::to_string(row)).c_str(), "6.00");
    }

    void addMix(const char* code, const char* spec, const char* strength)
    {
        dbf::WorkArea& mixes = area(area::kMixes);
        dbf::Record r(mixes.source().structure());
        // The spec passes through k(), as the expected TYPE and M_BHAP values do, so both sides of
        // a comparison are in the same encoding.
        setFields(r, {{"BCODE", code}, {"TYPE", k(spec)}, {"BHCGD", strength}});
        mixes.append(r);
    }
    // The dialogs opened on `row` of `unit`, as the console opens them.
    void openOn(int unit, int row)
    {
        // The row is set for the unit itself, then the two flags select that unit and switch the
        // other off. A call after openOn(1, 2) can therefore write to unit 1 only.
        plantUnitState(session->g, unit).currentRow = row;
        session->g.plant.BP1_SELE = unit == 1 ? 1 : 0;
        session->g.plant.BP2_SELE = unit == 2 ? 1 : 0;
    }
    dbf::Record row(int unit, int r)
    {
        dbf::WorkArea& queue = area(plantUnit(unit).queue);
        // Refreshing first makes the read see what the call under test has just written; the
        // record number is the queue row number.
        queue.refresh();
        return queue.source().read(static_cast<std::uint32_t>(r));
    }
    // Joins the raw bytes of the whole queue, so one comparison notices a change in a field no
    // test names, as well as an added or removed record.
    std::string queueBytes(int unit)
    {
        dbf::WorkArea& queue = area(plantUnit(unit).queue);
        queue.refresh();
        std::string all;
        for (std::uint32_t r = 1; r <= queue.recordCount(); ++r)
            all += queue.source().read(r).bytes();
        return all;
    }
    // A ratio without a mix yields an empty MortarMix instead of an error, so a test that depends
    // on the mix should check its code first, as the add-on test does.
    slips::MortarMix mixOf(char digit) { return slips::mortarMixOfRatio(*session, digit).value_or(slips::MortarMix{}); }
};

TEST_F(QueueRowChanges, ReturnedVolumeLeavesTheRestOfAFullLoad)
{
    // Refused cases carry nullptr for the expected volumes; the continue after a refusal keeps
    // dec() from being called on them.
    const struct {
        const char* volume;
        int row;
        bool taken;
        const char* lube;
        const char* mollube;
        const char* status;
    } cases[] = {
        {"1.50", 2, true, "4.50", "1.50", " 예정(회차량 : 1.50)을 선택하세요."},
        {"0", 1, true, "6.00", "0.00", " 예정(회차량 : 0.00)을 선택하세요."},
        {"6", 5, true, "0.00", "6.00", " 예정(회차량 : 6.00)을 선택하세요."},
        {".5", 3, true, "5.50", "0.50", " 예정(회차량 : 0.50)을 선택하세요."},
        {"6.01", 1, false, nullptr, nullptr, "회차량은 0.00에서 6.00 사이로 입력하세요: 6.01"},
        {"9.99", 1, false, nullptr, nullptr, "회차량은 0.00에서 6.00 사이로 입력하세요: 9.99"},
        {"1.555", 1, false, nullptr, nullptr, "회차량은 0.00에서 6.00 사이로 입력하세요: 1.555"},
        {"-1", 1, false, nullptr, nullptr, "회차량은 0.00에서 6.00 사이로 입력하세요: -1"},
        {"abc", 1, false, nullptr, nullptr, "회차량은 0.00에서 6.00 사이로 입력하세요: abc"},
        {"1.00", 6, false, nullptr, nullptr, "회차량은 1에서 5 줄까지의 차에만 입력할 수 있습니다."},
    };
    setRow(1, 6, {});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.volume) + " on row " + std::to_string(c.row));
        // A mortar add-on there before: the returned volume clears its mix.
        setRow(1, c.row, {{"MOLTAL", "3"}, {"M_BCODE", "9-013"}, {"M_BHAP", "1:3"}, {"MOLLUBE", "1.00"}});
        // Taken after the mortar fields are planted, so a refused volume must leave that add-on in
        // place too.
        const std::string before = queueBytes(1);
        openOn(1, c.row);
        EXPECT_EQ(slips::putReturnedVolume(*session, console, c.volume), c.taken);
        EXPECT_EQ(console.status, c.status);
        if (!c.taken) {
            EXPECT_EQ(queueBytes(1), before);
            continue;
        }
        const dbf::Record r = row(1, c.row);
        EXPECT_EQ(r.number("LUBE"), dec(c.lube));
        // MOLLUBE holds the returned volume here and the mortar volume in an add-on. A blank
        // MOLTAL is what tells the two apart, which is why the mix fields must be cleared.
        EXPECT_EQ(r.number("MOLLUBE"), dec(c.mollube));
        EXPECT_EQ(r.trimmed("MOLTAL"), "");
        EXPECT_EQ(r.trimmed("M_BCODE"), "");
        EXPECT_EQ(r.trimmed("M_BHAP"), "");
        EXPECT_EQ(r.trimmed("CNO"), "010" + std::to_string(c.row)) << "the rest of the row stays";
    }
}

TEST_F(QueueRowChanges, ActsOnTheSelectedUnitsOnly)
{
    for (int row = 1; row <= kQueueRows; ++row)
        setLoad(2, row, 2, ("020" + std::to_string(row)).c_str(), "6.00");
    // The units have separate current rows: ip_pos is unit 1's and ip_pos2 is unit 2's. Different
    // values, 2 and 3, show up a write that uses the wrong one.
    session->g.ip_pos = 2;
    session->g.plant.ip_pos2 = 3;
    session->g.plant.BP1_SELE = 0;
    session->g.plant.BP2_SELE = 0;
    const std::string before1 = queueBytes(1), before2 = queueBytes(2);
    // With neither unit selected the call still reports success, so true does not prove that a row
    // was written.
    EXPECT_TRUE(slips::putReturnedVolume(*session, console, "1"));
    EXPECT_EQ(queueBytes(1), before1);
    EXPECT_EQ(queueBytes(2), before2);

    session->g.plant.BP2_SELE = 1;
    EXPECT_TRUE(slips::putReturnedVolume(*session, console, "2"));
    EXPECT_EQ(queueBytes(1), before1);
    EXPECT_EQ(row(2, 3).number("LUBE"), dec("4"));

    session->g.plant.BP1_SELE = 1;
    EXPECT_TRUE(slips::putReturnedVolume(*session, console, "1"));
    EXPECT_EQ(row(1, 2).number("LUBE"), dec("5"));
    // The volume counts from 6.00, not from the LUBE left by the call before: 6 - 2 = 4 first,
    // then 6 - 1 = 5, where subtracting again would give 3.
    EXPECT_EQ(row(2, 3).number("LUBE"), dec("5"));
}

TEST_F(QueueRowChanges, MortarAddOnBatchesTheMortarInTheNextRow)
{
    const slips::MortarMix mortar = mixOf('3');
    // Stops here if the look-up found nothing, because mixOf() would then have handed an empty mix
    // to the add-on.
    ASSERT_EQ(mortar.code, "9-013");
    openOn(1, 2);
    // The flags count from 0 and the rows from 1, so index 2 is row 3, the row that will take the
    // mortar.
    session->g.sj1_prt[2] = true; // row 3's load has its slip: no question
    ASSERT_TRUE(slips::putMortarAddOn(*session, console, "1.00", "3", mortar)) << console.status;
    EXPECT_TRUE(dialogs.shown().empty());

    const dbf::Record load = row(1, 2);
    EXPECT_EQ(load.number("LUBE"), dec("5"));
    EXPECT_EQ(load.trimmed("MOLTAL"), "3");
    EXPECT_EQ(load.number("MOLLUBE"), dec("1"));
    EXPECT_EQ(load.trimmed("M_BCODE"), "9-013");
    // M_BHAP takes the mix's spec text, not its bare strength "1:3".
    EXPECT_EQ(load.trimmed("M_BHAP"), k("1:3 몰탈"));
    const dbf::Record batch = row(1, 3);
    EXPECT_EQ(batch.trimmed("BCODE"), "9-013");
    EXPECT_EQ(batch.trimmed("TYPE"), k("1:3 몰탈"));
    EXPECT_EQ(batch.number("LUBE"), dec("1"));
    EXPECT_EQ(batch.trimmed("CNO"), "0103") << "its other fields stay";
    EXPECT_TRUE(session->g.sj1_prt[2]);
    // The add-on leaves the flag of the load's own row 2 alone.
    EXPECT_FALSE(session->g.sj1_prt[1]);
    // The queue must end positioned on the load's row, not on row 3 where the mortar went.
    EXPECT_EQ(area(area::kQueue1).recno(), 2u);
    EXPECT_EQ(console.status, "1 호기입력중  예정(몰탈량 : 1.00(1:3 몰탈))을 선택하세요.");
}

TEST_F(QueueRowChanges, MortarAddOnRefusalsWriteNothing)
{
    setRow(1, 6, {});
    const struct {
        int row;
        const char* volume;
        const char* ratio;
        const char* message;
    } cases[] = {
        {1, "0", "3", "몰탈량은 0.01에서 6.00 사이로 입력하세요: 0"},
        {1, "6.50", "3", "몰탈량은 0.01에서 6.00 사이로 입력하세요: 6.50"},
        {1, "1.00", "0", "몰탈 비율은 1에서 9까지의 숫자로 입력하세요."},
        {1, "1.00", "", "몰탈 비율은 1에서 9까지의 숫자로 입력하세요."},
        {5, "1.00", "3", "몰탈추가는 1에서 4 줄까지의 차에만 됩니다: 몰탈은 다음 줄에서 생산합니다."},
        {6, "1.00", "3", "몰탈추가는 1에서 4 줄까지의 차에만 됩니다: 몰탈은 다음 줄에서 생산합니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.volume) + " ratio " + c.ratio + " on row " + std::to_string(c.row));
        const std::string before = queueBytes(1);
        // A copy, not a reference: it has to keep the old flags while the call could change the
        // live ones.
        const auto flags = session->g.sj1_prt;
        openOn(1, c.row);
        // The mix passed is a valid one each time, so only the row, volume or ratio of the case
        // can cause the refusal.
        EXPECT_FALSE(slips::putMortarAddOn(*session, console, c.volume, c.ratio, mixOf('3')));
        EXPECT_EQ(console.status, c.message);
        EXPECT_EQ(queueBytes(1), before);
        EXPECT_EQ(session->g.sj1_prt, flags);
    }
}

TEST_F(QueueRowChanges, ANextRowHoldingALoadIsOverwrittenOnlyOnYes)
{
    openOn(1, 1);
    const std::string before = queueBytes(1);
    dialogs.script({ui::Answer::No});
    EXPECT_FALSE(slips::putMortarAddOn(*session, console, "1.00", "4", mixOf('4')));
    // A fatal check, since the next line indexes the first dialog shown.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "1 호기 2 줄에 다음 차의 물량이 있습니다. 이 줄에 몰탈을 생산할까요?");
    // No must also leave the load's own row 1 untouched, so the question has to come before the
    // first write.
    EXPECT_EQ(queueBytes(1), before);
    EXPECT_FALSE(session->g.sj1_prt[1]);

    dialogs.script({ui::Answer::Yes});
    EXPECT_TRUE(slips::putMortarAddOn(*session, console, "1.00", "4", mixOf('4')));
    EXPECT_EQ(row(1, 2).trimmed("BCODE"), "9-014");
    // Yes sets the flag of row 2. A set flag is also what lets an add-on skip the question.
    EXPECT_TRUE(session->g.sj1_prt[1]);

    // An empty next row is no question.
    dialogs.clear();
    // The row still carries its truck number; with CODE and LUBE at 0 it counts as empty all the
    // same.
    setRow(1, 4, {{"CODE", "0"}, {"LUBE", "0"}});
    openOn(1, 3);
    EXPECT_TRUE(slips::putMortarAddOn(*session, console, "2.00", "3", mixOf('3')));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(row(1, 4).number("LUBE"), dec("2"));
}

TEST_F(QueueRowChanges, RatioNineLooksNothingUpAndTheLookUpFindsTheFirstMortarOfTheRatio)
{
    // Of the mortars in the table only 1:3 and 1:4 have a ratio, so 5 gives no mix at all.
    EXPECT_FALSE(slips::mortarMixOfRatio(*session, '5'));
    EXPECT_EQ(mixOf('4').spec, k("1:4 몰탈"));
    addMix("9-113", "1:3 다른", "1:3");
    EXPECT_EQ(mixOf('3').code, "9-013") << "the first of them";

    openOn(1, 4);
    session->g.sj1_prt[4] = true;
    // Ratio 9 is accepted with an empty mix: the volumes move as usual, 6 - 0.5 = 5.5 here and 0.5
    // in row 5, while M_BCODE stays blank.
    ASSERT_TRUE(slips::putMortarAddOn(*session, console, "0.50", "9", {}));
    EXPECT_EQ(row(1, 4).trimmed("MOLTAL"), "9");
    EXPECT_EQ(row(1, 4).trimmed("M_BCODE"), "");
    EXPECT_EQ(row(1, 4).number("LUBE"), dec("5.5"));
    EXPECT_EQ(row(1, 5).number("LUBE"), dec("0.5"));
}

} // namespace
} // namespace core::testing
