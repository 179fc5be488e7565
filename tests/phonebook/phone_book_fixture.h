// A station folder with the phone book's tables, and a phone book on it with scripted dialogs,
// recorded notices and sounds, a fake clock and a port that records what is sent to it.
#pragma once

#include "phonebook/phone_book.h"

#include "platform/dbf/error.h"
#include "platform/dbf/table.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"
#include "support/temp_dir.h"

#include <fstream>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace phonebook::testing {

// A modem that takes everything, answers OK at once to every command but a dial, and then
// says nothing.
class SilentPort final : public serial::SerialPort {
public:
    void open(const std::string& device, const std::string&, const serial::PortSettings&) override
    {
        opened = device;
        open_ = true;
    }
    bool isOpen() const override { return open_; }
    void close() override { open_ = false; }
    void write(std::string_view bytes) override
    {
        sent += bytes;
        if (!bytes.starts_with("ATD") && bytes.ends_with('\r'))
            input_ += "\r\nOK\r\n";
    }
    std::size_t bytesToWrite() const override { return 0; }
    std::size_t bytesAvailable() const override { return input_.size(); }
    std::string readAll() override { return std::exchange(input_, {}); }
    void clearInput() override { input_.clear(); }

    std::string opened, sent;

private:
    bool open_ = false;
    std::string input_;
};

inline std::string k(const std::string& utf8)
{
    return text::utf8ToCp949(utf8);
}

struct EntryValues {
    std::string name = {}, company = {}, tel = {}, cellular = {}, pager = {};
    int pagervms = 0;
    std::string fax = {}, address = {}, zipcode = {};
};

class PhoneBookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        createTables(station.path());
        ports.set(1, "/dev/ttyFAKE0");
    }

    // Appends to a table of the station before the phone book opens it.
    void addEntry(const EntryValues& v)
    {
        auto table = dbf::Table::open(station / "hlmphone.dbf");
        dbf::Record r(table->structure());
        r.setText("name", k(v.name));
        r.setText("company", k(v.company));
        r.setText("tel", v.tel);
        r.setText("cellular", v.cellular);
        r.setText("pager", v.pager);
        r.setNumber("pagervms", v.pagervms);
        r.setText("fax", v.fax);
        r.setText("address", k(v.address));
        r.setText("zipcode", v.zipcode);
        table->append(r);
    }
    void addRow(const std::string& table, const std::string& field, const std::string& utf8)
    {
        auto t = dbf::Table::open(station / "tables" / (table + ".dbf"));
        dbf::Record r(t->structure());
        r.setText(field, k(utf8));
        t->append(r);
    }

    PhoneBook& open()
    {
        book = std::make_unique<PhoneBook>(files::PathResolver(station.path(), {}), ports,
                                           PhoneBookServices{dialogs, notices, sounds, clock, *port});
        book->onCloseRequest([this] { ++closeRequests; });
        book->dialBox().setMilliseconds([this] { return milliseconds(); });
        book->open();
        return *book;
    }

    // The dial wait's clock in tests: the fake clock's time of day, counted on across days, and
    // what passMs() added.
    std::int64_t milliseconds() const
    {
        const os::TimeOfDay t = clock.now();
        return (clock.today().julianDay() * 86400LL + t.hour * 3600 + t.minute * 60 + t.second) * 1000 + extraMs;
    }
    void passMs(std::int64_t ms) { extraMs += ms; }

    // The trimmed UTF-8 text of a field of the current record of an area.
    static std::string utf8(dbf::WorkArea& area, const char* field) { return text::cp949ToUtf8(area.trimmed(field)); }

    testsupport::TempDir station{"phonebook"};
    ModemPorts ports;
    ui::ScriptedDialogs dialogs;
    RecordedNotices notices;
    RecordedSounds sounds;
    os::FakeClock clock{text::Date(2026, 12, 21), {10, 0, 0}};
    std::unique_ptr<serial::SerialPort> port = std::make_unique<SilentPort>();
    std::unique_ptr<PhoneBook> book;
    int closeRequests = 0;
    std::int64_t extraMs = 0;
};

} // namespace phonebook::testing
