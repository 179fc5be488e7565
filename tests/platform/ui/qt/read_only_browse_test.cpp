/*
 * Builds a browse window over a one-row result table and reads it back through the grid's model:
 * caption, headings, masked number and cell flags. Text goes into the table in code page 949 and
 * comes out of the model as Unicode. The window must refuse edits even where a column asks for
 * them.
 */
#include "platform/ui/qt/record_grid.h"
#include "platform/ui/qt/table_browse_window.h"

#include "platform/dbf/mem_table.h"
#include "platform/text/cp949.h"

#include "qt_test_support.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(ReadOnlyBrowse, ShowsTheColumnsMaskedAndEditsNothing)
{
    dbf::MemTable result({dbf::C("D11_CODE", 8), dbf::C("D11_CNAME", 30), dbf::N("누계미수", 15, 2)}, "MISU_NUGE");
    dbf::Record r(result.structure());
    r.setText("D11_CODE", "200001");
    r.setText("D11_CNAME", text::utf8ToCp949("시청"));
    r.setNumber("누계미수", text::Decimal(1075000));
    result.append(r);

    std::vector<Column> columns(3);
    columns[0].caption = "코드";
    columns[0].field = "D11_CODE";
    columns[1].caption = " 거래처명 ";
    columns[1].field = "D11_CNAME";
    columns[2].caption = "미수금액";
    columns[2].field = "누계미수";
    columns[2].mask = "999,999,999";
    columns[2].readOnly = false;   // the window makes every column read-only
    QDialog* window = makeReadOnlyBrowseWindow(result, QStringLiteral(" >   거래처 미수   < "), columns, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" >   거래처 미수   < "));
    auto* grid = window->findChild<RecordGrid*>();
    ASSERT_NE(grid, nullptr);
    QAbstractItemModel* model = grid->model();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral(" 거래처명 "));
    EXPECT_EQ(model->data(model->index(0, 1)).toString().trimmed(), QStringLiteral("시청"));
    // The mask is 11 characters wide and "1,075,000" takes 9, so two blanks are put in front. The
    // field's two decimals are not shown.
    EXPECT_EQ(model->data(model->index(0, 2)).toString(), QStringLiteral("  1,075,000"));
    for (int c = 0; c < 3; ++c)
        EXPECT_FALSE(model->flags(model->index(0, c)) & Qt::ItemIsEditable) << c;
    // Calls the model directly, past the flags a view would respect. The refusal must be in
    // setData too, and the record read next proves that nothing was written.
    EXPECT_FALSE(model->setData(model->index(0, 0), QStringLiteral("9"), Qt::EditRole));
    EXPECT_EQ(result.read(1).trimmed("D11_CODE"), "200001");
    // The window was made without a parent, so it is deleted here, before the table it reads from
    // goes.
    delete window;
}

} // namespace
} // namespace ui
