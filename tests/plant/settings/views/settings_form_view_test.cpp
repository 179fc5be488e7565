// The settings form's and the data-conditions dialog's windows opened by name through the
// screen host, offscreen: the grids over their areas, a typed cell stored or refused, Down
// past the last band and past the last batch row, the right-click that opens the dialog, its
// options and quit, and Esc's question.
#include "plant/conditions/views/data_conditions_view.h"
#include "plant/screens/views/plant_screens.h"
#include "plant/settings/views/settings_form_view.h"
#include "plant/plant_fixture.h"

#include "core/session/work_area_map.h"
#include "platform/ui/qt/qt_screen_host.h"
#include "platform/dbf/table.h"
#include "platform/ui/qt/record_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace plant::testing {
namespace {

namespace area = core::area;
using text::Decimal;

// sendEvent runs the handler before it returns and goes straight to the widget, so the key arrives
// whether or not the widget has the focus.
void press(QWidget* widget, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Call this after each step that opens, closes or moves the focus, and before looking at the
// result. processEvents leaves deleteLater deletions pending when no event loop is running, so the
// second call carries them out for every object.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class SettingsFormViewTest : public PlantTest {
protected:
    // The base SetUp comes first because the installation below dereferences the session. The
    // screens are declared before installInto, which hands the catalogue to the host.
    void SetUp() override
    {
        PlantTest::SetUp();
        qtHost = std::make_unique<ui::QtScreenHost>(dialogs);
        plant::declareScreens(catalogue);
        catalogue.installInto(*qtHost, *session);
    }
    void TearDown() override
    {
        // A test that stops at a failed assertion can leave its windows open, so they are deleted
        // here while the host and the session still exist. Deleting null does nothing, which
        // covers a name that has no window.
        for (const char* name : {"ss", "SUPER", "SUPER2"})
            delete qtHost->widget(name);
        settle();
        qtHost.reset();
        PlantTest::TearDown();
    }
    // Sets the unit number before the open, "1" for SUPER and "2" for any other name. The result
    // is null when the window is missing or of another type, and the EXPECT does not stop the
    // test, so callers must assert on the pointer before using it.
    SettingsFormView* openForm(const char* name)
    {
        session->g.HOGI = name == std::string("SUPER") ? "1" : "2";
        EXPECT_TRUE(qtHost->open(name, ""));
        settle();
        return dynamic_cast<SettingsFormView*>(qtHost->widget(name));
    }

    core::ScreenCatalogue catalogue;
    // Held by pointer so that it can be built after the base SetUp and destroyed before the base
    // TearDown.
    std::unique_ptr<ui::QtScreenHost> qtHost;
};

TEST_F(SettingsFormViewTest, BothUnitsOpenMaximisedWithTheirGridsAndCaption)
{
    for (const char* name : {"SUPER", "SUPER2"}) {
        SCOPED_TRACE(name);
        SettingsFormView* view = openForm(name);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->windowTitle().toStdString(), view->form().caption());
        EXPECT_TRUE(view->isMaximized());
        EXPECT_EQ(view->grid(SettingsGrid::ErrorRanges)->recordModel()->rowCount(), 1);
        EXPECT_EQ(view->grid(SettingsGrid::ErrorRanges)->recordModel()->columnCount(), 18);
        EXPECT_EQ(view->grid(SettingsGrid::TimeBands)->recordModel()->rowCount(), 10);
        EXPECT_EQ(view->grid(SettingsGrid::TimeBands)->recordModel()->columnCount(), 27);
        EXPECT_EQ(view->grid(SettingsGrid::BatchSplits)->recordModel()->columnCount(), 10); // delete marks
        EXPECT_EQ(view->grid(SettingsGrid::MixDesigns)->recordModel()->columnCount(), 22);
        EXPECT_GT(view->grid(SettingsGrid::MixDesigns)->recordModel()->rowCount(), 5);
        // The header colours mark column groups: G1 to G5 are columns 5 to 9 and S1 is column 10,
        // so the colour must change between 4 and 5 and again between 9 and 10.
        const QAbstractItemModel* mixes = view->grid(SettingsGrid::MixDesigns)->model();
        const auto header = [mixes](int c) { return mixes->headerData(c, Qt::Horizontal, Qt::BackgroundRole); };
        EXPECT_EQ(header(1), header(4));  // CODE and 슬럼
        EXPECT_NE(header(4), header(5));  // 슬럼 and G1
        EXPECT_NE(header(9), header(10)); // G5 and S1
        EXPECT_EQ(view->workDateBox()->text(), "2009.03.04");
        EXPECT_EQ(view->todayBox()->text(), "2009.03.05");
        EXPECT_FALSE(view->todayBox()->isEnabled());
        EXPECT_EQ(view->seriesCombo()->currentText(), "1");
        EXPECT_EQ(view->sortToggle()->text().toStdString(), kSortByType);
        EXPECT_TRUE(view->unitOption(name == std::string("SUPER") ? 1 : 2)->isChecked());
        // Deleted directly, since Esc would ask its question first. The window must be gone before
        // the next unit's form opens.
        delete view;
        settle();
    }
}

