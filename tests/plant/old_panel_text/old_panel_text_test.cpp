// Plant unit 2's old panel text copy: its trimmed lines as bytes in and bytes out, and the
// copy itself on a sample station: the fetch from the share and its questions, the missing
// copy, a copy that cannot be read, Esc part-way, the editor window and the print question,
// and that neither the share's file nor an earlier trimmed copy is ever left half written.
#include "plant/old_panel_text/old_panel_text.h"
#include "plant/plant_fixture.h"

#include "platform/files/errors.h"
#include "platform/files/io_faults.h"

#include <fstream>
#include <iterator>

namespace plant::testing {
namespace {

namespace fs = std::filesystem;

// Checks the old panel text copy at two levels: trimmedText() as plain bytes in and out, and
// copyOldPanelText() on files laid out under the fixture's folder. In the second level a day's
// file goes from the share to pdata on drive C:, and from there, trimmed, to data, which is what
// the editor window and the printer get. The tests write the source files, script the answers to
// the questions in the order they come, run the copy and then compare files, dialogs and the
// session's date. Scripted answers have to be in place before the copy runs, because it asks while
// it works.
std::string bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Creates the parent folders first, so a test can place a file on a share or drive folder that
// does not exist yet. Earlier content is replaced, and the stream is closed before the function
// returns.
void writeBytes(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(TrimmedTextTest, LinesAsTheTrimmedCopyHoldsThem)
{
    struct Case {
        const char* what;
        std::string in;
        bool marker;
        std::string out;
    };
    // The order of the rules matters: in "1234\r5678//X" the CR goes first and leaves the 11 bytes
    // "12345678//X"; these hold //, so the first 8 are dropped and "//X" remains. With 8 bytes or
    // fewer nothing is left but the CR LF.
    const Case cases[] = {
        {"12 bytes with // at 9-10 keep the last four", "08:15:30//AB\n", false, "//AB\r\n"},
        {"a line without // is whole", "HEADING LINE\n", false, "HEADING LINE\r\n"},
        {"6 bytes holding // become empty", "12//34\n", false, "\r\n"},
        {"8 bytes holding // become empty", "1234//78\n", false, "\r\n"},
        {"9 bytes keep the ninth", "1234//789\n", false, "9\r\n"},
        {"// anywhere drops the first 8 bytes", "ABCDEFGHIJ//\n", false, "IJ//\r\n"},
        {"a lone slash is no rule", "ABCDEFGHIJ/K\n", false, "ABCDEFGHIJ/K\r\n"},
        {"ws0.bat keeps every line whole", "08:15:30//AB\n12//34\n", true, "08:15:30//AB\r\n12//34\r\n"},
        {"CR LF and LF alone both end a line", "ONE\r\nTWO\n", false, "ONE\r\nTWO\r\n"},
        {"a lone CR disappears and joins the lines", "ONE\rTWO\n", false, "ONETWO\r\n"},
        {"a CR inside the 8 bytes is not counted", "1234\r5678//X\n", false, "//X\r\n"},
        {"an empty line stays an empty line", "A\n\nB\n", false, "A\r\n\r\nB\r\n"},
        {"a last line without LF is written", "A\nLAST", false, "A\r\nLAST\r\n"},
        {"a last CR alone adds no line", "A\n\r", false, "A\r\n"},
        {"an empty file gives an empty copy", "", false, ""},
        // Bytes are counted, not characters: two Korean characters are 4 bytes.
        {"Korean bytes count one each",
         "\xB0\xA1\xB3\xAA"
         "5678//\n",
         false, "//\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trimmedText(c.in, c.marker), c.out) << c.what;
}

TEST(TrimmedTextTest, ProgressAfterEveryByteAndStopKeepsTheFinishedLines)
{
    std::vector<std::uintmax_t> positions;
    const std::string in = "AAAA\nBBBB\nCCCC\n";
    // The first line takes bytes 1 to 5, so byte 7 is the second B. The stop is asked after the
    // byte's position has been reported, and the unfinished "BB" is dropped rather than written as
    // a short line.
    EXPECT_EQ(trimmedText(
                  in, false, [&](std::uintmax_t p) { positions.push_back(p); },
                  [&] { return positions.size() == 7; }), // Esc after "BB"
              "AAAA\r\n");
    ASSERT_EQ(positions.size(), 7u);
    for (std::size_t i = 0; i < positions.size(); ++i)
        EXPECT_EQ(positions[i], i + 1);
    // Esc on the LF itself: that line is finished.
    positions.clear();
    // Byte 10 is the LF that ends BBBB, so the line has to be completed before the stop is obeyed.
    EXPECT_EQ(trimmedText(
                  in, false, [&](std::uintmax_t p) { positions.push_back(p); }, [&] { return positions.size() == 10; }),
              "AAAA\r\nBBBB\r\n");
}

TEST(TrimmedTextTest, ByteCounters)
{
    // The number is set to the right in ten columns: 0 gets nine blanks before it, 1234567 gets
    // three.
    EXPECT_EQ(totalBytesText(0), " 총  :         0바이트");
    EXPECT_EQ(currentBytesText(1234567), "현재 :   1234567바이트");
}

class OldPanelTextTest : public PlantTest {
protected:
    void SetUp() override
    {
        PlantTest::SetUp();
        // With G: the day's file is fetched from the share folder; tests that set C: instead get
        // the question about working with the local copy.
        session->g.SHA_D = "G:";
        session->g.HOGI = "2";
    }
    // Yesterday by the fixture's clock, since the copy refuses the current day. The three paths
    // below take their file name from it.
    text::Date day() const { return clock.today().addDays(-1); }
    fs::path shareText() const
    {
        return options.dir / "share" / "VURUZO" / "chul_sup" / "pdata" / ("da" + day().dayStamp() + ".dat");
    }
    fs::path localText() const
    {
        return options.dir / "c" / "VURUZO" / "chul_sup" / "pdata" / ("da" + day().dayStamp() + ".dat");
    }
    fs::path trimmed() const
    {
        return options.dir / "c" / "VURUZO" / "chul_sup" / "data" / ("da" + day().dayStamp() + ".dat");
    }
    // Passes the recording windows, so no real editor opens; an empty watch means no progress
    // reports and no stop.
    bool copy(const PanelTextWatch& watch = {}) { return copyOldPanelText(*session, day().dotted(), windows, watch); }

    RecordingPrintoutWindows windows;
};

TEST_F(OldPanelTextTest, CopiesTheSharesFileTrimsItShowsAndPrintsIt)
{
    writeBytes(shareText(), "HEAD\r\n08:15:30//0001 2-  10\r\n");
    // The fetch has to replace this older file; if it were kept, the comparison of the local copy
    // with the share's file would fail.
    writeBytes(localText(), "an older local copy\r\n");
    std::vector<std::uintmax_t> sizes;
    std::uintmax_t last = 0;
    dialogs.script({ui::Answer::Yes});
    ASSERT_TRUE(copy({[&](std::uintmax_t s) { sizes.push_back(s); }, [&](std::uintmax_t p) { last = p; }, {}}));
    EXPECT_EQ(bytesOf(localText()), bytesOf(shareText()));
    EXPECT_EQ(bytesOf(trimmed()), "HEAD\r\n//0001 2-  10\r\n");
    EXPECT_EQ(sizes, (std::vector<std::uintmax_t>{29}));
    EXPECT_EQ(last, 29u);
    EXPECT_EQ(session->g.START_DATE, day().dotted());
    ASSERT_EQ(windows.edited.size(), 1u);
    EXPECT_EQ(windows.edited[0].file, trimmed());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "인쇄하시겠습니까?");
    EXPECT_EQ(dialogs.shown()[0].title, "인쇄 확인");
    EXPECT_EQ(port.sent, std::vector<std::string>{"HEAD\r\n//0001 2-  10\r\n"});
}

TEST_F(OldPanelTextTest, TheMarkerFileInTheStationFolderKeepsLinesWhole)
{
    writeBytes(shareText(), "08:15:30//AB\n");
    // The file is empty: its presence is enough to keep the leading 08:15:30.
    writeBytes(station / "ws0.bat", "");
    dialogs.script({ui::Answer::No});
    ASSERT_TRUE(copy());
    EXPECT_EQ(bytesOf(trimmed()), "08:15:30//AB\r\n");
    EXPECT_TRUE(port.sent.empty());
}

TEST_F(OldPanelTextTest, TheFetchsQuestionsAndTheMissingCopy)
{
    struct Case {
        const char* what;
        std::string shaD;
        bool shareFile, localCopy;
        ui::Answer answer;
        std::string question; // empty: none asked before the print question
        bool shown;
    };
    // This is day() written out, so the expected texts hold only while the fixture's clock stands
    // on 2009.03.05.
    const std::string date = "2009.03.04";
    const std::string local = "출하실 연결 안됨니다!!\r\r기존자료로 작업할까요?";
    const std::string none = "출하 해당일자(" + date + ") 데이타가 없습니다!!\r\r기존자료로 작업할까요?";
    const std::string missing = "기존 해당일자(" + date + ") 데이타가 없습니다!!";
    const Case cases[] = {
        {"drive C, Yes: the local copy as it is", "C:", true, true, ui::Answer::Yes, local, true},
        {"drive C, No: ends", "C:", true, true, ui::Answer::No, local, false},
        {"no share file, Yes: the local copy as it is", "G:", false, true, ui::Answer::Yes, none, true},
        {"no share file, No: ends", "G:", false, true, ui::Answer::No, none, false},
        {"no share file, Yes, no local copy: the missing-copy box", "G:", false, false, ui::Answer::Yes, none, false},
        {"drive C, Yes, no local copy: the missing-copy box", "C:", false, false, ui::Answer::Yes, local, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Files left by the case before would decide the outcome of this one. Removing a file that
        // is not there is no error, so the first round passes too.
        fs::remove(shareText());
        fs::remove(localText());
        fs::remove(trimmed());
        dialogs.clear();
        windows.edited.clear();
        if (c.shareFile)
            writeBytes(shareText(), "SHARE\n");
        if (c.localCopy)
            writeBytes(localText(), "LOCAL\n");
        session->g.SHA_D = c.shaD;
        // The second answer serves the print question when the copy is shown, and the missing-copy
        // box when there is no local file.
        dialogs.script({c.answer, ui::Answer::No});
        EXPECT_EQ(copy(), c.shown);
        ASSERT_GE(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, c.question);
        EXPECT_EQ(dialogs.shown()[0].title, "자료 확인");
        EXPECT_EQ(dialogs.shown()[0].buttons, ui::Buttons::YesNo);
        EXPECT_EQ(dialogs.shown()[0].icon, ui::Icon::Question);
        if (c.shown) {
            // LOCAL and not SHARE: on drive C: the share's file is passed over even where it
            // exists.
            EXPECT_EQ(bytesOf(trimmed()), "LOCAL\r\n");
            EXPECT_EQ(windows.edited.size(), 1u);
        } else {
            EXPECT_TRUE(windows.edited.empty());
            EXPECT_FALSE(fs::exists(trimmed()));
            EXPECT_EQ(fs::exists(localText()), c.localCopy);
        }
        if (!c.localCopy && c.answer == ui::Answer::Yes) {
            ASSERT_EQ(dialogs.shown().size(), 2u);
            EXPECT_EQ(dialogs.shown()[1].text, missing);
            EXPECT_EQ(dialogs.shown()[1].buttons, ui::Buttons::YesNo);
        }
        if (c.shareFile) {
            EXPECT_EQ(bytesOf(shareText()), "SHARE\n");
        }
    }
}

TEST_F(OldPanelTextTest, TodayIsRefusedWithNothingWritten)
{
    writeBytes(shareText(), "SHARE\n");
    // Called directly because copy() is tied to yesterday.
    EXPECT_FALSE(copyOldPanelText(*session, clock.today().dotted(), windows));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "금일 작업은 안됨니다. !!!\r(지난일자만 가능함)");
    EXPECT_EQ(dialogs.shown()[0].title, "작업일자 확인");
    // The date is stored in the session even though the day is refused.
    EXPECT_EQ(session->g.START_DATE, clock.today().dotted());
    EXPECT_FALSE(fs::exists(localText()));
    EXPECT_TRUE(windows.edited.empty());
}

TEST_F(OldPanelTextTest, EscKeepsTheFinishedLinesAndTheWindowAndQuestionFollow)
{
    writeBytes(shareText(), "11111111//A\n22222222//B\n33333333//C\n");
    std::uintmax_t at = 0;
    dialogs.script({ui::Answer::No});
    // The first line ends at byte 12, so byte 15 lies inside the second and only "//A" is
    // finished. A stopped copy still returns true.
    ASSERT_TRUE(copy({{}, [&](std::uintmax_t p) { at = p; }, [&] { return at == 15; }}));
    EXPECT_EQ(bytesOf(trimmed()), "//A\r\n");
    EXPECT_EQ(windows.edited.size(), 1u);
    EXPECT_EQ(dialogs.shown().back().text, "인쇄하시겠습니까?");
}

TEST_F(OldPanelTextTest, ALocalCopyThatCannotBeReadLeavesTheTrimmedCopyAlone)
{
    // The share's file is fetched; the local copy cannot be opened for reading (a folder
    // stands in its place on drive C:).
    session->g.SHA_D = "C:";
    fs::create_directories(localText());
    writeBytes(trimmed(), "EARLIER\r\n");
    // In order: work with the local copy, acknowledge the open error, do not print. The folder
    // counts as an existing copy, so the missing-copy box does not come up.
    dialogs.script({ui::Answer::Yes, ui::Answer::Ok, ui::Answer::No});
    // The copy goes on after the open error, with the earlier trimmed file in the editor.
    ASSERT_TRUE(copy());
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[1].text, "화일 열기 에라 ....");
    EXPECT_EQ(dialogs.shown()[1].title, "");
    EXPECT_EQ(dialogs.shown()[1].buttons, ui::Buttons::Ok);
    EXPECT_EQ(bytesOf(trimmed()), "EARLIER\r\n");
    EXPECT_EQ(windows.edited.size(), 1u);
    EXPECT_EQ(dialogs.shown()[2].text, "인쇄하시겠습니까?");
}

TEST_F(OldPanelTextTest, AFailedWriteLeavesTheEarlierTrimmedCopyWhole)
{
    session->g.SHA_D = "C:"; // the local copy as it is, so only the trimmed copy is written
    writeBytes(localText(), "11111111//A\n");
    for (const files::io::Fault fault : {files::io::Fault::DiskFull, files::io::Fault::IoError}) {
        int steps = 0;
        {
            // Step 0 makes nothing fail; this run only counts the steps, which the loop below then
            // fails one at a time. The block ends the plan before the test touches files itself.
            files::io::FaultPlan count(0, fault);
            dialogs.script({ui::Answer::Yes, ui::Answer::No});
            EXPECT_TRUE(copy());
            steps = count.steps();
        }
        // With no steps counted the loop would not run and the test would pass without trying a
        // fault.
        ASSERT_GT(steps, 0);
        for (int failing = 1; failing <= steps; ++failing) {
            // Put back for each round, so that the old content can be told from the new "//A".
            writeBytes(trimmed(), "EARLIER\r\n");
            dialogs.clear();
            dialogs.script({ui::Answer::Yes, ui::Answer::No});
            bool threw = false;
            {
                files::io::FaultPlan plan(failing, fault);
                try {
                    copy();
                } catch (const files::FileError&) {
                    threw = true;
                }
            }
            // Either the earlier copy or the whole new one; a failed write is reported.
            const std::string now = bytesOf(trimmed());
            EXPECT_TRUE(now == "EARLIER\r\n" || now == "//A\r\n") << failing << ": " << now;
            // A failure at the first step has to be reported. At a later step the copy may also
            // finish without an exception, but then the new content must be complete.
            if (failing == 1) {
                EXPECT_TRUE(threw);
            }
            if (!threw) {
                EXPECT_EQ(now, "//A\r\n") << failing;
            }
            EXPECT_EQ(bytesOf(localText()), "11111111//A\n");
        }
    }
}

} // namespace
} // namespace plant::testing
