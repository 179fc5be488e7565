// Grid3 as the schedule editor: the colours, the tooltip and the input method of its cells,
// the cursor the controller places, and each cell event, key and click reaching the schedule
// grid's controller with the record of its row (seen in the file and the screens opened).
#include "core/schedule/views/schedule_view_fixture.h"

#include "core/schedule/schedule_grid.h"
#include "platform/ui/grid_width.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <filesystem>

namespace core::testing {
namespace {

QColor back(const QModelIndex& index)
{
    return index.data(Qt::BackgroundRole).value<QBrush>().color();
}
QColor text(const QModelIndex& index)
{
    return index.data(Qt::ForegroundRole).value<QBrush>().color();
}

using ScheduleGridViewTest = ScheduleViewTest;

TEST_F(ScheduleGridViewTest, ShowsTheScheduleWithItsTooltipAndHiddenColumns)
{
    EXPECT_EQ(grid3()->toolTip().toStdString(), kScheduleGridTooltip);
    EXPECT_EQ(model()->rowCount(), 6);
    EXPECT_EQ(grid3()->model()->headerData(column(ScheduleCell::Customer), Qt::Horizontal).toString(), "거 래 처");
    EXPECT_EQ(grid3()->model()->headerData(column(ScheduleCell::SlipForm), Qt::Horizontal).toString(), "송 장 ");
    // Live view: the code columns and the delete marks are hidden.
    EXPECT_TRUE(grid3()->isColumnHidden(column(ScheduleCell::CustomerCode)));
    EXPECT_TRUE(grid3()->isColumnHidden(column(ScheduleCell::SiteCode)));
    EXPECT_TRUE(grid3()->isColumnHidden(ScheduleGridView::kDeleteMarkColumn));
    // The grid's initialization puts the cursor into the remark cell, the grid shown from its
    // left edge.
    QCoreApplication::processEvents();
    EXPECT_EQ(grid3()->currentIndex().column(), column(ScheduleCell::Remark));
    EXPECT_EQ(grid3()->horizontalScrollBar()->value(), grid3()->horizontalScrollBar()->minimum());
    EXPECT_GT(grid3()->horizontalScrollBar()->maximum(), 0);
}

// The text colour follows the customer (government supply: code beginning with "2") and the
// stored remaining volume; navy behind the current row, grey behind the others; the cursor's
// cell white on dark red except in "No", the code cells and the remark.
TEST_F(ScheduleGridViewTest, RowColoursAndTheCursorCell)
{
    const struct {
        std::uint32_t recno;
        const char *ye, *ch, *scode;
        QColor text;
    } rows[] = {
        {1, "10", "4", "200001", QColor(255, 255, 0)},    // government, still open: yellow
        {2, "6", "6", "200002", QColor(0, 255, 0)},       // government, shipped: green
        {3, "12", "6", "100003", QColor(255, 255, 255)},  // other, open: white
        {4, "6", "7.5", "100004", QColor(0, 255, 255)},   // other, over-shipped: cyan
    };
    for (const auto& r : rows)
        setVolumes(r.recno, r.ye, r.ch, r.scode);
    view->linkTick();   // the 2-second re-read
    moveTo(5, ScheduleCell::Remark);
    for (const auto& r : rows) {
        const int row = model()->rowOf(r.recno);
        ASSERT_GE(row, 0);
        EXPECT_EQ(text(at(row, ScheduleCell::Customer)), r.text) << r.recno;
        EXPECT_EQ(back(at(row, ScheduleCell::Customer)), QColor(128, 128, 128)) << r.recno;
    }

    const int current = model()->rowOf(1);
    const struct {
        ScheduleCell cell;
        bool cursorColours;
    } cells[] = {
        {ScheduleCell::No, false},      {ScheduleCell::Customer, true}, {ScheduleCell::Aggregate, true},
        {ScheduleCell::Planned, true},  {ScheduleCell::Loads, true},    {ScheduleCell::SlipForm, true},
        {ScheduleCell::Remark, false},
    };
    for (const auto& c : cells) {
        moveTo(current, c.cell);
        SCOPED_TRACE(column(c.cell));
        EXPECT_EQ(back(at(current, c.cell)), c.cursorColours ? QColor(128, 0, 0) : QColor(0, 0, 128));
        EXPECT_EQ(text(at(current, c.cell)), c.cursorColours ? QColor(255, 255, 255) : QColor(255, 255, 0));
        // The other cells of the current row: navy.
        const ScheduleCell other = c.cell == ScheduleCell::Shipped ? ScheduleCell::Remaining : ScheduleCell::Shipped;
        EXPECT_EQ(back(at(current, other)), QColor(0, 0, 128));
    }
}

// The row or column change reaches the controller with the row's record; a cursor the
// controller places sets nothing off.
TEST_F(ScheduleGridViewTest, TheRowChangeCarriesTheRecordAndThePlacedCursorIsSilent)
{
    Globals& g = session->g;
    moveTo(2, ScheduleCell::Planned);
    const std::uint32_t recno = model()->recnoAt(2);
    EXPECT_EQ(g.RECPOS, recno);
    EXPECT_EQ(g.GRID3_REC, recno);
    EXPECT_EQ(g.S_11CODE, onDisk(recno).trimmed("SCODE"));
    // A column change in the same row is a change too.
    g.RECPOS = 0;
    moveTo(2, ScheduleCell::LastLoad);
    EXPECT_EQ(g.RECPOS, recno);

    // The console tells the view where the cursor goes: the first row's remark cell after
    // the grid's initialization; no cell is left or entered for it.
    g.RECPOS = 99;
    scheduleView().changed(core::ScheduleChange::Cursor);
    EXPECT_EQ(grid3()->currentIndex().row(), 0);
    EXPECT_EQ(grid3()->currentIndex().column(), column(ScheduleCell::Remark));
    EXPECT_EQ(g.RECPOS, 99u);
}

// A click on the mix spec moves the cursor to the mix code of the same row.
TEST_F(ScheduleGridViewTest, AClickOnTheMixSpecPutsTheCursorOnTheMixCode)
{
    moveTo(1, ScheduleCell::MixSpec);
    emit grid3()->clicked(at(1, ScheduleCell::MixSpec));
    EXPECT_EQ(grid3()->currentIndex().row(), 1);
    EXPECT_EQ(grid3()->currentIndex().column(), column(ScheduleCell::MixCode));
}

// Mix code to remark switch the Korean input method off, on the grid and on the editor; the
// other cells leave it as it is.
TEST_F(ScheduleGridViewTest, TheKoreanInputMethodIsOffFromTheMixCodeOn)
{
    setVolumes(2, "10", "0");
    view->linkTick();
    const int row = model()->rowOf(2);
    const struct {
        ScheduleCell cell;
        bool off;
    } cells[] = {
        {ScheduleCell::Aggregate, false}, {ScheduleCell::Cement, false}, {ScheduleCell::MixCode, true},
        {ScheduleCell::Planned, true},    {ScheduleCell::Interval, true}, {ScheduleCell::Remark, true},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(column(c.cell));
        moveTo(row, c.cell);
        EXPECT_EQ(grid3()->testAttribute(Qt::WA_InputMethodEnabled), !c.off);
        grid3()->edit(at(row, c.cell));
        QLineEdit* editor = scheduleView().editor();
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->testAttribute(Qt::WA_InputMethodEnabled), !c.off);
        EXPECT_EQ(bool(editor->inputMethodHints() & Qt::ImhLatinOnly), c.off);
        press(editor, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// What is typed is stored by the controller when the edit ends: an interval "5" is kept as
// "  5" once the cell is left; a cell without input takes no editor.
TEST_F(ScheduleGridViewTest, TypedValuesGoThroughTheController)
{
    setVolumes(2, "10", "0");
    view->linkTick();
    const int row = model()->rowOf(2);
    moveTo(row, ScheduleCell::Interval);
    grid3()->edit(at(row, ScheduleCell::Interval));
    ASSERT_TRUE(scheduleView().editor());
    scheduleView().editor()->setText("5");
    moveTo(row, ScheduleCell::SlipForm);
    EXPECT_EQ(onDisk(2).text("SPC_TIME"), "  5");
    EXPECT_EQ(model()->displayText(row, column(ScheduleCell::Interval)), "  5");

    for (const ScheduleCell readOnly : {ScheduleCell::No, ScheduleCell::Shipped, ScheduleCell::Remaining})
        EXPECT_FALSE(model()->flags(at(row, readOnly)) & Qt::ItemIsEditable) << column(readOnly);
}

// The site name takes typing from the first site pick started from it on.
TEST_F(ScheduleGridViewTest, TheSiteNameTakesTypingAfterTheFirstSitePick)
{
    setVolumes(2, "10", "0");
    view->linkTick();
    const int row = model()->rowOf(2);
    EXPECT_FALSE(model()->flags(at(row, ScheduleCell::Site)) & Qt::ItemIsEditable);
    emit grid3()->cellDoubleClicked(row, column(ScheduleCell::Site));
    EXPECT_EQ(openedForms(), std::vector<std::string>{"hyun"});
    EXPECT_TRUE(model()->flags(at(row, ScheduleCell::Site)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model()->flags(at(0, ScheduleCell::Site)) & Qt::ItemIsEditable);
}

// In schedule work the code cells show. A code typed into the customer-code cell is looked up
// when the cell is left; the code cells of an entry with shipped volume pass the cursor on,
// back to "No" when the left arrow brought it.
TEST_F(ScheduleGridViewTest, TheCodeCellsInScheduleWork)
{
    setVolumes(2, "10", "0");
    setVolumes(3, "10", "4");
    view->linkTick();
    view->scheduleWorkControls().todayButton()->click();
    ASSERT_FALSE(grid3()->isColumnHidden(column(ScheduleCell::CustomerCode)));
    const int open = model()->rowOf(2), shipped = model()->rowOf(3);

    // The first customer of the master, in its order, whose code begins with what was typed.
    dbf::WorkArea& customers = session->areas.at(area::kCustomers.number);
    customers.goTop();
    ASSERT_FALSE(customers.eof());
    const std::string first = customers.trimmed("GCODE");
    const std::string typed = first.substr(0, 3);
    ASSERT_TRUE(customers.locate([&typed](const dbf::Record& r) { return r.text("GCODE").rfind(typed, 0) == 0; }));
    const std::string found = customers.trimmed("GCODE");
    moveTo(open, ScheduleCell::CustomerCode);
    grid3()->edit(at(open, ScheduleCell::CustomerCode));
    ASSERT_TRUE(scheduleView().editor());
    scheduleView().editor()->setText(QString::fromStdString(typed));
    moveTo(open, ScheduleCell::Customer);
    EXPECT_EQ(onDisk(2).trimmed("SCODE"), found);
    EXPECT_TRUE(messages().empty()) << messages().front();

    const struct {
        ScheduleCell from;
        int key;
        ScheduleCell lands;
    } moves[] = {
        {ScheduleCell::Customer, Qt::Key_Left, ScheduleCell::No},
        {ScheduleCell::No, Qt::Key_Right, ScheduleCell::Customer},
        {ScheduleCell::Site, Qt::Key_Left, ScheduleCell::Customer},
        {ScheduleCell::Customer, Qt::Key_Right, ScheduleCell::Site},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(column(m.from));
        moveTo(shipped, m.from);
        grid3()->setFocus();
        press(grid3(), m.key);
        EXPECT_EQ(grid3()->currentIndex().row(), shipped);
        EXPECT_EQ(grid3()->currentIndex().column(), column(m.lands));
    }
}

// In schedule work the code columns show six-digit codes whole, and the aggregate and cement
// columns their texts, in the live view and in schedule work alike.
TEST_F(ScheduleGridViewTest, TheCodeAndMaterialColumnsShowWhatTheyHold)
{
    // Another station gave an entry the longest codes and materials the cells take.
    {
        auto file = dbf::Table::open(share / "VONTA" / "YEDBF" / "YE090305.DBF");
        dbf::Record r = file->read(4);
        r.setText("SCODE", "100000");
        r.setText("HCODE", "9999");
        r.setText("GOL", text::utf8ToCp949("25mm 쇄석 혼합"));
        r.setText("SIMEN", text::utf8ToCp949("보통 포틀랜드"));
        file->write(4, r);
    }
    view->linkTick();
    const ScheduleCell materials[] = {ScheduleCell::Aggregate, ScheduleCell::Cement, ScheduleCell::MixCode};
    for (int row = 0; row < model()->rowCount(); ++row)
        for (const ScheduleCell cell : materials)
            EXPECT_TRUE(showsWhole(grid3(), row, column(cell))) << model()->displayText(row, column(cell));
    view->scheduleWorkControls().todayButton()->click();
    ASSERT_FALSE(grid3()->isColumnHidden(column(ScheduleCell::CustomerCode)));
    ASSERT_GT(model()->rowCount(), 4);
    for (int row = 0; row < model()->rowCount(); ++row)
        for (const ScheduleCell cell : {ScheduleCell::CustomerCode, ScheduleCell::SiteCode, ScheduleCell::MixCode,
                                        ScheduleCell::Aggregate, ScheduleCell::Cement})
            EXPECT_TRUE(showsWhole(grid3(), row, column(cell))) << model()->displayText(row, column(cell));
    EXPECT_EQ(model()->displayText(model()->rowOf(4), column(ScheduleCell::CustomerCode)), "100000");
}

// The 2-second re-read while a cell is edited keeps the editor and what is typed; the rows
// are read again once the edit has ended.
TEST_F(ScheduleGridViewTest, AnEditInProgressSurvivesTheReread)
{
    setVolumes(2, "10", "0");
    view->linkTick();
    const int row = model()->rowOf(2);
    moveTo(row, ScheduleCell::Planned);
    grid3()->edit(at(row, ScheduleCell::Planned));
    QLineEdit* editor = scheduleView().editor();
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "12.5");

    // Another station adds an entry meanwhile.
    {
        auto file = dbf::Table::open(share / "VONTA" / "YEDBF" / "YE090305.DBF");
        dbf::Record r(file->structure());
        r.setNumber("CODE", 40);
        file->append(r);
    }
    view->linkTick();
    ASSERT_EQ(scheduleView().editor(), editor);
    EXPECT_EQ(editor->text(), "12.5");
    EXPECT_TRUE(scheduleView().reloadWaits());
    EXPECT_EQ(model()->rowCount(), 6);
    // The grid's initialization (the refresh when the shipping office comes on) waits too.
    view->console().initScheduleGrid();
    ASSERT_EQ(scheduleView().editor(), editor);
    EXPECT_EQ(editor->text(), "12.5");

    press(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(scheduleView().editing());
    EXPECT_EQ(onDisk(2).number("YE"), *text::Decimal::parse("12.5"));
    EXPECT_EQ(model()->rowCount(), 7);
    EXPECT_FALSE(scheduleView().reloadWaits());
}

// Another station deletes the entry under the cursor: after the 2-second re-read the entry
// that took its row is the current one, for the picks and "예정삭제" as for the colours.
TEST_F(ScheduleGridViewTest, TheEntryThatTakesTheRowOfADeletedOneIsCurrent)
{
    moveTo(1, ScheduleCell::Remark);
    const std::uint32_t gone = model()->recnoAt(1);
    ASSERT_EQ(session->g.RECPOS, gone);
    {
        auto file = dbf::Table::open(share / "VONTA" / "YEDBF" / "YE090305.DBF");
        dbf::Record r = file->read(gone);
        r.setDeleted(true);
        file->write(gone, r);
    }
    view->linkTick();
    const std::uint32_t now = model()->recnoAt(grid3()->currentIndex().row());
    ASSERT_NE(now, gone);
    EXPECT_EQ(model()->rowOf(gone), -1);
    EXPECT_EQ(session->g.RECPOS, now);
    EXPECT_EQ(session->g.GRID3_REC, now);
}

// On a day without entries the whole grid is the blank area: a double-click adds entry 1.
TEST_F(ScheduleGridViewTest, ADoubleClickOnAnEmptyDayAddsTheFirstEntry)
{
    view->scheduleWorkControls().tomorrowButton()->click();
    ASSERT_EQ(model()->rowCount(), 0);
    doubleClickBelowTheLastRow();
    ASSERT_EQ(model()->rowCount(), 1);
    EXPECT_EQ(model()->displayText(0, column(ScheduleCell::No)), " 1");
    EXPECT_EQ(openedForms(), std::vector<std::string>{"ger"});
    EXPECT_EQ(grid3()->currentIndex().row(), 0);
}

// Ins adds an entry where the cell says so and opens the customer picker for it.
TEST_F(ScheduleGridViewTest, InsAddsAnEntryInTheCellsThatSaySo)
{
    const struct {
        ScheduleCell cell;
        bool adds;
    } cells[] = {
        {ScheduleCell::No, true},          {ScheduleCell::Customer, true}, {ScheduleCell::Planned, true},
        {ScheduleCell::Interval, false},   {ScheduleCell::Remark, false},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(column(c.cell));
        screens.opened.clear();
        const std::uint32_t before = recordsOnDisk();
        moveTo(0, c.cell);
        press(grid3(), Qt::Key_Insert);
        EXPECT_EQ(recordsOnDisk(), before + (c.adds ? 1 : 0));
        EXPECT_EQ(openedForms(), c.adds ? std::vector<std::string>{"ger"} : std::vector<std::string>{});
    }
}

// Del in the "No" cell: refused for an entry with shipped volume, asked and done without.
TEST_F(ScheduleGridViewTest, DelInTheNoCellDeletesAnEntryWithoutShippedVolume)
{
    setVolumes(2, "10", "0");
    setVolumes(3, "10", "4");
    view->linkTick();

    moveTo(model()->rowOf(3), ScheduleCell::No);
    press(grid3(), Qt::Key_Delete);
    EXPECT_EQ(messages(), std::vector<std::string>{kShippedNoDelete});
    EXPECT_FALSE(onDisk(3).deleted());

    dialogs.clear();
    dialogs.script({ui::Answer::Yes});
    moveTo(model()->rowOf(2), ScheduleCell::No);
    press(grid3(), Qt::Key_Delete);
    EXPECT_EQ(messages(), std::vector<std::string>{kEntryDeleteQuestion});
    EXPECT_TRUE(onDisk(2).deleted());
    EXPECT_EQ(model()->rowOf(2), -1);
    EXPECT_EQ(model()->rowCount(), 5);
}

// Ctrl+P in the "No" cell lists the column widths in a box; Grid3 writes no REPORT1.DOC,
// though the screen host gave it the grid-width aid as it gives every grid.
TEST_F(ScheduleGridViewTest, CtrlPInTheNoCellListsTheWidthsWithoutTheWidthFile)
{
    grid3()->setGridWidthAid({station, &dialogs, "mave", "3"});
    moveTo(0, ScheduleCell::No);
    press(grid3(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const std::string& shown = dialogs.shown()[0].text;
    EXPECT_NE(shown.find(" 1 :   26"), std::string::npos) << shown;
    EXPECT_NE(shown.find("16 :   34"), std::string::npos) << shown;
    EXPECT_FALSE(std::filesystem::exists(station / ui::kGridWidthFile));
}

// Double-clicks, header clicks and right-clicks reach the controller for the cell and row.
TEST_F(ScheduleGridViewTest, ClicksOpenTheFormsTheCellsAndHeadersName)
{
    setVolumes(2, "10", "0");
    setVolumes(3, "10", "4");
    view->linkTick();
    const int open = model()->rowOf(2), shipped = model()->rowOf(3);

    const struct {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> opened;
        int head;
    } cases[] = {
        {"double-click 거 래 처", [&] { emit grid3()->cellDoubleClicked(open, column(ScheduleCell::Customer)); },
         {"ger"}, 0},
        {"double-click 규격명", [&] { emit grid3()->cellDoubleClicked(open, column(ScheduleCell::MixSpec)); },
         {"bhap"}, 0},
        {"header 현 장 명", [&] { grid3()->horizontalHeader()->sectionClicked(column(ScheduleCell::Site)); },
         {"hyun"}, 10},
        {"header 시멘", [&] { grid3()->horizontalHeader()->sectionClicked(column(ScheduleCell::Cement)); },
         {"siment"}, 10},
        {"right-click remark, shipped", [&] { emit grid3()->cellRightClicked(shipped, column(ScheduleCell::Remark)); },
         {"car_disp"}, -1},
        {"right-click remark, nothing shipped",
         [&] { emit grid3()->cellRightClicked(open, column(ScheduleCell::Remark)); }, {}, -1},
        {"header 예정량", [&] { grid3()->horizontalHeader()->sectionClicked(column(ScheduleCell::Planned)); }, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screens.opened.clear();
        session->g.HEAD = -1;
        c.act();
        EXPECT_EQ(openedForms(), c.opened);
        EXPECT_EQ(session->g.HEAD, c.head);
        for (const auto& o : screens.opened)
            EXPECT_EQ(o.opener, "vonta");
    }
    EXPECT_EQ(session->g.RECPOS, model()->recnoAt(open));
}

// The "No" header orders the rows by customer code, "잔량" by entry number; the grid shows
// the order the controller chose and its first row.
TEST_F(ScheduleGridViewTest, TheNoAndRemainingHeadersOrderTheRows)
{
    // Written by this station, so that its order by customer code knows them.
    for (const auto& [recno, scode] : {std::pair{1u, "300001"}, std::pair{2u, "100002"}, std::pair{3u, "200003"}}) {
        schedule().go(recno);
        schedule().update([stored = scode](dbf::Record& r) { r.setText("SCODE", stored); });
    }
    view->linkTick();
    const auto shownInOrder = [this](const char* field) {
        std::vector<std::string> shown;
        for (int row = 0; row < model()->rowCount(); ++row)
            shown.push_back(model()->recordAt(row).text(field));
        return shown;
    };

    grid3()->horizontalHeader()->sectionClicked(column(ScheduleCell::No));
    const std::vector<std::string> codes = shownInOrder("SCODE");
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    EXPECT_EQ(grid3()->currentIndex().row(), 0);

    grid3()->horizontalHeader()->sectionClicked(column(ScheduleCell::Remaining));
    std::vector<int> numbers;
    for (int row = 0; row < model()->rowCount(); ++row)
        numbers.push_back(static_cast<int>(model()->recordAt(row).number("CODE").toInt()));
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_EQ(model()->rowCount(), 6);
}

// Enter in the customer cell shows the customer's name and code in the status line.
TEST_F(ScheduleGridViewTest, EnterInTheCustomerCellShowsTheCustomer)
{
    const std::uint32_t recno = model()->recnoAt(1);
    moveTo(1, ScheduleCell::Customer);
    press(grid3(), Qt::Key_Return);
    const dbf::Record entry = onDisk(recno);
    const std::string expected =
        text::cp949ToUtf8(entry.trimmed("SAHO")) + "(" + text::cp949ToUtf8(entry.trimmed("SCODE")) + ")";
    EXPECT_EQ(view->statusBox()->text().toStdString(), expected);
    EXPECT_EQ(grid3()->currentIndex().column(), column(ScheduleCell::Customer));

    // In a cell without an Enter of its own the cursor moves on.
    moveTo(1, ScheduleCell::Planned);
    press(grid3(), Qt::Key_Return);
    EXPECT_EQ(grid3()->currentIndex().column(), column(ScheduleCell::Shipped));
}

} // namespace
} // namespace core::testing
