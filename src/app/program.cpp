#include "program.h"

#include "first_paint_probe.h"

#include "plant/screens/views/plant_screens.h"
#include "platform/ui/qt/screen_window.h"
#include "slips/screens/views/slip_screens.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace app {

Program::Program(files::PathResolver paths, const core::Services& services, phonebook::PhoneBookContext& phoneBook)
    : session_(std::move(paths), services), screens_(services.dialogs, window_.screenArea()),
      startup_(session_, window_)
{
    screens_.setGridWidthFolder(session_.stationFolder());
    core::declareScreens(catalogue_);
    slips::declareScreens(catalogue_);
    plant::declareScreens(catalogue_);
    catalogue_.installInto(screens_, session_);
    phonebook::declareScreens(phoneBookCatalogue_);
    phoneBookCatalogue_.installInto(screens_, phoneBook);
    // The error dialog for failures in the screens' steps, timers and buttons: No closes
    // every table and ends the program at once, without the shut-down steps.
    screens_.setFailureHandler([this](const ui::ErrorReport& report) {
        if (startup_.failed(report))
            return true;
        abandoned_ = true;
        QApplication::exit(0);
        return false;
    });
}

Program::~Program()
{
    // The screens still open go before the host and the catalogues they were made over.
    for (QMdiSubWindow* frame : window_.screenArea()->subWindowList())
        delete frame;
}

bool Program::start()
{
    bool mainScreenOpen = false;
    const auto openMainScreen = [&](const std::string& formName) {
        QWidget* mainScreen = window_.openMainScreen(screens_, formName);
        mainScreenOpen = mainScreen != nullptr;
        FirstPaintProbe::watchIfAsked(mainScreen);
    };
    switch (startup_.run(openMainScreen)) {
    case core::StartupOutcome::Ended: return false;
    case core::StartupOutcome::Abandoned: abandoned_ = true; return false;
    case core::StartupOutcome::Running: break;
    }
    if (abandoned_)
        return false;
    started_ = true;
    if (!mainScreenOpen) {
        // The installation's main screen is not in the program: nothing to run.
        shutDown();
        return false;
    }
    return true;
}

int Program::run()
{
    const int status = QApplication::exec();
    if (abandoned_)
        return 0;
    shutDown();
    return status;
}

void Program::shutDown()
{
    if (!started_ || shutDown_ || abandoned_)
        return;
    shutDown_ = true;
    startup_.shutDown();
}

QWidget* Program::mainScreen() const { return dynamic_cast<QWidget*>(screens_.mainScreen()); }

} // namespace app
