/*
 * Runs a file of script steps against a station without opening a window. The whole script is
 * parsed first; then a session is built over the station's real clock, share mapper and raw port,
 * but with dialogs, screens and a window that only answer or ignore calls. Start-up passes the
 * main screen's name to a callback, and the steps run inside it, on the shipping console or
 * directly on the session. Shut-down follows whether or not the steps succeeded. The status is 0
 * when the steps ran, 1 when something failed, and 2 when the script or the kind of installation
 * does not fit.
 */
#include "script_mode.h"

#include "core/session/report_values.h"
#include "core/session/session.h"
#include "core/shipping/shipping_office_console.h"
#include "core/shipping/shipping_script.h"
#include "core/startup/startup.h"
#include "platform/files/ini_file.h"
#include "platform/files/path_resolver.h"
#include "platform/os/clock.h"
#include "platform/os/share_mapper_config.h"
#include "platform/print/printer_settings.h"
#include "platform/print/qt/qt_report_engine.h"
#include "platform/print/raw_port.h"
#include "platform/print/report_engine.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/error_report.h"
#include "platform/ui/screen_host.h"
#include "plant/script/plant_script_verbs.h"
#include "slips/script/slip_script_verbs.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace app {
namespace {

// A message box of a run without a window: its text on the error output, and the answer that
// stops (No, Abort, Cancel), so that nothing goes on unseen; while a subsystem's step runs,
// a question is answered Yes.
class ErrorOutputDialogs final : public ui::Dialogs {
public:
    // Switched through the callback in runScript's ScriptRun. It changes only the answers to YesNo
    // and YesNoCancel; the other button sets are answered the same either way.
    bool yes = false;

    ui::Answer ask(const ui::Message& message) override
    {
        std::string text = message.text;
        // A bare carriage return would make a terminal overwrite the line it has just printed. A
        // CR LF pair comes out as two line ends, that is, with a blank line between.
        for (char& c : text)
            if (c == '\r')
                c = '\n';
        std::cerr << (message.title.empty() ? "" : "[" + message.title + "] ") << text << '\n';
        switch (message.buttons) {
        case ui::Buttons::Ok: return ui::Answer::Ok;
        case ui::Buttons::OkCancel: return ui::Answer::Cancel;
        case ui::Buttons::YesNo: return yes ? ui::Answer::Yes : ui::Answer::No;
        case ui::Buttons::YesNoCancel: return yes ? ui::Answer::Yes : ui::Answer::Cancel;
        case ui::Buttons::AbortRetryIgnore: return ui::Answer::Abort;
        case ui::Buttons::RetryCancel: return ui::Answer::Cancel;
        }
        // Reached only by a value outside the button sets listed above; it too gets the answer
        // that stops.
        return ui::Answer::Cancel;
    }
};

// Without a window only a PDF is rendered (the report step's file); no layout goes to a printer
// or a preview. A slip printer stream still goes to REPORT.txt and to the raw port that
// station.ini names.
class PdfOnlyReportEngine final : public print::ReportEngine {
public:
    explicit PdfOnlyReportEngine(files::PathResolver paths) : pdf_(std::move(paths), core::reportValueNames()) {}
    void render(const print::ReportJob& job, dbf::WorkArea& area, std::optional<std::uint32_t> onlyRecord) override
    {
        // Any other target returns without an error, so the caller goes on as if the report had
        // been rendered.
        if (job.target == print::ReportTarget::Pdf)
            pdf_.render(job, area, onlyRecord);
    }

private:
    print::QtReportEngine pdf_;
};

// No screen opens without a window.
class NoScreens final : public ui::ScreenHost {
public:
    bool open(const std::string&, const std::string&) override { return false; }
    bool isOpen(const std::string&) const override { return false; }
    bool isOpenAs(const std::string&) const override { return false; }
    bool setEnabled(const std::string&, bool) override { return false; }
};

// Start-up sets captions, menu bar and size on whatever window it is given; here those calls have
// no effect.
class NoWindow final : public core::StartupWindow {
public:
    void setCaption(const std::string&) override {}
    void setMenuBarVisible(bool) override {}
    void setSize(int, int) override {}
};

} // namespace

// Looks at the raw arguments, so it needs no application object. The 9 is the length of
// "--script=", so "--script=a" matches and "--scripts" does not.
bool asksForScript(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--script") == 0 || std::strncmp(argv[i], "--script=", 9) == 0)
            return true;
    return false;
}

// Reads the options with Qt's parser instead of parseCommandLine. process() ends the program
// itself for --help and for unknown options, so code after it sees only accepted arguments.
int runScriptMode(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption stationOption({"s", "station"}, "Station folder (default: the working folder).", "DIR",
                                           QDir::currentPath());
    const QCommandLineOption scriptOption("script", "Runs the shipping office's steps of FILE without a window.",
                                          "FILE");
    options.addOption(stationOption);
    options.addOption(scriptOption);
    options.process(application);
    const std::filesystem::path station =
        std::filesystem::absolute(QDir(options.value(stationOption)).absolutePath().toStdString());
    return runScript(station, options.value(scriptOption).toStdString());
}

