/*
 * Tests RecordTableModel, which shows dbf records as rows of a grid, over a work area in its
 * active order, a result table in record order, or whatever an area number holds at the time. The
 * model reads its rows when it is bound and when it is reloaded, so a change to the order or to
 * the hiding of deleted records shows after reload. The first tests cover rows, cursor and cell
 * text, the next ones the layers of style and the current row, and the last ones editing, where
 * the file is opened a second time to see what was really written.
 */
#include "platform/ui/qt/record_grid.h"

#include "platform/dbf/error.h"
#include "platform/dbf/mem_table.h"
#include "platform/dbf/table.h"
#include "platform/dbf/work_areas.h"
#include "platform/text/cp949.h"

#include "qt_test_support.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <memory>

namespace ui {
namespace {

using dbf::Record;
using text::Decimal;
using Recnos = std::vector<std::uint32_t>;

// The literals here are UTF-8 and the tables hold CP949, so text must pass through this before it
// is stored or compared with a stored field.
std::string cp(const char* utf8)
{
    return text::utf8ToCp949(utf8);
}

// N(6,2) counts the point as one of its six characters, leaving three digits before it. NAME is
// ten bytes, not ten letters: a Hangul syllable takes two bytes in CP949, so five fit.
std::vector<dbf::FieldDef> fields()
{
    return {dbf::N("CODE", 6, 2), dbf::C("NAME", 10), dbf::D("DAY")};
}

struct Row {
    const char* code;
    const char* name;
    bool deleted = false;
};

// Builds a record for the given structure. The code must be a valid number, as the result of parse
// is used without a test. Every row gets the same day, so tests on order or identity must use CODE
// or NAME.
Record recordOf(const dbf::StructurePtr& structure, const Row& row)
{
    Record r(structure);
    r.setNumber("CODE", *Decimal::parse(row.code));
    r.setText("NAME", cp(row.name));
    r.setDate("DAY", text::Date(2009, 3, 5));
    r.setDeleted(row.deleted);
    return r;
}

// The tests address these columns by position: 0 is CODE with a mask, 1 is NAME, 2 is DAY, 3 is
// computed. The flag after the alignment makes a column read-only, so NAME is the one that can be
// edited. The computed column has no field name and must return UTF-8, which is why it converts
// the name it reads.
std::vector<Column> columns()
{
    Column code{"코드", "CODE", 60, "999.99", Align::Right, true, {}};
    Column name{"이름", "NAME", 100, "", Align::Left, false, {}};
    Column day{"일자", "DAY", 80, "", Align::Center, true, {}};
    Column both{"합", "", 80, "", Align::Left, true,
                [](const Record& r) { return text::cp949ToUtf8(r.trimmed("NAME")) + "/" + r.number("CODE").toString(); }};
    return {code, name, day, both};
}

//  recno  CODE  NAME
//  1      10    나
//  2      -12   김   (deleted)
//  3      2.5   가
//  4      7     다
class AreaModel : public ::testing::Test {
protected:
    AreaModel()
    {
        dbf::Table::create(dir / "T.DBF", fields());
        {
            // The inner block lets go of this opening before the file is opened again for the work
            // area.
            auto table = dbf::Table::open(dir / "T.DBF");
            for (const Row& row : std::vector<Row>{{"10", "나"}, {"-12", "김", true}, {"2.5", "가"}, {"7", "다"}})
                table->append(recordOf(table->structure(), row));
        }
        // The area is given the address of hide, not its value, so a test can flip the flag later
        // and see the effect after a reload.
        area = std::make_unique<dbf::WorkArea>(1, "T", dbf::Table::open(dir / "T.DBF"), &hide);
        // Adding an order does not make it active; the rows stay in record order until a test
        // calls setOrder.
        area->addOrder("NAME", [](const Record& r) { return dbf::keys::field(r, "NAME"); });
        model.setWorkArea(area.get());
    }
    // The record numbers row by row, which gives both the choice of records and their order in one
    // comparison.
    Recnos shown() const
    {
        Recnos r;
        for (int row = 0; row < model.rowCount(); ++row)
            r.push_back(model.recnoAt(row));
        return r;
    }
    // The record as another opening of the file reads it.
    Record onDisk(std::uint32_t recno) const { return dbf::Table::open(dir / "T.DBF")->read(recno); }
    QVariant cell(int row, int column, int role) const { return model.data(model.index(row, column), role); }

