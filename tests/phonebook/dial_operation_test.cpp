// The dial operation against a fake modem on a pseudo-terminal, through the Qt serial port.
#include "phone_book_fixture.h"

#include "platform/serial/qt/qt_serial_port.h"

#include <QCoreApplication>

#include <chrono>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace phonebook::testing {
namespace {

// The modem's side of a pseudo-terminal: what the program sent, and replies to it.
class FakeModem {
public:
    // The test keeps the master end and gives the program the slave's path to open as a serial
    // device. The master is non-blocking, so reading an idle line returns at once instead of
    // hanging the test. Holding the slave open as well keeps the terminal alive when the program
    // closes its port.
    FakeModem()
    {
        if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0)
            throw std::runtime_error("openpty");
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        device = ::ttyname(slave_);
    }
    ~FakeModem()
    {
        ::close(master_);
        ::close(slave_);
    }
    // A copy would close the same two descriptors a second time.
    FakeModem(const FakeModem&) = delete;
    FakeModem& operator=(const FakeModem&) = delete;

    // Drains what has arrived and adds it to what was read before, so the result is everything
    // sent since the last forget(). A read that finds nothing returns -1 and ends the loop.
    const std::string& sent()
    {
        char buffer[256];
        for (ssize_t n; (n = ::read(master_, buffer, sizeof buffer)) > 0;)
            sent_.append(buffer, static_cast<std::size_t>(n));
        return sent_;
    }
    // Reads before clearing; otherwise bytes still waiting in the terminal would turn up in the
    // next sent().
    void forget()
    {
        sent();
        sent_.clear();
    }
    void reply(std::string_view bytes) { ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }

    std::string device;

private:
    int master_ = -1, slave_ = -1;
    std::string sent_;
};

class DialOperation : public PhoneBookTest {
protected:
    void SetUp() override
    {
        PhoneBookTest::SetUp();
        addEntry({.name = "홍길동", .company = "한빛상사", .tel = "02-123-4567", .cellular = "011-234-5678", .pager = "012-345-6789", .pagervms = 1});
        // The port is replaced before open(), so the book is built on the real Qt port and COM1
        // leads to the fake modem.
        port = std::make_unique<serial::QtSerialPort>();
        ports.set(1, modem.device);
        open();
    }

    // Lets the event loop move bytes and the window's timer poll, `rounds` times.
    void pump(int rounds = 20)
    {
        // A round handles events for up to 5 ms, sleeps 2 ms and polls once, so the default twenty
        // rounds give bytes at least 40 ms to cross the terminal.
        for (int i = 0; i < rounds; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            ::usleep(2000);
            book->dialBox().poll();
        }
    }
    // The echo of the init string and its OK, then the echo of ATE0 and its OK: a modem goes on
    // echoing until ATE0 has taken effect.
    static constexpr std::string_view kSetUpAnswers = "AT&C1X3L2\r\r\nOK\r\nATE0\r\r\nOK\r\n";

    // Dials the phone number of the current entry; the modem answers the set-up strings with
    // `setUpAnswers`; returns once the modem has the dial string.
    void dialPhone(std::string_view setUpAnswers = kSetUpAnswers)
    {
        // Tests dial several times on one modem, so the searches below must not find the strings
        // of an earlier call.
        modem.forget();
        book->entries().dialPhone();
        ASSERT_TRUE(book->dialBox().waiting());
        // At most 200 rounds, so a set-up string that never comes fails the assertion below
        // instead of hanging the test.
        for (int i = 0; i < 200 && modem.sent().find(kEchoOff) == std::string::npos; ++i)
            pump(1);
        ASSERT_NE(modem.sent().find(kEchoOff), std::string::npos);
        EXPECT_EQ(book->dialBox().state(), DialState::SettingUp);
        // The answers go out only once both set-up strings have arrived, as a modem would send
        // them.
        modem.reply(setUpAnswers);
        awaitDialString();
    }
    void awaitDialString()
    {
        for (int i = 0; i < 200 && modem.sent().find("ATDT") == std::string::npos; ++i)
            pump(1);
        ASSERT_NE(modem.sent().find("ATDT"), std::string::npos);
        // "ATDT" may arrive before the rest of the number; the carriage return marks the complete
        // string, which tests compare in full.
        while (modem.sent().back() != '\r')
            pump(1);
        EXPECT_EQ(book->dialBox().state(), DialState::Waiting);
    }
    // Goes through seconds of the day so that the date moves too: 23:59:55 is 86395, nine more
    // make 86404, which is one day and 00:00:04.
    void later(int seconds)
    {
        os::TimeOfDay t = clock.now();
        long s = t.hour * 3600L + t.minute * 60 + t.second + seconds;
        text::Date day = clock.today();
        day = day.addDays(s / 86400);
        s %= 86400;
        clock.set(day, {static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60), static_cast<int>(s % 60)});
    }
    std::uint32_t logRows() { return book->tables().callLog().recordCount(); }

    FakeModem modem;
};

