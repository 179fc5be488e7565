/*
 * Checks the ports that pass a slip's raw bytes to a printer: a device file, a command fed through
 * its standard input, and a port that sends nothing. Plain files, FIFOs and ordinary commands such
 * as dd stand in for the printer, so what arrived can be compared byte for byte. Failures must
 * surface as an Error whose Korean message names the device or command. The last part checks how
 * the [printer] section of station.ini selects a port and the report printer.
 */
#include "platform/files/errors.h"
#include "platform/files/ini_file.h"
#include "platform/print/error.h"
#include "platform/print/printer_settings.h"
#include "platform/print/raw_ports.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace print {
namespace {

namespace fs = std::filesystem;

// A slip stream's kind of bytes: printer control codes, code page 949 text, CR and LF, a NUL.
const std::string kStream = std::string("\x1b" "C" "\x42" "\r\r\x1b" "W1") + "\xB8\xF4\xC5\xBB" + "\x1b" "W0\n" +
                            std::string(1, '\0') + "\x1b" "C\x01\n";

// Binary mode and stream-buffer iterators keep CR, LF and NUL as they are; formatted reading would
// skip white space.
std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns "(sent)" on success, so a send that should have failed shows up as a mismatch of texts.
std::string messageOf(RawPort& port, std::string_view bytes)
{
    try {
        port.send(bytes);
    } catch (const Error& e) {
        return e.what();
    }
    return "(sent)";
}

class RawPorts : public ::testing::Test {
protected:
    testsupport::TempDir dir{"print_tests"};
};

TEST_F(RawPorts, ADeviceFileReceivesTheExactBytesOfEverySend)
{
    const fs::path device = dir / "lp0";
    // The file is made beforehand because the port opens existing devices and does not create one.
    std::ofstream(device).close();
    DeviceRawPort port(device);
    port.send(kStream);
    // A second send must add to the first and not overwrite it, so the file ends as both texts in
    // order.
    port.send("second");
    EXPECT_EQ(readFile(device), kStream + "second");
}

TEST_F(RawPorts, AFifoWithAReaderReceivesTheBytes)
{
    const fs::path fifo = dir / "slip.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The reader opens first, since a FIFO without a reader is refused by the port. O_NONBLOCK
    // lets this open return although no writer exists yet.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    DeviceRawPort(fifo).send(kStream);
    // Ten bytes larger than the stream, so surplus bytes sent by the port would be read and
    // noticed.
    std::string received(kStream.size() + 10, '\0');
    const ssize_t n = ::read(reader, received.data(), received.size());
    ::close(reader);
    ASSERT_GE(n, 0);
    received.resize(static_cast<std::size_t>(n));
    EXPECT_EQ(received, kStream);
}

TEST_F(RawPorts, ADeviceThatCannotBeOpenedIsNamedAndNothingIsMade)
{
    // The parent folder is missing as well; the check after the message shows that sending creates
    // neither file nor folder.
    const fs::path missing = dir / "usb" / "lp9";
    DeviceRawPort absent(missing);
    EXPECT_EQ(messageOf(absent, kStream), "프린터 포트 " + missing.string() + "을(를) 열 수 없습니다: 장치가 없습니다");
    EXPECT_FALSE(fs::exists(missing));

    DeviceRawPort folder(dir.path());
    EXPECT_EQ(messageOf(folder, kStream), "프린터 포트 " + dir.path().string() + "을(를) 열 수 없습니다: 장치가 아니라 폴더입니다");

    // Opening a FIFO for writing normally waits for a reader. Here the port must report the
    // missing reader at once instead of hanging.
    const fs::path fifo = dir / "nobody.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    DeviceRawPort unread(fifo);
    EXPECT_EQ(messageOf(unread, kStream),
              "프린터 포트 " + fifo.string() + "을(를) 열 수 없습니다: 장치가 연결되어 있지 않거나 받는 쪽이 없습니다");
}

TEST_F(RawPorts, ACommandReceivesTheBytesOnItsInputWithoutAShell)
{
    // The quote and the semicolon reach dd as one argument: no shell reads them.
    const fs::path out = dir / "queue; rm -rf x \"copy\"";
    CommandRawPort port({"dd", "of=" + out.string(), "status=none"});
    port.send(kStream);
    // Read right after send() returns, which works because the port waits for the command to end.
    EXPECT_EQ(readFile(out), kStream);
}

TEST_F(RawPorts, ACommandThatFailsIsReported)
{
    // Writing to /dev/full fails with "no space left", so dd reads its input and still ends with
    // 1.
    CommandRawPort full({"dd", "of=/dev/full", "status=none"});
    EXPECT_EQ(messageOf(full, kStream), "인쇄 명령이 실패했습니다 (끝낸 값 1): dd of=/dev/full status=none");

    CommandRawPort missing({"no-such-printer-command-remicon", "-d", "SLIP"});
    EXPECT_EQ(messageOf(missing, kStream),
              "인쇄 명령을 시작할 수 없습니다 (프로그램이 없거나 실행할 수 없습니다): no-such-printer-command-remicon -d SLIP");

    // The process kills itself with SIGKILL, number 9, which must be told apart from an ordinary
    // exit value. Only the start of the message is compared, as the rest repeats the long command.
    CommandRawPort killed({"python3", "-c", "import os, signal; os.kill(os.getpid(), signal.SIGKILL)"});
    EXPECT_EQ(messageOf(killed, kStream).rfind("인쇄 명령이 신호 9(으)로 중단되었습니다: python3 -c import os", 0), 0u);

    // `false` reads nothing: a stream larger than the pipe cannot be delivered, and the
    // process is not ended by SIGPIPE.
    CommandRawPort deaf({"false"});
    // 1 << 20 is 1048576 bytes, well above the usual 65536 of a Linux pipe, so the write cannot
    // finish into the buffer alone.
    EXPECT_EQ(messageOf(deaf, std::string(1 << 20, 'x')), "인쇄 명령이 보낸 내용을 다 받지 않았습니다 (끝낸 값 1): false");
}

// One station.ini text and the port it should give. A target beginning with "@/" stands for a path
// inside the station folder.
struct Setting {
    const char* ini;
    const char* kind;        // "none", "device", "command"
    std::string target;      // the device (relative to the station folder when not absolute), or the arguments joined by |
};

TEST_F(RawPorts, StationIniChoosesThePort)
{
    // Empty settings count as absent, and section and key names match in any letter case. A
    // relative device is placed under the station folder, an absolute one kept. Quotes hold words
    // together: "Slip printer" stays one argument and loses its quotes.
    const std::vector<Setting> cases = {
        {"", "none", ""},
        {"[printer]\nreport=Office\n", "none", ""},
        {"[printer]\nraw=\nraw_command=\n", "none", ""},
        {"[printer]\nraw=/dev/usb/lp0\n", "device", "/dev/usb/lp0"},
        {"[PRINTER]\nRaw = slip.out\n", "device", "@/slip.out"},
        {"[printer]\nraw_command=lp -d SLIP -o raw\n", "command", "lp|-d|SLIP|-o|raw"},
        {"[printer]\nraw_command=lp -d \"Slip printer\" -o raw\n", "command", "lp|-d|Slip printer|-o|raw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        const auto port = rawPortFromStationIni(files::IniFile::parse(c.ini), dir.path());
        // The kind is found from the object's actual type; "?" would mean a port type this test
        // does not know.
        const std::string kind = dynamic_cast<NoRawPort*>(port.get())        ? "none"
                                 : dynamic_cast<DeviceRawPort*>(port.get())  ? "device"
                                 : dynamic_cast<CommandRawPort*>(port.get()) ? "command"
                                                                             : "?";
        ASSERT_EQ(kind, c.kind);
        if (auto* device = dynamic_cast<DeviceRawPort*>(port.get())) {
            std::string expected = c.target;
            // Drops the two characters "@/" and joins the rest to the station folder: "@/slip.out"
            // becomes slip.out inside it.
            if (expected.rfind("@", 0) == 0)
                expected = (dir.path() / expected.substr(2)).string();
            EXPECT_EQ(device->device().string(), expected);
        }
        if (auto* command = dynamic_cast<CommandRawPort*>(port.get())) {
            std::string joined;
            // The bar marks the borders between arguments, so a wrongly split or joined argument
            // changes the text.
            for (const auto& argument : command->arguments())
                joined += (joined.empty() ? "" : "|") + argument;
            EXPECT_EQ(joined, c.target);
        }
    }
    // Setting both a device and a command is refused rather than letting one win silently. An
    // unclosed quote is reported as an IniError, the kind used for faults in the ini file.
    EXPECT_THROW(rawPortFromStationIni(files::IniFile::parse("[printer]\nraw=/dev/lp0\nraw_command=lp\n"), dir.path()), Error);
    EXPECT_THROW(rawPortFromStationIni(files::IniFile::parse("[printer]\nraw_command=lp -d \"SLIP\n"), dir.path()),
                 files::IniError);

    // Blanks around the value are dropped, the one inside the name stays. An empty entry means the
    // same as none.
    EXPECT_EQ(reportPrinterFromStationIni(files::IniFile::parse("[printer]\nreport = Office Laser\n")), "Office Laser");
    EXPECT_EQ(reportPrinterFromStationIni(files::IniFile::parse("[printer]\nreport=\n")), std::nullopt);
    EXPECT_EQ(reportPrinterFromStationIni(files::IniFile::parse("")), std::nullopt);
}

// A station without a raw port must be able to print slips without an error; the bytes are
// dropped.
TEST_F(RawPorts, NoPortSendsNothing)
{
    NoRawPort none;
    EXPECT_NO_THROW(none.send(kStream));
}

} // namespace
} // namespace print