    // Declared first so that it is destroyed last: the folder must not be removed before area has
    // let go of the file. In the same way the model goes before the area it reads.
    testing::TempDir dir;
    bool hide = true;
    std::unique_ptr<dbf::WorkArea> area;
    RecordTableModel model{columns()};
};

TEST_F(AreaModel, ShowsTheVisibleRecordsInTheActiveOrder)
{
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(shown(), (Recnos{1, 3, 4}));

    area->setOrder("NAME");
    model.reload();
    EXPECT_EQ(shown(), (Recnos{3, 1, 4}));   // 가 나 다
    EXPECT_EQ(model.rowOf(1), 1);
    EXPECT_EQ(model.rowOf(2), -1);           // deleted, hidden
    // Record numbers start at 1, so 0 can stand for a row that does not exist.
    EXPECT_EQ(model.recnoAt(3), 0u);
    EXPECT_EQ(model.recordAt(0).trimmed("NAME"), cp("가"));

    hide = false;
    model.reload();
    EXPECT_EQ(shown(), (Recnos{3, 2, 1, 4}));   // 가 김 나 다
}

TEST_F(AreaModel, TheDeleteMarkColumnMarksTheDeletedRecordsShown)
{
    std::vector<Column> withMarks = columns();
    withMarks.push_back(deleteMarkColumn());
    RecordTableModel marked{withMarks};
    // Must come before the binding below, which reads the rows; otherwise record 2 would be left
    // out and no mark would show.
    hide = false;
    marked.setWorkArea(area.get());
    const int column = static_cast<int>(withMarks.size()) - 1;
    EXPECT_EQ(marked.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("삭제"));
    std::vector<QString> marks;
    for (int row = 0; row < marked.rowCount(); ++row)
        marks.push_back(marked.data(marked.index(row, column), Qt::DisplayRole).toString());
    EXPECT_EQ(marks, (std::vector<QString>{"", "*", "", ""})); // record 2 is delete-marked
    // The role holds horizontal and vertical flags together; the mask leaves the horizontal part
    // to compare.
    EXPECT_EQ(marked.data(marked.index(1, column), Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_FALSE(marked.flags(marked.index(1, column)) & Qt::ItemIsEditable);
}

// Reading the rows must not leave a trace in the area: the cursor goes back to its record, and an
// area at its end is at its end afterwards.
TEST_F(AreaModel, LeavesTheCursorWhereItStood)
{
    area->go(3);
    model.reload();
    EXPECT_EQ(area->recno(), 3u);
    EXPECT_FALSE(area->eof());
    area->goBottom();
    // One step past the last record puts the area at end of file, where no record is current.
    area->skip();
    model.reload();
    EXPECT_TRUE(area->eof());
}

TEST_F(AreaModel, FollowsTheAreasCursorButNotPastItsEnd)
{
    area->setOrder("NAME");
    model.reload();
    area->go(4);
    model.followAreaCursor();
    EXPECT_EQ(model.currentRow(), 2);   // 다 is the third row in name order
    area->goBottom();
    area->skip();
    model.followAreaCursor();
    EXPECT_EQ(model.currentRow(), 2);   // at the end of file the current row stays
}

TEST_F(AreaModel, CellsShowTextMasksDatesAndComputedValues)
{
    // The mask has six places, so 10.00 gets a leading blank for display. An editor would get that
    // blank as text, so EditRole gives the number without the mask.
    EXPECT_EQ(cell(0, 0, Qt::DisplayRole).toString(), QStringLiteral(" 10.00"));
    EXPECT_EQ(cell(0, 1, Qt::DisplayRole).toString(), QStringLiteral("나"));
    EXPECT_EQ(cell(0, 2, Qt::DisplayRole).toString(), QStringLiteral("2009.03.05"));
    // Row 1 is record 3, because record 2 is hidden. Its 2.5 is written with the two decimals of
    // the field.
    EXPECT_EQ(cell(1, 3, Qt::DisplayRole).toString(), QStringLiteral("가/2.50"));
    EXPECT_EQ(model.displayText(1, 3), "가/2.50");
    // A row beyond the last gives an empty text, not an error.
    EXPECT_EQ(model.displayText(9, 0), "");
    EXPECT_EQ(cell(0, 0, Qt::EditRole).toString(), QStringLiteral("10.00"));
    EXPECT_EQ(cell(0, 0, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(cell(0, 2, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("이름"));
}

// A column aligned by type follows the field of the rows shown: the same column stands right
// over a number and left over text; a computed column stands left.
TEST(SourceModel, AColumnAlignedByTypeFollowsTheFieldShown)
{
    Column code{"코드", "CODE", 60, "", Align::ByType, true, {}};
    Column computed{"합", "", 80, "", Align::ByType, true, [](const Record&) { return std::string("x"); }};
    RecordTableModel model({code, computed});
    const auto horizontal = [&model](int column) {
        return model.data(model.index(0, column), Qt::TextAlignmentRole).value<Qt::Alignment>()
            & Qt::AlignHorizontal_Mask;
    };
    dbf::MemTable numbers({dbf::N("CODE", 4)}, "numbers");
    // A blank record is enough: the model needs one row to be asked about alignment, and the type
    // comes from the field.
    numbers.append(Record(numbers.structure()));
    model.setSource(&numbers);
    EXPECT_EQ(horizontal(0), Qt::AlignRight);
    EXPECT_EQ(horizontal(1), Qt::AlignLeft);
    dbf::MemTable texts({dbf::C("CODE", 4)}, "texts");
    texts.append(Record(texts.structure()));
    model.setSource(&texts);
    EXPECT_EQ(horizontal(0), Qt::AlignLeft);
    // The tables were declared after the model and are destroyed before it, so the model lets go
    // of them first.
    model.setSource(nullptr);
}

// A result has no cursor, no order and no hiding: the deleted record is shown in its place, and
// the rows follow the order of appending.
TEST(SourceModel, ShowsEveryRecordOfAResultInRecordOrder)
{
    dbf::MemTable result(fields(), "myResult2");
    for (const Row& row : std::vector<Row>{{"3", "셋"}, {"1", "하나", true}, {"2", "둘"}})
        result.append(recordOf(result.structure(), row));
    RecordTableModel model(columns());
    model.setSource(&result);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.displayText(1, 1), "하나");
    EXPECT_EQ(model.recnoAt(2), 3u);
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);   // a result is not written
    // The refusal is in setData itself, so a caller that ignores the flags cannot write either.
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("x"), Qt::EditRole));

    model.setSource(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.fieldAt(1), nullptr);
}

TEST(SourceModel, AColumnOfAnUnknownFieldIsRefused)
{
    dbf::MemTable result(fields());
    RecordTableModel model({Column{"x", "NOSUCH", 80, "", Align::Left, true, {}}});
    // Caught by hand rather than with EXPECT_THROW because the error code is checked too. After
    // the refusal the model must be empty, not half bound.
    try {
        model.setSource(&result);
        FAIL();
    } catch (const dbf::Error& e) {
        EXPECT_EQ(e.code(), dbf::ErrorCode::FieldNotFound);
    }
    EXPECT_EQ(model.rowCount(), 0);
}

// Styles --------------------------------------------------------------------------------------

QColor background(const RecordTableModel& m, int row, int column)
{
    // A role left empty would read as black, the colour of a default QBrush, so a white background
    // can only come from the model.
    return m.data(m.index(row, column), Qt::BackgroundRole).value<QBrush>().color();
}
QColor foreground(const RecordTableModel& m, int row, int column)
{
    return m.data(m.index(row, column), Qt::ForegroundRole).value<QBrush>().color();
}
bool bold(const RecordTableModel& m, int row, int column)
{
    return m.data(m.index(row, column), Qt::FontRole).value<QFont>().bold();
}
QColor headerColour(const RecordTableModel& m, int column)
{
    return m.headerData(column, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color();
}
bool headerBold(const RecordTableModel& m, int column)
{
    return m.headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
}

const QColor kWhite(255, 255, 255), kBlack(0, 0, 0), kYellow(255, 255, 0), kRed(255, 0, 0);

TEST_F(AreaModel, CellsAreBlackOnWhiteWithoutStyles)
{
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(background(model, 0, c), kWhite);
        EXPECT_EQ(foreground(model, 0, c), kBlack);
        EXPECT_FALSE(bold(model, 0, c));
        EXPECT_EQ(headerColour(model, c), kBlack);
        EXPECT_FALSE(headerBold(model, c));
    }
}

TEST_F(AreaModel, SortMarksColourTheColumnOrOnlyItsHeader)
{
    // This mark gives the cells of the column a yellow ground and bold type, and its header red
    // bold type. The neighbouring column is checked to show that neither spreads.
    model.markSortColumn(1, SortMark::ColumnAndHeader);
    EXPECT_EQ(model.sortColumn(), 1);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(background(model, row, 1), kYellow);
        EXPECT_TRUE(bold(model, row, 1));
        EXPECT_EQ(background(model, row, 0), kWhite);
        EXPECT_FALSE(bold(model, row, 0));
    }
    EXPECT_EQ(headerColour(model, 1), kRed);
    EXPECT_TRUE(headerBold(model, 1));
    EXPECT_EQ(headerColour(model, 0), kBlack);
    EXPECT_FALSE(headerBold(model, 0));

    // Another column: the first goes back to normal.
    int headers = 0;
    // Counts signals rather than columns: one range or two separate ones may announce that both
    // headers changed, hence at least one.
    QObject::connect(&model, &QAbstractItemModel::headerDataChanged, [&] { ++headers; });
    // With HeaderOnly the cells keep their plain look, in the new column as well as in the one
    // marked before.
    model.markSortColumn(0, SortMark::HeaderOnly);
    EXPECT_GE(headers, 1);
    EXPECT_EQ(headerColour(model, 0), kRed);
    EXPECT_TRUE(headerBold(model, 0));
    EXPECT_EQ(headerColour(model, 1), kBlack);
    EXPECT_FALSE(headerBold(model, 1));
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(background(model, 0, c), kWhite) << c;
        EXPECT_FALSE(bold(model, 0, c)) << c;
    }

