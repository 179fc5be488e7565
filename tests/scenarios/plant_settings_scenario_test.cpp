// The batch-record settings form of each plant unit opened over the status console as the
// period review's unit buttons open it, and used as a clerk uses it: the work date typed, a
// series chosen, the sort toggle, cells typed on many rows of the grids, a batch row appended
// by moving down, the data-conditions dialog by a right-click, and the quit question.
#include "scenario_fixture.h"

#include "core/screens/screen_names.h"
#include "core/session/work_area_map.h"
#include "plant/conditions/views/data_conditions_view.h"
#include "plant/settings/views/settings_form_view.h"
#include "platform/ui/qt/record_grid.h"

#include "platform/text/decimal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include <set>

namespace {

namespace area = core::area;
using plant::SettingsGrid;

class PlantSettingsScenario : public scenarios::ScenarioTest {
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        start();
    }
    plant::SettingsFormView* openUnit(const char* hogi, const char* form)
    {
        session().g.HOGI = hogi;
        session().g.START_DATE = "2009.03.04";
        EXPECT_TRUE(screens().open(form, core::kMainScreenReferenceName));
        settle(50);
        return screen<plant::SettingsFormView>(form);
    }
    // Types `text` into the cell and leaves it with Enter.
    void typeInto(ui::RecordGrid* grid, int row, int column, const QString& text)
    {
        clickCell(grid, row, column);
        type(text);
        press(Qt::Key_Return);
    }
};

TEST_F(PlantSettingsScenario, EachUnitIsEditedThroughKeysAndMouseAndQuitsWithItsQuestion)
{
    for (const auto& [hogi, form] : {std::pair{"1", "SUPER"}, std::pair{"2", "SUPER2"}}) {
        SCOPED_TRACE(form);
        dialogs.clear();
        plant::SettingsFormView* view = openUnit(hogi, form);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(frameOf(form)->isMaximized());
        EXPECT_EQ(frameOf(form)->windowTitle().toStdString(), std::string("동하중(") + hogi + ") 관리");
        EXPECT_FALSE(mainFrame()->isEnabled());

        // The work date: today is refused, a past day taken.
        clickOnMainWindow({0, 0});
        click(view->workDateBox());
        view->workDateBox()->selectAll();
        type("20090305", view->workDateBox());
        click(view->sortToggle()); // leaves the box
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, "금일 작업은 안됨니다. !!!\r(지난일자만 가능함)");
        EXPECT_EQ(session().g.START_DATE, "2009.03.04");
        click(view->workDateBox());
        view->workDateBox()->selectAll();
        type("20090227", view->workDateBox());
        EXPECT_EQ(view->workDateBox()->text(), "2009.02.27");
        click(view->sortToggle());
        EXPECT_EQ(session().g.START_DATE, "2009.02.27");
        EXPECT_EQ(view->sortToggle()->text().toStdString(), plant::kSortByType); // clicked twice

        // Error ranges and rounding units.
        typeInto(view->grid(SettingsGrid::ErrorRanges), 0, 0, "2.5");
        typeInto(view->grid(SettingsGrid::RoundingUnits), 0, 17, "7");
        dbf::WorkArea& rand = session().areas.at(area::kPlantRand.number);
        rand.go(1);
        EXPECT_EQ(rand.number("g1"), text::Decimal::fromMantissa(250, 2));
        EXPECT_EQ(rand.number("bno"), text::Decimal(7));

        // Time bands on every row.
        ui::RecordGrid* bands = view->grid(SettingsGrid::TimeBands);
        for (int row = 0; row < 10; ++row)
            typeInto(bands, row, 4, QString("%1.25").arg(row));
        dbf::WorkArea& pp = session().areas.at(area::kPlantSettings.number);
        for (std::uint32_t r = 1; r <= 10; ++r) {
            pp.go(r);
            EXPECT_EQ(pp.number("sms1"), text::Decimal::fromMantissa(static_cast<int>(r - 1) * 100 + 25, 2));
        }
        // The cell's editor lets in only what its mask holds.
        typeInto(bands, 2, 1, "123");
        pp.go(3);
        EXPECT_EQ(pp.number("smg1"), text::Decimal(12));

        // A batch row appended by moving down past the last row, then typed into.
        ui::RecordGrid* batches = view->grid(SettingsGrid::BatchSplits);
        const int rows = batches->recordModel()->rowCount();
        clickCell(batches, rows - 1, 1);
        press(Qt::Key_Down);
        EXPECT_EQ(batches->recordModel()->rowCount(), rows + 1);
        typeInto(batches, 0, 1, "13");
        EXPECT_EQ(batches->recordModel()->displayText(batches->recordModel()->rowCount() - 1, 1), "13.00");

        // Series 2 chosen with the mouse; the mix designs of many rows typed in.
        click(view->seriesCombo());
        settle(50);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        settle(50);
        EXPECT_EQ(session().g.MMSX_org, "2");
        ui::RecordGrid* mixes = view->grid(SettingsGrid::MixDesigns);
        for (int row = 0; row < 6; ++row)
            typeInto(mixes, row, 10, QString::number(400 + row));
        std::set<int> sands;
        dbf::WorkArea& mix = session().areas.at(area::kPlantMixDesign.number);
        for (mix.goTop(); !mix.eof(); mix.skip())
            sands.insert(static_cast<int>(mix.number("SAND").toInt()));
        for (int row = 0; row < 6; ++row)
            EXPECT_TRUE(sands.contains(400 + row)) << row;

        // The data-conditions dialog: a right-click on the add button, an option, its quit.
        rightClick(view->addButton());
        auto* dialog = screen<plant::DataConditionsView>("ss");
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(view->isEnabled());
        click(dialog->waterOption(2));
        click(dialog->quitButton());
        EXPECT_FALSE(screens().isOpen("ss"));
        EXPECT_TRUE(view->isEnabled());
        pp.go(1);
        EXPECT_EQ(pp.text("wqc"), "QC");

        // Esc: No stays, Yes closes and the console is back.
        dialogs.script({ui::Answer::No, ui::Answer::Yes});
        press(Qt::Key_Escape, Qt::NoModifier, view);
        EXPECT_TRUE(screens().isOpen(form));
        press(Qt::Key_Escape, Qt::NoModifier, view);
        EXPECT_FALSE(screens().isOpen(form));
        settle(50);
        EXPECT_TRUE(mainFrame()->isEnabled());
    }
}

} // namespace
