/*
 * Drives the browse window and the structure view. The browse tests run over a real one-record
 * table in a temporary directory: the fixture writes it, reopens it exclusively as a work area,
 * and the tests edit through the grid's model or an open cell editor. To check a result they close
 * the window, flush the deferred deletes and read the file afresh, in that order, because the
 * window works on the area that the read releases. The structure view needs no table, only a field
 * list.
 */
#include "platform/ui/qt/record_grid.h"
#include "platform/ui/qt/table_browse_window.h"
#include "platform/ui/qt/table_structure_view.h"

#include "platform/dbf/table.h"
#include "platform/text/cp949.h"

#include "qt_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace ui {
namespace {

using testing::runDeferredDeletes;
using text::Decimal;

// Record text is held in code page 949, so Korean literals pass through here before they are
// stored in a record or compared with one.
std::string cp(const char* utf8)
{
    return text::utf8ToCp949(utf8);
}

// A settings record as the maintenance access browses it.
class Settings : public ::testing::Test {
protected:
    Settings()
    {
        // The field order fixes the column numbers used when all fields are browsed: name_tel 0,
        // edit1 1, prt_ini 2, since 3, note 4. The record appended below leaves since and note
        // unset.
        dbf::Table::create(dir / "ETC.DBF",
                           {dbf::C("name_tel", 40), dbf::C("edit1", 1), dbf::N("prt_ini", 2), dbf::D("since"),
                            dbf::M("note")},
                           dbf::HeaderType::PlainMemo);
        auto table = dbf::Table::open(dir / "ETC.DBF");
        dbf::Record r(table->structure());
        r.setText("name_tel", cp("대한레미콘 031-123-4567"));
        r.setText("edit1", "N");
        r.setNumber("prt_ini", 1);
        table->append(r);
        // The handle that appended the record has to go before the same file is opened
        // exclusively.
        table.reset();
        area = std::make_unique<dbf::WorkArea>(62, "ETC", dbf::Table::open(dir / "ETC.DBF", dbf::OpenMode::Exclusive),
                                               &hide);
    }
    // Releases the exclusive area and reads record 1 through a new handle, so the result comes
    // from the file and not from the area's memory. Call it last, once the window is deleted: area
    // is null afterwards.
    dbf::Record onDisk() const
    {
        area.reset();
        return dbf::Table::open(dir / "ETC.DBF")->read(1);
    }

    // Members are destroyed in reverse order, so the area goes before the flag whose address it
    // was given and before the directory that holds its file.
    testing::TempDir dir;
    bool hide = true;
    // Mutable because the const onDisk() has to release it.
    mutable std::unique_ptr<dbf::WorkArea> area;
};

TEST_F(Settings, ABrowseOverChosenFieldsShowsThemInTheirOrderUnderTheirCaptions)
{
    // prt_ini is asked for before edit1, the reverse of the table's order, so the column checks
    // also prove that the caller's order wins. With nope dropped, edit1 moves up to column 1.
    QPointer<QDialog> window =
        makeTableBrowseWindow(*area, QStringLiteral("인쇄 조건"),
                              {{"prt_ini", "시작 페이지"}, {"nope", "없는 필드"}, {"edit1", "합계초기화"}}, nullptr);
    auto* grid = window->findChild<RecordGrid*>();
    ASSERT_NE(grid, nullptr);
    RecordTableModel* model = grid->recordModel();
    ASSERT_EQ(model->columnCount(), 2); // a field the table lacks is left out
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), "시작 페이지");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), "합계초기화");
    EXPECT_EQ(model->displayText(0, 1), "N");
    EXPECT_TRUE(model->setData(model->index(0, 1), QStringLiteral("Y"), Qt::EditRole));
    window->close();
    runDeferredDeletes();
    EXPECT_EQ(onDisk().text("edit1"), "Y"); // stored at once
}

TEST_F(Settings, TheBrowseShowsEveryFieldUnderItsName)
{
    QPointer<QDialog> window = makeTableBrowseWindow(*area, QStringLiteral("etc"), nullptr);
    auto* grid = window->findChild<RecordGrid*>();
    ASSERT_NE(grid, nullptr);
    RecordTableModel* model = grid->recordModel();
    ASSERT_EQ(model->columnCount(), 5);
    const char* names[] = {"NAME_TEL", "EDIT1", "PRT_INI", "SINCE", "NOTE"};   // names are kept upper case
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), names[c]);
    EXPECT_GT(grid->columnWidth(0), grid->columnWidth(1));   // 40 bytes against 1
    EXPECT_EQ(model->displayText(0, 0), "대한레미콘 031-123-4567");
    // The word memo appears although nothing was stored in the field, so it stands for the column
    // type and not for contents. The flags below show that such a cell cannot be edited in place.
    EXPECT_EQ(model->displayText(0, 4), "memo");
    EXPECT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(0, 4)) & Qt::ItemIsEditable);
    EXPECT_EQ(model->currentRow(), 0);
    window->close();
    runDeferredDeletes();
    // QPointer clears itself when its object is destroyed, so this proves that closing deletes the
    // window although it has no parent to do so.
    EXPECT_FALSE(window);
}