TEST_F(SettingsFormViewTest, TypedCellsAreStoredOrRefusedAndDownWrapsOrAppends)
{
    SettingsFormView* view = openForm("SUPER");
    ASSERT_NE(view, nullptr);
    ui::RecordTableModel* bands = view->grid(SettingsGrid::TimeBands)->recordModel();
    // 4.5 comes back with two decimals, padded to five characters. 123 in that format would be
    // 123.00, six characters, and is refused.
    EXPECT_TRUE(bands->setData(bands->index(3, 1), "4.5", Qt::EditRole));
    EXPECT_EQ(bands->displayText(3, 1), " 4.50");
    EXPECT_FALSE(bands->setData(bands->index(3, 1), "123", Qt::EditRole));
    // Exactly one message: the refused entry raised it and the accepted one raised none.
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(bands->displayText(3, 1), " 4.50");

    ui::RecordGrid* grid4 = view->grid(SettingsGrid::TimeBands);
    // Rows count from 0, so row 9 is the last of the ten bands. Down wraps to row 0 and keeps
    // column 2.
    grid4->setCurrentIndex(bands->index(9, 2));
    press(grid4, Qt::Key_Down);
    EXPECT_EQ(grid4->currentIndex().row(), 0);
    EXPECT_EQ(grid4->currentIndex().column(), 2);

    ui::RecordGrid* grid3 = view->grid(SettingsGrid::BatchSplits);
    // Taken before the key press, because here Down on the last row appends a row where the time
    // bands wrap.
    const int rows = grid3->recordModel()->rowCount();
    grid3->setCurrentIndex(grid3->recordModel()->index(rows - 1, 1));
    press(grid3, Qt::Key_Down);
    EXPECT_EQ(grid3->recordModel()->rowCount(), rows + 1);
    EXPECT_EQ(grid3->currentIndex().row(), 0); // load size 0 sorts first
}

TEST_F(SettingsFormViewTest, TheSortToggleAndTheSeriesComboRebindGridFive)
{
    SettingsFormView* view = openForm("SUPER");
    ASSERT_NE(view, nullptr);
    view->sortToggle()->click();
    EXPECT_EQ(view->sortToggle()->text().toStdString(), kSortByCode);
    // Qt gives the keyboard focus only to a widget in the active window, so the form is activated
    // before the combo asks for it.
    view->activateWindow();
    view->seriesCombo()->setFocus();
    settle();
    view->seriesCombo()->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
    // the test emits it by hand.
    view->seriesCombo()->activated(2);
    settle();
    EXPECT_EQ(session->g.MMSX_org, "2");
    EXPECT_EQ(session->g.combo1, "2");
    EXPECT_EQ(session->areas.at(area::kPlantMixDesign.number).activeOrderNumber(), 2);
    EXPECT_GT(view->grid(SettingsGrid::MixDesigns)->recordModel()->rowCount(), 5);
}

