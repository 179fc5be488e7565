// The shipping-office console: what it opens and keeps while it runs, queue rows as the
// operator types them, the unit-1 volume cell, the plant link's events and what the queue
// routines call back.
#include "shipping_fixture.h"

#include "platform/files/flag_file.h"

#include <gtest/gtest.h>

namespace core::testing {
namespace {

using ShippingOffice = ShippingTest;

// The fixture has already opened the console, so this test only looks at what opening left behind.
TEST_F(ShippingOffice, OpensBothPrintBuffersAndFiveRowsOfEachQueue)
{
    const dbf::WorkArea& buffer1 = area(area::kPrintBuffer1);
    const dbf::WorkArea& buffer2 = area(area::kPrintBuffer2);
    EXPECT_EQ(buffer1.alias(), "SONG_PRT");
    EXPECT_EQ(buffer2.alias(), "SONG2_PRT");
    EXPECT_EQ(buffer1.recordCount(), 1u);
    EXPECT_EQ(buffer2.recordCount(), 1u);
    EXPECT_TRUE(buffer1.structure().has("F_CARNO"));
    EXPECT_TRUE(std::filesystem::exists(station / "SODBF" / "SONG_PRT.DBF"));
    EXPECT_EQ(area(area::kQueue1).recordCount(), 5u);
    EXPECT_EQ(area(area::kQueue2).recordCount(), 5u);
}

TEST_F(ShippingOffice, KeepsTheRunningFlagWhileItRunsAndTakesItAwayWhenItQuits)
{
    EXPECT_TRUE(files::flagExists(runningFlag()));
    console->close();
    EXPECT_FALSE(files::flagExists(runningFlag()));
    EXPECT_FALSE(session->areas.isOpen(area::kPrintBuffer1.number));
    EXPECT_FALSE(session->areas.isOpen(area::kPrintBuffer2.number));

    // Reopened: a buffer that is there is kept as it is, a missing one is made.
    std::filesystem::remove(station / "SODBF" / "SONG2_PRT.DBF");
    // Only the second buffer's file was removed. The first is opened again with its one record, so
    // reopening must not add another.
    ASSERT_TRUE(console->open());
    EXPECT_EQ(area(area::kPrintBuffer1).recordCount(), 1u);
    EXPECT_EQ(area(area::kPrintBuffer2).recordCount(), 1u);
    EXPECT_TRUE(area(area::kPrintBuffer2).structure().has("F_CARNO"));
    // Destroying an open console has to take the flag away too, without a close() before it.
    console.reset();
    EXPECT_FALSE(files::flagExists(runningFlag()));
}

TEST_F(ShippingOffice, TotalsFollowTheSchedule)
{
    EXPECT_EQ(console->totals().text(TotalBox::Ordered), " 150.00");
    writeEntry(2, "청구건설", "용인 수지 교량", "1-008", "25-210-18", "70.00");
    // The totals are recomputed by this call. Entry 2 goes from 50.00 to 70.00, so 150.00 becomes
    // 170.00.
    console->tot_yejung();
    EXPECT_EQ(console->totals().text(TotalBox::Ordered), " 170.00");
}

// What the routines the console hosts reach through g.mave: each call redraws what it names;
// the program's end takes the running flag away while the share is still there.
TEST_F(ShippingOffice, AsTheMainConsoleItRedrawsWhatEachCallNamesAndEndsWithTheProgram)
{
    ASSERT_EQ(session->g.mave, console.get());
    MainConsole& main = *session->g.mave.get();
    // Cleared right before the calls, so the counts of 1 and 0 below belong to refreshSchedule()
    // alone.
    changes.count.clear();
    main.refreshSchedule();
    EXPECT_EQ(changes.of(ShippingChange::Schedule), 1);
    EXPECT_EQ(changes.of(ShippingChange::Queues), 0);
    main.refreshQueues();
    EXPECT_EQ(changes.of(ShippingChange::Queues), 1);
    main.setStatusText("송장 발행");
    EXPECT_EQ(console->statusText(), "송장 발행");
    EXPECT_FALSE(main.truckForLoadViewOf());

    main.programEnds();
    EXPECT_FALSE(files::flagExists(runningFlag()));
    EXPECT_FALSE(console->isOpen());
    main.programEnds(); // once closed, nothing more
    EXPECT_FALSE(console->isOpen());
}

// One value typed into one field: `stored` is the result expected from setQueueField(), and an
// empty status means it was accepted.
struct FieldCase {
    const char* field;
    const char* typed;
    bool stored;
    const char* status;   // the refusal in text8
};

TEST_F(ShippingOffice, StoresWhatIsTypedIntoAQueueRowAndRefusesWhatDoesNotFit)
{
    // The row needs an entry with enough left, otherwise the 6.5 below would bring up the question
    // about the remaining volume.
    ASSERT_TRUE(console->setQueueField(1, 2, "CODE", "2")); // entry 2: 50.00 left
    // The cases run in order on the same row. Limits are in bytes of the stored text: six Hangul
    // syllables take 12 bytes and do not fit the 10 of NAME. 2575 fails on its minutes, and the
    // field name may be in lower case.
    const FieldCase cases[] = {
        {"LUBE", "6.5", true, ""},
        {"LUBE", "", true, ""},
        {"LUBE", "여섯", false, "m3 칸에는 숫자를 입력하세요: 여섯"},
        {"LUBE", "99", false, "m3 칸에는 0에서 10.00까지 입력하세요: 99"},
        {"S_LUBE", "-6", false, "인쇄량 칸에는 0에서 10.00까지 입력하세요: -6"},
        {"NAME", "김기사", true, ""},
        {"NAME", "가나다라마바", false, "기사명 칸은 10바이트까지입니다: 가나다라마바"},
        {"NAME", "김☃", false, "기사명 칸에는 쓸 수 없는 글자가 있습니다: 김☃"},
        {"CNO", "01234", false, "차번 칸에는 네 자리 숫자를 입력하세요: 01234"},
        {"cno", "0102", true, ""},
        {"TIME", "2575", false, "시간 칸에는 시각을 네 자리(시분, 예: 0930)로 입력하세요 (\"-\": 발행 시각): 2575"},
        {"BNO", "7", false, "확인 칸에는 1에서 4까지의 숫자를 입력하세요: 7"},
        {"XYZ", "1", false, "입력 자료에 없는 항목입니다: XYZ"},
        {"CODE", "99", false, "예정에 없는 번호입니다: 99"},
        {"CODE", "1.5", false, "예정에 없는 번호입니다: 1.5"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.typed);
        // Emptied before each case, so a refusal text found afterwards was set by this case and
        // not by the one before.
        console->setStatusText("");
        const dbf::Record before = queueRow(1, 2);
        EXPECT_EQ(console->setQueueField(1, 2, c.field, c.typed), c.stored);
        EXPECT_EQ(console->statusText(), c.status);
        if (!c.stored) {
            // The whole record is compared, so a refused value may not touch a neighbouring field
            // either.
            EXPECT_EQ(queueRow(1, 2).bytes(), before.bytes());
        }
    }
    EXPECT_EQ(queueText(1, 2, "CNO"), "0102");
    // The name typed earlier, 김기사, was replaced when truck 0102 was entered, because the truck
    // number brings its driver along.
    EXPECT_EQ(queueText(1, 2, "NAME"), "이기사"); // the truck's driver from the master
    // 6.5 was stored first and the blank after it, and a blank volume is kept as 0.
    EXPECT_EQ(queueRow(1, 2).number("LUBE"), text::Decimal(0));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ShippingOffice, ATruckTheMasterLacksOrALoadAboveWhatIsLeftIsAskedForAndNoWritesNothing)
{
    ASSERT_TRUE(console->setQueueField(1, 3, "CODE", "2"));
    writeEntry(2, "청구건설", "용인 수지 교량", "1-008", "25-210-18", "50.00");
    area(area::kSchedule).go(2);
    // 50.00 ordered less 46 shipped leaves 4.00. A load of 6 is thus within the field's limit of
    // 10.00 but above the remainder, which leads to a question and not to a flat refusal.
    area(area::kSchedule).replace("CH", dbf::Value(text::Decimal(46))); // 4.00 left

    // The answers are used in the order of the questions: No and Yes for the truck, then No and
    // Yes for the volume.
    dialogs.script({ui::Answer::No, ui::Answer::Yes, ui::Answer::No, ui::Answer::Yes});
    const dbf::Record before = queueRow(1, 3);
    EXPECT_FALSE(console->setQueueField(1, 3, "CNO", "7777"));
    EXPECT_EQ(console->statusText(), "차량 등록에 없는 차번입니다: 7777");
    EXPECT_EQ(queueRow(1, 3).bytes(), before.bytes());
    EXPECT_TRUE(console->setQueueField(1, 3, "CNO", "7777"));
    EXPECT_EQ(queueText(1, 3, "CNO"), "7777");
    EXPECT_EQ(console->statusText(), ""); // the refusal went with the success

    EXPECT_FALSE(console->setQueueField(1, 3, "S_LUBE", "6"));
    EXPECT_EQ(console->statusText(), "인쇄량 6.00: 예정 잔량 4.00보다 많습니다.");
    EXPECT_EQ(queueRow(1, 3).number("S_LUBE"), text::Decimal(0));
    EXPECT_TRUE(console->setQueueField(1, 3, "S_LUBE", "6"));
    EXPECT_EQ(queueRow(1, 3).number("S_LUBE"), text::Decimal(6));

    ASSERT_EQ(dialogs.shown().size(), 4u);
    EXPECT_EQ(dialogs.shown()[0].text, "차량 등록에 없는 차번입니다: 7777\r그대로 입력하시겠습니까?");
    EXPECT_EQ(dialogs.shown()[0].title, kQueueValueTitle);
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.shown()[2].text, "인쇄량 6.00: 예정 잔량 4.00보다 많습니다.\r그대로 입력하시겠습니까?");
}

TEST_F(ShippingOffice, SeveralFieldsOfARowAreStoredTogetherOrNotAtAll)
{
    using Fields = std::vector<std::pair<std::string, std::string>>;
    const dbf::Record before = queueRow(1, 4);
    // The bad time comes last, after two values that are fine by themselves, so nothing may be
    // written before all of them have been checked.
    EXPECT_FALSE(console->setQueueFields(1, 4, Fields{{"CODE", "1"}, {"LUBE", "6"}, {"TIME", "9999"}}));
    EXPECT_EQ(queueRow(1, 4).bytes(), before.bytes());

    // Two of the fields bring others with them: CODE fills the customer from the schedule and CNO
    // fills the driver from the truck master.
    ASSERT_TRUE(console->setQueueFields(1, 4, Fields{{"CODE", "1"}, {"LUBE", "6"}, {"CNO", "0201"}, {"TIME", "0715"}}));
    EXPECT_EQ(queueText(1, 4, "SAHO"), "(주)금강산업");
    EXPECT_EQ(queueRow(1, 4).number("LUBE"), text::Decimal(6));
    EXPECT_EQ(queueText(1, 4, "NAME"), "박기사");
    EXPECT_EQ(queueText(1, 4, "TIME"), "0715");
}

TEST_F(ShippingOffice, AnEntryNumberCompletesTheRowFromItsScheduleEntry)
{
    ASSERT_TRUE(console->setQueueField(1, 2, "CODE", "2"));
    EXPECT_EQ(queueRow(1, 2).number("CODE"), text::Decimal(2));
    EXPECT_EQ(queueText(1, 2, "SAHO"), "청구건설");
    EXPECT_EQ(queueText(1, 2, "HYUN"), "용인 수지 교량");
    EXPECT_EQ(queueText(1, 2, "BCODE"), "1-008");
    EXPECT_EQ(queueText(1, 2, "TYPE"), "25-210-18");
    EXPECT_EQ(queueText(1, 2, "BNO"), "1");

    // Unit 2's ordinary kind; a mortar kind already set stays.
    ASSERT_TRUE(console->setQueueField(2, 1, "CODE", "1"));
    EXPECT_EQ(queueText(2, 1, "BNO"), "2");
    // The kind is set before the entry number here. Entering the number would give 2 as in the row
    // above, but must leave a 4 that is already there.
    ASSERT_TRUE(console->setQueueField(2, 2, "BNO", "4"));
    ASSERT_TRUE(console->setQueueField(2, 2, "CODE", "1"));
    EXPECT_EQ(queueText(2, 2, "BNO"), "4");

    // An entry marked deleted is no entry.
    area(area::kSchedule).go(2);
    // A deleted record still holds its number 2, so the lookup has to skip deleted entries and not
    // just search for the number.
    area(area::kSchedule).deleteCurrent();
    EXPECT_FALSE(console->setQueueField(1, 3, "CODE", "2"));
    EXPECT_EQ(console->statusText(), "예정에 없는 번호입니다: 2");
}

TEST_F(ShippingOffice, TheEntryChooserOffersTheScheduleAndFillsTheRow)
{
    // A spec whose class is a double-byte character, and one whose last byte is half of one.
    dbf::WorkArea& schedule = area(area::kSchedule);
    schedule.go(1);
    schedule.replace("BHAP", dbf::Value("19-180-08" + text::utf8ToCp949("보")));
    schedule.go(2);
    // Only the first byte of a two-byte character is stored. The chooser has to drop it, giving
    // "25-210-18", while the complete character of entry 1 is kept.
    schedule.replace("BHAP", dbf::Value(std::string("25-210-18") + text::utf8ToCp949("고").substr(0, 1)));

    const auto choices = console->entryChoices();
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].code, 1);
    EXPECT_EQ(choices[0].customer, "(주)금강산업");
    EXPECT_EQ(choices[0].mixSpec, "19-180-08보");
    EXPECT_EQ(choices[1].site, "용인 수지 교량");
    EXPECT_EQ(choices[1].mixSpec, "25-210-18");

    // The arguments are unit, row and entry number. Choosing from the list fills the row as typing
    // the number does.
    ASSERT_TRUE(console->chooseEntry(1, 4, 2));
    EXPECT_EQ(queueText(1, 4, "SAHO"), "청구건설");
}