TEST_F(DialOperation, SendsInitEchoOffAndDialStringThenCompletesAfterTenSecondsOfOk)
{
    // The outside line puts "9," before the number, and the tone setting 1 shows as L3 in the init
    // string.
    book->settings().setLine(1, "9");
    book->settings().setTone(1);
    dialPhone();
    EXPECT_EQ(modem.sent(), "AT&C1X3L3\rATE0\rATDT9,02-123-4567\r");
    EXPECT_TRUE(book->dialBox().shown());
    EXPECT_FALSE(book->dialBox().dialButtonsShown());
    // Twelve bytes, enough to be read, yet an OK does not end the wait: only the time limit does.
    modem.reply("\r\nOK\r\n\r\nOK\r\n");
    pump();
    later(10);
    pump();
    EXPECT_TRUE(book->dialBox().waiting()) << "ten seconds are not more than ten";
    passMs(1);
    pump(1);
    EXPECT_EQ(book->dialBox().lastOutcome(), DialOutcome::Connected);
    ASSERT_FALSE(notices.shown.empty());
    EXPECT_EQ(notices.shown.back().text, "전화를 하였습니다. 취소 또는 확인 버튼을 누르십시요. ");
    EXPECT_EQ(notices.shown.back().seconds, 20);
    // the notice has closed: the confirm operation released the modem
    EXPECT_FALSE(port->isOpen());
    EXPECT_FALSE(book->dialBox().shown());
    EXPECT_TRUE(book->dialBox().redialEnabled());
    // A connected call leaves the window open, where a busy or cancelled one asks for it to be
    // closed.
    EXPECT_EQ(closeRequests, 0);

    dbf::WorkArea& log = book->tables().callLog();
    ASSERT_EQ(logRows(), 1u);
    log.goTop();
    EXPECT_EQ(utf8(log, "name"), "홍길동");
    EXPECT_EQ(utf8(log, "company"), "한빛상사");
    EXPECT_EQ(log.trimmed("othertel"), "02-123-4567");
    EXPECT_EQ(log.trimmed("mytel"), "");
    // The vms flag comes from the entry's pagervms even though its phone number was dialled.
    EXPECT_EQ(log.number("vms").toInt(), 1);
    // The stamp is the end of the wait, 10:00:10, and not the moment of dialling.
    EXPECT_EQ(std::get<dbf::DateTime>(log.value("nalja")),
              (dbf::DateTime{text::Date(2026, 12, 21), (10 * 3600 + 10) * 1000}));
}

TEST_F(DialOperation, BusyInOneReadEndsTheWaitLogsTheCallAndClosesTheWindow)
{
    dialPhone();
    // Eight bytes in one piece, more than the six that are left unread.
    modem.reply("\r\nBUSY\r\n");
    pump();
    EXPECT_EQ(book->dialBox().lastOutcome(), DialOutcome::Busy);
    ASSERT_FALSE(notices.shown.empty());
    EXPECT_EQ(notices.shown.back().text, "통화 중 입니다.");
    EXPECT_EQ(notices.shown.back().seconds, 1);
    EXPECT_EQ(closeRequests, 1);
    EXPECT_FALSE(port->isOpen());
    // A busy call counts as made and gets its row, unlike a cancelled one.
    EXPECT_EQ(logRows(), 1u);
}

