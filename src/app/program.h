// One station's program in its main window: the session over the station folder, the screen
// host in the main window's screen area with every screen of both catalogues, start-up, the
// event loop and shut-down. main() runs it over the machine's services; the scenario tests
// over theirs.
#pragma once

#include "main_window.h"

#include "core/screens/views/core_screens.h"
#include "core/session/session.h"
#include "core/startup/startup.h"
#include "platform/files/path_resolver.h"
#include "platform/ui/qt/qt_screen_host.h"
#include "phonebook/views/phone_book_screens.h"

namespace app {

class Program {
public:
    // `services` and `phoneBook` outlive the program.
    Program(files::PathResolver paths, const core::Services& services, phonebook::PhoneBookContext& phoneBook);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    // Start-up, then the main screen the installation names. False when there is nothing to
    // run: start-up ended or was abandoned, the main screen is not in the program (it was
    // shut down then), or the error dialog's "end the program" was chosen while it opened.
    bool start();
    // The event loop until the program ends, then shut-down (none after "end the program").
    int run();
    // Shut-down after start() without the event loop: what a confirmed quit leads to. Once.
    void shutDown();

    MainWindow& window() { return window_; }
    ui::QtScreenHost& screens() { return screens_; }
    core::Session& session() { return session_; }
    // The main screen's widget while it is open, else nullptr.
    QWidget* mainScreen() const;
    // The error dialog's "end the program" was chosen.
    bool abandoned() const { return abandoned_; }

private:
    core::Session session_;
    MainWindow window_;
    ui::QtScreenHost screens_;
    core::ScreenCatalogue catalogue_;
    phonebook::ScreenCatalogue phoneBookCatalogue_;
    core::Startup startup_;
    bool abandoned_ = false;
    bool started_ = false;
    bool shutDown_ = false;
};

} // namespace app