TEST_F(ShippingOffice, RefusesUnitTwoOnAOneUnitPlantAndRowsOutsideOneToFive)
{
    session->g.BPan = "1";
    EXPECT_FALSE(console->setQueueField(2, 1, "LUBE", "6"));
    EXPECT_EQ(console->statusText(), "2 호기가 없는 설비입니다.");
    // 6 and 0 are the first values outside the range on either side.
    EXPECT_FALSE(console->setQueueField(1, 6, "LUBE", "6"));
    EXPECT_EQ(console->statusText(), "호기는 1 또는 2, 줄은 1에서 5까지입니다.");
    EXPECT_FALSE(console->setQueueField(1, 0, "LUBE", "6"));
}

// ---- the unit-1 volume cell ----

struct EnterCase {
    // MOLTAL and MOLLUBE as typed into the row before the cell is entered; `grows` tells whether
    // the grid is expected to be enlarged afterwards.
    const char* moltal;
    const char* mollube;
    int row;
    const char* status;
    bool grows;
};

TEST_F(ShippingOffice, EnteringTheVolumeCellHoldsTheEventsBackAndPrompts)
{
    // MOLTAL decides first: when it is set, the mortar prompt appears even with a volume of 0.00.
    // Without it, a MOLLUBE above zero gives the returned-load prompt, and zero the plain one. The
    // grid grows only for row 3 with MOLTAL set.
    const EnterCase cases[] = {
        {"", "0", 2, "1 호기 생산량을 입력하세요.", false},
        {"", "1.5", 2, "1 호기 회차량(1.50)있음 생산량을 입력하세요.", false},
        {"3", "1.5", 3, "1 호기 몰탈(1.50)추가임 생산량을 입력하세요.", true},
        {"3", "1.5", 2, "1 호기 몰탈(1.50)추가임 생산량을 입력하세요.", false},
        {"9", "0", 3, "1 호기 몰탈(0.00)추가임 생산량을 입력하세요.", true},
        {"", "0", 3, "1 호기 생산량을 입력하세요.", false},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(std::string("MOLTAL '") + c.moltal + "' row " + std::to_string(c.row));
        ASSERT_TRUE(console->setQueueField(1, c.row, "MOLTAL", c.moltal));
        ASSERT_TRUE(console->setQueueField(1, c.row, "MOLLUBE", c.mollube));
        // Leaving a row without a load keeps the events held back, so the flag may still be true
        // from the case before and would make the next check pass by itself.
        session->g.bInSong1 = false;
        console->enterVolumeCell(c.row);
        EXPECT_TRUE(session->g.bInSong1);
        EXPECT_EQ(session->g.ip_pos, c.row);
        EXPECT_EQ(console->statusText(), c.status);
        EXPECT_EQ(console->queueGridGrown(), c.grows);
        console->leaveVolumeCell(c.row);
        EXPECT_FALSE(console->queueGridGrown());
    }
}

