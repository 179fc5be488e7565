// Plant unit 1's batch list from the batching panel's day file, as a clerk makes it: the
// period review's "동하중(1)관리" opens the settings form, "자료읽기" the data reading, a past day
// with panel data is typed and the second choice clicked; the browse window of the panel day
// table and the editor window over REPORT.TXT are closed with Esc, and the questions of the day
// total and of printing answered Yes.
#include "scenario_fixture.h"

#include "core/console/views/status_console_view.h"
#include "core/screens/screen_names.h"
#include "core/session/work_area_map.h"
#include "plant/past_day/views/data_reading_view.h"
#include "plant/settings/views/settings_form_view.h"
#include "platform/text/cp949.h"
#include "slips/period_review/views/period_review_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace area = core::area;
namespace fs = std::filesystem;

class PlantPanelScenario : public scenarios::ScenarioTest {
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        start();
    }
};

std::string bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(PlantPanelScenario, APastDaysPanelFileIsBrowsedListedAndPrinted)
{
    auto* console = screen<core::StatusConsoleView>("mave");
    ASSERT_NE(console, nullptr);
    click(console->periodReviewButton());
    auto* review = screen<slips::PeriodReviewWindow>("o_mave");
    ASSERT_NE(review, nullptr);
    ASSERT_NE(review->unitButton(1), nullptr);
    click(review->unitButton(1));
    auto* form = screen<plant::SettingsFormView>(core::kPlantUnit1SettingsForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(session().g.PSHA_D, "I:");

    click(form->findChild<QPushButton*>("Command5"));
    auto* reading = screen<plant::DataReadingView>(core::kPlantDataReadingForm);
    ASSERT_NE(reading, nullptr);
    // The past day with panel data, typed over the box.
    click(reading->dateBox());
    reading->dateBox()->selectAll();
    type("20090304", reading->dateBox());
    EXPECT_EQ(reading->dateBox()->text(), "2009.03.04");

    // The windows the choice opens, each closed with Esc once it shows.
    std::vector<std::string> closed;
    int browsedRows = -1;
    QPointer<QWidget> last;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == last)
            return;
        last = modal;
        closed.push_back(modal->objectName().toStdString() + " " + modal->windowTitle().toStdString());
        if (auto* table = modal->findChild<QAbstractItemView*>())
            browsedRows = table->model()->rowCount();
        press(Qt::Key_Escape, Qt::NoModifier, modal);
    });
    closer.start();
    dialogs.clear();
    dialogs.script({ui::Answer::Yes, ui::Answer::Yes}); // the day total, printing
    click(reading->findChild<QRadioButton*>("Option2"));
    closer.stop();

    EXPECT_EQ(mainWindow().windowTitle().toStdString(), "판넬 연결작업중");
    EXPECT_EQ(session().g.START_DATE, "2009.03.04");
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed[0], "TableBrowseWindow 판넬 생산 자료 2009.03.04");
    EXPECT_EQ(closed[1], "TextFileEditor BATCH LIST (REPORT.TXT)");
    // The sample's day file: twelve batches of three lines.
    EXPECT_EQ(browsedRows, 36);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].text, "합계를 인쇄 할까요?");
    EXPECT_EQ(dialogs.shown()[1].text, "인쇄하시겠습니까?");

    const std::string list = bytesOf(stationFolder() / "REPORT.TXT");
    EXPECT_EQ(list.substr(77, 10), "BATCH LIST");
    EXPECT_NE(list.find(text::utf8ToCp949("  2009년 03월 04일")), std::string::npos);
    EXPECT_NE(list.find(" D.TOTAL"), std::string::npos);
    ASSERT_EQ(port.sent.size(), 1u);
    EXPECT_EQ(port.sent[0], list);
    EXPECT_TRUE(fs::exists(stationFolder() / "SUPER1" / "pdata" / "da090304.dat"));
    dbf::WorkArea& totals = session().areas.at(area::kPlantDayHab.number);
    totals.goTop();
    EXPECT_TRUE(totals.number("tm3").isZero());

    // The data reading is still open over the disabled settings form; its quit button closes it.
    EXPECT_TRUE(screens().isOpen(core::kPlantDataReadingForm));
    EXPECT_FALSE(form->isEnabled());
    click(reading->quitButton());
    EXPECT_FALSE(screens().isOpen(core::kPlantDataReadingForm));
    EXPECT_TRUE(form->isEnabled());
}

} // namespace
