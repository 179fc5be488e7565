// A past day of plant unit 1 worked through from the settings form over the status console,
// as a clerk does it: "자료읽기" reads the day's slips into the staging grid, rows are sorted and
// corrected, "송장입력" builds the day slip list of many rows, its headers sort, a time is typed,
// a mix code its series lacks is entered directly, and the hidden mix-design file dialog adds
// a series and lists the missing ones.
#include "scenario_fixture.h"

#include "core/screens/screen_names.h"
#include "core/session/work_area_map.h"
#include "plant/day_list/views/day_slip_list_view.h"
#include "plant/mix_designs/views/mix_design_files_view.h"
#include "plant/mix_entry/views/direct_mix_entry_view.h"
#include "plant/past_day/views/data_reading_view.h"
#include "plant/settings/views/settings_form_view.h"
#include "platform/ui/qt/record_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

namespace {

namespace area = core::area;
namespace fs = std::filesystem;

class PlantDayScenario : public scenarios::ScenarioTest {
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        start();
    }
    QPushButton* button(QWidget* view, const char* name) { return view->findChild<QPushButton*>(name); }
};

TEST_F(PlantDayScenario, APastDayIsReadListedAndCorrected)
{
    session().g.HOGI = "1";
    session().g.START_DATE = "2009.03.04";
    ASSERT_TRUE(screens().open(core::kPlantUnit1SettingsForm, core::kMainScreenReferenceName));
    settle(50);
    auto* form = screen<plant::SettingsFormView>(core::kPlantUnit1SettingsForm);
    ASSERT_NE(form, nullptr);

    // The data reading: the first choice reads 2009.03.04 into the staging grid.
    click(button(form, "Command5"));
    auto* reading = screen<plant::DataReadingView>(core::kPlantDataReadingForm);
    ASSERT_NE(reading, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(reading->dateBox()->text(), "2009.03.04");
    click(reading->slipChoice());
    ui::RecordGrid* staged = reading->grid();
    const int rows = staged->recordModel()->rowCount();
    ASSERT_GT(rows, 10);
    EXPECT_EQ(reading->sourceBox()->text().toStdString().rfind("자료 확인."),
              reading->sourceBox()->text().toStdString().size() - std::string("자료 확인.").size());
    click(reading->sortButton());
    EXPECT_EQ(reading->sortButton()->text().toStdString(), plant::kReadingByTime);
    click(reading->sortButton());
    // A truck number corrected on the last row, a row added.
    clickCell(staged, rows - 1, 5);
    type("77");
    press(Qt::Key_Return);
    EXPECT_EQ(staged->recordModel()->recordAt(rows - 1).text("CNO"), "77  ");
    dialogs.script({ui::Answer::Yes});
    click(reading->addButton());
    EXPECT_EQ(staged->recordModel()->rowCount(), rows + 1);
    click(reading->quitButton());
    EXPECT_FALSE(screens().isOpen(core::kPlantDataReadingForm));
    EXPECT_TRUE(form->isEnabled());

    // The day slip list of that day, built from the staged rows.
    click(button(form, "Command4"));
    auto* list = screen<plant::DaySlipListView>(core::kPlantUnit1DaySlipListForm);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(form->isEnabled());
    ui::RecordGrid* grid = list->grid();
    ASSERT_EQ(grid->recordModel()->rowCount(), rows + 1);
    EXPECT_TRUE(fs::exists(stationFolder() / "SUPER1" / "DATA" / "DA090304.DBF"));

    // "시간": load-time order; a time typed on several rows sets their moisture.
    const int timeColumn = plant::DaySlipListView::kLeading + plant::DaySlipList::kTimeColumn;
    clickHeader(grid, timeColumn);
    EXPECT_EQ(session().areas.at(area::kPlantDaySlips.number).activeOrderNumber(), 6);
    dbf::WorkArea& pp = session().areas.at(area::kPlantSettings.number);
    pp.go(7); // the band from 1300
    const text::Decimal moisture = pp.number("sms1");
    for (int row = 0; row < 5; ++row) {
        clickCell(grid, row, timeColumn);
        type("1310");
        press(Qt::Key_Return);
    }
    int banded = 0;
    for (int row = 0; row < grid->recordModel()->rowCount(); ++row) {
        const dbf::Record& r = grid->recordModel()->recordAt(row);
        if (r.text("TIME") == "1310" && r.number("MOISS1") == moisture)
            ++banded;
    }
    EXPECT_EQ(banded, 5);

    // A mix code its series lacks, on a middle row: the direct mix entry, closed with Esc.
    const int codeColumn = plant::DaySlipListView::kLeading + plant::DaySlipList::kMixCodeColumn;
    const int middle = grid->recordModel()->rowCount() / 2;
    const std::uint32_t recno = grid->recordModel()->recnoAt(middle);
    clickCell(grid, middle, codeColumn);
    type("19998");
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    auto* entry = screen<plant::DirectMixEntryView>(core::kPlantMixEntryForm);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(list->isEnabled());
    press(Qt::Key_Escape, Qt::NoModifier, entry->grid());
    EXPECT_FALSE(screens().isOpen(core::kPlantMixEntryForm));
    EXPECT_TRUE(list->isEnabled());
    const dbf::Record row = session().areas.at(area::kPlantDaySlips.number).source().read(recno);
    EXPECT_EQ(row.text("BCODE").substr(0, 2), "1-");
    EXPECT_NE(row.text("BCODE"), "1-9998");

    // The exit button's question: Yes closes and the settings form is back.
    dialogs.script({ui::Answer::Yes});
    click(list->quitButton());
    EXPECT_FALSE(screens().isOpen(core::kPlantUnit1DaySlipListForm));
    EXPECT_TRUE(form->isEnabled());

    // The hidden mix-design file dialog: series 4 added, the missing ones listed.
    button(form, "Command6")->click();
    settle(50);
    auto* files = screen<plant::MixDesignFilesView>(core::kPlantMixDesignFilesForm);
    ASSERT_NE(files, nullptr);
    click(files->addBox());
    settle(50);
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Down);
    press(Qt::Key_Return);
    settle(50);
    EXPECT_TRUE(fs::exists(stationFolder() / ".." / "c" / "RIRA" / "MDBF" / "MDESIGN4.DBF"));
    click(files->checkButton());
    EXPECT_EQ(dialogs.shown().back().text, "3\r5\r6\r7\r8\r9\r번 배합자료 화일 없습니다.");
    click(files->quitButton());
    EXPECT_FALSE(screens().isOpen(core::kPlantMixDesignFilesForm));
}

} // namespace