TEST_F(ShippingOffice, TheGridGrowsOnceForRowThreeAndReturnsOnLeaving)
{
    ASSERT_TRUE(console->setQueueField(1, 3, "MOLTAL", "3"));
    changes.count.clear();
    console->enterVolumeCell(3);
    // Entering again while the grid is already enlarged must not announce another size change: the
    // count stays at 1, and leaving makes it 2.
    console->enterVolumeCell(3);
    EXPECT_TRUE(console->queueGridGrown());
    EXPECT_EQ(changes.of(ShippingChange::GridSize), 1);
    console->leaveVolumeCell(3);
    EXPECT_FALSE(console->queueGridGrown());
    EXPECT_EQ(changes.of(ShippingChange::GridSize), 2);
}

struct LeaveCase {
    int row;
    int code;        // of the row left (row 1 always holds entry 1's load)
    int batches;     // BATCH_COUNT1
    bool handled;    // the events were let go and prt_chk ran
};

TEST_F(ShippingOffice, LeavingTheVolumeCellRunsTheHandlerUnlessTheRowHasNoLoadOrIsBeingBatched)
{
    // Running batches matter only for row 1: with 3 batches row 2 is still handled, with 1 batch
    // row 1 is not. Code 0 stands for a row with no load.
    const LeaveCase cases[] = {
        {2, 2, 0, true},
        {2, 2, 3, true},
        {2, 0, 0, false},
        {1, 1, 0, true},
        {1, 1, 1, false},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " batches " + std::to_string(c.batches));
        session->g.sj1_prt = {};
        load(1, 1, 1, "0101");
        if (c.row != 1) {
            ASSERT_TRUE(console->setQueueField(1, c.row, "CODE", std::to_string(c.code)));
        }
        // Link and print request are both in place before the cell is entered, so a slip is due as
        // soon as the events are let go.
        console->setLink(1, true);
        console->raisePrintRequest(1);
        console->setBatchCount(c.batches);
        session->g.MOLTAL_IP = 1;
        const auto slipsBefore = slipCount();

        console->enterVolumeCell(c.row);
        console->leaveVolumeCell(c.row);

        // When the handler does not run, everything stays as it was: events held back, MOLTAL_IP
        // still 1, the request waiting and no new slip.
        EXPECT_EQ(session->g.bInSong1, !c.handled);
        EXPECT_EQ(session->g.MOLTAL_IP, c.handled ? 0 : 1);
        EXPECT_EQ(console->printRequested(1), !c.handled);
        // Slips pile up over the cases, so the count is compared with the one taken at the start
        // of this pass.
        EXPECT_EQ(slipCount(), slipsBefore + (c.handled ? 1 : 0));
        // An unhandled case leaves the events held back and its request raised; both are taken
        // down here so that the next case starts without them.
        session->g.bInSong1 = false;
        session->g.plant.PRT_FLAG = 0;
    }
}