    // A column of -1 takes the mark away; the kind of mark passed with it then has no effect.
    model.markSortColumn(-1, SortMark::ColumnAndHeader);
    EXPECT_EQ(model.sortColumn(), -1);
    EXPECT_EQ(headerColour(model, 0), kBlack);
}

TEST_F(AreaModel, RowStyleThenCellStyleThenSortMark)
{
    const QColor blue(40, 148, 255), gold(240, 208, 48), green(0, 255, 0);
    // The row style leaves the text colour unset, so the cell style or the default black decides
    // it.
    model.setRowStyle([&](const Record&, int, bool current) { return CellStyle{std::nullopt, current ? gold : blue, false}; });
    model.setCellStyle([&](const Record& r, int, int column, bool) {
        CellStyle s;
        // Sets the text colour alone, so the ground of the row shows through. With codes 10, 2.5
        // and 7 in the three rows, the first and the last turn green.
        if (column == 0 && r.number("CODE") > Decimal(5))
            s.foreground = green;
        return s;
    });
    model.markSortColumn(2, SortMark::ColumnAndHeader);
    model.setCurrentRow(1);

    EXPECT_EQ(background(model, 0, 0), blue);
    EXPECT_EQ(foreground(model, 0, 0), green);    // the cell over the row
    EXPECT_EQ(foreground(model, 1, 0), kBlack);   // 2.5: no cell colour
    EXPECT_EQ(background(model, 1, 1), gold);     // the row callback colours its current row
    EXPECT_EQ(background(model, 0, 2), kYellow);  // the sort mark over both
    // Row 1 is current, and still the sort mark wins. With a row style set, the style speaks for
    // the current row and no highlight is laid over the marks, unlike in the next test.
    EXPECT_EQ(background(model, 1, 2), kYellow);
}

// Without a row style the model itself highlights the current row, in the palette's colours and
// across every column, the sorted one included.
TEST_F(AreaModel, TheCurrentRowIsHighlightedWholeOverTheMarks)
{
    const QPalette palette = QGuiApplication::palette();
    model.markSortColumn(1, SortMark::ColumnAndHeader);
    model.setCurrentRow(2);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(background(model, 2, c), palette.color(QPalette::Active, QPalette::Highlight)) << c;
        EXPECT_EQ(foreground(model, 2, c), palette.color(QPalette::Active, QPalette::HighlightedText)) << c;
    }
    // The highlight replaces the colours but not the weight, so the bold type of the sort mark
    // remains.
    EXPECT_TRUE(bold(model, 2, 1));   // still the sorted column
    EXPECT_EQ(background(model, 1, 1), kYellow);

