// A new row typed into each master form as a clerk adds one: the form opened for maintenance
// from the console, Ins (or a right click on the truck grid), the name typed into the new row
// (a Korean one through the input method) and Enter. The name lands in the new row, the new
// row is the current one, no other row changes, and Esc leaves the console maximised.
#include "scenario_fixture.h"

#include "core/console/views/status_console_view.h"
#include "core/masters/views/master_form_view.h"
#include "core/schedule/schedule_cells.h"
#include "core/schedule/views/schedule_grid_view.h"
#include "platform/dbf/work_area.h"
#include "platform/ui/qt/record_grid.h"

#include <QLabel>
#include <QLineEdit>

#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace {

using core::gridColumnOf;
using core::ScheduleCell;

enum class Append { Ins, RightClick };

struct Form {
    const char* name; // the case's
    const char* form;
    std::optional<ScheduleCell> header; // the schedule header that opens it; none: the trip title
    Append append;
    bool maximise;
    // What the clerk types for the name: the editor opens on the new row's name cell by
    // itself (Ins in the forms with automatic codes) or the clerk double-clicks that cell.
    bool editorOpensItself;
    const char* typed; // into the name cell (the mix form's: its size, two digits)
};

void PrintTo(const Form& form, std::ostream* out) { *out << form.name; }

class MasterFormTyping : public scenarios::ScenarioTest, public ::testing::WithParamInterface<Form> {};

TEST_P(MasterFormTyping, TheNameTypedAfterAnAppendGoesIntoTheNewRow)
{
    const Form& f = GetParam();
    start();
    auto* console = screen<core::StatusConsoleView>("mave");
    ASSERT_NE(console, nullptr);
    if (f.header)
        clickHeader(console->scheduleView().grid(), gridColumnOf(*f.header));
    else
        doubleClick(console->findChild<QLabel*>("Label10"));
    expectInFront(f.form, {f.maximise, true, true});
    auto* view = screen<core::MasterFormView>(f.form);
    ASSERT_NE(view, nullptr);
    ui::RecordGrid* grid = view->grid();
    const ui::RecordTableModel* rows = view->model();
    const int nameColumn = view->form().spec().nameColumn;
    ASSERT_GT(rows->rowCount(), 2);

    // The clerk stands on a row in the middle first: what was current before must keep its name.
    const int middle = rows->rowCount() / 2;
    clickCell(grid, middle, nameColumn);
    std::map<std::uint32_t, QString> before;
    for (int row = 0; row < rows->rowCount(); ++row)
        before[rows->recnoAt(row)] = rows->index(row, nameColumn).data().toString();
    const std::uint32_t records = view->form().table()->recordCount();

    if (f.append == Append::Ins) {
        press(Qt::Key_Insert, Qt::NoModifier, grid);
    } else {
        if (!view->form().editing())
            press(Qt::Key_F2, Qt::NoModifier, grid);
        rightClickCell(grid, middle, nameColumn);
    }
    ASSERT_EQ(view->form().table()->recordCount(), records + 1) << "a blank row was appended";
    const std::uint32_t added = records + 1;
    const int addedRow = rows->rowOf(added);
    ASSERT_GE(addedRow, 0) << "the new row is shown";
    EXPECT_EQ(rows->currentRow(), addedRow) << "the new row is current";
    EXPECT_TRUE(view->form().editing());

    const QString name = QString::fromUtf8(f.typed);
    if (!f.editorOpensItself)
        doubleClickCell(grid, addedRow, nameColumn);
    auto* editor = qobject_cast<QLineEdit*>(focused());
    ASSERT_NE(editor, nullptr) << "an editor is open for the name";
    ASSERT_EQ(grid->currentIndex().column(), nameColumn);
    if (name.front().unicode() < 0x80)
        type(name);
    else
        compose(name); // Korean, through the input method
    press(Qt::Key_Return);

    const int nowRow = rows->rowOf(added);
    ASSERT_GE(nowRow, 0);
    EXPECT_EQ(rows->index(nowRow, nameColumn).data().toString().trimmed(), name);
    for (int row = 0; row < rows->rowCount(); ++row) {
        const std::uint32_t recno = rows->recnoAt(row);
        if (recno != added) {
            EXPECT_EQ(rows->index(row, nameColumn).data().toString(), before[recno]) << "record " << recno;
        }
    }

    press(Qt::Key_Escape, Qt::NoModifier, grid);
    expectBackToMainScreen(f.form);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
}

INSTANTIATE_TEST_SUITE_P(
    EveryForm, MasterFormTyping,
    ::testing::Values(Form{"ger", "ger", ScheduleCell::Customer, Append::Ins, false, true, "신규테스트"},
                      Form{"hyun", "hyun", ScheduleCell::Site, Append::Ins, false, true, "신규테스트"},
                      Form{"gol", "gol", ScheduleCell::Aggregate, Append::Ins, false, false, "신규테스트"},
                      Form{"siment", "siment", ScheduleCell::Cement, Append::Ins, false, false, "신규테스트"},
                      Form{"bhap", "bhap", ScheduleCell::MixSpec, Append::Ins, true, true, "25"},
                      Form{"car", "car", std::nullopt, Append::Ins, false, false, "신규테스트"},
                      Form{"car_right_click", "car", std::nullopt, Append::RightClick, false, false, "신규테스트"}),
    [](const ::testing::TestParamInfo<Form>& form) { return std::string(form.param.name); });

} // namespace