TEST_F(SettingsFormViewTest, TheRightClickOpensTheDataConditionsDialogUntilItsQuit)
{
    SettingsFormView* view = openForm("SUPER");
    ASSERT_NE(view, nullptr);
    // The event carries the same point twice, once relative to the button and once in screen
    // coordinates.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), view->addButton()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(view->addButton(), &menu);
    settle();
    auto* dialog = dynamic_cast<DataConditionsView*>(qtHost->widget("ss"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(view->isEnabled());
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog->waterOption(1)->isChecked());
    EXPECT_TRUE(dialog->meterOption(1)->isChecked());
    EXPECT_EQ(dialog->ratioBox(1)->text(), "70");
    // Esc leaves the dialog open, unlike the settings form, which asks whether to close.
    press(dialog, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(qtHost->isOpen("ss"));

    dialog->meterOption(3)->click();
    EXPECT_FALSE(dialog->meterOption(1)->isChecked());
    dialog->quitButton()->click();
    settle();
    EXPECT_FALSE(qtHost->isOpen("ss"));
    EXPECT_TRUE(view->isEnabled());
    dbf::WorkArea& pp = session->areas.at(area::kPlantSettings.number);
    // The stored value is read from record 1 after the quit. Meter option 3 is kept as W2 padded
    // with blanks to five characters.
    pp.go(1);
    EXPECT_EQ(pp.text("W1W2"), "W2   ");
}

TEST_F(SettingsFormViewTest, GridFourShowsTheTenBandsAloneAndTheDialogRecordOne)
{
    {
        // The extra blank record must show in neither grid. The inner block closes the exclusively
        // opened table before the form opens the same file.
        auto pp = dbf::Table::open(station / "SUPER1" / "SDBF" / "PP.DBF", dbf::OpenMode::Exclusive);
        pp->append(dbf::Record(pp->structure()));
    }
    SettingsFormView* view = openForm("SUPER");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->grid(SettingsGrid::TimeBands)->recordModel()->rowCount(), 10);

    // Opens the dialog through the form's own call, without the right-click.
    view->form().openDataConditions();
    settle();
    auto* dialog = dynamic_cast<DataConditionsView*>(qtHost->widget("ss"));
    ASSERT_NE(dialog, nullptr);
    ui::RecordGrid* materials = dialog->grid();
    EXPECT_EQ(materials->recordModel()->rowCount(), 1);
    // Option 2 is chosen first so that a change caused by the focus reaching option 1 would be
    // visible.
    EXPECT_EQ(materials->recordModel()->columnCount(), 17);
    // Down from the row: the cursor stays on record 1, the focus goes to " W1/W2 ", which the
    // focus alone does not choose.
    dialog->meterOption(2)->click();
    dialog->activateWindow();
    materials->setFocus();
    materials->setCurrentIndex(materials->recordModel()->index(0, 3));
    press(materials, Qt::Key_Down);
    settle();
    EXPECT_EQ(materials->currentIndex().row(), 0);
    EXPECT_TRUE(dialog->meterOption(1)->hasFocus());
    EXPECT_FALSE(dialog->meterOption(1)->isChecked());
    EXPECT_TRUE(dialog->meterOption(2)->isChecked());

    // A typed position is stored at once; one too wide is refused.
    ui::RecordTableModel* model = materials->recordModel();
    // Column 4 of the grid is the field g5: 17 is accepted and read back below, and the refused
    // 170 leaves it unchanged.
    EXPECT_TRUE(model->setData(model->index(0, 4), "17", Qt::EditRole));
    EXPECT_FALSE(model->setData(model->index(0, 4), "170", Qt::EditRole));
    dbf::WorkArea& pp = session->areas.at(area::kPlantSettings.number);
    pp.go(1);
    EXPECT_EQ(pp.number("g5"), Decimal(17));
}

TEST_F(SettingsFormViewTest, EscAsksBeforeTheFormCloses)
{
    SettingsFormView* view = openForm("SUPER");
    ASSERT_NE(view, nullptr);
    // The answer is scripted before the key press, since the question is asked while the key is
    // handled. No keeps the form open, and the second round with Yes closes it.
    dialogs.script({ui::Answer::No});
    press(view, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(qtHost->isOpen("SUPER"));
    dialogs.script({ui::Answer::Yes});
    press(view, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(qtHost->isOpen("SUPER"));
    EXPECT_EQ(dialogs.shown().back().text, " 종료하시겠습니까?");
}

} // namespace
} // namespace plant::testing
