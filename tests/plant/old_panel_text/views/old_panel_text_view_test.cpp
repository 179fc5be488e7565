// Unit 2's data reading window, offscreen: its second choice reads a long old panel text file
// while Esc waits, which stops the reading (not the screen), shows the lines finished so far in
// the editor window and asks the print question.
#include "plant/past_day/views/data_reading_view.h"
#include "plant/plant_fixture.h"
#include "plant/screens/views/plant_screens.h"

#include "platform/text/bytes.h"
#include "platform/ui/qt/qt_screen_host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <fstream>
#include <iterator>

namespace plant::testing {
namespace {

namespace fs = std::filesystem;

// Drives the real data reading window through Qt's event queue, with the message boxes still
// answered by the fixture's script. The screens are declared in the catalogue and installed into
// the Qt host before a test opens read_day. The test posts Esc, clicks the second choice and lets
// a timer close the modal editor, all within one blocking click. It then judges the stop by the
// size of the trimmed file and by the two byte counters.
class OldPanelTextViewTest : public PlantTest {
protected:
    void SetUp() override
    {
        PlantTest::SetUp();
        qtHost = std::make_unique<ui::QtScreenHost>(dialogs);
        plant::declareScreens(catalogue);
        catalogue.installInto(*qtHost, *session);
        session->g.HOGI = "2";
        session->g.SHA_D = "G:";
    }
    void TearDown() override
    {
        // The view goes while its host and session still exist. Deletions put off with deleteLater
        // are then carried out explicitly, since processEvents alone can leave them waiting, and
        // only after that is the host released.
        delete qtHost->widget("read_day");
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qtHost.reset();
        PlantTest::TearDown();
    }

    core::ScreenCatalogue catalogue;
    std::unique_ptr<ui::QtScreenHost> qtHost;
};

TEST_F(OldPanelTextViewTest, EscWhileReadingStopsTheCopyAndTheWindowAndQuestionFollow)
{
    const text::Date day = clock.today().addDays(-1);
    const std::string stamp = day.dayStamp();
    const fs::path share = options.dir / "share" / "VURUZO" / "chul_sup" / "pdata" / ("da" + stamp + ".dat");
    fs::create_directories(share.parent_path());
    std::string bytes;
    // The lines make 428890 bytes, long enough for the waiting Esc to be met well before the end.
    for (int n = 0; n < 20000; ++n)
        bytes += "12:00:00//LINE " + std::to_string(n) + "\r\n";
    std::ofstream(share, std::ios::binary) << bytes;

    ASSERT_TRUE(qtHost->open("read_day", ""));
    auto* view = dynamic_cast<DataReadingView*>(qtHost->widget("read_day"));
    ASSERT_NE(view, nullptr);
    view->show();
    EXPECT_EQ(view->progressBox()->text().toStdString(), "현재 :         0바이트");

    bool edited = false;
    QTimer poll;
    poll.setInterval(10);
    // The click below does not return while the modal editor is open, so the editor has to be
    // closed from a timer that runs inside its event loop. The timer must be started before the
    // click.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* editor = QApplication::activeModalWidget();
        if (editor && editor->objectName() == "TextFileEditor") {
            poll.stop();
            edited = true;
            editor->close();
        }
    });
    poll.start();
    dialogs.script({ui::Answer::No});
    // Esc waits in the queue when the reading starts.
    QCoreApplication::postEvent(view->dateBox(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    view->findChild<QRadioButton*>("Option2")->click();

    EXPECT_TRUE(edited);
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().text, "인쇄하시겠습니까?");
    EXPECT_TRUE(qtHost->isOpen("read_day")) << "Esc stops the reading, not the screen";
    const fs::path trimmed = options.dir / "c" / "VURUZO" / "chul_sup" / "data" / ("da" + stamp + ".dat");
    std::ifstream in(trimmed, std::ios::binary);
    const std::string copied{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(copied.empty());
    // Trimming alone takes 8 bytes from each line and would leave 268890 bytes, more than half of
    // the source, so a size below half proves that the reading stopped early.
    EXPECT_LT(copied.size(), bytes.size() / 2);
    EXPECT_EQ(copied.substr(copied.size() - 2), "\r\n");
    EXPECT_EQ(copied.substr(0, 8), "//LINE 0");
    const std::string progress = view->progressBox()->text().toStdString();
    EXPECT_EQ(progress.rfind("현재 :", 0), 0u);
    // The counter would show the full size had the reading reached the end.
    EXPECT_NE(progress, "현재 :" + text::padLeft(std::to_string(bytes.size()), 10) + "바이트");
    EXPECT_EQ(view->sourceBox()->text().toStdString(),
              " 총  :" + text::padLeft(std::to_string(bytes.size()), 10) + "바이트");
}

} // namespace
} // namespace plant::testing