    const QColor navy(0, 0, 128);
    // Text colour, ground and bold, in this order, take the place of the palette's highlight.
    model.setCurrentRowStyle({kWhite, navy, false});
    EXPECT_EQ(background(model, 2, 0), navy);
    EXPECT_EQ(foreground(model, 2, 0), kWhite);
}

TEST_F(AreaModel, CurrentRowCarriesTheRecordMarker)
{
    std::vector<int> moved;
    QObject::connect(&model, &RecordTableModel::currentRowChanged, [&](int row) { moved.push_back(row); });
    EXPECT_EQ(model.currentRow(), -1);
    model.setCurrentRow(1);
    model.setCurrentRow(1);
    model.setCurrentRow(7);   // no such row: none
    // Setting row 1 twice signals once. Row 7 of three counts as no row, so the second signal
    // carries -1.
    EXPECT_EQ(moved, (std::vector<int>{1, -1}));
    model.setCurrentRow(2);
    // The vertical header carries the marker as text in the current row and is empty beside the
    // others.
    EXPECT_FALSE(model.headerData(2, Qt::Vertical, Qt::DisplayRole).toString().isEmpty());
    EXPECT_TRUE(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString().isEmpty());
}

TEST_F(AreaModel, TheCurrentRowFollowsItsRecordThroughReloads)
{
    model.setCurrentRow(0);   // record 1, 나
    area->setOrder("NAME");
    // Connected after the first setCurrentRow, so the list holds just what the reload causes.
    std::vector<int> moved;
    QObject::connect(&model, &RecordTableModel::currentRowChanged, [&](int row) { moved.push_back(row); });
    model.reload();
    // The current row is tied to a record number, not to a position: record 1 moves from row 0 to
    // row 1 in name order, and the current row moves with it.
    EXPECT_EQ(model.currentRow(), 1);
    EXPECT_EQ(model.recnoAt(model.currentRow()), 1u);
    EXPECT_EQ(moved, (std::vector<int>{1}));

    // Its record is deleted elsewhere and hidden: the row that took its place is current.
    area->go(1);
    area->deleteCurrent();
    model.reload();
    EXPECT_EQ(shown(), (Recnos{3, 4}));
    EXPECT_EQ(model.currentRow(), 1);
    EXPECT_EQ(model.recnoAt(1), 4u);

    // The last row goes: the new last row.
    area->go(4);
    area->deleteCurrent();
    model.reload();
    // When the record itself is gone the position is kept, limited to the last row: 1 of two rows
    // stays 1, 1 of one row becomes 0, and with no rows left it is -1.
    EXPECT_EQ(model.currentRow(), 0);

    area->go(3);
    area->deleteCurrent();
    model.reload();
    EXPECT_EQ(model.currentRow(), -1);
}

