// Ctrl+P in a grid's first column records its column widths; the screen host gives every grid
// of the screens it opens the aid.
#include "platform/ui/grid_width.h"
#include "platform/ui/qt/qt_screen_host.h"
#include "platform/ui/qt/record_grid.h"

#include "platform/dbf/mem_table.h"

#include "qt_test_support.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace ui {
namespace {

std::string read(const std::filesystem::path& file)
{
    // Text mode could translate line ends on some platforms, and the expected text below is
    // compared byte for byte.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers)
{
    // sendEvent delivers the key straight to the widget and returns once it is handled. Focus
    // plays no part, and the results can be checked on the next line.
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &event);
}

std::unique_ptr<dbf::MemTable> threeColumns()
{
    auto table = std::make_unique<dbf::MemTable>(
        std::vector<dbf::FieldDef>{dbf::C("CNO", 4), dbf::C("NAME", 10), dbf::N("CNT", 3)}, "trips");
    // One blank record is enough: it gives the model a row, without which no cell could be made
    // current.
    table->append(dbf::Record(table->structure()));
    return table;
}

std::vector<Column> columns()
{
    // The widths differ from the field lengths 4, 10 and 3, so a record made from the table
    // structure instead of the columns would not match.
    Column truck, driver, trips;
    truck.field = "CNO", truck.width = 34;
    driver.field = "NAME", driver.width = 56;
    trips.field = "CNT", trips.width = 80;
    return {truck, driver, trips};
}

// A grid named Grid1 over a table of three columns and one row. Each case sets the aid itself,
// because the folder and the form name are part of what is tested.
class GridWidthKey : public ::testing::Test {
protected:
    GridWidthKey()
    {
        model.setSource(table.get());
        grid.setObjectName("Grid1");
    }
    // The order of these members matters. The model is built before the grid that points to it,
    // and destruction runs in reverse, so the grid goes before the model and the model before its
    // table.
    testing::TempDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<dbf::MemTable> table = threeColumns();
    RecordTableModel model{columns()};
    RecordGrid grid{&model, GridOptions{}};
};

TEST_F(GridWidthKey, CtrlPInTheFirstColumnWritesTheWidths)
{
    // The number comes from the object name set in the fixture: "Grid1" gives "1", which returns
    // as ".Grid1." in the lines below.
    grid.setGridWidthAid({dir.path(), &dialogs, "car_disp", grid.gridNumber()});
    grid.setCurrentIndex(model.index(0, 0));
    press(&grid, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(read(dir.path() / kGridWidthFile), " car_disp.Grid1.Column1.Width=  34 \r"
                                                 " car_disp.Grid1.Column2.Width=  56 \r"
                                                 " car_disp.Grid1.Column3.Width=  80 \r");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, " 1 :   34\r 2 :   56\r 3 :   80\r");
}

TEST_F(GridWidthKey, OtherColumnsAndPlainPDoNothing)
{
    grid.setGridWidthAid({dir.path(), &dialogs, "car_disp", "1"});
    // The two halves each miss one condition: first Ctrl+P in the second column, then P without
    // Ctrl in the first.
    grid.setCurrentIndex(model.index(0, 1));
    press(&grid, Qt::Key_P, Qt::ControlModifier);
    grid.setCurrentIndex(model.index(0, 0));
    press(&grid, Qt::Key_P, Qt::NoModifier);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / kGridWidthFile));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(GridWidthKey, AFileThatCannotBeWrittenIsSaidSo)
{
    // The folder does not exist, so the write fails. grid_width itself throws in that case; behind
    // the key the failure becomes a stop box that names the file, and no exception leaves the key
    // handler.
    grid.setGridWidthAid({dir.path() / "missing", &dialogs, "car_disp", "1"});
    grid.setCurrentIndex(model.index(0, 0));
    press(&grid, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_NE(dialogs.shown()[0].text.find("REPORT1.DOC"), std::string::npos);
    EXPECT_EQ(dialogs.shown()[0].icon, Icon::Stop);
}

// Grids named "GridN" keep their number; others are numbered by their place.
TEST(GridWidthHost, EveryGridOfAnOpenedScreenGetsTheAid)
{
    testing::TempDir dir;
    ScriptedDialogs dialogs;
    QtScreenHost host(dialogs);
    host.setGridWidthFolder(dir.path());
    auto table = threeColumns();
    // The factory runs inside open, while table is still alive. Models and grids are children of
    // the window and go with it.
    host.registerScreen("car_disp", [&table] {
        auto* window = new QWidget;
        auto* first = new RecordTableModel(columns(), window);
        first->setSource(table.get());
        auto* named = new RecordGrid(first, GridOptions{}, window);
        named->setObjectName("Grid3");
        // This grid has no object name, so its place decides: it is the second grid in the window
        // and becomes "2". The first keeps the 3 of its name although it stands in place one.
        new RecordGrid(new RecordTableModel(columns(), window), GridOptions{}, window);
        return window;
    });
    ASSERT_TRUE(host.open("car_disp", ""));
    const auto grids = host.widget("car_disp")->findChildren<RecordGrid*>();
    ASSERT_EQ(grids.size(), 2);
    EXPECT_EQ(grids[0]->gridWidthAid().grid, "3");
    EXPECT_EQ(grids[1]->gridWidthAid().grid, "2");
    EXPECT_EQ(grids[0]->gridWidthAid().form, "car_disp");
    EXPECT_EQ(grids[0]->gridWidthAid().folder, dir.path());
    EXPECT_EQ(grids[0]->gridWidthAid().dialogs, &dialogs);
    // The window is deleted by hand before the locals go, because its model still reads from
    // table.
    delete host.widget("car_disp");
    testing::runDeferredDeletes();
}

} // namespace
} // namespace ui