// ---- the plant link ----

TEST_F(ShippingOffice, TheSimulatorRaisesExactlyTheUnitsFlags)
{
    console->setLink(1, true);
    console->raisePrintRequest(1);
    console->setBatchCount(2);
    const auto& plant = session->g.plant;
    EXPECT_EQ(session->g.bp1_on, 1);
    EXPECT_EQ(plant.PRT_FLAG, 1);
    EXPECT_EQ(plant.BATCH_COUNT1, 2);
    // The flags not raised are checked together as one sum, which covers unit 2's flags and unit
    // 1's next-truck flag.
    EXPECT_EQ(plant.PRT_FLAG2 + plant.다음차1 + plant.다음차2 + plant.bp2_on, 0);

    console->setLink(2, true);
    console->raiseNextTruck(2);
    EXPECT_EQ(plant.bp2_on, 1);
    EXPECT_EQ(plant.다음차2, 1);
    EXPECT_EQ(plant.PRT_FLAG2, 0);
    console->setLink(1, false);
    EXPECT_EQ(session->g.bp1_on, 0);
    // A negative batch count is stored as 0.
    console->setBatchCount(-4);
    EXPECT_EQ(plant.BATCH_COUNT1, 0);
}

TEST_F(ShippingOffice, PrintAndNextTogetherIssueTheOldRowOneThenMoveUpAndHandTheNewLoadOver)
{
    // The arguments are unit, row, entry number and truck; the volume is left at its default,
    // which the log line below shows as 6.00.
    load(1, 1, 1, "0101");
    load(1, 2, 2, "0102");
    console->setLink(1, true);
    console->raisePrintRequest(1);
    console->raiseNextTruck(1);

    // The order inside matters: the slip has to be issued before the rows move up. Otherwise it
    // would carry truck 0102, which takes over row 1, and not 0101, which was loaded.
    console->runPendingHandlers();

    ASSERT_EQ(slipCount(), 1u);
    EXPECT_EQ(area(area::kSlips).source().read(1).trimmed("CNO"), "0101");
    EXPECT_EQ(queueText(1, 1, "CNO"), "0102");
    EXPECT_FALSE(console->printRequested(1));
    EXPECT_FALSE(console->nextTruckRequested(1));
    EXPECT_EQ(port.sent.size(), 1u);   // the slip printer stream
    // The log gets the load that has just reached row 1 (entry 2, truck 0102), not the one whose
    // slip was issued.
    EXPECT_EQ(readFile(console->dataSendLog()),
              "2009.03.05 09:00:00 1호기 CODE=2 BCODE=1-008 LUBE=6.00 CNO=0102 거래처=청구건설 현장=용인 수지 교량\n");
}

