// The office program's entry point: one station, its session, start-up, the event loop and
// shut-down.
#include "command_line.h"
#include "program.h"
#include "qt_translation.h"
#include "script_mode.h"
#include "termination_signals.h"

#include "core/session/report_values.h"
#include "platform/files/ini_file.h"
#include "platform/files/path_resolver.h"
#include "platform/os/clock.h"
#include "platform/os/share_mapper_config.h"
#include "platform/print/printer_settings.h"
#include "platform/print/qt/qt_report_engine.h"
#include "platform/ui/qt/analog_clock.h"
#include "platform/ui/qt/qt_dialogs.h"
#include "phonebook/views/phone_book_screens.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kNoDisplay =
    "화면(디스플레이)이 없어 창을 열 수 없습니다. 화면이 있는 곳에서 실행하거나, 출하실 단계는 "
    "--script FILE로 창 없이 실행하십시오.";

// Qt ends the program when its window system cannot be reached; say so in the program's words.
void refuseWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::cerr << kNoDisplay << '\n';
        // Qt aborts the process once a handler returns from a fatal message. Leaving here gives
        // exit status 1 instead, and _Exit runs no destructors over the half-built application.
        std::_Exit(app::kExitFailed);
    }
    // While this handler is installed, debug and info messages are dropped; warnings and critical
    // messages still reach the error output.
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::cerr << message.toLocal8Bit().constData() << '\n';
}

// A window system for the program's windows, or the reason on the error output.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv)
{
    // Tested first because a QApplication that finds no window system ends the process rather than
    // returning an error.
    if (!app::hasDisplay()) {
        std::cerr << kNoDisplay << '\n';
        return nullptr;
    }
    // Installed only around the constructor. Left in place, it would report any later fatal Qt
    // message as a missing display.
    const QtMessageHandler previous = qInstallMessageHandler(refuseWithoutDisplay);
    // QApplication keeps the reference to argc, so this function takes main's own variable by
    // reference; a local copy would dangle after the return.
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    QApplication::setApplicationName(QStringLiteral("레미콘 출하현황 시스템"));
    app::installQtKoreanTranslation(*application);
    return application;
}

} // namespace

// The order of the steps matters: help, version and usage errors need neither a station nor a
// display, the folder is checked before any mode uses it, and script mode branches off before a
// windowed application exists.
int main(int argc, char** argv)
{
    std::error_code noFolder;
    const std::filesystem::path workingFolder = std::filesystem::current_path(noFolder);
    const app::CommandLine line = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), workingFolder);
    switch (line.action) {
    case app::Action::Refused: std::cerr << line.error << '\n'; return app::kExitUsage;
    case app::Action::Help: std::cout << app::helpText(); return 0;
    case app::Action::Version: std::cout << app::versionText(); return 0;
    default: break;
    }
    const std::filesystem::path& station = line.station;
    // A script run, or a machine without a display, gets the reason on the error output only.
    // Otherwise an application is created just to show the box, and the exit status is 1 either
    // way.
    if (const std::string problem = app::stationFolderProblem(station); !problem.empty()) {
        if (line.action == app::Action::Script || !app::hasDisplay())
            return app::refuseStationFolder(problem, std::cerr, nullptr);
        const std::unique_ptr<QApplication> application = openApplication(argc, argv);
        ui::QtDialogs dialogs;
        return app::refuseStationFolder(problem, std::cerr, application ? &dialogs : nullptr);
    }
    // Must come before openApplication: runScriptOffscreen creates its own application object, and
    // Qt allows only one in a process.
    if (line.action == app::Action::Script) // the shipping office's steps, without a window
        return app::runScriptOffscreen(argc, argv, station, line.script);

    // Declared ahead of everything that uses windows, so it is destroyed after all of it.
    const std::unique_ptr<QApplication> application = openApplication(argc, argv);
    if (!application)
        return app::kExitFailed;
    const app::TerminationSignals endOnSignal(app::endEventLoops); // SIGTERM, SIGHUP: the ordinary shut-down
    // These two modes return before station.ini is read here, and their own results become the
    // exit status.
    if (line.action == app::Action::PhoneBook)
        return phonebook::runAlone(station);
    if (line.action == app::Action::Clock)
        return ui::showAnalogClocks();

    try {
        // Locals are destroyed in reverse order, so `program`, declared last, goes first, while
        // the dialogs, clock, mapper, port, report engine and phone book it works over still
        // exist. Keep it last.
        files::PathResolver paths = files::PathResolver::fromStationIni(station);
        const files::IniFile stationIni = files::IniFile::load(station / "station.ini");
        os::CommandShareMapper mapper = os::shareMapperFromStationIni(stationIni);
        os::SystemClock clock;
        ui::QtDialogs dialogs;
        const std::unique_ptr<print::RawPort> port = print::rawPortFromStationIni(stationIni, station);
        // Uses `paths` before it is moved into the program below; swapping the two would give the
        // report engine a moved-from resolver.
        print::QtReportEngine reports(paths, core::reportValueNames(), print::reportPrinterFromStationIni(stationIni));
        phonebook::QtPhoneBookContext phoneBook(station, dialogs, clock);   // outlives the windows

        const core::Services services{dialogs, clock, mapper, *port, reports};
        app::Program program(std::move(paths), services, phoneBook.context());
        // Set before start(), so that boxes raised during start-up already have the main window as
        // parent.
        dialogs.setParentWindow(&program.window());
        // A false result is not always a failure: if start-up ended by itself or the main screen
        // is not in the program, the status is 0, and only an abandoned program gives 1.
        if (!program.start())
            return program.abandoned() ? app::kExitFailed : 0;
        const int status = program.run();
        // run() returns 0 after "end the program", so abandoned() has to be asked as well to turn
        // that into 1.
        return program.abandoned() ? app::kExitFailed : status;
    } catch (const std::exception& error) {
        // Only a station folder that cannot be read at all comes here.
        std::cerr << error.what() << '\n';
        return app::kExitFailed;
    }
}
