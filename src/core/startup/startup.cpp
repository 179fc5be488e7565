/*
 * Drives the program from an empty session to the open main screen, and takes it down again. The
 * order in run is fixed by data: Com_Ini fills the drive and folder settings, connectToShare uses
 * them and may replace them, and dbf_file derives the data paths from the result. Step failures go
 * through failed, whose answer decides whether runSteps continues.
 */
#include "core/startup/startup.h"

#include "core/startup/com_ini.h"
#include "core/startup/dbf_file.h"
#include "core/startup/leftover_files.h"
#include "core/screens/main_screen.h"
#include "core/session/session.h"
#include "platform/ui/error_report.h"

namespace core {

namespace {
constexpr int kWindowWidth = 1024;
constexpr int kWindowHeight = 768;
} // namespace

Startup::Startup(Session& session, StartupWindow& window) : session_(session), window_(window) {}

StartupOutcome Startup::run(const OpenMainScreen& openMainScreen)
{
    const Announce announce = [this](const std::string& caption) { window_.setCaption(caption); };
    const StepErrorHandler onError = [this](const StepFailure& f) { return failed(reportOf(f)); };

    // Environment fixed, variables declared with their initial values, a clean start.
    window_.setMenuBarVisible(true);
    // Tables are closed before the globals are reset, so none stays open from an earlier state.
    session_.areas.closeAll();
    session_.areas.setHideDeleted(true);
    session_.g = Globals{};

    window_.setSize(kWindowWidth, kWindowHeight);
    bool goOn = runSteps("rmave",
                         {
                             {"기초 자료 정리중", "Com_Ini", [this] { Com_Ini(session_); }},
                         },
                         announce, onError);
    if (!goOn) {
        abandon();
        return StartupOutcome::Abandoned;
    }

    announce("출하실 연결작업중");
    connection_ = connectToShare(session_, announce);
    // No table step has run yet, so this path leaves without abandon.
    if (connection_.outcome == ConnectionOutcome::Quit)
        return StartupOutcome::Ended;

    announce("기초자료 검증중");
    if (!dbf_file(session_, announce, onError, [this] { window_.setMenuBarVisible(false); })) {
        abandon();
        return StartupOutcome::Abandoned;
    }
    // Placed after dbf_file because the share's folders are found through the data paths set
    // there.
    removeLeftoverTemporaryFiles(session_); // what killed runs of this station left

    const std::string mainScreen = mainScreenName(session_.g);
    goOn = runSteps("rmave",
                    {{"레미콘 출하현황 시스템", mainScreen + " (vonta) 열기", [&] { openMainScreen(mainScreen); }}},
                    announce, onError);
    if (!goOn) {
        abandon();
        return StartupOutcome::Abandoned;
    }
    return StartupOutcome::Running;
}

void Startup::shutDown()
{
    // The shipping office's running flag goes while the share is still there to hold it (an
    // ending by a signal comes here with the console still open).
    if (MainConsole* console = session_.g.mave.get())
        console->programEnds();
    // Closed before the unmapping, since tables may lie on the mapped drive. A default connection_
    // has no mapped drive, so nothing is unmapped then.
    session_.areas.closeAll();
    unmapAtShutdown(session_, connection_);
}

bool Startup::failed(const ui::ErrorReport& report)
{
    if (ui::err_chk(session_.dialogs, report))
        return true;
    abandon();
    return false;
}

void Startup::abandon()
{
    session_.areas.closeAll();
    window_.setMenuBarVisible(true);
}

} // namespace core