TEST_F(DialOperation, BusySplitOverTwoReadsIsStillSeen)
{
    dialPhone();
    modem.reply("\r\nOK\r\n\r\nBU");   // more than six: read at once
    // Waits until the first ten bytes have been taken, so that the rest really comes in a second
    // read.
    for (int i = 0; i < 200 && book->dialBox().received().empty(); ++i)
        pump(1);
    ASSERT_EQ(book->dialBox().received(), "\r\nOK\r\n\r\nBU");
    EXPECT_TRUE(book->dialBox().waiting());
    // Four bytes alone would be too few to start reading, but after the ten already received they
    // are taken, and BUSY is found in the joined text.
    modem.reply("SY\r\n");             // four more
    pump();
    EXPECT_EQ(book->dialBox().lastOutcome(), DialOutcome::Busy);
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(DialOperation, AFailureReplyIsNotASuccessfulCall)
{
    for (const char* reply : {"\r\nNO CARRIER\r\n", "\r\nERROR\r\n", "\r\nNO DIALTONE\r\n"}) {
        // Emptied so that back() is the notice for this reply and not one left by the reply
        // before.
        notices.shown.clear();
        dialPhone();
        modem.reply(reply);
        pump();
        EXPECT_EQ(book->dialBox().lastOutcome(), DialOutcome::Failed) << reply;
        ASSERT_FALSE(notices.shown.empty());
        EXPECT_NE(notices.shown.back().text.find("전화를 걸지 못했습니다."), std::string::npos) << reply;
        EXPECT_FALSE(port->isOpen());
        EXPECT_EQ(closeRequests, 0) << "the window stays open for another try";
    }
    // Three failed tries of one number share a row, since the log keeps one per number.
    EXPECT_EQ(logRows(), 1u) << "the number was tried: its one row";
}

TEST_F(DialOperation, SixCharactersAreNotReadAndTheWaitEndsByTheLimitAcrossMidnight)
{
    clock.set(text::Date(2026, 12, 21), {23, 59, 55});
    dialPhone();
    // Exactly six bytes, one short of what is read, so received() stays empty and the limit has to
    // end the wait.
    modem.reply("\r\nOK\r\n");
    pump();
    EXPECT_EQ(book->dialBox().received(), "");
    later(9);   // 00:00:04 of the next day
    pump();
    EXPECT_TRUE(book->dialBox().waiting());
    // 23:59:55 plus ten seconds is exactly the limit, which still counts as waiting; the
    // millisecond below goes past it. A wait measured by time of day alone would go wrong here,
    // where the clock falls back to zero.
    later(1);   // 00:00:05
    passMs(1);
    pump(1);
    EXPECT_EQ(book->dialBox().lastOutcome(), DialOutcome::Connected);
    dbf::WorkArea& log = book->tables().callLog();
    log.goTop();
    EXPECT_EQ(std::get<dbf::DateTime>(log.value("nalja")).date, text::Date(2026, 12, 22));
}

// Whatever the modem answers to the set-up strings, and however it frames it, it is dropped
// before the dial string goes out: only the dial's own answer counts.
TEST_F(DialOperation, AnswersToTheSetUpStringsNeverReachTheWait)
{
    // The cases vary the echo, the result words and their order. The last has BUSY among the
    // set-up answers, which would end the call if it reached the wait.
    const struct {
        const char* what;
        std::string_view answers;
    } cases[] = {
        {"echoed, then OK each", kSetUpAnswers},
        {"ERROR to the init string", "AT&C1X3L2\r\r\nERROR\r\nATE0\r\r\nOK\r\n"},
        {"ERROR to both, no echo", "\r\nERROR\r\n\r\nERROR\r\n"},
        {"BUSY text before the answers", "\r\nBUSY\r\n\r\nOK\r\n\r\nOK\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        notices.shown.clear();
        dialPhone(c.answers);
        pump();
        EXPECT_EQ(book->dialBox().received(), "");
        EXPECT_TRUE(book->dialBox().waiting());
        // Each pass has to run its wait to the end so that the next can dial again.
        later(10);
        passMs(1);
        pump(1);
        EXPECT_EQ(book->dialBox().lastOutcome(), DialOutcome::Connected);
        EXPECT_EQ(closeRequests, 0);
    }
}

TEST_F(DialOperation, TheDialStringWaitsForBothAnswersAndGoesOutWithoutThemAfterTwoSeconds)
{
    // The dialPhone helper is not used here because it would go on to wait for the dial string,
    // which this test holds back.
    modem.forget();
    book->entries().dialPhone();
    for (int i = 0; i < 200 && modem.sent().find(kEchoOff) == std::string::npos; ++i)
        pump(1);
    modem.reply("AT&C1X3L2\r\r\nOK\r\n"); // one answer of two
    pump();
    EXPECT_EQ(modem.sent().find("ATDT"), std::string::npos);
    // Exactly the limit: the dial string goes out only once it has been exceeded, which takes the
    // extra millisecond further down.
    passMs(DialBox::kSetUpAnswerMs);
    pump();
    EXPECT_EQ(modem.sent().find("ATDT"), std::string::npos) << "two seconds are not more than two";
    passMs(1);
    awaitDialString();
    // the second answer, late: dropped with the first
    EXPECT_EQ(book->dialBox().received(), "");

    // Esc while the set-up is awaited cancels as in the wait
    book->dialBox().confirm();
    // Forgets the first call's ATDT, so the last search shows that the escaped call sent none.
    modem.forget();
    book->entries().dialPhone();
    ASSERT_EQ(book->dialBox().state(), DialState::SettingUp);
    book->dialBox().escape();
    EXPECT_EQ(book->dialBox().lastOutcome(), DialOutcome::Cancelled);
    EXPECT_FALSE(port->isOpen());
    pump();
    EXPECT_EQ(modem.sent().find("ATDT"), std::string::npos);
    // Neither the call confirmed during its wait nor the one escaped during set-up leaves a row.
    EXPECT_EQ(logRows(), 0u);
}

// On the system's own steady clock: the wait lasts more than ten seconds from the dial, and a
// silent modem then counts as a call that got through.
TEST_F(DialOperation, TheWaitOnTheRealClockLastsMoreThanTenSeconds)
{
    book->dialBox().setMilliseconds({});
    // Taken before dialling, so the measured time includes the set-up and cannot come out shorter
    // than the wait itself.
    const auto start = std::chrono::steady_clock::now();
    dialPhone();
    // A wait that never ends fails after a minute instead of hanging the program.
    const auto limit = start + std::chrono::seconds(60);
    while (book->dialBox().waiting() && std::chrono::steady_clock::now() < limit) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ::usleep(20'000);
        book->dialBox().poll();
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_FALSE(book->dialBox().waiting()) << "the wait did not end";
    EXPECT_GT(elapsed.count(), DialBox::kWaitMs);
    EXPECT_EQ(book->dialBox().lastOutcome(), DialOutcome::Connected);
    EXPECT_EQ(logRows(), 1u);
}

TEST_F(DialOperation, EscDuringTheWaitWritesNoLogRow)
{
    dialPhone();
    book->dialBox().escape();
    EXPECT_EQ(book->dialBox().lastOutcome(), DialOutcome::Cancelled);
    ASSERT_FALSE(notices.shown.empty());
    EXPECT_EQ(notices.shown.back().text, "전화걸기가 취소되었습니다.");
    EXPECT_EQ(closeRequests, 1);
    EXPECT_FALSE(port->isOpen());
    // Time and a BUSY that come after the cancel must not bring the call back or log it.
    later(20);
    modem.reply("\r\nBUSY\r\n");
    pump();
    EXPECT_EQ(logRows(), 0u);
}

TEST_F(DialOperation, APortThatCannotBeOpenedReportsItAndLeavesTheBoxIdle)
{
    ports.set(1, (station / "no-such-tty").string());
    // The device is read when a book is built on these ports, so a new book takes the place of the
    // one SetUp opened.
    book = std::make_unique<PhoneBook>(files::PathResolver(station.path(), {}), ports,
                                       PhoneBookServices{dialogs, notices, sounds, clock, *port});
    book->open();
    // Caught by hand and not with EXPECT_THROW, so that the text of the error can be checked as
    // well.
    try {
        book->entries().dialPhone();
        FAIL() << "the port opened";
    } catch (const serial::PortError& error) {
        EXPECT_NE(std::string(error.what()).find("통신 포트 COM1"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(book->dialBox().shown());
    EXPECT_TRUE(book->dialBox().dialButtonsShown());
    // The box must be idle again after the failure, or the second attempt below could not start.
    EXPECT_EQ(book->dialBox().state(), DialState::Idle);
    EXPECT_EQ(logRows(), 0u);

    book->settings().setPort(3);   // no device set for COM3 in station.ini
    try {
        book->entries().dialPhone();
        FAIL() << "COM3 opened";
    } catch (const serial::PortError& error) {
        EXPECT_NE(std::string(error.what()).find("station.ini"), std::string::npos) << error.what();
    }
}

TEST_F(DialOperation, ANumberADialStringMayNotHoldIsRefusedAndNothingIsSent)
{
    // A carriage return ends a modem command, so this number would send ATH as a command of its
    // own.
    book->tables().entries().replace("tel", std::string("02-123\rATH"));
    book->entries().dialPhone();
    EXPECT_EQ(book->dialBox().lastOutcome(), DialOutcome::Refused);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "전화걸기");
    // Gives any bytes time to arrive before the check that there are none.
    pump();
    EXPECT_EQ(modem.sent(), "");
    EXPECT_FALSE(port->isOpen());
    EXPECT_EQ(logRows(), 0u);
}

} // namespace
} // namespace phonebook::testing
