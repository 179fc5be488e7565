// The batch-record settings form over a sample installation: opening either unit, the unit
// environment file, the work date, the series combo and the sort toggle, the grids' stores and
// refusals, the unit options and closing.
#include "plant/settings/settings_form.h"
#include "plant/unit/plant_unit.h"
#include "plant/plant_fixture.h"

#include "core/session/work_area_map.h"
#include "platform/dbf/table.h"
#include "platform/text/cp949.h"

#include <filesystem>
#include <fstream>

namespace plant::testing {
namespace {

namespace fs = std::filesystem;
namespace area = core::area;
using text::Decimal;

class SettingsFormTest : public PlantTest {
protected:
    // The unit goes both into HOGI and to the form, and the two must agree. The new form is
    // constructed before the assignment destroys the one held so far; a test that needs the old
    // form gone first resets it itself.
    SettingsForm& openForm(PlantUnit unit = PlantUnit::first())
    {
        session->g.HOGI = unit.hogi();
        form = std::make_unique<SettingsForm>(*session, host, unit);
        EXPECT_TRUE(form->open());
        return *form;
    }
    dbf::WorkArea& at(int number) { return session->areas.at(number); }
    std::string fileIn(int number) { return at(number).table()->path().string(); }
    // Gives the texts in the order shown, so that one comparison checks both the wording and the
    // number of messages.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const ui::Message& m : dialogs.shown())
            texts.push_back(m.text);
        return texts;
    }