// Editing --------------------------------------------------------------------------------------

TEST_F(AreaModel, OnlyWritableFieldColumnsAreEditable)
{
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);   // read-only column
    EXPECT_TRUE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, 3)) & Qt::ItemIsEditable);   // computed
    // Goes past the flags to setData, which must refuse a read-only column by itself; the file
    // then still holds 10.
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("1"), Qt::EditRole));
    EXPECT_EQ(onDisk(1).number("CODE"), Decimal(10));
}

TEST_F(AreaModel, AnEditIsWrittenToTheFileAndTheOrderFollows)
{
    area->setOrder("NAME");
    model.reload();   // 가(3) 나(1) 다(4)
    model.setCurrentRow(0);
    ASSERT_TRUE(model.setData(model.index(0, 1), QStringLiteral("라"), Qt::EditRole));

    // The field is read at its full width of ten bytes, so the two-byte name is brought to the
    // same width before the comparison.
    EXPECT_EQ(onDisk(3).text("NAME"), text::fitBytes(cp("라"), 10));
    // No reload is called here: setData does it after writing, and the record moves from the first
    // row to the last.
    EXPECT_EQ(shown(), (Recnos{1, 4, 3}));   // 나 다 라
    EXPECT_EQ(model.displayText(2, 1), "라");
    EXPECT_EQ(model.currentRow(), 2);        // still on the edited record
    EXPECT_EQ(area->recno(), 3u);            // the cursor stands on it, as under a bound grid
    // A successful seek shows that the order was brought up to date with the new name, not just
    // the rows of the model.
    EXPECT_TRUE(area->seek(cp("라")));
}

