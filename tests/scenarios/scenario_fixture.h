// The real program in its main window on a sample installation made for the test, started as
// main() starts it and driven through keys and mouse as a clerk drives it. Any Qt warning
// written while the test runs fails it.
#pragma once

#include "app/program.h"
#include "platform/files/temp_folder.h"
#include "platform/os/clock.h"
#include "platform/os/share_mapper.h"
#include "platform/print/raw_port.h"
#include "platform/print/report_engine.h"
#include "platform/ui/dialogs.h"
#include "sample_installation.h"

#include <QPoint>
#include <QString>
#include <Qt>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QAbstractItemView;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace phonebook {
class QtPhoneBookContext;
} // namespace phonebook

namespace scenarios {

// Fails the running test on every Qt message of warning level and above (the message named),
// for as long as it is installed; debug and info messages go to the handler before it. A
// platform plugin's "This plugin does not support ..." (a feature the test's platform lacks)
// is not the program's and passes.
class QtWarningsFail {
public:
    QtWarningsFail();
    ~QtWarningsFail();
    QtWarningsFail(const QtWarningsFail&) = delete;
    QtWarningsFail& operator=(const QtWarningsFail&) = delete;
    // What was written since it was installed.
    static const std::vector<std::string>& written();
};

// The two kinds of installation: the status station (config.lis "MAVE", the status console)
// and the shipping office (config.lis "CHUL", the shipping-office console), on one share.
enum class Station { Status, ShippingOffice };

class ScenarioTest : public files::testing::TempFolderTest {
protected:
    void SetUp() override;
    // Closes what is open, shuts the program down if it still runs, then takes it away.
    void TearDown() override;

    // What the sample installation is made of; change it before start(). By default: the
    // clock's day with today's schedule and slips (40 each), 40 customers and sites, and
    // three past days.
    sample::Options& sample() { return sample_; }
    // Makes the installation (once) and starts the program on `station` as main() does: the
    // main window at its start-up size, the main screen maximised in it. Fails the test
    // when start-up does not reach the main screen.
    void start(Station station = Station::Status);

    app::Program& program() { return *program_; }
    app::MainWindow& mainWindow() { return program_->window(); }
    ui::QtScreenHost& screens() { return program_->screens(); }
    core::Session& session() { return program_->session(); }
    QMdiArea& screenArea();
    QWidget* mainScreen() { return program_->mainScreen(); }
    // The open screen's widget by its form name ("car"), cast to its view; nullptr when it is
    // not open or not of that type.
    template <class View>
    View* screen(const std::string& formName)
    {
        return dynamic_cast<View*>(screens().widget(formName));
    }
    // The sub-window an open screen sits in (nullptr when it is not open), and the main
    // screen's.
    QMdiSubWindow* frameOf(const std::string& formName);
    QMdiSubWindow* mainFrame();
    // The station folder of `station` in the installation, and the share.
    std::filesystem::path stationFolder(Station station = Station::Status) const;
    std::filesystem::path shareFolder() const;
    // The number of a live entry of today's schedule with room for `volume` m3 more, or 0.
    int entryWithRoomFor(int volume);

    // What a screen's frame has beyond its title: no close box and no minimise button always.
    struct ScreenFrame {
        bool maximise = false;      // a maximise button
        bool onTop = false;         // always on top
        bool disablesOpener = true; // the main screen is disabled while it is open
    };
    // The screen `formName` is open over the main screen as `frame` says: visible, neither
    // minimised nor maximised, centred in the screen area and inside it, every column of its
    // visible grids in view, the active sub-window; the main screen maximised behind it. When
    // it disables the main screen, a click on the main screen's free top-left corner leaves
    // it in front.
    void expectInFront(const std::string& formName, const ScreenFrame& frame);
    // `formName` has closed: the main screen alone, maximised, enabled and active.
    void expectBackToMainScreen(const std::string& formName);

    // Lets the program run: posted events, deferred deletes and timers due by then.
    static void settle(int milliseconds = 0);

    // A clerk's hands. Each acts on the widget as it stands, then lets the program settle.
    static void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = {});
    static void doubleClick(QWidget* widget, QPoint at = {});
    // On the cell's centre, in the view's viewport.
    static void clickCell(QAbstractItemView* view, int row, int column, Qt::MouseButton button = Qt::LeftButton);
    static void doubleClickCell(QAbstractItemView* view, int row, int column);
    // A right click as the window system gives it: press, the context-menu event, release.
    static void rightClick(QWidget* widget, QPoint at = {});
    static void rightClickCell(QAbstractItemView* view, int row, int column);
    // The entry `text` of the next pop-up menu, clicked once the menu shows; call it before
    // what opens the menu. Nothing when no menu with that entry shows within two seconds.
    static void chooseFromNextMenu(const QString& text);
    // A click on the main window's surface at `at` (its own coordinates), through its window
    // as the windowing system delivers it: what lies there gets it, or nothing when disabled.
    void clickOnMainWindow(QPoint at);
    // On the header section of `column` (horizontal) of a table view.
    static void clickHeader(QAbstractItemView* view, int column);
    // A key to `widget`, or to the widget that has the keyboard focus when it is nullptr.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget* widget = nullptr);
    // Text typed key by key (Korean too: each character as a key press carrying its text).
    static void type(const QString& text, QWidget* widget = nullptr);
    // Text as the Korean input method commits it (one commit per character).
    static void compose(const QString& text, QWidget* widget = nullptr);
    // The widget with the keyboard focus (nullptr: none).
    static QWidget* focused();

    // The program's services: the dialogs answer from a script and record what was shown.
    ui::ScriptedDialogs dialogs;
    os::FakeClock clock{text::Date(2009, 3, 5), {10, 0, 0}};
    os::FakeShareMapper mapper;
    print::RecordingRawPort port;
    print::RecordingReportEngine reports;

private:
    std::unique_ptr<QtWarningsFail> warnings_;
    sample::Options sample_;
    bool made_ = false;
    std::unique_ptr<phonebook::QtPhoneBookContext> phoneBook_;
    std::unique_ptr<app::Program> program_;
};

} // namespace scenarios