    std::unique_ptr<SettingsForm> form;
};

TEST_F(SettingsFormTest, OpensEitherUnitOnItsOwnFolderAndTables)
{
    // Both units run in one session, so the second pass also shows that the form replaces the
    // first unit's tables, which are still open in the same areas.
    for (const PlantUnit unit : {PlantUnit::first(), PlantUnit::second()}) {
        SCOPED_TRACE(unit.hogi());
        dialogs.clear();
        // Totals per mix left from a last opening are emptied.
        {
            // The blank row gives the opening something to empty. The handle is confined to this
            // block because the form opens the same file exclusively right afterwards.
            auto hab =
                dbf::Table::open(station / ("SUPER" + unit.hogi()) / "SDBF" / "HAB.DBF", dbf::OpenMode::Exclusive);
            hab->append(dbf::Record(hab->structure()));
        }
        SettingsForm& f = openForm(unit);
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(f.formName(), unit == PlantUnit::first() ? "SUPER" : "SUPER2");
        EXPECT_EQ(f.caption(), "동하중(" + unit.hogi() + ") 관리");
        // The session points to the open form through super_name.
        EXPECT_EQ(session->g.super_name.get(), &f);

        const std::string folder = "SUPER" + unit.hogi();
        for (const auto& [slot, file] :
             std::vector<std::pair<area::Slot, std::string>>{{area::kPlantRev, "REV.DBF"},
                                                             {area::kPlantHab, "HAB.DBF"},
                                                             {area::kPlantBatch, "BATCH.DBF"},
                                                             {area::kPlantEtc, "ETC.DBF"},
                                                             {area::kPlantDayHab, "DAYHAB.DBF"},
                                                             {area::kPlantMonHab, "MONHAB.DBF"},
                                                             {area::kPlantRand, "RAND.DBF"},
                                                             {area::kPlantSettings, "PP.DBF"}}) {
            SCOPED_TRACE(file);
            EXPECT_EQ(at(slot.number).alias(), slot.alias);
            // Compares the files themselves and not the spelling of their paths, since the area
            // may hold the path in another form.
            EXPECT_TRUE(fs::equivalent(fileIn(slot.number), station / folder / "SDBF" / file));
        }
        EXPECT_EQ(at(area::kPlantHab.number).recordCount(), 0u);
        EXPECT_EQ(at(area::kPlantHab.number).table()->mode(), dbf::OpenMode::Exclusive);
        EXPECT_EQ(at(area::kPlantMixDesign.number).alias(), "MDESIGN");
        EXPECT_EQ(fs::path(fileIn(area::kPlantMixDesign.number)).filename(), "MDESIGN1.DBF");
        EXPECT_EQ(at(area::kPlantMixDesign.number).activeOrderNumber(), 1);
        EXPECT_EQ(at(area::kPlantBatch.number).activeOrder()->name(), "BAT_IDX");

        EXPECT_EQ(session->g.Def_drv, text::utf8ToCp949("출하실 "));
        EXPECT_EQ(session->g.Sec_drv, text::utf8ToCp949("판넬 "));
        EXPECT_EQ(session->g.PSHA_D, "I:");
        // This is the value that proves the environment file was read: "I:" above is also the
        // default, while the default folder is empty.
        EXPECT_EQ(session->g.PDef_dir, "PANEL" + unit.hogi() + "\\");
        EXPECT_EQ(session->g.HOGI, unit.hogi());
        EXPECT_EQ(f.comboSeries(), "1");
        EXPECT_EQ(session->g.combo1, "1");
        EXPECT_EQ(session->g.MMSX_org, "1");
        EXPECT_EQ(f.sortCaption(), kSortByType);
        // The work date comes from START_DATE, which the base fixture sets to the day before the
        // clock's 2009.03.05.
        EXPECT_EQ(f.workDateText(), "2009.03.04");
        EXPECT_EQ(f.todayText(), "2009.03.05");

        EXPECT_FALSE(host.enabled.at(core::kMainScreenReferenceName));
        EXPECT_FALSE(host.enabled.at(core::kPeriodReviewReferenceName));
        // Opening disables both screens, but closing enables just the period review, the screen
        // the form was opened over; the main screen stays disabled.
        f.closed();
        EXPECT_TRUE(host.enabled.at(core::kPeriodReviewReferenceName));
        EXPECT_FALSE(host.enabled.at(core::kMainScreenReferenceName));
        // The tables stay open after the form has gone.
        form.reset();
        EXPECT_TRUE(session->areas.isOpen(area::kPlantSettings.number));
    }
}

// Runs once with the file missing and once with a directory under its name, a path that exists but
// cannot be read as a file. Both have to end in the same message and the same defaults.
TEST_F(SettingsFormTest, AnUnreadableEnvironmentFileGivesTheDefaultsAndTheFormOpens)
{
    for (const bool directory : {false, true}) {
        SCOPED_TRACE(directory);
        dialogs.clear();
        // remove_all copes with a file, a directory or nothing at this path, so the loop does not
        // depend on what the last pass left.
        fs::remove_all(station / "config.su1");
        if (directory)
            fs::create_directory(station / "config.su1");
        // Values unlike the defaults are put in first; otherwise globals that were left alone
        // could pass for defaults that were set.
        session->g.PSHA_D = "X:";
        session->g.PDef_dir = "OLD\\";
        openForm();
        EXPECT_EQ(messages(), std::vector<std::string>{" 환경 화일 열기 실패 "});
        EXPECT_EQ(session->g.PSHA_D, "I:");
        EXPECT_EQ(session->g.PDef_dir, "");
        // The message does not end the opening: the unit's tables are opened all the same.
        EXPECT_TRUE(session->areas.isOpen(area::kPlantBatch.number));
    }
}

TEST_F(SettingsFormTest, AShortEnvironmentFileIsReadAsFarAsItGoes)
{
    // The 36 blanks put "K" at offset 36 and "PAN" at offset 41, where the text ends. The stream
    // is a temporary, so the file is closed before the form opens.
    std::ofstream(station / "config.su1", std::ios::binary) << std::string(36, ' ') + "K00  PAN";
    openForm();
    // A short file counts as readable: what is there is used, without the message a missing file
    // brings.
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(session->g.PSHA_D, "K:");
    // The backslash is added by the reading; the file holds just "PAN".
    EXPECT_EQ(session->g.PDef_dir, "PAN\\");
}

// The fixed clock makes 2009.03.05 today, the one real date among the cases that is refused.
// 2009.02.30 has the right shape but is no calendar day, so the check goes further than digits and
// dots.
TEST_F(SettingsFormTest, TheWorkDateTakesPastAndFutureDatesOnly)
{
    SettingsForm& f = openForm();
    struct Case {
        const char* typed;
        bool taken;
        const char* message; // the first line of the message, or none
    };
    const Case cases[] = {
        {"2009.03.01", true, nullptr},
        {"2009.03.05", false, "금일 작업은 안됨니다. !!!\r(지난일자만 가능함)"},
        {"2010.01.01", true, nullptr},
        {"2009.02.30", false, "작업 일자가 올바른 날짜가 아닙니다.\r(yyyy.mm.dd)"},
        {"    .  .  ", false, "작업 일자가 올바른 날짜가 아닙니다.\r(yyyy.mm.dd)"},
        {"2009.13.01", false, "작업 일자가 올바른 날짜가 아닙니다.\r(yyyy.mm.dd)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.clear();
        // Copied anew for each case because an accepted date moves it: after 2010.01.01 is taken,
        // the refused entries that follow must leave 2010.01.01 in place.
        const std::string before = session->g.START_DATE;
        EXPECT_EQ(f.workDateLeft(c.typed), c.taken);
        EXPECT_EQ(session->g.START_DATE, c.taken ? std::string(c.typed) : before);
        // After a refusal the form shows the stored date again and not the text that was typed.
        EXPECT_EQ(f.workDateText(), session->g.START_DATE);
        if (c.message) {
            ASSERT_EQ(dialogs.shown().size(), 1u);
            EXPECT_EQ(dialogs.shown()[0].text, c.message);
            EXPECT_EQ(dialogs.shown()[0].title, "작업일자 확인");
            EXPECT_EQ(dialogs.shown()[0].icon, ui::Icon::Stop);
        } else {
            EXPECT_TRUE(dialogs.shown().empty());
        }
    }
}

// A blank and "0" in the settings table both open as series 1, while "1" and "2" stand for
// themselves. The series shown, the one bound, the session's copy and the opened file have to
// agree.
TEST_F(SettingsFormTest, TheStoredSeriesChoosesTheComboAndTheMixDesigns)
{
    struct Case {
        const char* sx;
        const char* shown;
    };
    for (const Case c : {Case{" ", "1"}, Case{"0", "1"}, Case{"1", "1"}, Case{"2", "2"}}) {
        SCOPED_TRACE(c.sx);
        {
            auto pp = dbf::Table::open(station / "SUPER1" / "SDBF" / "PP.DBF", dbf::OpenMode::Exclusive);
            // The record is read, changed in one field and written back, which keeps its other
            // fields as they were.
            dbf::Record r = pp->read(1);
            r.setText("sx", c.sx);
            pp->write(1, r);
        }
        SettingsForm& f = openForm();
        EXPECT_EQ(f.comboSeries(), c.shown);
        EXPECT_EQ(f.boundSeries(), c.shown);
        EXPECT_EQ(session->g.MMSX_org, c.shown);
        EXPECT_EQ(fs::path(fileIn(area::kPlantMixDesign.number)).filename(), std::string("MDESIGN") + c.shown + ".DBF");
        form.reset();
        // Tables outlive the form, so they are closed here; the next pass needs PP.DBF exclusively
        // to write the next series.
        session->areas.closeAll();
    }
}

TEST_F(SettingsFormTest, LeavingTheComboStoresTheSeriesInEveryBandAndBindsIt)
{
    SettingsForm& f = openForm();
    // The result tells whether the click changed the series: "1" is already in combo1 after the
    // opening, "2" is new.
    EXPECT_FALSE(f.seriesClicked("1")); // combo1 already
    EXPECT_TRUE(f.seriesClicked("2"));
    EXPECT_EQ(session->g.combo1, "2");
    // The click above set combo1; leaving the combo is the step that stores the series, binds it
    // and opens its mix designs.
    ASSERT_TRUE(f.seriesLeft("2"));
    EXPECT_EQ(session->g.MMSX_org, "2");
    EXPECT_EQ(f.boundSeries(), "2");
    EXPECT_EQ(fs::path(fileIn(area::kPlantMixDesign.number)).filename(), "MDESIGN2.DBF");
    dbf::WorkArea& pp = at(area::kPlantSettings.number);
    int records = 0;
    // The counter runs along with skip, so the check below also catches a loop that ended early or
    // met no record at all.
    for (pp.goTop(); !pp.eof(); pp.skip(), ++records)
        EXPECT_EQ(pp.text("sx"), "2");
    EXPECT_EQ(records, 10);

    // Leaving it unchanged rebinds all the same; a series that is no digit reaches no path.
    at(area::kPlantMixDesign.number).goBottom();
    EXPECT_TRUE(f.seriesLeft("2"));
    // The pointer was sent to the bottom beforehand, so standing on the first record of the active
    // order shows that the table was really bound again.
    EXPECT_EQ(at(area::kPlantMixDesign.number).recno(), at(area::kPlantMixDesign.number).activeOrder()->recnoAt(0));
    for (const char* bad : {"", "12", "a", "-", "..", "/"}) {
        SCOPED_TRACE(bad);
        dialogs.clear();
        EXPECT_FALSE(f.seriesLeft(bad));
        EXPECT_FALSE(f.gridchk(bad));
        // The text is expected twice because seriesLeft and gridchk each report the refusal once.
        EXPECT_EQ(messages(), std::vector<std::string>(2, "배합 번호는 0에서 9까지의 숫자 한 자리입니다."));
        EXPECT_EQ(fs::path(fileIn(area::kPlantMixDesign.number)).filename(), "MDESIGN2.DBF");
        // The path function does not show a message but throws, so entries such as ".." or "/"
        // cannot become part of a file name even when it is called directly.
        EXPECT_THROW(mixDesignTable("C:", bad), std::invalid_argument);
    }
    EXPECT_EQ(mixDesignTable("C:", "3"), "C:\\RIRA\\MDBF\\MDESIGN3.DBF");
    // With an empty drive the path starts at the root, and "0" is a valid series here.
    EXPECT_EQ(mixDesignTable("", "0"), "\\RIRA\\MDBF\\MDESIGN0.DBF");
}

// The caption names the order the next click would bring, not the present one: in order 1 it reads
// kSortByType, in order 2 kSortByCode. Changing the series opens another file, which must take
// over the order in use.
TEST_F(SettingsFormTest, TheSortToggleNamesTheNextOrderAndAReboundSeriesKeepsIt)
{
    SettingsForm& f = openForm();
    f.sortToggled();
    EXPECT_EQ(f.sortCaption(), kSortByCode);
    EXPECT_EQ(at(area::kPlantMixDesign.number).activeOrderNumber(), 2);
    ASSERT_TRUE(f.seriesLeft("2"));
    EXPECT_EQ(at(area::kPlantMixDesign.number).activeOrderNumber(), 2);
    f.sortToggled();
    EXPECT_EQ(f.sortCaption(), kSortByType);
    EXPECT_EQ(at(area::kPlantMixDesign.number).activeOrderNumber(), 1);
}

// Each grid's cells: what is stored, and what is refused with a message and not written.
TEST_F(SettingsFormTest, GridCellsStoreWhatFitsAndRefuseTheRest)
{
    SettingsForm& f = openForm();
    struct Case {
        SettingsGrid grid;
        int column;
        const char* typed;
        const char* stored; // the field's bytes afterwards, nullptr: refused
    };
    // The expected text is the whole field, padding included. "2.5" becomes " 2.50" in a field of
    // five with two decimals, where "-9.5" just fits as "-9.50"; "123" would need six characters
    // as "123.00" and is refused. "1.234" has a decimal too many and is refused, not rounded.
    const Case cases[] = {
        {SettingsGrid::ErrorRanges, 0, "2.5", " 2.50"},   {SettingsGrid::ErrorRanges, 0, "-9.5", "-9.50"},
        {SettingsGrid::ErrorRanges, 0, "123", nullptr},   {SettingsGrid::ErrorRanges, 0, "1.234", nullptr},
        {SettingsGrid::ErrorRanges, 0, "abc", nullptr},   {SettingsGrid::ErrorRanges, 17, "55", " 55"},
        {SettingsGrid::ErrorRanges, 17, "1000", nullptr}, {SettingsGrid::RoundingUnits, 16, "0.05", "  0.05"},
        {SettingsGrid::RoundingUnits, 17, "12", "   12"}, {SettingsGrid::BatchSplits, 0, "6", " 6.00"},
        {SettingsGrid::BatchSplits, 8, "100", nullptr},   {SettingsGrid::TimeBands, 0, "0930", "0930"},
        {SettingsGrid::TimeBands, 0, "09301", nullptr},   {SettingsGrid::TimeBands, 0, "09a0", nullptr},
        {SettingsGrid::TimeBands, 1, "99.99", "99.99"},   {SettingsGrid::TimeBands, 1, "100", nullptr},
        {SettingsGrid::TimeBands, 26, "-1", nullptr},     {SettingsGrid::MixDesigns, 0, "1234", "1234"},
        {SettingsGrid::MixDesigns, 0, "12345", nullptr},  {SettingsGrid::MixDesigns, 1, "19", "19"},
        {SettingsGrid::MixDesigns, 1, "2a", nullptr},     {SettingsGrid::MixDesigns, 2, "999", "999"},
        {SettingsGrid::MixDesigns, 4, "880", " 880"},     {SettingsGrid::MixDesigns, 13, "999.9", "999.9"},
        {SettingsGrid::MixDesigns, 13, "1000", nullptr},  {SettingsGrid::MixDesigns, 17, "3.255", nullptr},
        {SettingsGrid::MixDesigns, 17, "3.25", " 3.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.grid)) + "/" + std::to_string(c.column) + " " + c.typed);
        dialogs.clear();
        dbf::WorkArea& a = at(areaOf(c.grid));
        const std::string field = f.columns(c.grid)[static_cast<std::size_t>(c.column)].field;
        // Record 2 is taken where there is one, so that a store landing in the first record would
        // be noticed; a table with a single record falls back to 1.
        const std::uint32_t recno = 2 <= a.recordCount() ? 2 : 1;
        a.go(recno);
        // Reads the record the area stands on at the time of the call, so the area has to be
        // positioned before each use.
        const auto bytes = [&a, &field] { return std::string(a.current().fieldBytes(a.structure().require(field))); };
        const std::string before = bytes();
        EXPECT_EQ(f.storeCell(c.grid, recno, c.column, c.typed), c.stored != nullptr);
        // The area is positioned again because storing a cell may have moved it.
        a.go(recno);
        EXPECT_EQ(bytes(), c.stored ? std::string(c.stored) : before);
        // A refusal brings one message and a store brings none, so a cell cannot be turned away
        // silently.
        EXPECT_EQ(dialogs.shown().size(), c.stored ? 0u : 1u);
    }
    // Grid4 never writes past the tenth band.
    EXPECT_FALSE(f.storeCell(SettingsGrid::TimeBands, 11, 0, "0100"));
}

// Cells are addressed by record number and not by grid row. Changing the order before the store
// separates the two, so code that took the number for a position would write elsewhere.
TEST_F(SettingsFormTest, ACellIsStoredInItsOwnRecordWhateverTheOrder)
{
    SettingsForm& f = openForm();
    dbf::WorkArea& mix = at(area::kPlantMixDesign.number);
    const std::uint32_t last = mix.recordCount();
    f.sortToggled(); // the type order: the record no longer stands where it stood
    ASSERT_TRUE(f.storeCell(SettingsGrid::MixDesigns, last, 0, "777"));
    mix.go(last);
    EXPECT_EQ(mix.number("CODE"), Decimal(777));
    // The first record is checked as well, since a stray write could land there unnoticed.
    mix.go(1);
    EXPECT_NE(mix.number("CODE"), Decimal(777));
}

// The settings record decides which field each gravel column shows. The mapping is made when the
// form opens and again when a series is bound, so a changed g5 shows after seriesLeft.
TEST_F(SettingsFormTest, TheGravelColumnsFollowTheMaterialColumnMap)
{
    {
        auto pp = dbf::Table::open(station / "SUPER1" / "SDBF" / "PP.DBF", dbf::OpenMode::Exclusive);
        pp->update(1, [](dbf::Record& r) { r.setNumber(r.structure().require("g5"), Decimal(0)); });
    }
    SettingsForm& f = openForm();
    const auto& columns = f.mixDesignColumns();
    // A gravel without a field keeps its place in the list with an empty name. That is why SAND
    // stays at index 9 and ADM3 at 20, and column numbers mean the same with or without it.
    ASSERT_EQ(columns.size(), 21u);
    EXPECT_EQ(columns[4].field, "GRAVEL1");
    EXPECT_EQ(columns[7].field, "GRAVEL4");
    EXPECT_EQ(columns[8].field, ""); // g5 0: no column of the record
    EXPECT_EQ(columns[9].field, "SAND");
    EXPECT_EQ(columns[20].field, "ADM3");
    dialogs.clear();
    // The column without a field can be typed into but has nowhere to store, so the cell is
    // refused with a message.
    EXPECT_FALSE(f.storeCell(SettingsGrid::MixDesigns, 1, 8, "100"));
    EXPECT_EQ(dialogs.shown().size(), 1u);

    at(area::kPlantSettings.number).go(1);
    at(area::kPlantSettings.number).replace("g5", Decimal(17));
    ASSERT_TRUE(f.seriesLeft("1"));
    // The list is asked for again here, after the binding has rebuilt it.
    EXPECT_EQ(f.mixDesignColumns()[8].field, "GRAVEL5");
}

TEST_F(SettingsFormTest, AddingAMixDesignAsksAndAppendsABlankRowThatSortsFirst)
{
    SettingsForm& f = openForm();
    dbf::WorkArea& mix = at(area::kPlantMixDesign.number);
    const auto count = mix.recordCount();
    dialogs.script({ui::Answer::No});
    EXPECT_FALSE(f.addMixDesign());
    EXPECT_EQ(mix.recordCount(), count);
    EXPECT_EQ(dialogs.shown().back().text, " 시방배합 자료를 추가하시겠습니까? ");
    EXPECT_EQ(dialogs.shown().back().title, "자료 추가");
    dialogs.script({ui::Answer::Yes});
    const auto added = f.addMixDesign();
    ASSERT_TRUE(added);
    // The new row is physically last, with record number count + 1.
    EXPECT_EQ(*added, count + 1);
    // In the active order the same row comes first, because its blank key sorts before the filled
    // ones.
    EXPECT_EQ(mix.activeOrder()->recnoAt(0), *added);

    const auto batches = at(area::kPlantBatch.number).recordCount();
    const auto row = f.appendBatchRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(at(area::kPlantBatch.number).recordCount(), batches + 1);
    EXPECT_EQ(at(area::kPlantBatch.number).activeOrder()->recnoAt(0), *row);

    EXPECT_TRUE(f.toggleDeleteMark(SettingsGrid::BatchSplits, *row));
    at(area::kPlantBatch.number).go(*row);
    // The row is marked as deleted and still present in the table.
    EXPECT_TRUE(at(area::kPlantBatch.number).current().deleted());
    // The mark is not offered for every grid: the error ranges refuse it.
    EXPECT_FALSE(f.toggleDeleteMark(SettingsGrid::ErrorRanges, 1));
}

TEST_F(SettingsFormTest, TheQuitQuestionDecides)
{
    SettingsForm& f = openForm();
    // The answers are used up in this order, one for each quitAsked call below.
    dialogs.script({ui::Answer::No, ui::Answer::Yes});
    EXPECT_FALSE(f.quitAsked());
    EXPECT_TRUE(f.quitAsked());
    EXPECT_EQ(dialogs.shown().back().text, " 종료하시겠습니까?");
    EXPECT_EQ(dialogs.shown().back().title, "종료 확인");
}

TEST_F(SettingsFormTest, ChoosingTheOtherUnitKeepsItInTheSignOffRowAndReopensOnItsFolder)
{
    // The same form object is kept throughout: choosing a unit reopens it in place, so this
    // reference still answers for the new unit.
    SettingsForm& f = openForm();
    ASSERT_TRUE(f.unitChosen(PlantUnit::second()));
    EXPECT_EQ(session->g.HOGI, "2");
    EXPECT_EQ(f.caption(), "동하중(2) 관리");
    EXPECT_TRUE(fs::equivalent(fileIn(area::kPlantSettings.number), station / "SUPER2" / "SDBF" / "PP.DBF"));
    EXPECT_EQ(session->g.PDef_dir, "PANEL2\\");
    dbf::WorkArea& seo = at(area::kSignOff.number);
    EXPECT_EQ(seo.alias(), "CHUL_SEO");
    // The first choice has to leave exactly one row, and the later choice changes that row instead
    // of appending another.
    ASSERT_EQ(seo.recordCount(), 1u);
    seo.go(1);
    EXPECT_EQ(seo.trimmed("seo"), "HOGI");
    EXPECT_EQ(seo.text("seono"), "2");

    ASSERT_TRUE(f.unitChosen(PlantUnit::first()));
    EXPECT_EQ(seo.recordCount(), 1u);
    seo.go(1);
    EXPECT_EQ(seo.text("seono"), "1");
}

// The totals per mix cover one opening: a second opening in the same run empties them again,
// and leaves the day and running totals as they were.
TEST_F(SettingsFormTest, EveryOpeningEmptiesTheTotalsPerMixAndNoOther)
{
    openForm();
    // The three tables get one blank row each through the areas the form left open, so the counts
    // below can tell the emptied table from the two that are kept.
    at(area::kPlantHab.number).appendBlank();
    at(area::kPlantDayHab.number).appendBlank();
    at(area::kPlantMonHab.number).appendBlank();
    // The old form goes before the new one is built, while its tables stay open; the second
    // opening therefore meets HAB.DBF already in its area.
    form.reset();
    openForm();
    EXPECT_EQ(at(area::kPlantHab.number).recordCount(), 0u);
    EXPECT_EQ(at(area::kPlantHab.number).table()->mode(), dbf::OpenMode::Exclusive);
    EXPECT_EQ(at(area::kPlantDayHab.number).recordCount(), 1u);
    EXPECT_EQ(at(area::kPlantMonHab.number).recordCount(), 1u);
}

// A table of the unit missing: the step fails (the error dialog's business) and the form
// does not open.
TEST_F(SettingsFormTest, AMissingTableStopsTheOpening)
{
    fs::remove(station / "SUPER1" / "SDBF" / "RAND.DBF");
    std::vector<std::string> failed;
    // openForm is not used here because it expects success, and the handler has to be in place
    // before open runs.
    form = std::make_unique<SettingsForm>(*session, host, PlantUnit::first());
    form->setFailureHandler([&failed](const ui::ErrorReport& report) {
        failed.push_back(report.statement);
        return false;
    });
    EXPECT_FALSE(form->open());
    // A single report shows that the opening stops at the failed step and does not go on to fail
    // again.
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].find("RAND"), std::string::npos);
}

// Areas 33 and 60 hold other tables in subsystem 2's screens: the form takes its own back.
TEST_F(SettingsFormTest, OpeningTakesAreaThirtyThreeBackFromAnotherTable)
{
    // The number is written out because the area's number is what the test is about; another table
    // is put there before the form opens.
    session->areas.openTable(33, station / "SODBF" / "O_SONGJANG.DBF");
    openForm();
    EXPECT_EQ(at(33).alias(), "REV");
    EXPECT_EQ(fs::path(fileIn(33)).filename(), "REV.DBF");
}

} // namespace
} // namespace plant::testing
