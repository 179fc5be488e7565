// The phone book's screens, declared in the catalogue that the screen host reads, and the Qt
// services they are made over.
#pragma once

#include "qt_notices.h"
#include "qt_sounds.h"

#include "phonebook/phone_book_screen.h"

#include "platform/serial/qt/qt_serial_port.h"
#include "platform/ui/qt/screen_catalogue.h"

namespace phonebook {

using ScreenCatalogue = ui::ScreenCatalogue<PhoneBookContext>;

// The window "zgotel" (its five pages are views of that one screen).
void declareScreens(ScreenCatalogue& catalogue);

// The serial port, notices and sounds of the Qt program, and the context made of them.
class QtPhoneBookContext {
public:
    QtPhoneBookContext(std::filesystem::path station, ui::Dialogs& dialogs, const os::Clock& clock)
        : context_{std::move(station), {dialogs, notices_, sounds_, clock, port_}}
    {
    }
    PhoneBookContext& context() { return context_; }

private:
    serial::QtSerialPort port_;
    QtNotices notices_;
    QtSounds sounds_;
    PhoneBookContext context_;
};

// `remicon --phonebook`: the phone book alone, as a window of its own, until it closes.
int runAlone(const std::filesystem::path& station);

} // namespace phonebook