TEST_F(AreaModel, AFailedEditKeepsTheOldValueAndCallsTheHandler)
{
    // The shared columns have CODE and DAY read-only, so this model offers both for writing. CODE
    // has no mask here and shows as 10.00 without the blank.
    RecordTableModel editable({Column{"코드", "CODE", 60, "", Align::Right, false, {}},
                               Column{"일자", "DAY", 80, "", Align::Left, false, {}}});
    editable.setWorkArea(area.get());
    std::vector<std::string> failures;
    editable.setWriteFailureHandler([&](const std::exception& e) { failures.push_back(e.what()); });

    struct Case {
        int column;
        const char* typed;
        dbf::ErrorCode code;
    };
    // One case for each way to fail: 12345 needs five digits before the point where the field has
    // three, 12x is not a number, and there is no month 13.
    const Case cases[] = {
        {0, "12345", dbf::ErrorCode::NumericOverflow},   // N(6,2) holds 999.99
        {0, "12x", dbf::ErrorCode::InvalidValue},
        {1, "2009.13.01", dbf::ErrorCode::InvalidValue},
    };
    for (const auto& c : cases) {
        failures.clear();
        EXPECT_FALSE(editable.setData(editable.index(0, c.column), QString::fromUtf8(c.typed), Qt::EditRole)) << c.typed;
        ASSERT_EQ(failures.size(), 1u) << c.typed;
        // A search for the text that may start at position 0 alone, so the message must begin with
        // it; what follows is left open.
        EXPECT_EQ(failures[0].rfind(dbf::errorText(c.code), 0), 0u) << failures[0];
    }
    EXPECT_EQ(editable.displayText(0, 0), "10.00");
    EXPECT_EQ(onDisk(1).number("CODE"), Decimal(10));
    EXPECT_EQ(onDisk(1).date("DAY"), text::Date(2009, 3, 5));

    failures.clear();
    // The largest value the field can hold, to show that the limit refuses nothing that fits. The
    // mantissa 99999 with two decimals is 999.99.
    ASSERT_TRUE(editable.setData(editable.index(0, 0), QStringLiteral("999.99"), Qt::EditRole));
    EXPECT_EQ(onDisk(1).number("CODE"), Decimal::fromMantissa(99999, 2));
    EXPECT_TRUE(failures.empty());
}

TEST_F(AreaModel, AnUnchangedValueIsNotWritten)
{
    // A read-only opening refuses every write, so a write would show as a failure.
    dbf::WorkArea readOnly(2, "R", dbf::Table::open(dir / "T.DBF", dbf::OpenMode::ReadOnly), &hide);
    RecordTableModel m(columns());
    m.setWorkArea(&readOnly);
    int failures = 0;
    m.setWriteFailureHandler([&](const std::exception&) { ++failures; });
    // Row 0 already holds this name. The edit counts as a success, yet it does not reach the
    // table, which would have refused it.
    EXPECT_TRUE(m.setData(m.index(0, 1), QStringLiteral("나"), Qt::EditRole));
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(m.setData(m.index(0, 1), QStringLiteral("마"), Qt::EditRole));
    EXPECT_EQ(failures, 1);
    // After the refused write the cell shows the stored name, not the typed one.
    EXPECT_EQ(m.displayText(0, 1), "나");
}

