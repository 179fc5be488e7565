// The office program's entry point: one station, its session, start-up, the event loop and
// shut-down.
#include "first_paint_probe.h"
#include "main_window.h"
#include "qt_translation.h"
#include "script_mode.h"
#include "termination_signals.h"

#include "core/screens/views/core_screens.h"
#include "core/session/session.h"
#include "core/startup/startup.h"
#include "platform/files/ini_file.h"
#include "platform/files/path_resolver.h"
#include "platform/os/clock.h"
#include "platform/os/share_mapper_config.h"
#include "platform/print/printer_settings.h"
#include "platform/print/qt/qt_report_engine.h"
#include "platform/ui/qt/analog_clock.h"
#include "platform/ui/qt/qt_dialogs.h"
#include "platform/ui/qt/qt_screen_host.h"
#include "phonebook/views/phone_book_screens.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <filesystem>
#include <iostream>
#include <memory>

int main(int argc, char** argv)
{
    if (app::asksForScript(argc, argv))   // the shipping office's steps, without a window
        return app::runScriptMode(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("레미콘 출하현황 시스템"));
    app::installQtKoreanTranslation(application);
    const app::TerminationSignals endOnSignal(app::endEventLoops);   // SIGTERM, SIGHUP: the ordinary shut-down

    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption stationOption({"s", "station"}, "Station folder (default: the working folder).", "DIR",
                                           QDir::currentPath());
    options.addOption(stationOption);
    const QCommandLineOption phoneBookOption("phonebook", "Open the phone book alone.");
    options.addOption(phoneBookOption);
    const QCommandLineOption clockOption("clock", "Show the analog clock control in its two sizes.");
    options.addOption(clockOption);
    options.process(application);
    const std::filesystem::path station =
        std::filesystem::absolute(QDir(options.value(stationOption)).absolutePath().toStdString());
    if (options.isSet(phoneBookOption))
        return phonebook::runAlone(station);
    if (options.isSet(clockOption))
        return ui::showAnalogClocks();

    try {
        files::PathResolver paths = files::PathResolver::fromStationIni(station);
        const files::IniFile stationIni = files::IniFile::load(station / "station.ini");
        os::CommandShareMapper mapper = os::shareMapperFromStationIni(stationIni);
        os::SystemClock clock;
        ui::QtDialogs dialogs;
        const std::unique_ptr<print::RawPort> port = print::rawPortFromStationIni(stationIni, station);
        print::QtReportEngine reports(paths, print::reportPrinterFromStationIni(stationIni));
        phonebook::QtPhoneBookContext phoneBook(station, dialogs, clock);   // outlives the windows

        core::Session session(std::move(paths), {dialogs, clock, mapper, *port, reports});
        app::MainWindow window;
        dialogs.setParentWindow(&window);
        ui::QtScreenHost screens(dialogs, window.screenArea());
        screens.setGridWidthFolder(session.stationFolder());
        core::ScreenCatalogue catalogue;
        core::declareScreens(catalogue);
        catalogue.installInto(screens, session);
        phonebook::ScreenCatalogue phoneBookCatalogue;
        phonebook::declareScreens(phoneBookCatalogue);
        phoneBookCatalogue.installInto(screens, phoneBook.context());

        core::Startup startup(session, window);
        // The error dialog for failures in the screens' steps, timers and buttons: No closes
        // every table and ends the program at once, without the shut-down steps.
        bool abandoned = false;
        screens.setFailureHandler([&startup, &abandoned](const ui::ErrorReport& report) {
            if (startup.failed(report))
                return true;
            abandoned = true;
            QApplication::exit(0);
            return false;
        });

        bool mainScreenOpen = false;
        const auto openMainScreen = [&](const std::string& formName) {
            QWidget* mainScreen = window.openMainScreen(screens, formName);
            mainScreenOpen = mainScreen != nullptr;
            app::FirstPaintProbe::watchIfAsked(mainScreen);
        };
        switch (startup.run(openMainScreen)) {
        case core::StartupOutcome::Ended:
        case core::StartupOutcome::Abandoned:
            return 0;
        case core::StartupOutcome::Running:
            break;
        }
        if (abandoned)
            return 0;
        if (!mainScreenOpen) {
            // The installation's main screen is not in the program: nothing to run.
            startup.shutDown();
            return 0;
        }
        const int status = QApplication::exec();
        if (abandoned)
            return 0;
        startup.shutDown();
        return status;
    } catch (const std::exception& error) {
        // Only a station folder that cannot be read at all comes here.
        std::cerr << error.what() << '\n';
        return 1;
    }
}
