// The master forms in a clerk's hands, opened by the console's schedule grid on the sample
// installation (many rows): moving in a picker and choosing, Ins and typing, the duplicate
// code check when the focus goes elsewhere, the searches.
#include "core/schedule/views/schedule_view_fixture.h"

#include "core/masters/gkey_chk.h"
#include "core/masters/truck_form.h"
#include "core/masters/views/master_form_view.h"
#include "platform/text/decimal.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <optional>
#include <vector>

namespace core::testing {
namespace {

// Every master's rows as they stand, to see that only the new one changed.
std::vector<dbf::Record> rowsOf(dbf::WorkArea& master)
{
    std::vector<dbf::Record> rows;
    for (std::uint32_t recno = 1; recno <= master.recordCount(); ++recno)
        rows.push_back(master.source().read(recno));
    return rows;
}

class MastersOnSample : public ScheduleViewTest {
protected:
    MastersOnSample() { realHost = true; }

    MasterFormView* form(const char* name) { return dynamic_cast<MasterFormView*>(qtHost->widget(name)); }
    dbf::WorkArea& master(const area::Slot& slot) { return session->areas.at(slot.number); }
    // A row of today's schedule whose entry has no shipped volume: the third, its loads
    // taken back by another station.
    int openRow()
    {
        const std::uint32_t recno = model()->recnoAt(2);
        setVolumes(recno, "40", "0");
        scheduleView().reloadRows();
        return model()->rowOf(recno);
    }
    // A double-click as the platform delivers it: press, release, double-click, release.
    static void doubleClick(QWidget* w, QPoint point)
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, point);
        QTest::mouseDClick(w, Qt::LeftButton, {}, point);
        if (w->isEnabled()) // not once it has opened a window that disables it
            QTest::mouseRelease(w, Qt::LeftButton, {}, point);
    }
    void doubleClickCell(int row, ScheduleCell cell)
    {
        grid3()->scrollTo(at(row, cell));
        const QRect rect = grid3()->visualRect(at(row, cell));
        ASSERT_TRUE(grid3()->viewport()->rect().contains(rect.center()));
        doubleClick(grid3()->viewport(), rect.center());
    }
    void clickHeader(ScheduleCell cell)
    {
        QHeaderView* header = grid3()->horizontalHeader();
        const int x = header->sectionViewportPosition(column(cell)) + header->sectionSize(column(cell)) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
    static void key(QWidget* w, Qt::Key k) { QTest::keyClick(w, k); }
    // Types a text key by key into what has the focus in the window of `window` (the first
    // key may open a cell editor); a Korean character comes as a key event carrying it.
    static void type(QWidget* window, const char* utf8)
    {
        for (const QChar ch : QString::fromUtf8(utf8)) {
            QWidget* w = focused(window);
            if (ch.unicode() < 128) {
                QTest::keyClick(w, ch.toLatin1());
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &release);
        }
    }
    // What has the focus in the window of `w`, where a key goes.
    static QWidget* focused(QWidget* w) { return w->window()->focusWidget(); }
    // The window comes to the front and takes the keys, as a clerk's click on it does.
    static void activate(QWidget* w)
    {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The text of a master row's field, UTF-8 and trimmed.
    std::string field(const area::Slot& slot, std::uint32_t recno, const char* name)
    {
        return text::cp949ToUtf8(master(slot).source().read(recno).trimmed(name));
    }
};

// Moving in the mix picker by keys, then Enter: the entry takes the mix of the row chosen.
TEST_F(MastersOnSample, TheMixPickerMovesByKeysAndChoosesTheRowReached)
{
    const int row = openRow();
    ASSERT_GE(row, 0);
    const std::uint32_t entry = model()->recnoAt(row);
    doubleClickCell(row, ScheduleCell::MixSpec);
    MasterFormView* picker = form("bhap");
    ASSERT_TRUE(picker) << (messages().empty() ? "" : messages().back());
    ASSERT_GT(picker->model()->rowCount(), 20);
    activate(picker);
    picker->grid()->setFocus();
    picker->grid()->setCurrentIndex(picker->model()->index(2, 0));
    for (int i = 0; i < 5; ++i)
        key(picker->grid(), Qt::Key_Down);
    EXPECT_EQ(picker->grid()->currentIndex().row(), 7);
    EXPECT_EQ(picker->grid()->currentIndex().column(), 0);
    const std::uint32_t chosen = picker->model()->recnoAt(7);
    EXPECT_EQ(session->g.NOW_RECNO, chosen);
    key(picker->grid(), Qt::Key_Return);
    settle();
    ASSERT_FALSE(qtHost->isOpen("bhap"));
    EXPECT_EQ(onDisk(entry).trimmed("BCODE"), master(area::kMixes).source().read(chosen).trimmed("BCODE"));
    EXPECT_EQ(model()->displayText(model()->rowOf(entry), column(ScheduleCell::MixCode)),
              field(area::kMixes, chosen, "BCODE"));
}

// The mix form opened for maintenance: Down moves row by row in any column, the cursor keeps
// its column, and each row left is checked without the cursor being pulled back.
TEST_F(MastersOnSample, TheMixFormInEditModeMovesDownInAnyColumn)
{
    clickHeader(ScheduleCell::MixCode);
    MasterFormView* mixes = form("bhap");
    ASSERT_TRUE(mixes);
    ASSERT_TRUE(session->g.isEditing);
    activate(mixes);
    ASSERT_GT(mixes->model()->rowCount(), 12);
    for (const int column : {0, 1, 4}) {
        SCOPED_TRACE(column);
        QTest::mouseClick(mixes->grid()->viewport(), Qt::LeftButton, {},
                          mixes->grid()->visualRect(mixes->model()->index(3, column)).center());
        ASSERT_EQ(mixes->grid()->currentIndex().row(), 3);
        for (int i = 0; i < 8; ++i)
            key(mixes->grid(), Qt::Key_Down);
        EXPECT_EQ(mixes->grid()->currentIndex().row(), 11);
        EXPECT_EQ(mixes->grid()->currentIndex().column(), column);
        EXPECT_EQ(session->g.NOW_RECNO, mixes->model()->recnoAt(11));
    }
    EXPECT_TRUE(messages().empty());
    press(mixes, Qt::Key_Escape);
    settle();
}

// Every code search box takes what its mask lets in, and nothing typed there reaches a row.
TEST_F(MastersOnSample, TheCodeSearchBoxesTakeWhatTheirMasksLetIn)
{
    struct Case {
        const char* form;
        std::optional<ScheduleCell> header; // none: the truck form, opened by the truck view's way
        area::Slot slot;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"ger", ScheduleCell::Customer, area::kCustomers, "1a0b00019", "100001"},
        {"hyun", ScheduleCell::Site, area::kSites, "0x0012", "0001"},
        {"bhap", ScheduleCell::MixCode, area::kMixes, "2x01345", "2-013"},
        {"car", std::nullopt, area::kTrucks, "12-345", "1234"},
    };
    qtHost->registerOpener("caller", view);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        if (c.header) {
            clickHeader(*c.header);
        } else {
            session->g.HEAD = 10;
            session->g.LOOK_CODE.clear();
            session->g.isEditing = true;
            ASSERT_TRUE(qtHost->open(c.form, "caller"));
        }
        MasterFormView* rows = form(c.form);
        ASSERT_TRUE(rows);
        activate(rows);
        const std::vector<dbf::Record> before = rowsOf(master(c.slot));
        rows->grid()->setFocus();
        key(rows->grid(), Qt::Key_F3);
        ASSERT_EQ(focused(rows), rows->codeSearchBox());
        type(rows, c.typed);
        EXPECT_EQ(rows->codeSearchBox()->text().toStdString(), c.kept);
        key(rows->codeSearchBox(), Qt::Key_Tab);
        const std::vector<dbf::Record> after = rowsOf(master(c.slot));
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(after[i].bytes(), before[i].bytes()) << "row " << i + 1 << " changed";
        press(rows, Qt::Key_Escape);
        settle();
        ASSERT_FALSE(qtHost->isOpen(c.form));
        activate(view);
    }
}