// Two screens' grids on one area number; a screen opens another table in it, then closes it,
// then opens one the columns do not fit. The other grid never touches what was closed.
TEST(AreaByNumber, GridsOnOneAreaNumberFollowWhatItHolds)
{
    testing::TempDir dir;
    dbf::Table::create(dir / "T.DBF", fields());
    dbf::Table::create(dir / "U.DBF", fields());
    dbf::Table::create(dir / "V.DBF", {dbf::C("OTHER", 4)});
    for (const char* name : {"T.DBF", "U.DBF"}) {
        auto table = dbf::Table::open(dir / name);
        // T gets two rows and U three, with different names, so the row count and the text each
        // tell which table a grid is showing.
        const int rows = name[0] == 'T' ? 2 : 3;
        for (int r = 0; r < rows; ++r)
            table->append(recordOf(table->structure(), {name[0] == 'T' ? "1" : "2", name[0] == 'T' ? "가" : "나"}));
    }
    dbf::WorkAreas areas;
    areas.openTable(16, dir / "T.DBF", "IM_YEJUNG");
    RecordTableModel first(columns()), second(columns());
    first.showArea(areas, 16);
    second.showArea(areas, 16);
    EXPECT_EQ(first.shownArea(), 16);
    ASSERT_EQ(first.rowCount(), 2);
    EXPECT_TRUE(first.isWritable(1));

    // The second screen opens another table in the area.
    areas.openTable(16, dir / "U.DBF", "o_YEJUNG");
    second.reload();
    EXPECT_EQ(second.rowCount(), 3);
    // The first shows what it read, and writes nothing into the table now there.
    EXPECT_EQ(first.rowCount(), 2);
    // The model notices that the area now holds another table without having been reloaded.
    EXPECT_FALSE(first.isWritable(1));
    // Row 0 stands for record 1 of T, and U has a record 1 too. Without the refusal the new name
    // would go into the wrong table.
    EXPECT_FALSE(first.setData(first.index(0, 1), QStringLiteral("다"), Qt::EditRole));
    EXPECT_EQ(dbf::Table::open(dir / "U.DBF")->read(1).trimmed("NAME"), cp("나"));
    // Following the cursor reads the rows again when the table has changed, so editing works
    // afterwards without a reload.
    first.followAreaCursor();   // its next use shows the new table
    ASSERT_EQ(first.rowCount(), 3);
    EXPECT_EQ(first.displayText(0, 1), "나");
    ASSERT_TRUE(first.setData(first.index(0, 1), QStringLiteral("다"), Qt::EditRole));
    EXPECT_EQ(dbf::Table::open(dir / "U.DBF")->read(1).trimmed("NAME"), cp("다"));

    // Closed: nothing shown.
    areas.close(16);
    first.reload();
    // A number whose area is closed is no error; the model becomes empty and can still be used.
    EXPECT_EQ(first.rowCount(), 0);
    EXPECT_FALSE(first.isWritable(1));

    // A table without the columns' fields: refused once, then nothing shown.
    areas.openTable(16, dir / "V.DBF");
    EXPECT_THROW(first.reload(), dbf::Error);
    // The model remembers the table it refused, so a grid that reloads again and again reports the
    // error once.
    EXPECT_NO_THROW(first.reload());
    EXPECT_EQ(first.rowCount(), 0);
    EXPECT_EQ(first.fieldAt(1), nullptr);

    // Bound to a pointer again, the model no longer follows the number.
    first.setWorkArea(nullptr);
    // Area numbers in use here are positive, and 0 means that the model follows none.
    EXPECT_EQ(first.shownArea(), 0);
}

} // namespace
} // namespace ui