TEST_F(ShippingOffice, APrintRequestWaitsForTheLinkAndForTheEndOfDeferral)
{
    load(1, 1, 1, "0101");
    // Raised while the link is off: the request is neither carried out nor dropped, and waits for
    // a later run.
    console->raisePrintRequest(1);
    console->runPendingHandlers();
    EXPECT_EQ(slipCount(), 0u);
    EXPECT_TRUE(console->printRequested(1));

    console->setLink(1, true);
    // With the link on, the volume cell's hold alone is enough to keep the request waiting.
    session->g.bInSong1 = true;
    console->runPendingHandlers();
    EXPECT_EQ(slipCount(), 0u);
    EXPECT_TRUE(console->printRequested(1));

    session->g.bInSong1 = false;
    console->runPendingHandlers();
    EXPECT_EQ(slipCount(), 1u);
    EXPECT_FALSE(console->printRequested(1));
}

TEST_F(ShippingOffice, UnitTwoIsHandledWithItsOwnFlagsAndQueue)
{
    load(2, 1, 2, "0201");
    // The last argument sets the volume to 0, so this row still moves up but gives the plant
    // nothing to be handed.
    load(2, 2, 1, "0202", "0");
    console->setLink(2, true);
    console->raisePrintRequest(2);
    console->raiseNextTruck(2);
    console->raisePrintRequest(1);   // unit 1's link is off: it waits

    console->runPendingHandlers();

    ASSERT_EQ(slipCount(), 1u);
    EXPECT_EQ(area(area::kSlips).source().read(1).trimmed("BNO"), "2");
    // Handling a unit also moves the focus to its button.
    EXPECT_EQ(console->focusedUnit(), 2);
    EXPECT_EQ(queueText(2, 1, "CNO"), "0202");
    EXPECT_FALSE(console->printRequested(2));
    EXPECT_TRUE(console->printRequested(1));
    // The new row 1 has no volume: nothing handed over.
    EXPECT_FALSE(std::filesystem::exists(console->dataSendLog()));
}

