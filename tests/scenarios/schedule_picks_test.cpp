// Each master of a schedule entry picked as a clerk picks it: its picker opened by a
// double-click on the entry's cell, another row taken by a click and the choose button, by the
// arrow keys and Enter, or by a search box and Enter; the entry's cell then shows what was
// chosen, and the console is back, maximised, with no message shown.
#include "scenario_fixture.h"

#include "core/console/views/status_console_view.h"
#include "core/masters/views/master_form_view.h"
#include "core/schedule/schedule_cells.h"
#include "core/schedule/views/schedule_grid_view.h"
#include "platform/ui/qt/record_grid.h"

#include <QLineEdit>
#include <QPoint>
#include <QRect>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

using core::gridColumnOf;
using core::ScheduleCell;

enum class Way { Mouse, Keys, CodeSearch, NameSearch };

const char* nameOf(Way way)
{
    switch (way) {
    case Way::Mouse: return "a click and the choose button";
    case Way::Keys: return "Down and Enter";
    case Way::CodeSearch: return "F3, the code and Tab, then Enter";
    case Way::NameSearch: return "F4, the name and Enter, then Enter";
    }
    return "";
}

struct Master {
    const char* form;
    ScheduleCell opener; // the entry's cell double-clicked
    ScheduleCell shows;  // the entry's cell that shows the choice
    int pickerColumn;    // the picker's column holding what that cell shows
    bool maximise;
    std::vector<Way> ways;
};

void PrintTo(const Master& master, std::ostream* out) { *out << master.form; }

class SchedulePicks : public scenarios::ScenarioTest, public ::testing::WithParamInterface<Master> {
protected:
    ui::RecordGrid* schedule() const { return console->scheduleView().grid(); }
    QString scheduleText(int row, ScheduleCell cell) const
    {
        return schedule()->model()->index(row, gridColumnOf(cell)).data().toString().trimmed();
    }

    // A new entry, as the clerk adds one: a double-click below the rows, and the customer
    // picker's choose button. Its customer, site and mix can be picked (a shipped entry's
    // refuse). Returns its row, or -1.
    int addEntry()
    {
        const QAbstractItemModel* model = schedule()->model();
        const int rows = model->rowCount();
        const QRect last = schedule()->visualRect(model->index(rows - 1, 0));
        doubleClick(schedule()->viewport(), QPoint(last.center().x(), last.bottom() + 10));
        auto* picker = screen<core::MasterFormView>("ger");
        if (!picker)
            return -1;
        click(picker->chooseButton());
        settle();
        return model->rowCount() == rows + 1 ? schedule()->currentIndex().row() : -1;
    }

    core::StatusConsoleView* console = nullptr;
};

TEST_P(SchedulePicks, EachWayOfChoosingFillsTheEntry)
{
    const Master& m = GetParam();
    start();
    console = screen<core::StatusConsoleView>("mave");
    ASSERT_NE(console, nullptr);
    const int row = addEntry();
    ASSERT_GE(row, 0) << "a new entry below the rows";

    int step = 0;
    for (const Way way : m.ways) {
        SCOPED_TRACE(nameOf(way));
        doubleClickCell(schedule(), row, gridColumnOf(m.opener));
        expectInFront(m.form, {m.maximise, true, true});
        auto* picker = screen<core::MasterFormView>(m.form);
        ASSERT_NE(picker, nullptr);
        const ui::RecordTableModel* rows = picker->model();
        ASSERT_GT(rows->rowCount(), 2) << "the sample master has rows to choose from";
        const int codeColumn = picker->form().spec().codeColumn;
        // A row away from the one the picker opened on, another each time.
        const int from = std::max(rows->currentRow(), 0);
        const int target = (from + 1 + (1 + step++) % (rows->rowCount() - 1)) % rows->rowCount();
        const QString code = rows->index(target, codeColumn).data().toString().trimmed();
        const QString chosen = rows->index(target, m.pickerColumn).data().toString().trimmed();
        ASSERT_FALSE(chosen.isEmpty());
        ASSERT_NE(scheduleText(row, m.shows), chosen) << "the entry holds the row to be chosen already";

        switch (way) {
        case Way::Mouse:
            clickCell(picker->grid(), target, codeColumn);
            ASSERT_EQ(rows->currentRow(), target);
            click(picker->chooseButton());
            break;
        case Way::Keys:
            ASSERT_EQ(focused(), static_cast<QWidget*>(picker->grid()));
            for (int moves = target - from; moves != 0; moves += moves > 0 ? -1 : 1)
                press(moves > 0 ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_EQ(rows->currentRow(), target);
            press(Qt::Key_Return);
            break;
        case Way::CodeSearch:
            press(Qt::Key_F3);
            ASSERT_EQ(focused(), static_cast<QWidget*>(picker->codeSearchBox()));
            type(code);
            press(Qt::Key_Tab);
            ASSERT_EQ(focused(), static_cast<QWidget*>(picker->grid()));
            ASSERT_EQ(rows->currentRow(), target);
            press(Qt::Key_Return);
            break;
        case Way::NameSearch:
            press(Qt::Key_F4);
            ASSERT_EQ(focused(), static_cast<QWidget*>(picker->nameSearchBox()));
            compose(chosen);
            press(Qt::Key_Return);
            ASSERT_EQ(focused(), static_cast<QWidget*>(picker->grid()));
            ASSERT_EQ(rows->index(rows->currentRow(), m.pickerColumn).data().toString().trimmed(), chosen);
            press(Qt::Key_Return);
            break;
        }
        expectBackToMainScreen(m.form);
        EXPECT_EQ(scheduleText(row, m.shows), chosen);
    }
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
}

const Way allWays[] = {Way::Mouse, Way::Keys, Way::CodeSearch, Way::NameSearch};

INSTANTIATE_TEST_SUITE_P(
    EveryMaster, SchedulePicks,
    ::testing::Values(
        Master{
            "ger", ScheduleCell::Customer, ScheduleCell::Customer, 1, false, {std::begin(allWays), std::end(allWays)}},
        Master{"hyun", ScheduleCell::Site, ScheduleCell::Site, 1, false, {std::begin(allWays), std::end(allWays)}},
        // The aggregate and cement forms have no search boxes.
        Master{"gol", ScheduleCell::Aggregate, ScheduleCell::Aggregate, 1, false, {Way::Mouse, Way::Keys}},
        Master{"siment", ScheduleCell::Cement, ScheduleCell::Cement, 1, false, {Way::Mouse, Way::Keys}},
        Master{
            "bhap", ScheduleCell::MixSpec, ScheduleCell::MixCode, 0, true, {Way::Mouse, Way::Keys, Way::CodeSearch}}),
    [](const ::testing::TestParamInfo<Master>& master) { return std::string(master.param.form); });

} // namespace
