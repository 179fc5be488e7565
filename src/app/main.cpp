// The office program's entry point: one station, its session, start-up, the event loop and
// shut-down.
#include "main_window.h"

#include "core/session.h"
#include "core/startup.h"
#include "platform/files/ini_file.h"
#include "platform/files/path_resolver.h"
#include "platform/os/clock.h"
#include "platform/os/share_mapper_config.h"
#include "platform/ui/qt/qt_dialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("레미콘 출하현황 시스템"));

    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption stationOption({"s", "station"}, "Station folder (default: the working folder).", "DIR",
                                           QDir::currentPath());
    options.addOption(stationOption);
    options.process(application);
    const std::filesystem::path station =
        std::filesystem::absolute(QDir(options.value(stationOption)).absolutePath().toStdString());

    try {
        files::PathResolver paths = files::PathResolver::fromStationIni(station);
        const files::IniFile stationIni = files::IniFile::load(station / "station.ini");
        os::CommandShareMapper mapper = os::shareMapperFromStationIni(stationIni);
        os::SystemClock clock;
        ui::QtDialogs dialogs;

        core::Session session(std::move(paths), {dialogs, clock, mapper});
        app::MainWindow window;
        dialogs.setParentWindow(&window);

        core::Startup startup(session, window);
        switch (startup.run([&window] { window.openStatusConsole(); })) {
        case core::StartupOutcome::Ended:
        case core::StartupOutcome::Abandoned:
            return 0;
        case core::StartupOutcome::Running:
            break;
        }
        const int status = QApplication::exec();
        startup.shutDown();
        return status;
    } catch (const std::exception& error) {
        // Only a station folder that cannot be read at all comes here.
        std::cerr << error.what() << '\n';
        return 1;
    }
}