// A code typed into a customer's or site's code cell keeps what its mask lets in, and Enter
// then stores it as typed: the row is not given another number.
TEST_F(MastersOnSample, ACodeCellTakesWhatItsMaskLetsIn)
{
    struct Case {
        const char* form;
        ScheduleCell header;
        area::Slot slot;
        const char* field;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {{"ger", ScheduleCell::Customer, area::kCustomers, "GCODE", "123456ABCD", "123456"},
                          {"hyun", ScheduleCell::Site, area::kSites, "HCODE", "9876AB", "9876"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        clickHeader(c.header);
        MasterFormView* rows = form(c.form);
        ASSERT_TRUE(rows);
        activate(rows);
        const std::uint32_t recno = rows->model()->recnoAt(4);
        QTest::mouseClick(rows->grid()->viewport(), Qt::LeftButton, {},
                          rows->grid()->visualRect(rows->model()->index(4, 0)).center());
        dialogs.clear();
        type(rows, c.typed);
        key(focused(rows), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(messages().empty()) << messages().front();
        EXPECT_EQ(field(c.slot, recno, c.field), c.kept);
        rows->chooseButton()->click();
        settle();
        ASSERT_FALSE(qtHost->isOpen(c.form));
        activate(view);
    }
}

// The searches of the mix picker find their row, Tab leaves the box, Enter in the grid chooses.
TEST_F(MastersOnSample, TheMixPickerSearchesThenChooses)
{
    struct Case {
        Qt::Key searchKey;
        const char* typed;
        const char* code; // the mix that is found
    };
    const Case cases[] = {{Qt::Key_F3, "2-013", "2-013"}, {Qt::Key_F4, "25-270", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const int row = openRow();
        ASSERT_GE(row, 0);
        const std::uint32_t entry = model()->recnoAt(row);
        doubleClickCell(row, ScheduleCell::MixSpec);
        MasterFormView* picker = form("bhap");
        ASSERT_TRUE(picker) << (messages().empty() ? "" : messages().back());
        activate(picker);
        picker->grid()->setFocus();
        key(picker->grid(), c.searchKey);
        QWidget* box = focused(picker);
        ASSERT_TRUE(box == picker->codeSearchBox() || box == picker->nameSearchBox());
        QTest::keyClicks(box, c.typed);
        key(box, Qt::Key_Tab);
        EXPECT_EQ(focused(picker), picker->grid());
        const int found = picker->grid()->currentIndex().row();
        ASSERT_GE(found, 0);
        const std::uint32_t mix = picker->model()->recnoAt(found);
        if (c.code)
            EXPECT_EQ(field(area::kMixes, mix, "BCODE"), c.code);
        else
            EXPECT_EQ(field(area::kMixes, mix, "TYPE").substr(0, 6), c.typed);
        key(picker->grid(), Qt::Key_Return);
        settle();
        ASSERT_FALSE(qtHost->isOpen("bhap"));
        EXPECT_EQ(text::cp949ToUtf8(onDisk(entry).trimmed("BCODE")), field(area::kMixes, mix, "BCODE"));
    }
}

// Ins (a right-click on the truck form) in each master opened for maintenance, then typing:
// what is typed lands in the new row, and no other row changes.
TEST_F(MastersOnSample, WhatIsTypedAfterInsGoesIntoTheNewRow)
{
    struct Case {
        const char* form;
        std::optional<ScheduleCell> header; // none: opened by the shipping office's way
        area::Slot slot;
        const char* typed;
        const char* field; // where it lands
    };
    const Case cases[] = {
        {"ger", ScheduleCell::Customer, area::kCustomers, "신규건설", "GERAE"},
        {"hyun", ScheduleCell::Site, area::kSites, "신규현장", "HYUNJANG"},
        {"bhap", ScheduleCell::MixCode, area::kMixes, "25", "BGMAX"},
        {"gol", ScheduleCell::Aggregate, area::kAggregates, "7", "GNO"},
        {"siment", ScheduleCell::Cement, area::kCements, "8", "SNO"},
        {"car", std::nullopt, area::kTrucks, "4321", "CNO"},
    };
    qtHost->registerOpener("caller", view);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        if (c.header) {
            clickHeader(*c.header);
        } else {
            session->g.HEAD = 10;
            session->g.LOOK_CODE.clear();
            session->g.isEditing = true;
            ASSERT_TRUE(qtHost->open(c.form, "caller"));
        }
        MasterFormView* maintenance = form(c.form);
        ASSERT_TRUE(maintenance) << (messages().empty() ? "" : messages().back());
        ASSERT_TRUE(session->g.isEditing);
        activate(maintenance);
        dbf::WorkArea& rows = master(c.slot);
        const std::vector<dbf::Record> before = rowsOf(rows);
        ASSERT_GT(before.size(), 2u);
        // The clerk stands on the third row, then adds one.
        QTest::mouseClick(maintenance->grid()->viewport(), Qt::LeftButton, {},
                          maintenance->grid()->visualRect(maintenance->model()->index(2, 0)).center());
        if (c.header) {
            // Only the truck form's code cell tells of the right-click.
            EXPECT_TRUE(maintenance->model()->index(2, 0).data(Qt::ToolTipRole).toString().isEmpty());
            key(maintenance->grid(), Qt::Key_Insert);
        } else {
            const QModelIndex cell = maintenance->model()->index(2, 0);
            EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), QStringLiteral("추가 하려면 오른쪽 마우스를 클릭하세요"));
            emit maintenance->grid()->customContextMenuRequested(maintenance->grid()->visualRect(cell).center());
        }
        ASSERT_EQ(rows.recordCount(), before.size() + 1);
        const std::uint32_t added = rows.recordCount();
        ASSERT_EQ(maintenance->model()->recnoAt(maintenance->grid()->currentIndex().row()), added);
        type(maintenance, c.typed);
        key(focused(maintenance), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(field(c.slot, added, c.field), c.typed);
        const std::vector<dbf::Record> after = rowsOf(rows);
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(after[i].bytes(), before[i].bytes()) << "row " << i + 1 << " changed";

        // Leave by the choose button (maintenance close) and go on with the next form.
        maintenance->chooseButton()->click();
        settle();
        ASSERT_FALSE(qtHost->isOpen(c.form));
        activate(view);
    }
}

// Each master form shows every row's code whole (six-digit customer codes too), and the
// aggregate and cement forms their names.
TEST_F(MastersOnSample, EveryFormShowsItsCodesWhole)
{
    struct Case {
        const char* form;
        ScheduleCell header;
        bool names;
    };
    const Case cases[] = {{"ger", ScheduleCell::Customer, false},
                          {"hyun", ScheduleCell::Site, false},
                          {"bhap", ScheduleCell::MixCode, false},
                          {"gol", ScheduleCell::Aggregate, true},
                          {"siment", ScheduleCell::Cement, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        clickHeader(c.header);
        MasterFormView* rows = form(c.form);
        ASSERT_TRUE(rows) << (messages().empty() ? "" : messages().back());
        ASSERT_GT(rows->model()->rowCount(), 2);
        std::vector<int> columns{0};
        if (c.names)
            columns.push_back(1);
        for (int row = 0; row < rows->model()->rowCount(); ++row)
            for (const int column : columns)
                EXPECT_TRUE(showsWhole(rows->grid(), row, column)) << rows->model()->displayText(row, column);
        press(rows, Qt::Key_Escape);
        settle();
        ASSERT_FALSE(qtHost->isOpen(c.form));
    }
}

// A double-click on the customer or site form's title shows the delete marks, at the grid's
// left edge in sight.
TEST_F(MastersOnSample, TheDeletedViewShowsItsMarksInSight)
{
    for (const auto& [name, header] :
         {std::pair{"ger", ScheduleCell::Customer}, std::pair{"hyun", ScheduleCell::Site}}) {
        SCOPED_TRACE(name);
        clickHeader(header);
        MasterFormView* rows = form(name);
        ASSERT_TRUE(rows);
        activate(rows);
        QTest::mouseDClick(rows->titleLabel(), Qt::LeftButton);
        QCoreApplication::processEvents();
        const int marks = rows->model()->columnCount() - 1;
        ASSERT_FALSE(rows->grid()->isColumnHidden(marks));
        const QRect mark = rows->grid()->visualRect(rows->model()->index(0, marks));
        EXPECT_TRUE(rows->grid()->viewport()->rect().contains(mark)) << mark.x();
        QTest::mouseDClick(rows->titleLabel(), Qt::LeftButton);
        EXPECT_TRUE(rows->grid()->isColumnHidden(marks));
        rows->chooseButton()->click();
        settle();
        ASSERT_FALSE(qtHost->isOpen(name));
        activate(view);
    }
}

// A code typed into a new customer's code cell, then the focus goes elsewhere or the form is
// chosen from while the editor is still open: the check runs first, so no two customers keep
// one code.
TEST_F(MastersOnSample, ADuplicateCodeIsCaughtWhenTheEditorLosesTheFocusOrBeforeChoose)
{
    enum class Leave { ClickChoose, ClickSearchBox, ChooseWithTheEditorOpen };
    for (const Leave leave : {Leave::ClickChoose, Leave::ClickSearchBox, Leave::ChooseWithTheEditorOpen}) {
        SCOPED_TRACE(static_cast<int>(leave));
        clickHeader(ScheduleCell::Customer);
        MasterFormView* customers = form("ger");
        ASSERT_TRUE(customers);
        activate(customers);
        dbf::WorkArea& rows = master(area::kCustomers);
        const std::string taken = field(area::kCustomers, customers->model()->recnoAt(5), "GCODE");
        QTest::mouseClick(customers->grid()->viewport(), Qt::LeftButton, {},
                          customers->grid()->visualRect(customers->model()->index(2, 0)).center());
        key(customers->grid(), Qt::Key_Insert);
        const std::uint32_t added = rows.recordCount();
        type(customers, "신규");
        key(focused(customers), Qt::Key_Return);
        QCoreApplication::processEvents();
        key(customers->grid(), Qt::Key_Left);
        ASSERT_EQ(customers->grid()->currentIndex().column(), 0);
        type(customers, taken.c_str());
        ASSERT_TRUE(customers->grid()->isEditing());
        dialogs.clear();
        switch (leave) {
        case Leave::ClickChoose: QTest::mouseClick(customers->chooseButton(), Qt::LeftButton); break;
        case Leave::ClickSearchBox: QTest::mouseClick(customers->codeSearchBox(), Qt::LeftButton); break;
        case Leave::ChooseWithTheEditorOpen: customers->chooseButton()->click(); break;
        }
        settle();
        ASSERT_EQ(messages(), std::vector<std::string>{kDuplicateCode});
        EXPECT_EQ(field(area::kCustomers, added, "GCODE"), "");
        EXPECT_EQ(field(area::kCustomers, added, "GERAE"), "신규");
        int holders = 0;
        for (std::uint32_t recno = 1; recno <= rows.recordCount(); ++recno)
            holders += !rows.source().isDeleted(recno) && field(area::kCustomers, recno, "GCODE") == taken ? 1 : 0;
        EXPECT_EQ(holders, 1);
        if (leave == Leave::ClickSearchBox) {
            EXPECT_TRUE(qtHost->isOpen("ger"));
            customers->chooseButton()->click();
            settle();
        }
        ASSERT_FALSE(qtHost->isOpen("ger"));
        activate(view);
    }
}

// The mix form asks about a duplicate code again after No, and the cell is not left while
// two mixes share one code; Yes deletes the first of them.
TEST_F(MastersOnSample, TheMixDuplicateQuestionAsksAgainAfterNo)
{
    clickHeader(ScheduleCell::MixCode);
    MasterFormView* mixes = form("bhap");
    ASSERT_TRUE(mixes);
    activate(mixes);
    dbf::WorkArea& rows = master(area::kMixes);
    const std::uint32_t holder = mixes->model()->recnoAt(6);
    const std::string taken = field(area::kMixes, holder, "BCODE");
    QTest::mouseClick(mixes->grid()->viewport(), Qt::LeftButton, {},
                      mixes->grid()->visualRect(mixes->model()->index(2, 0)).center());
    key(mixes->grid(), Qt::Key_Insert);
    const std::uint32_t added = rows.recordCount();
    ASSERT_EQ(mixes->model()->recnoAt(mixes->grid()->currentIndex().row()), added);
    mixes->grid()->setCurrentIndex(mixes->model()->index(mixes->model()->rowOf(added), 0));
    dialogs.clear();
    dialogs.script({ui::Answer::No, ui::Answer::No, ui::Answer::Yes});
    std::string typed = taken;
    typed.erase(std::remove(typed.begin(), typed.end(), '-'), typed.end());
    type(mixes, typed.c_str());
    key(focused(mixes), Qt::Key_Return);
    QCoreApplication::processEvents();
    key(mixes->grid(), Qt::Key_Down);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.shown().size(), 3u);
    for (const ui::Message& m : dialogs.shown())
        EXPECT_EQ(m.title, "중복코드 삭제");
    int holders = 0;
    for (std::uint32_t recno = 1; recno <= rows.recordCount(); ++recno)
        holders += !rows.source().isDeleted(recno) && field(area::kMixes, recno, "BCODE") == taken ? 1 : 0;
    EXPECT_EQ(holders, 1);
    EXPECT_TRUE(rows.source().isDeleted(std::min(holder, added)));
    press(mixes, Qt::Key_Escape);
    settle();
}

// A search that finds nothing leaves no row current, and Enter then picks nothing: the
// clerk is told, the picker stays and the entry keeps what it had.
TEST_F(MastersOnSample, EnterAfterAFailedSearchPicksNothing)
{
    struct Case {
        const char* form;
        ScheduleCell cell; // double-clicked to pick
        const char* field; // of the entry
        const char* typed;
    };
    const Case cases[] = {{"ger", ScheduleCell::Customer, "SCODE", "999999"},
                          {"hyun", ScheduleCell::Site, "HCODE", "9999"},
                          {"bhap", ScheduleCell::MixSpec, "BCODE", "9999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const int row = openRow();
        const std::uint32_t entry = model()->recnoAt(row);
        const std::string before = onDisk(entry).trimmed(c.field);
        doubleClickCell(row, c.cell);
        MasterFormView* picker = form(c.form);
        ASSERT_TRUE(picker) << (messages().empty() ? "" : messages().back());
        activate(picker);
        picker->grid()->setFocus();
        key(picker->grid(), Qt::Key_F3);
        ASSERT_EQ(focused(picker), picker->codeSearchBox());
        type(picker, c.typed);
        key(picker->codeSearchBox(), Qt::Key_Tab);
        ASSERT_EQ(focused(picker), picker->grid());
        EXPECT_FALSE(picker->grid()->currentIndex().isValid());
        dialogs.clear();
        key(picker->grid(), Qt::Key_Return);
        settle();
        EXPECT_EQ(messages(), std::vector<std::string>{kNothingChosen});
        EXPECT_TRUE(qtHost->isOpen(c.form));
        EXPECT_EQ(onDisk(entry).trimmed(c.field), before);
        press(picker, Qt::Key_Escape);
        settle();
        ASSERT_FALSE(qtHost->isOpen(c.form));
        activate(view);
    }
}

// The mix form's search boxes take what their masks let in, its hints stand beside them,
// and a click on a spec header marks all three.
TEST_F(MastersOnSample, TheMixFormsSearchBoxesHintsAndSpecHeaders)
{
    clickHeader(ScheduleCell::MixSpec);
    MasterFormView* mixes = form("bhap");
    ASSERT_TRUE(mixes);
    activate(mixes);
    struct Box {
        Qt::Key key;
        QLineEdit* box;
        const char* typed;
        const char* kept;
        const char* hint;
    };
    for (const Box& b : {Box{Qt::Key_F3, mixes->codeSearchBox(), "a2013x", "2-013", "(F3)"},
                         Box{Qt::Key_F4, mixes->nameSearchBox(), "25x270-15", "25-270-15", "(F4)"}}) {
        SCOPED_TRACE(b.typed);
        mixes->grid()->setFocus();
        key(mixes->grid(), b.key);
        ASSERT_EQ(focused(mixes), b.box);
        type(mixes, b.typed);
        EXPECT_EQ(b.box->text().toStdString(), b.kept);
        bool hinted = false;
        for (const QLabel* label : mixes->findChildren<QLabel*>())
            hinted = hinted || label->text() == QString::fromUtf8(b.hint);
        EXPECT_TRUE(hinted);
    }
    QHeaderView* header = mixes->grid()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    const auto headerColour = [&](int column) {
        return mixes->model()->headerData(column, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color();
    };
    EXPECT_NE(headerColour(0), QColor(255, 0, 0));
    for (int column : {1, 2, 3})
        EXPECT_EQ(headerColour(column), QColor(255, 0, 0)) << column;
    EXPECT_NE(headerColour(4), QColor(255, 0, 0));
}

// The truck form: a search box never writes into a row; a number is four digits and one
// truck's alone.
TEST_F(MastersOnSample, TruckNumbersAreFourDigitsAndTheSearchWritesNothing)
{
    qtHost->registerOpener("caller", view);
    session->g.HEAD = 10;
    session->g.LOOK_CODE.clear();
    session->g.isEditing = true;
    ASSERT_TRUE(qtHost->open("car", "caller"));
    MasterFormView* trucks = form("car");
    ASSERT_TRUE(trucks);
    activate(trucks);
    dbf::WorkArea& rows = master(area::kTrucks);
    const std::vector<dbf::Record> before = rowsOf(rows);
    QTest::mouseClick(trucks->grid()->viewport(), Qt::LeftButton, {},
                      trucks->grid()->visualRect(trucks->model()->index(4, 0)).center());
    key(trucks->grid(), Qt::Key_F3);
    ASSERT_EQ(focused(trucks), trucks->codeSearchBox());
    type(trucks, "22");
    key(trucks->codeSearchBox(), Qt::Key_Tab);
    EXPECT_EQ(focused(trucks), trucks->grid());
    const std::vector<dbf::Record> searched = rowsOf(rows);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(searched[i].bytes(), before[i].bytes()) << "row " << i + 1 << " changed";

    // Numbers typed into the fifth truck's code cell.
    struct Case {
        const char* typed;
        std::string message;
        bool kept;
    };
    const std::string other = field(area::kTrucks, trucks->model()->recnoAt(7), "CNO");
    for (const Case& c :
         {Case{"22", kTruckNumberRefused, false}, Case{other.c_str(), kDuplicateCode, false}, Case{"9876", {}, true}}) {
        SCOPED_TRACE(c.typed);
        const QModelIndex cell = trucks->model()->index(4, 0);
        const std::uint32_t truck = trucks->model()->recnoAt(4);
        const std::string was = field(area::kTrucks, truck, "CNO");
        trucks->grid()->setCurrentIndex(cell);
        dialogs.clear();
        type(trucks, c.typed);
        key(focused(trucks), Qt::Key_Return);
        QCoreApplication::processEvents();
        if (c.message.empty())
            EXPECT_TRUE(messages().empty());
        else
            EXPECT_EQ(messages(), std::vector<std::string>{c.message});
        const std::string now = field(area::kTrucks, truck, "CNO");
        if (c.kept)
            EXPECT_EQ(now, c.typed);
        else
            EXPECT_TRUE(now == was || now.empty()) << now;
        int holders = 0;
        for (std::uint32_t recno = 1; recno <= rows.recordCount(); ++recno)
            holders += field(area::kTrucks, recno, "CNO") == c.typed ? 1 : 0;
        EXPECT_LE(holders, 1);
        // The row keeps its place for the next case.
        trucks->grid()->setCurrentIndex(trucks->model()->index(trucks->model()->rowOf(truck), 0));
    }
}

} // namespace
} // namespace core::testing
