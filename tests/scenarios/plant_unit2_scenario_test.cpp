// Plant unit 2 as a clerk works a past day: the period review's "동하중(2)관리" opens unit 2's
// settings form over the status console, its data reading opens with the zero byte counters,
// reads the day's slips from the share, and its second choice copies the old panel text file,
// shows the trimmed copy in the editor window and sends it to the printer after the question.
#include "scenario_fixture.h"

#include "core/console/views/status_console_view.h"
#include "core/screens/screen_names.h"
#include "core/session/work_area_map.h"
#include "plant/past_day/views/data_reading_view.h"
#include "plant/settings/views/settings_form_view.h"
#include "platform/ui/qt/record_grid.h"
#include "slips/period_review/views/period_review_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class PlantUnit2Scenario : public scenarios::ScenarioTest {
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        sample().days = 3;
        start();
    }
};

TEST_F(PlantUnit2Scenario, APastDayIsReadAndTheOldPanelTextPrinted)
{
    auto* console = screen<core::StatusConsoleView>("mave");
    ASSERT_NE(console, nullptr);
    click(console->periodReviewButton());
    auto* review = screen<slips::PeriodReviewWindow>("o_mave");
    ASSERT_NE(review, nullptr);
    ASSERT_NE(review->unitButton(2), nullptr);
    EXPECT_EQ(review->unitButton(2)->text(), "동하중(2)관리");
    click(review->unitButton(2));
    settle(50);
    auto* form = screen<plant::SettingsFormView>(core::kPlantUnit2SettingsForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(frameOf(core::kPlantUnit2SettingsForm)->windowTitle().toStdString(), "동하중(2) 관리");
    EXPECT_EQ(session().g.HOGI, "2");
    EXPECT_EQ(session().g.START_DATE, "2009.03.04");

    // "자료읽기": both status boxes show the zero counters.
    click(form->findChild<QPushButton*>("Command5"));
    auto* reading = screen<plant::DataReadingView>(core::kPlantDataReadingForm);
    ASSERT_NE(reading, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(reading->sourceBox()->text().toStdString(), " 총  :         0바이트");
    EXPECT_EQ(reading->progressBox()->text().toStdString(), "현재 :         0바이트");
    EXPECT_EQ(reading->dateBox()->text(), "2009.03.04");

    // The first choice reads unit 2's slips from the share; the progress box keeps its zero.
    click(reading->slipChoice());
    EXPECT_GT(reading->grid()->recordModel()->rowCount(), 0);
    EXPECT_EQ(reading->sourceBox()->text().toStdString(), "출하실 자료 확인.");
    EXPECT_EQ(reading->progressBox()->text().toStdString(), "현재 :         0바이트");
    const int staged = reading->grid()->recordModel()->rowCount();
    EXPECT_FALSE(fs::exists(stationFolder() / "SUPER2" / "DATA" / "SO090304.DBF"));

    // The second choice: the editor window over the trimmed copy, closed with Esc, then the
    // print question, answered Yes.
    QString title, shown;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* editor = QApplication::activeModalWidget();
        if (!editor || editor->objectName() != "TextFileEditor")
            return;
        poll.stop();
        title = editor->windowTitle();
        shown = editor->findChild<QPlainTextEdit*>("TextEditor")->toPlainText();
        press(Qt::Key_Escape, Qt::NoModifier, editor);
    });
    poll.start();
    dialogs.clear();
    dialogs.script({ui::Answer::Yes});
    click(reading->findChild<QRadioButton*>("Option2"));
    settle(50);
    EXPECT_FALSE(poll.isActive()) << "the editor window did not open";
    EXPECT_EQ(title.toStdString(), "C:\\VURUZO\\chul_sup\\data\\da090304.dat");
    EXPECT_TRUE(shown.startsWith("  2호기 생산 자료   2009.03.04\n\n//0001 ")) << shown.toStdString();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "인쇄하시겠습니까?");
    const fs::path trimmed = stationFolder() / ".." / "c" / "VURUZO" / "chul_sup" / "data" / "da090304.dat";
    std::ifstream in(trimmed, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(port.sent, std::vector<std::string>{bytes});
    const auto size = fs::file_size(shareFolder() / "VURUZO" / "chul_sup" / "pdata" / "da090304.dat");
    EXPECT_EQ(reading->sourceBox()->text().trimmed().toStdString(),
              "총  :" + std::string(10 - std::to_string(size).size(), ' ') + std::to_string(size) + "바이트");
    EXPECT_EQ(reading->progressBox()->text().toStdString(),
              "현재 :" + std::string(10 - std::to_string(size).size(), ' ') + std::to_string(size) + "바이트");
    EXPECT_EQ(reading->grid()->recordModel()->rowCount(), staged);

    click(reading->quitButton());
    EXPECT_FALSE(screens().isOpen(core::kPlantDataReadingForm));
    EXPECT_TRUE(form->isEnabled());
}

} // namespace
