/*
 * Dials numbers from an entry, from the keypad and from the log itself, and checks the rows each
 * finished call leaves in the call log. The fixture adds two entries, opens the book over a silent
 * port that records what is sent, and moves a settable clock past the ten-second wait so that a
 * call ends as connected. The tests then read the log's work area directly, which the dial box
 * writes to as well. The rest covers deleting and packing rows, an empty log and sorting by
 * column.
 */
#include "phone_book_fixture.h"

namespace phonebook::testing {
namespace {

class CallLogTest : public PhoneBookTest {
protected:
    void SetUp() override
    {
        PhoneBookTest::SetUp();
        // The first number is a prefix of the second, so a log lookup that matched only the
        // beginning would confuse the two entries.
        addEntry({.name = "홍길동", .company = "한빛", .tel = "02-234-5678", .pagervms = 1});
        addEntry({.name = "이영희", .company = "대한", .tel = "02-234-5678-9"});
        open();
        // Drops whatever opening the book may have sent, so tests see only the bytes of their own
        // calls.
        sent().clear();
    }
    // The cast holds only while the fixture's port is a SilentPort; a test that puts another port
    // in its place must not call this.
    std::string& sent() { return static_cast<SilentPort&>(*port).sent; }
    // Dials through the keypad and lets the ten seconds pass.
    void dialAndComplete(const std::function<void()>& dial)
    {
        dial();
        ASSERT_TRUE(book->dialBox().waiting());
        later(10);
        passMs(1); // more than ten seconds
        book->dialBox().poll();
        ASSERT_EQ(book->dialBox().lastOutcome(), DialOutcome::Connected);
    }
    // Carries seconds into minutes but not minutes into hours, so the calls of one test must stay
    // within the hour. From 10:00:50, ten seconds give second 60, hence 10:01:00.
    void later(int seconds)
    {
        os::TimeOfDay t = clock.now();
        t.second += seconds;
        t.minute += t.second / 60;
        t.second %= 60;
        clock.setTime(t);
    }
    dbf::WorkArea& log() { return book->tables().callLog(); }
    // Takes a record number counted from one. The entry has to be made current first, because
    // dialPhone dials the current entry.
    void dialEntry(int recno)
    {
        dialAndComplete([&] {
            book->tables().entries().go(static_cast<std::uint32_t>(recno));
            book->entries().dialPhone();
        });
    }
};

TEST_F(CallLogTest, OneRowPerNumberHoldingTheLatestCall)
{
    dialEntry(1);
    dialEntry(1);
    ASSERT_EQ(log().recordCount(), 1u);
    log().goTop();
    // Each call takes ten seconds from 10:00:00, so they end at 10:00:10 and 10:00:20; the one row
    // holds the second time.
    EXPECT_EQ(std::get<dbf::DateTime>(log().value("nalja")).milliseconds, (10 * 3600 + 20) * 1000);
    dialEntry(2);   // 02-234-5678-9 begins with a logged number: a row of its own
    EXPECT_EQ(log().recordCount(), 2u);
    dialEntry(1);
    EXPECT_EQ(log().recordCount(), 2u);
    EXPECT_EQ(log().activeOrder()->name(), "othertel");
}

TEST_F(CallLogTest, KeypadCallsLogNoOtherEntrysName)
{
    book->tables().entries().goTop();   // 홍길동 is the current entry
    dialAndComplete([&] {
        for (char c : std::string("0311234567"))
            book->manualDial().press(c);
        book->manualDial().call();
    });
    log().goTop();
    EXPECT_EQ(log().trimmed("othertel"), "0311234567");
    EXPECT_EQ(log().trimmed("name"), "");
    EXPECT_EQ(log().trimmed("company"), "");
    EXPECT_EQ(log().number("vms").toInt(), 0);

    // A number logged for an entry keeps its name when it is dialled again from the keypad.
    dialEntry(1);
    // Emptied first so that the pad holds nothing but the digits pressed next.
    book->manualDial().clear();
    dialAndComplete([&] {
        for (char c : std::string("02-234-5678"))
            book->manualDial().press(c);
        book->manualDial().call();
    });
    // seek searches by the active order, so the order on the number is set before looking for one.
    log().setOrder("othertel");
    ASSERT_TRUE(log().seek("02-234-5678", dbf::SeekMode::Exact));
    EXPECT_EQ(utf8(log(), "name"), "홍길동");
}

TEST_F(CallLogTest, CallAgainDialsTheRowInItsModeAndKeepsItsName)
{
    // `expected` is the dial string for the row. For the pager row it is the number, five commas,
    // "1,", the row's own mytel and "*,*".
    struct Case {
        const char* othertel;
        const char* mytel;
        int vms;
        const char* expected;
    };
    const Case cases[] = {
        {"011-234-5678", "", 0, "ATDT011-234-5678\r"},                          // mobile
        {"02-234-5678", "", 0, "ATDT02-234-5678\r"},                            // phone
        {"012-345-6789", "02-555-1234", 1, "ATDT012-345-6789,,,,,1,02-555-1234*,*\r"},
    };
    for (const Case& c : cases) {
        // appendBlank leaves the new row current, so replace fills it and callAgain dials it.
        log().appendBlank();
        log().replace({{"name", k("남")}, {"othertel", std::string(c.othertel)}, {"mytel", std::string(c.mytel)},
                       {"vms", text::Decimal(c.vms)}});
        book->tables().entries().goTop();   // another person is the current entry
        sent().clear();
        dialAndComplete([&] { book->callLog().callAgain(); });
        EXPECT_NE(sent().find(c.expected), std::string::npos) << c.othertel << ": " << sent();
        log().setOrder("othertel");
        ASSERT_TRUE(log().seek(c.othertel, dbf::SeekMode::Exact));
        EXPECT_EQ(utf8(log(), "name"), "남") << c.othertel;
        EXPECT_EQ(log().trimmed("mytel"), c.mytel);
    }
    EXPECT_EQ(book->dialBox().request().mode, DialMode::Pager);
}

TEST_F(CallLogTest, DeleteHidesTheRowAndPackRemovesIt)
{
    for (const char* number : {"1", "2", "3"}) {
        log().appendBlank();
        log().replace("othertel", std::string(number));
    }
    book->activatePage(Page::CallLog);
    EXPECT_EQ(book->countLine(), "총 3 건");
    log().goTop();
    // Deleting moves on to the next row, so the second call takes "2" without any step in between.
    book->callLog().deleteRow();
    EXPECT_EQ(log().trimmed("othertel"), "2");
    book->callLog().deleteRow();
    EXPECT_EQ(log().trimmed("othertel"), "3");
    // The count line is not refreshed by deleting or packing; it changes from 3 to 1 only when the
    // page is activated again.
    EXPECT_EQ(book->countLine(), "총 3 건");
    book->callLog().pack();
    EXPECT_EQ(book->countLine(), "총 3 건");
    EXPECT_EQ(log().recordCount(), 1u);
    // Packing reopens the table without an order, so code that seeks afterwards has to set one
    // itself.
    EXPECT_EQ(log().activeOrder(), nullptr);
    book->activatePage(Page::CallLog);
    EXPECT_EQ(book->countLine(), "총 1 건");
    // the dial box writes into the reopened log
    dialEntry(1);
    // The surviving row "3" and the new call make two.
    EXPECT_EQ(log().recordCount(), 2u);
}

TEST_F(CallLogTest, PackWhileAnotherStationHoldsTheLogFailsAndLeavesItOpen)
{
    // A second handle on the same file stands for the other station. Packing fails while it is
    // open, and the log must remain usable afterwards.
    auto other = dbf::Table::open(station / "tables" / "dxnrec.dbf");
    EXPECT_THROW(book->callLog().pack(), dbf::Error);
    other.reset();
    EXPECT_NO_THROW(log().goTop());
    dialEntry(1);
    EXPECT_EQ(log().recordCount(), 1u);
}

TEST_F(CallLogTest, OnAnEmptyLogDeleteChangesNothingAndCallIsRefused)
{
    book->callLog().deleteRow();
    EXPECT_EQ(log().recordCount(), 0u);
    book->callLog().callAgain();
    EXPECT_EQ(book->dialBox().lastOutcome(), DialOutcome::Refused);
    EXPECT_EQ(sent(), "");
}

TEST_F(CallLogTest, HeadersOfTheCallBackAndVmsColumnsSortNothing)
{
    book->callLog().sortBy(5);
    EXPECT_EQ(book->callLog().sortColumn(), 5);
    // Columns 3 and 4 are ignored, so column 5 stays the sorted one.
    book->callLog().sortBy(3);
    book->callLog().sortBy(4);
    EXPECT_EQ(book->callLog().sortColumn(), 5);
}

} // namespace
} // namespace phonebook::testing