int runScriptOffscreen(int& argc, char** argv, const std::filesystem::path& station,
                       const std::filesystem::path& script)
{
    // A report step's PDF is drawn with fonts, on no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform plugin while this object is constructed, so the variable has to be
    // set before. It replaces any value inherited from the environment.
    QGuiApplication application(argc, argv);
    return runScript(station, script);
}

// Both callers create a Qt application object first. A script that is unreadable or has errors
// returns 2 before the station folder is touched.
int runScript(const std::filesystem::path& station, const std::filesystem::path& script)
{
    std::ifstream in(script, std::ios::binary);
    if (!in) {
        std::cerr << script.string() << ": 스크립트를 읽지 못했습니다.\n";
        return 2;
    }
    std::ostringstream text;
    // An empty file sets the stream's fail bit, since nothing was inserted, but str() still gives
    // an empty text, which is parsed like any other.
    text << in.rdbuf();
    // Built once, on the first call: the slip verbs, then the plant verbs appended, so that one
    // script can mix steps of both.
    static const core::ScriptVerbs verbs = [] {
        core::ScriptVerbs all = slips::scriptVerbs();
        const core::ScriptVerbs& plant = plant::scriptVerbs();
        all.insert(all.end(), plant.begin(), plant.end());
        return all;
    }();
    const core::ParsedScript parsed = core::parseShippingScript(text.str(), verbs);
    // Every error is listed as file:line: message before giving up, and a single one is enough to
    // keep all steps from running.
    for (const core::ScriptError& error : parsed.errors)
        std::cerr << script.string() << ':' << error.line << ": " << error.message << '\n';
    if (!parsed.errors.empty())
        return 2;

    try {
        files::PathResolver paths = files::PathResolver::fromStationIni(station);
        const files::IniFile stationIni = files::IniFile::load(station / "station.ini");
        os::CommandShareMapper mapper = os::shareMapperFromStationIni(stationIni);
        os::SystemClock clock;
        ErrorOutputDialogs dialogs;
        const std::unique_ptr<print::RawPort> port = print::rawPortFromStationIni(stationIni, station);
        // Built while `paths` still holds its value; the session on the next line takes it by
        // move.
        PdfOnlyReportEngine reports(paths);
        core::Session session(std::move(paths), {dialogs, clock, mapper, *port, reports});
        NoWindow window;
        NoScreens screens;
        core::Startup startup(session, window);

        const core::ScriptRun run{session, screens, [&dialogs](bool yes) { dialogs.yes = yes; }};
        // Declared outside the callback, so the console outlives startup.run() and is still there
        // during shutDown(). Being declared after the session and the screens, it is destroyed
        // before them.
        std::unique_ptr<core::ShippingOfficeConsole> console;
        bool ran = false;
        // Starts as failure, so a path that returns early without setting it, such as a console
        // that does not open, ends with 1.
        int status = 1;
        const bool onConsole = core::needsShippingConsole(parsed.steps);
        // There are three cases. On a station whose main screen is not the shipping console, steps
        // that need no console run directly, and steps that need one are refused with 2. On a
        // shipping station every script goes through the console, even one whose steps do not need
        // it.
        const auto openConsole = [&](const std::string& mainScreen) {
            if (!onConsole && mainScreen != core::kShippingConsoleScreen) {
                // Steps that run on any station, without a console.
                ran = core::runStationScript(run, parsed.steps, std::cout, std::cerr);
                status = ran ? 0 : 1;
                return;
            }
            if (mainScreen != core::kShippingConsoleScreen) {
                std::cerr << station.string() << ": 출하실 설치(ch_mave \"CHUL\")가 아닙니다.\n";
                status = 2;
                return;
            }
            console = std::make_unique<core::ShippingOfficeConsole>(session, screens);
            // The report is shown through the error output dialogs, and the handler returns false
            // whatever was answered there.
            console->setFailureHandler([&](const ui::ErrorReport& report) {
                ui::err_chk(dialogs, report);
                return false;
            });
            if (!console->open())
                return;
            ran = core::runShippingScript(*console, parsed.steps, std::cout, &run);
            status = ran ? 0 : 1;
            // Also reached when a step failed, so an opened console is closed before start-up's
            // shut-down runs.
            console->close();
        };
        // Any outcome but Running returns 1 without shutDown(), whatever status the callback has
        // stored.
        if (startup.run(openConsole) != core::StartupOutcome::Running)
            return 1;
        // Start-up does not see how the steps went, so the shut-down runs after failed or refused
        // steps as well, and their status is returned afterwards.
        startup.shutDown();
        return status;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

} // namespace app