TEST_F(ShippingOffice, PrintSwitchZeroWithoutTheMarkerBooksTheSlipButPrintsNothing)
{
    load(1, 1, 1, "0101");
    // The switch affects the printer stream only: the slip is still booked and the request still
    // handled.
    console->setPrintSwitch(0);
    EXPECT_EQ(session->g.송장인쇄, 0);
    console->setLink(1, true);
    console->raisePrintRequest(1);
    console->runPendingHandlers();
    EXPECT_EQ(slipCount(), 1u);
    EXPECT_TRUE(port.sent.empty());
}

TEST_F(ShippingOffice, AFailedSlipOutputStillRedrawsTheRequestsItTook)
{
    load(1, 1, 1, "0101");
    std::filesystem::create_directories(station / "REPORT.txt"); // the slip stream cannot be written
    int failures = 0;
    console->setFailureHandler([&failures](const ui::ErrorReport&) {
        ++failures;
        return true;
    });
    console->setLink(1, true);
    console->raisePrintRequest(1);
    changes.count.clear();

    EXPECT_TRUE(console->handle("PRT_FLAG = 1", [this] { console->runPendingHandlers(); }));
    EXPECT_EQ(failures, 1);
    // The slip was booked and the request taken before the output failed, so running the handlers
    // again would not book the same load twice.
    EXPECT_EQ(slipCount(), 1u);
    EXPECT_FALSE(console->printRequested(1));
    // Link and queues must be announced in spite of the error, or the screen would go on showing a
    // request that is no longer there.
    EXPECT_GE(changes.of(ShippingChange::Link), 1);
    EXPECT_GE(changes.of(ShippingChange::Queues), 1);
}

