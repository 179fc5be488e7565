#include "phone_book_screens.h"

#include "phone_book_window.h"

#include "platform/os/clock.h"
#include "platform/ui/error_report.h"
#include "platform/ui/qt/qt_dialogs.h"

#include <QApplication>

namespace phonebook {

void declareScreens(ScreenCatalogue& catalogue)
{
    catalogue.declare(ui::declareScreen<PhoneBookScreen, PhoneBookWindow, PhoneBookContext>(kFormName));
}

int runAlone(const std::filesystem::path& station)
{
    os::SystemClock clock;
    ui::QtDialogs dialogs;
    QtPhoneBookContext context(station, dialogs, clock);
    ui::QtScreenHost screens(dialogs);
    ScreenCatalogue catalogue;
    declareScreens(catalogue);
    catalogue.installInto(screens, context.context());
    // No on the error dialog closes every table and ends the program.
    screens.setFailureHandler([&dialogs](const ui::ErrorReport& report) {
        if (ui::err_chk(dialogs, report))
            return true;
        QApplication::exit(0);
        return false;
    });
    if (!screens.open(kFormName, {}))
        return 1;
    const int status = QApplication::exec();
    delete screens.widget(kFormName);   // closes its tables while the context still stands
    return status;
}

} // namespace phonebook