TEST_F(Settings, AnEditInTheBrowseIsWrittenAndAFailureReported)
{
    // Declared before the window because the handler holds it by reference.
    std::vector<std::string> failures;
    QDialog* window = makeTableBrowseWindow(*area, QStringLiteral("etc"), nullptr,
                                            [&](const std::exception& e) { failures.push_back(e.what()); });
    RecordTableModel* model = window->findChild<RecordGrid*>()->recordModel();
    EXPECT_TRUE(model->setData(model->index(0, 1), QStringLiteral("Y"), Qt::EditRole));
    // Three digits do not fit a width of 2: setData returns false, the handler is called, and the
    // record keeps its 1. The successful edit before it adds no failure, hence the count of one.
    EXPECT_FALSE(model->setData(model->index(0, 2), QStringLiteral("100"), Qt::EditRole));   // N(2)
    EXPECT_EQ(failures.size(), 1u);
    window->close();
    runDeferredDeletes();
    const dbf::Record r = onDisk();
    EXPECT_EQ(r.text("edit1"), "Y");
    EXPECT_EQ(r.number("prt_ini"), Decimal(1));
}

// The parameter picks the way out: true calls close(), false calls reject(). Either must store
// what is still in the cell editor.
class ClosingTheBrowse : public Settings, public ::testing::WithParamInterface<bool> {};

// Closed by its close button's reject, or by the window's close box.
TEST_P(ClosingTheBrowse, WritesTheEditInProgress)
{
    const bool byCloseBox = GetParam();
    QDialog* window = makeTableBrowseWindow(*area, QStringLiteral("etc"), nullptr);
    // The editor can take keyboard focus only in a shown, active window, so the pending events are
    // processed before a cell is opened.
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    auto* grid = window->findChild<RecordGrid*>();
    const QModelIndex cell = grid->model()->index(0, 0);
    grid->setFocus();
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    // An item view creates its editors as children of the viewport, so the open one is found
    // there.
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    // No Enter or Tab follows, so the new text exists only in the editor when the window is told
    // to go.
    editor->setText(QStringLiteral("새 이름"));
    if (byCloseBox)
        window->close();
    else
        window->reject();
    runDeferredDeletes();
    EXPECT_EQ(onDisk().trimmed("name_tel"), cp("새 이름"));
}
INSTANTIATE_TEST_SUITE_P(Settings, ClosingTheBrowse, ::testing::Bool());

TEST_F(Settings, BrowseTableReturnsWhenTheWindowIsClosed)
{
    bool wasModal = false;
    // browseTable blocks until its window closes, so the check and the close are queued first and
    // run from the event loop inside that call. If no modal window were up at that moment, nothing
    // would be closed and wasModal would stay false.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        wasModal = modal && modal->windowTitle() == QStringLiteral("환경 설정");
        if (modal)
            modal->close();
    });
    browseTable(*area, nullptr, QStringLiteral("환경 설정"));
    EXPECT_TRUE(wasModal);
    runDeferredDeletes();
}

TEST(TableStructureView, ListsEveryFieldReadOnly)
{
    const dbf::Structure structure({dbf::C("SAHO", 30), dbf::N("YE", 7, 2), dbf::D("DATE"), dbf::L("OK"), dbf::M("NOTE")},
                                   dbf::HeaderType::MemoFpt);
    QPointer<QDialog> view = makeTableStructureView(structure, QStringLiteral("YE090305.DBF"), nullptr);
    EXPECT_TRUE(view->windowTitle().contains(QStringLiteral("YE090305.DBF")));
    EXPECT_TRUE(view->windowTitle().contains(QStringLiteral("구조 보기 (읽기 전용)")));
    auto* table = view->findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 5);
    struct Expected {
        const char* name;
        const char* type;
        const char* width;
        const char* decimals;
    };
    // The widths of D, L and M are not given above; they are the format's fixed 8, 1 and 10.
    // Decimals are 0 except for YE, declared as 7 wide with 2.
    const Expected rows[] = {{"SAHO", "C", "30", "0"}, {"YE", "N", "7", "2"}, {"DATE", "D", "8", "0"},
                             {"OK", "L", "1", "0"},    {"NOTE", "M", "10", "0"}};
    for (int r = 0; r < 5; ++r) {
        const Expected& e = rows[r];
        EXPECT_EQ(table->item(r, 0)->text().toStdString(), e.name);
        // Only the start of the type cell is compared, so a description may follow the letter.
        EXPECT_TRUE(table->item(r, 1)->text().startsWith(QString::fromUtf8(e.type))) << e.name;
        EXPECT_EQ(table->item(r, 2)->text().toStdString(), e.width);
        EXPECT_EQ(table->item(r, 3)->text().toStdString(), e.decimals);
        for (int c = 0; c < 4; ++c)
            EXPECT_FALSE(table->item(r, c)->flags() & Qt::ItemIsEditable);
    }
    view->close();
    runDeferredDeletes();
    EXPECT_FALSE(view);
}

} // namespace
} // namespace ui
