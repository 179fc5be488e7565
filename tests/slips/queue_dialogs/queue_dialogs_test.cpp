// The dialogs' controllers on a shipping-office console: the prompts in its status line, the
// mortar mix found by its ratio or picked on the mix form, a ratio of 0 that cancels, and the
// return-load dialog that stays open on a refused value and closes once its slip is returned.
#include "core/queue/plant_unit.h"
#include "core/queue/slip_issue.h"
#include "core/shipping/shipping_fixture.h"
#include "slips/queue_dialogs/queue_dialogs.h"
#include "slips/return_load/return_load_dialog.h"

#include <gtest/gtest.h>

namespace core::testing {
namespace {

// Each test builds its dialog on the stack over the session and screens of the base fixture and
// calls the handlers directly, in the order the console would raise them. Results are read from
// the session flags, the status line, the list of opened screens and the stored tables.
class QueueDialogs : public ShippingTest {
protected:
    void SetUp() override
    {
        ShippingTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the lines below would run on areas that may not be open.
        if (HasFatalFailure())
            return;
        dbf::WorkArea& mixes = area(area::kMixes);
        dbf::Record r(mixes.source().structure());
        // This gives the ratio lookup something to find: a typed 3 must lead to 9-013.
        r.setText("BCODE", "9-013");
        r.setText("TYPE", "1:3");
        r.setText("BHCGD", "1:3");
        mixes.append(r);
        // Three rows are needed because the mortar test reads its results from two of them: MOLTAL
        // on row 2 and the mix code on row 3.
        for (int row = 1; row <= 3; ++row)
            load(1, row, 1, "0101");
        session->g.ip_pos = 2;
        session->g.plant.BP1_SELE = 1;
        session->g.plant.BP2_SELE = 0;
        session->g.sj1_prt[2] = true;
    }
    // Counts only openings whose screen and opener both match, each adding 1. The list is never
    // cleared here, so the count runs over the whole test and an unchanged number means nothing
    // more was opened.
    std::uint32_t mixFormsOpened() const
    {
        std::uint32_t n = 0;
        for (const auto& o : screens.opened)
            n += o.screen == kMixFormName && o.opener == kMortarAddOnReferenceName;
        return n;
    }
};

TEST_F(QueueDialogs, MortarRatioFindsItsMixOrOpensTheMixForm)
{
    slips::MortarAddOnDialog mol(*session, screens);
    mol.activated();
    EXPECT_EQ(session->g.MOLTAL1, 1);
    mol.focusVolume();
    EXPECT_EQ(console->statusText(), slips::kMortarVolumePrompt);
    mol.focusRatio();
    EXPECT_EQ(console->statusText(), slips::kMortarRatioPrompt);
    EXPECT_EQ(session->g.form_chk.screen.get(), &mol);

    mol.setRatio("3");
    mol.ratioValidated();
    EXPECT_EQ(mol.mixCode(), "9-013");
    EXPECT_EQ(mol.spec(), "1:3");
    EXPECT_EQ(mixFormsOpened(), 0u);

    // No mortar mix of ratio 6: the mix form opens as picker for a mortar mix.
    mol.setRatio("6");
    mol.ratioValidated();
    EXPECT_EQ(mixFormsOpened(), 1u);
    EXPECT_EQ(session->g.HEAD, 1);
    // The mark set by activation must outlast the opening of the mix form; it drops only when the
    // confirm button is left.
    EXPECT_EQ(session->g.MOLTAL1, 1);
    // The test plays the mix form's part here: Text5 comes back as the mix code and Text2 as the
    // ratio.
    mol.putSlipBox(SlipBox::Text3, "1:6");
    mol.putSlipBox(SlipBox::Text5, "9-016");
    mol.putSlipBox(SlipBox::Text2, "6");
    EXPECT_EQ(mol.mixCode(), "9-016");
    EXPECT_EQ(mol.ratio(), "6");

    // 9 looks nothing up.
    mol.setRatio("9");
    mol.ratioValidated();
    EXPECT_EQ(mixFormsOpened(), 1u);

    mol.focusConfirm();
    EXPECT_EQ(console->statusText(), slips::kMortarConfirmPrompt);
    mol.leaveConfirm();
    EXPECT_EQ(session->g.MOLTAL1, 0);
    // The ratio returns to 6 without being validated again, so the 9-016 written to row 3 is the
    // mix picked before the 9 was typed.
    mol.setRatio("6");
    mol.confirm();
    EXPECT_TRUE(mol.closed());
    EXPECT_EQ(queueRow(1, 3).trimmed("BCODE"), "9-016");
    EXPECT_EQ(queueText(1, 2, "MOLTAL"), "6");
}

TEST_F(QueueDialogs, MortarRatioZeroCancelsAndChangesNothing)
{
    // The queue table is kept byte for byte before the dialog exists, so a write to any row or
    // field would show in the last comparison.
    const std::string before = readFile(share / "VONTA" / "MADBF" / "CH_IP1.DBF");
    slips::MortarAddOnDialog mol(*session, screens);
    mol.activated();
    mol.setRatio("0");
    mol.ratioValidated();
    // Leaving the box comes after the cancel has closed the dialog, and must neither open the mix
    // form nor set the mark again.
    mol.ratioLeft();
    EXPECT_TRUE(mol.closed());
    EXPECT_EQ(session->g.MOLTAL1, 0);
    EXPECT_EQ(mixFormsOpened(), 0u);
    EXPECT_EQ(readFile(share / "VONTA" / "MADBF" / "CH_IP1.DBF"), before);
}

TEST_F(QueueDialogs, ReturnedVolumeStaysOpenOnARefusedVolume)
{
    slips::ReturnedVolumeDialog hoy(*session, screens);
    EXPECT_EQ(hoy.volume(), "1.00");
    // 7 lies above the 6.00 of the load. The refusal leaves the dialog usable, so the same object
    // then takes 1.5.
    hoy.setVolume("7");
    hoy.confirm();
    EXPECT_FALSE(hoy.closed());
    EXPECT_EQ(console->statusText(), "회차량은 0.00에서 6.00 사이로 입력하세요: 7");
    hoy.setVolume("1.5");
    hoy.confirm();
    EXPECT_TRUE(hoy.closed());
    // 6.00 less the returned 1.50 leaves 4.50, written as mantissa 450 with two decimals.
    EXPECT_EQ(queueRow(1, 2).number("LUBE"), text::Decimal::fromMantissa(450, 2));
}

TEST_F(QueueDialogs, ReturnLoadDialogShowsTheSlipAndClosesOnceItIsReturned)
{
    plantUnitState(session->g, 1).currentRow = 1;
    session->g.sj1_prt[0] = false;
    // The dialog works on an issued slip, so one is issued first; the test stops here if that
    // fails.
    ASSERT_EQ(song_prt(*session, *console, 1), IssueOutcome::Issued);
    session->g.SO_POS = 1;

    slips::ReturnLoadDialog hoycar(*session, screens);
    ASSERT_TRUE(hoycar.open());
    EXPECT_EQ(hoycar.slip().code, "1");
    EXPECT_EQ(hoycar.slip().customer, "(주)금강산업");
    EXPECT_EQ(hoycar.slip().volume, "6.00");
    EXPECT_EQ(hoycar.slip().truck, "0101");
    EXPECT_EQ(hoycar.targetEntry(), "1");
    EXPECT_EQ(hoycar.loadTime(), "-");
    EXPECT_EQ(hoycar.newKind(), "1");
    hoycar.focusTargetEntry();
    EXPECT_EQ(console->statusText(), slips::kTargetEntryPrompt);
    hoycar.focusLoadTime();
    EXPECT_EQ(console->statusText(), slips::kLoadTimePrompt);
    hoycar.focusNewKind();
    EXPECT_EQ(console->statusText(), slips::kNewKindPrompt);

    hoycar.setTargetEntry("7");
    hoycar.enterInNewKind();
    EXPECT_FALSE(hoycar.closed()) << "a value to put right";
    EXPECT_EQ(console->statusText(), "회차할 예정번호가 예정에 없습니다: 7");

    hoycar.setTargetEntry("2");
    hoycar.enterInNewKind();
    EXPECT_TRUE(hoycar.closed());
    EXPECT_EQ(console->statusText(), "1 호기 송장인쇄");
    // The return issues a slip of its own, so the count goes from 1 to 2.
    EXPECT_EQ(slipCount(), 2u);

    // Opened again on the returned slip: Enter refuses it and closes.
    slips::ReturnLoadDialog again(*session, screens);
    // Opening still succeeds on a returned slip; the refusal comes with Enter. Unlike the unknown
    // entry 7, no other value could put this right, so the dialog closes, and the count stays at
    // 2.
    ASSERT_TRUE(again.open());
    again.enterInNewKind();
    EXPECT_TRUE(again.closed());
    EXPECT_EQ(console->statusText(), "이미 회차된 송장입니다.");
    EXPECT_EQ(slipCount(), 2u);
}

TEST_F(QueueDialogs, ReturnLoadDialogWithoutTheShippingConsoleDoesNothingAndLetsGo)
{
    plantUnitState(session->g, 1).currentRow = 1;
    session->g.sj1_prt[0] = false;
    ASSERT_EQ(song_prt(*session, *console, 1), IssueOutcome::Issued);
    session->g.SO_POS = 1;
    // The reference is emptied only after the slip is issued, so the dialog opens normally and
    // meets the lack of a console at Enter.
    session->g.mave = MainConsoleRef();

    slips::ReturnLoadDialog hoycar(*session, screens);
    ASSERT_TRUE(hoycar.open());
    // Entry 2 is accepted in the test above, so the entry cannot be what stops the return here.
    hoycar.setTargetEntry("2");
    hoycar.enterInNewKind();
    EXPECT_TRUE(hoycar.closed());
    EXPECT_EQ(slipCount(), 1u);
    // The area is refreshed first so that CHEK is compared as the table now holds it. A 0 there,
    // with one slip in all, shows the slip was not marked and no second one was issued.
    area(area::kSlips).refresh();
    EXPECT_EQ(area(area::kSlips).source().read(1).number("CHEK"), text::Decimal(0));
}

} // namespace
} // namespace core::testing
