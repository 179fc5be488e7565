// The phone-book window as a screen of the program: form name "zgotel", its controller made
// over the phone book's context, its failures going to the error dialog through the host.
#pragma once

#include "phone_book.h"

#include "platform/ui/screen.h"

#include <filesystem>
#include <memory>

namespace phonebook {

// What the phone book is made over: the station folder and its services. It shares nothing
// else with the rest of the program.
struct PhoneBookContext {
    std::filesystem::path station;
    PhoneBookServices services;
};

class PhoneBookScreen final : public ui::Screen {
public:
    PhoneBookScreen(PhoneBookContext& context, ui::ScreenHost& screens);
    ~PhoneBookScreen() override;

    std::string_view formName() const override { return kFormName; }

    // The opening steps: station.ini's ports, the tables, page 1. False when a step failed and
    // the error dialog's answer ended the opening.
    bool open();
    bool isOpen() const { return book_ && book_->isOpen(); }
    PhoneBook& book() { return *book_; }

    // A failure caught elsewhere (a grid's cell write) to the same error dialog.
    bool failed(const std::exception& error, const std::string& statement);

private:
    PhoneBookContext& context_;
    std::unique_ptr<PhoneBook> book_;
};

} // namespace phonebook
