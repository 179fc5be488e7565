/*
 * Opens the phone book on a freshly made sample installation and checks what its parts report:
 * entries, call log, own numbers and dial groups. Dialogs, notices, sounds and clock are test
 * doubles, and NoPort stands in for the serial line.
 */
#include "sample_installation.h"

#include "../../platform/files/temp_folder.h"
#include "phonebook/phone_book.h"

#include <gtest/gtest.h>

namespace sample {
namespace {

// Stays closed whatever is asked of it: open() has no effect, writes are dropped and reads give
// nothing, so no device is needed.
class NoPort final : public serial::SerialPort {
public:
    void open(const std::string&, const std::string&, const serial::PortSettings&) override {}
    bool isOpen() const override { return false; }
    void close() override {}
    void write(std::string_view) override {}
    std::size_t bytesToWrite() const override { return 0; }
    std::size_t bytesAvailable() const override { return 0; }
    std::string readAll() override { return {}; }
    void clearInput() override {}
};

class SamplePhoneBook : public files::testing::TempFolderTest {};

TEST_F(SamplePhoneBook, OpensWithEntriesCallsOwnNumbersAndGroups)
{
    Options o;
    o.dir = root() / "sample";
    o.today = text::Date(2009, 3, 5);
    makeInstallation(o);

    ui::ScriptedDialogs dialogs;
    phonebook::RecordedNotices notices;
    phonebook::RecordedSounds sounds;
    os::FakeClock clock;
    NoPort port;
    phonebook::PhoneBook book(files::PathResolver::fromStationIni(o.dir / "station"), {},
                              {dialogs, notices, sounds, clock, port});
    book.open();
    EXPECT_EQ(book.countLine(), "총 6 건");
    EXPECT_EQ(book.tables().callLog().recordCount(), 3u);
    EXPECT_EQ(book.entries().callBackNumbers().size(), 2u);
    EXPECT_EQ(book.manualDial().groupLabel(1), "거래처");
    // rfind() from position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the text open.
    EXPECT_EQ(book.manualDial().hover(1, 2).rfind("전화번호 : 031-222-3344,", 0), 0u);
    EXPECT_EQ(book.manualDial().hover(2, 1), "전화번호 : 032-777-8899 , 회사 : 미등록");
}

} // namespace
} // namespace sample
