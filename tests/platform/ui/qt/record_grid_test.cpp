/*
 * Runs a RecordGrid with hand-made mouse and context-menu events and compares what it reports and
 * paints with what is expected. The Grid fixture chains an in-memory truck table, a work area, a
 * RecordTableModel and the grid, and collects the grid's signals in vectors that a test reads
 * after acting. The current row is moved from both ends, through the view's current index and
 * through the model, and the two must agree afterwards. Options go in through the grid's
 * constructor, so their test builds a new chain for each set.
 */
#include "platform/ui/qt/record_grid.h"

#include "platform/dbf/mem_table.h"
#include "platform/text/cp949.h"

#include "qt_test_support.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace ui {
namespace {

using dbf::Record;

// sendEvent delivers synchronously, so directly connected slots have run when this returns. The
// point is in the coordinates of the receiving widget, which for an item view or header is its
// viewport.
void send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    // Qt's buttons() is the state after the event: a release names the button let go but no longer
    // counts it as held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void click(QWidget* widget, QPoint at)
{
    send(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

// Follows the order Qt delivers for a real double click: press, release, then a double-click event
// in place of the second press, and its release.
void doubleClick(QWidget* widget, QPoint at)
{
    click(widget, at);
    send(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    send(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

// Trucks of a trip grid: CNO, NAME, trips.
std::unique_ptr<dbf::MemTable> trucks()
{
    auto table = std::make_unique<dbf::MemTable>(
        std::vector<dbf::FieldDef>{dbf::C("CNO", 4), dbf::C("NAME", 10), dbf::N("CNT", 3)}, "myResult2");
    const std::pair<const char*, const char*> rows[] = {{"1001", "김기사"}, {"1002", "이기사"}, {"1003", "박기사"},
                                                        {"1004", "최기사"}};
    int trips = 1;
    for (const auto& [cno, name] : rows) {
        Record r(table->structure());
        r.setText("CNO", cno);
        // The literals are UTF-8 while the table holds CP949, where a three-syllable name takes 6
        // of the field's 10 bytes.
        r.setText("NAME", text::utf8ToCp949(name));
        r.setNumber("CNT", trips++);
        table->append(r);
    }
    return table;
}

// NAME is the one writable column. The last column has no field and computes an empty text, which
// leaves plain background for the painting test.
std::vector<Column> tripColumns()
{
    return {Column{"코드", "CNO", 50, "9999", Align::Left, true, {}},
            Column{"기사명", "NAME", 90, "", Align::Left, false, {}},
            Column{"회전수", "CNT", 60, "999", Align::Right, true, {}},
            Column{"", "", 40, "", Align::Left, true, [](const Record&) { return std::string(); }}};
}

class Grid : public ::testing::Test {
protected:
    Grid()
    {
        model.setWorkArea(&area);
        grid = std::make_unique<RecordGrid>(&model, GridOptions{25, true, true, false, false});
        grid->resize(400, 300);
        grid->show();
        QObject::connect(grid.get(), &RecordGrid::headerClicked, [this](int c) { headers.push_back(c); });
        QObject::connect(grid.get(), &RecordGrid::currentRowChanged, [this](int r) { rows.push_back(r); });
        QObject::connect(grid.get(), &RecordGrid::currentCellChanged,
                         [this](int r, int c) { cells.emplace_back(r, c); });
        QObject::connect(grid.get(), &RecordGrid::cellDoubleClicked,
                         [this](int r, int c) { doubleClicks.emplace_back(r, c); });
        QObject::connect(grid.get(), &RecordGrid::cellRightClicked,
                         [this](int r, int c) { rightClicks.emplace_back(r, c); });
    }
    // visualRect gives viewport coordinates, the same ones click() and doubleClick() need when
    // sent to the viewport.
    QPoint centreOf(int row, int column) const { return grid->visualRect(model.index(row, column)).center(); }
    // A point of the cell's background, away from its text.
    QColor painted(int row, int column) const
    {
        const QImage image = grid->viewport()->grab().toImage();
        return image.pixelColor(grid->visualRect(model.index(row, column)).bottomRight() - QPoint(3, 3));
    }

    // The order of these members matters: area is given the address of hide, model points at area
    // and grid at model. Destruction runs in reverse, so the grid goes before what it uses.
    bool hide = true;
    dbf::WorkArea area{1, "TRIPS", trucks(), &hide};
    RecordTableModel model{tripColumns()};
    std::unique_ptr<RecordGrid> grid;
    std::vector<int> headers, rows;
    std::vector<std::pair<int, int>> cells, doubleClicks, rightClicks;
};

TEST(GridOptionsTest, RowHeightsMarkerScrollBarsAndResizing)
{
    // Between the first and the third set each of the four flags takes both values, so neither
    // branch of the conditions below goes untested.
    const GridOptions cases[] = {
        {21, true, false, false, false},   // the queue grids
        {25, true, true, false, false},    // the trip grid
        {21, false, true, true, true},
    };
    for (const GridOptions& o : cases) {
        bool hide = true;
        dbf::WorkArea area(1, "T", trucks(), &hide);
        RecordTableModel model(tripColumns());
        model.setWorkArea(&area);
        RecordGrid grid(&model, o);
        grid.show();
        EXPECT_EQ(grid.rowHeight(0), o.rowHeight);
        EXPECT_EQ(grid.rowHeight(3), o.rowHeight);
        EXPECT_EQ(grid.verticalHeader()->isVisible(), o.recordMarker);
        if (o.recordMarker) {
            EXPECT_LE(grid.verticalHeader()->width(), 16);
        }
        // An enabled scroll bar is expected as needed, not as permanently visible.
        EXPECT_EQ(grid.verticalScrollBarPolicy(), o.verticalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(grid.horizontalScrollBarPolicy(), o.horizontalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        const auto mode = o.resizable ? QHeaderView::Interactive : QHeaderView::Fixed;
        EXPECT_EQ(grid.horizontalHeader()->sectionResizeMode(1), mode);
        EXPECT_EQ(grid.verticalHeader()->sectionResizeMode(0), mode);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(grid.columnWidth(c), tripColumns()[static_cast<std::size_t>(c)].width);
        EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    }
}

TEST_F(Grid, AHeaderClickIsReportedAndMovesNothing)
{
    model.setCurrentRow(2);
    QHeaderView* header = grid->horizontalHeader();
    // Ten pixels into section 1 at half height lies well inside that section;
    // sectionViewportPosition already allows for scrolling.
    click(header->viewport(), QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    EXPECT_EQ(headers, (std::vector<int>{1}));
    EXPECT_EQ(model.currentRow(), 2);
    EXPECT_TRUE(grid->selectionModel()->isRowSelected(2, {}));

    model.markSortColumn(1, SortMark::HeaderOnly);
    // Emitting the header's own signal skips the mouse geometry and shows that the grid still
    // passes clicks on once a column carries a sort mark.
    emit header->sectionClicked(2);
    EXPECT_EQ(headers, (std::vector<int>{1, 2}));
}

TEST_F(Grid, TheCursorAndTheModelsCurrentRowFollowEachOther)
{
    grid->setCurrentIndex(model.index(2, 1));
    EXPECT_EQ(model.currentRow(), 2);
    // A move within row 2 adds to cells but not to rows, so listeners to the row signal are not
    // woken by sideways moves.
    EXPECT_EQ(rows, (std::vector<int>{2}));
    grid->setCurrentIndex(model.index(2, 0));   // same row, other cell
    EXPECT_EQ(rows, (std::vector<int>{2}));
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{2, 1}, {2, 0}}));

    model.setCurrentRow(0);   // as a controller moves it
    EXPECT_EQ(grid->currentIndex().row(), 0);
    // The column is kept from the last cell, (2, 0), when the model alone changes the row.
    EXPECT_EQ(grid->currentIndex().column(), 0);
    EXPECT_TRUE(grid->selectionModel()->isRowSelected(0, {}));
    EXPECT_EQ(rows.back(), 0);

    click(grid->viewport(), centreOf(3, 2));
    EXPECT_EQ(model.currentRow(), 3);
    // Rows count from 0 and records from 1, so in record order row 3 is record 4.
    EXPECT_EQ(model.recnoAt(3), 4u);
}

TEST_F(Grid, TheCursorStaysOnItsRecordWhenRowsComeAndGo)
{
    model.setCurrentRow(2);   // 1003
    area.go(1);
    area.deleteCurrent();     // hidden: one row fewer, a reset
    model.reload();
    // Hiding record 1 leaves records 2, 3, 4, so record 3 moves from row 2 to row 1. A Qt view
    // drops its current index on a model reset, so the grid has to set it again from the model.
    EXPECT_EQ(model.currentRow(), 1);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(model.recnoAt(grid->currentIndex().row()), 3u);
}

TEST_F(Grid, DoubleAndRightClicksReportTheirCell)
{
    doubleClick(grid->viewport(), centreOf(1, 2));
    EXPECT_EQ(doubleClicks, (std::vector<std::pair<int, int>>{{1, 2}}));

    const QPoint at = centreOf(3, 0);
    // The synthetic mouse events bring no context-menu event with them, so it is built and sent
    // separately.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &menu);
    EXPECT_EQ(rightClicks, (std::vector<std::pair<int, int>>{{3, 0}}));

    // Below the last row there is no cell.
    const QPoint below(5, grid->rowViewportPosition(3) + grid->rowHeight(3) + 20);
    QContextMenuEvent outside(QContextMenuEvent::Mouse, below, grid->viewport()->mapToGlobal(below));
    QApplication::sendEvent(grid->viewport(), &outside);
    EXPECT_EQ(rightClicks.size(), 1u);
}

TEST_F(Grid, PaintsTheModelsColoursOverTheSelection)
{
    const QColor yellow(255, 255, 0), navy(0, 0, 128), white(255, 255, 255);
    model.markSortColumn(1, SortMark::ColumnAndHeader);
    model.setCurrentRowStyle({white, navy, false});
    // Making row 2 current also selects it. Navy in its cells then shows that the model's colour
    // was painted and not the style's selection colour, and that it beats the yellow of the sorted
    // column.
    grid->setCurrentIndex(model.index(2, 0));

    EXPECT_EQ(painted(0, 1), yellow);
    EXPECT_EQ(painted(0, 3), white);
    EXPECT_EQ(painted(2, 3), navy);   // the whole current row
    EXPECT_EQ(painted(2, 1), navy);

    // Qt styles usually draw a disabled widget from another palette group, which must not replace
    // the model's colours.
    grid->setEnabled(false);   // the console's queue grids are shown disabled
    EXPECT_EQ(painted(0, 1), yellow);
    EXPECT_EQ(painted(2, 3), navy);
}

TEST_F(Grid, EditorsTakeNoMoreBytesThanTheField)
{
    grid->setCurrentIndex(model.index(0, 1));
    // The editor opens as a child of the viewport, which is where findChild looks for it.
    grid->edit(model.index(0, 1));
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("김기사"));
    // The limit is in CP949 bytes, which a character count can't express: a Hangul syllable takes
    // 2 and a Latin letter 1, so five characters make 9 bytes in the first text and 10 in the
    // second.
    ASSERT_NE(editor->validator(), nullptr);
    QString fits = QStringLiteral("홍길동전a");   // 9 bytes
    QString full = QStringLiteral("홍길동전설");   // 10 bytes fit, 11 do not
    QString longer = QStringLiteral("홍길동전설a");
    int at = 0;
    EXPECT_EQ(editor->validator()->validate(fits, at), QValidator::Acceptable);
    EXPECT_EQ(editor->validator()->validate(full, at), QValidator::Acceptable);
    EXPECT_EQ(editor->validator()->validate(longer, at), QValidator::Invalid);
}

} // namespace
} // namespace ui