TEST_F(ShippingOffice, AnOldRefusalOrFailureLeavesTheStatusLineWithTheNextSuccessButAPromptStays)
{
    load(1, 1, 2, "0101");
    dbf::WorkArea& schedule = area(area::kSchedule);
    schedule.go(2);
    // The row is filled while entry 2 still exists and the entry is deleted afterwards, so the
    // failure appears when the slip is issued and not while typing.
    schedule.deleteCurrent();
    console->setLink(1, true);
    console->raisePrintRequest(1);
    console->runPendingHandlers();
    EXPECT_EQ(console->statusText(), "1 호기 송장 발행실패.   확인요.");
    // A failed issue keeps its request, which is what lets the next run succeed once the entry is
    // recalled.
    EXPECT_TRUE(console->printRequested(1));

    // The entry is back: the request waiting is issued and the failure text goes.
    schedule.go(2);
    schedule.recallCurrent();
    console->runPendingHandlers();
    EXPECT_EQ(slipCount(), 1u);
    EXPECT_EQ(console->statusText(), "");

    // A request that is not taken (the link off) is no success.
    EXPECT_FALSE(console->setQueueField(1, 2, "LUBE", "x"));
    console->setLink(1, false);
    console->raisePrintRequest(1);
    console->runPendingHandlers();
    // Nothing was handled in this run, so the earlier refusal of "x" must still be readable.
    EXPECT_EQ(console->statusText(), "m3 칸에는 숫자를 입력하세요: x");

    // The volume cell's prompt is no refusal.
    ASSERT_TRUE(console->setQueueField(1, 2, "CODE", "1"));
    console->enterVolumeCell(2);
    // A successful entry clears refusals and failures only; the prompt tells the operator what to
    // do in the cell and stays until something replaces it.
    ASSERT_TRUE(console->setQueueField(1, 2, "LUBE", "6"));
    EXPECT_EQ(console->statusText(), kEnterVolume);
}

