// A past day of plant unit 1 printed as its batch sheet, as a clerk does it: the period
// review's unit button opens the settings form, the day's slips are read and listed, "인쇄"
// opens the print conditions (closed with Esc), asks for the totals, shows the sheet in the
// editor window (closed) and asks to print; the list stays open in load-time order. A second
// "인쇄" keeps the sheet that is there.
#include "scenario_fixture.h"

#include "core/console/views/status_console_view.h"
#include "core/screens/screen_names.h"
#include "core/session/work_area_map.h"
#include "plant/day_list/views/day_slip_list_view.h"
#include "plant/past_day/views/data_reading_view.h"
#include "plant/settings/views/settings_form_view.h"
#include "platform/text/date.h"
#include "platform/ui/qt/record_grid.h"
#include "slips/period_review/views/period_review_window.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace area = core::area;
namespace fs = std::filesystem;

// Answers the modal windows a click opens, one action a window, in the order they come.
class ModalWindows {
public:
    explicit ModalWindows(std::vector<std::function<void(QDialog*)>> actions) : actions_(std::move(actions))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    std::size_t handled() const { return next_; }

private:
    void poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == last_ || !dialog->isVisible() || next_ >= actions_.size())
            return;
        last_ = dialog;
        actions_[next_++](dialog);
    }

    std::vector<std::function<void(QDialog*)>> actions_;
    std::size_t next_ = 0;
    QDialog* last_ = nullptr;
    QTimer timer_;
};

class PlantSheetScenario : public scenarios::ScenarioTest {
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        start();
    }
    QPushButton* button(QWidget* view, const char* name) { return view->findChild<QPushButton*>(name); }
};

TEST_F(PlantSheetScenario, TheDaySlipListIsPrintedFromItsButton)
{
    auto* console = screen<core::StatusConsoleView>("mave");
    ASSERT_NE(console, nullptr);
    click(console->periodReviewButton());
    auto* review = screen<slips::PeriodReviewWindow>("o_mave");
    ASSERT_NE(review, nullptr);
    click(review->unitButton(1));
    settle(50);
    auto* form = screen<plant::SettingsFormView>(core::kPlantUnit1SettingsForm);
    ASSERT_NE(form, nullptr);
    const auto day = text::Date::fromDotted(session().g.START_DATE);
    ASSERT_TRUE(day && !day->isBlank());

    click(button(form, "Command5"));
    auto* reading = screen<plant::DataReadingView>(core::kPlantDataReadingForm);
    ASSERT_NE(reading, nullptr);
    click(reading->slipChoice());
    click(reading->quitButton());
    click(button(form, "Command4"));
    auto* list = screen<plant::DaySlipListView>(core::kPlantUnit1DaySlipListForm);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->grid()->recordModel()->rowCount(), 10);

    std::string conditionsTitle, editorTitle;
    int conditionColumns = 0;
    ModalWindows windows({[&](QDialog* conditions) {
                              conditionsTitle = conditions->windowTitle().toStdString();
                              if (auto* table = conditions->findChild<QTableView*>())
                                  conditionColumns = table->horizontalHeader()->count();
                              press(Qt::Key_Escape, Qt::NoModifier, conditions);
                          },
                          [&](QDialog* editor) {
                              editorTitle = editor->windowTitle().toStdString();
                              press(Qt::Key_Escape, Qt::NoModifier, editor);
                          }});
    dialogs.script({ui::Answer::Yes, ui::Answer::Yes}); // totals, print
    click(button(list, "Command2"));
    settle(50);
    EXPECT_EQ(windows.handled(), 2u);
    EXPECT_EQ(conditionsTitle, " > 인쇄 조건    [종료=ESC키 ]  < ");
    EXPECT_EQ(conditionColumns, 7);
    const std::string sheetName = "SUPER1\\DATA\\DP" + day->dayStamp() + ".DBF";
    EXPECT_EQ(editorTitle, sheetName);
    std::vector<std::string> titles;
    for (const ui::Message& m : dialogs.shown())
        titles.push_back(m.title);
    // The sample's day holds loads of series 3 and 4, which have no mix-design table: listed
    // after the run, and the list stands on the first of them at its mix code.
    EXPECT_EQ(titles, (std::vector<std::string>{"합계인쇄", "인쇄 확인", "작업 확인"}));
    EXPECT_NE(dialogs.shown().back().text.find("번 배합이 없습니다"), std::string::npos);
    ASSERT_TRUE(list->list().refusedRow());
    ui::RecordGrid* grid = list->grid();
    ASSERT_TRUE(grid->currentIndex().isValid());
    EXPECT_EQ(grid->recordModel()->recnoAt(grid->currentIndex().row()), *list->list().refusedRow());
    EXPECT_EQ(grid->currentIndex().column(), plant::DaySlipListView::kLeading + plant::DaySlipList::kMixCodeColumn);
    EXPECT_EQ(list->focusWidget(), grid);
    const dbf::Record refused = grid->recordModel()->recordAt(grid->currentIndex().row());
    EXPECT_NE(refused.text("BCODE").substr(0, 1), "1");

    const fs::path sheet = stationFolder() / "SUPER1" / "DATA" / ("DP" + day->dayStamp() + ".DBF");
    ASSERT_TRUE(fs::exists(sheet));
    std::ifstream in(sheet, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    ASSERT_EQ(port.sent.size(), 1u);
    EXPECT_EQ(port.sent[0], bytes.str());
    EXPECT_TRUE(screens().isOpen(core::kPlantUnit1DaySlipListForm));
    EXPECT_EQ(session().areas.at(area::kPlantDaySlips.number).activeOrderNumber(), 6);
    EXPECT_GT(session().areas.at(area::kPlantHab.number).recordCount(), 0u);

    // The rows are in load-time order, the first refused one the first of series 3 or 4.
    for (int row = 1; row < grid->recordModel()->rowCount(); ++row)
        ASSERT_LE(grid->recordModel()->recordAt(row - 1).text("TIME"), grid->recordModel()->recordAt(row).text("TIME"));

    // Again: the sheet there is kept, shown and not printed.
    dialogs.clear();
    ModalWindows again({[&](QDialog* editor) {
        editorTitle = editor->windowTitle().toStdString();
        press(Qt::Key_Escape, Qt::NoModifier, editor);
    }});
    dialogs.script({ui::Answer::No, ui::Answer::No}); // keep, print
    click(button(list, "Command2"));
    settle(50);
    EXPECT_EQ(again.handled(), 1u);
    EXPECT_EQ(editorTitle, sheetName);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].text, " 전에 인쇄한화일이 있습니다.\r자료 변경 할까요?");
    EXPECT_EQ(port.sent.size(), 1u);

    dialogs.script({ui::Answer::Yes});
    click(list->quitButton());
    EXPECT_FALSE(screens().isOpen(core::kPlantUnit1DaySlipListForm));
    EXPECT_TRUE(form->isEnabled());
}

} // namespace
