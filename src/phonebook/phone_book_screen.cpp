/*
 * Runs the opening of the phone book, and failures caught elsewhere, through the screen's step
 * function, so both reach the user the same way.
 */
#include "phone_book_screen.h"

#include "platform/dbf/error.h"
#include "platform/files/ini_file.h"

namespace phonebook {

PhoneBookScreen::PhoneBookScreen(PhoneBookContext& context, ui::ScreenHost& screens)
    : ui::Screen(screens), context_(context)
{
}

PhoneBookScreen::~PhoneBookScreen() = default;

bool PhoneBookScreen::open()
{
    // Set as the last act of the step, so a step that answers "go on" after a failure still does
    // not count as opened.
    bool opened = false;
    const bool goOn = step(kFormName, 1, "open phone book", [&] {
        const std::filesystem::path& station = context_.station;
        book_ = std::make_unique<PhoneBook>(files::PathResolver::fromStationIni(station),
                                            ModemPorts(files::IniFile::load(station / "station.ini")),
                                            context_.services);
        book_->open();
        opened = true;
    });
    // Drops a half-opened book, whose destructor closes whatever it had open.
    if (!opened)
        book_.reset();
    return goOn && opened;
}

bool PhoneBookScreen::failed(const std::exception& error, const std::string& statement)
{
    return step(kFormName, 1, statement, [&] {
        // Rethrown as what it is where the type is known, so that the report keeps its number.
        if (const auto* e = dynamic_cast<const dbf::Error*>(&error))
            throw *e;
        if (const auto* e = dynamic_cast<const serial::PortError*>(&error))
            throw *e;
        throw std::runtime_error(error.what());
    });
}

} // namespace phonebook