// ---- what the queue routines call back ----

TEST_F(ShippingOffice, InsInTheEntryBoxCompletesTheRowTheDialogWorksOn)
{
    dbf::WorkArea& queue2 = area(area::kQueue2);
    queue2.go(3);
    // Written straight into the work area and not through setQueueField(), so the number is there
    // but the rest of the row is still blank.
    queue2.replace("CODE", text::Decimal(2));
    session->g.plant.BP1_SELE = 0;
    // BP2_SELE selects unit 2's queue and ip_pos2 its row 3. With both selectors at 0, as further
    // down, unit 1 and g.ip_pos apply.
    session->g.plant.BP2_SELE = 1;
    session->g.plant.ip_pos2 = 3;

    // Another key code must leave the row alone; the same call with 22 completes it.
    console->key_chk(13);
    EXPECT_EQ(queueText(2, 3, "SAHO"), "");
    console->key_chk(22);
    EXPECT_EQ(queueText(2, 3, "SAHO"), "청구건설");
    EXPECT_EQ(queueText(2, 3, "TYPE"), "25-210-18");

    // Unit 1, an entry number the schedule does not hold.
    session->g.plant.BP2_SELE = 0;
    session->g.ip_pos = 4;
    dbf::WorkArea& queue1 = area(area::kQueue1);
    queue1.go(4);
    // The direct write puts in a number that setQueueField() would have refused, so key_chk() has
    // to do the lookup itself and report it.
    queue1.replace("CODE", text::Decimal(7));
    console->key_chk(22);
    EXPECT_EQ(console->statusText(), "예정에 없는 번호입니다: 7");
    EXPECT_EQ(queueText(1, 4, "SAHO"), "");
}

TEST_F(ShippingOffice, StatusTextAndFocusAreShownAtOnce)
{
    changes.count.clear();
    console->setStatusText("1 호기 이미 발행되었습니다.");
    console->focusUnitButton(1);
    EXPECT_EQ(console->statusText(), "1 호기 이미 발행되었습니다.");
    EXPECT_EQ(console->focusedUnit(), 1);
    // One announcement for each call, made during the call itself, as no handler run comes in
    // between.
    EXPECT_EQ(changes.of(ShippingChange::Status), 1);
    EXPECT_EQ(changes.of(ShippingChange::Focus), 1);
}

} // namespace
} // namespace core::testing

namespace core::testing {
namespace {

TEST_F(ShippingOffice, QuitAsksTheStatusConsolesQuestionsAndOnlyYesClosesIt)
{
    // The button gets No and the Esc key Yes, so the same console is first seen to survive the
    // question and then to close on it.
    dialogs.script({ui::Answer::No, ui::Answer::Yes});
    EXPECT_FALSE(console->quitByButton());
    EXPECT_TRUE(files::flagExists(runningFlag()));
    EXPECT_TRUE(console->quitByEsc());
    EXPECT_FALSE(files::flagExists(runningFlag()));
    EXPECT_FALSE(console->isOpen());
    // Each way out asks once and with its own wording: the button names the program, Esc does not.
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].text, "레미콘 출하 관리 프로그램 1.0\r종료하시겠습니까?");
    EXPECT_EQ(dialogs.shown()[1].text, " 종료하시겠습니까?");
    EXPECT_EQ(dialogs.shown()[1].title, "종료 확인");
    EXPECT_EQ(dialogs.shown()[1].buttons, ui::Buttons::YesNo);
}

} // namespace
} // namespace core::testing
