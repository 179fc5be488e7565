// The panel import of plant unit 1 over a sample installation whose settings form has opened
// the unit's tables: the panel's day file of a past day copied into the unit's folder, the
// lines that do not fit reported and left out, the panel day table browsed, and the batch list
// REPORT.TXT written byte for byte, with DAYHAB as its day total's accumulator.
#include "plant/panel_import/batch_list.h"
#include "plant/panel_import/panel_day_table.h"
#include "plant/panel_import/panel_import.h"
#include "plant/plant_fixture.h"
#include "plant/settings/settings_form.h"
#include "plant/unit/plant_tables.h"

#include "core/session/work_area_map.h"
#include "platform/dbf/table.h"
#include "platform/text/cp949.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace plant::testing {
namespace {

namespace fs = std::filesystem;
namespace area = core::area;
using ui::Answer;

// A day file line: each field of the layout right-aligned in its width, blank where none given.
std::string line(const std::map<std::string, std::string>& values)
{
    std::string out;
    for (const dbf::FieldDef& field : panelDayLayout()) {
        const auto v = values.find(field.name);
        const std::string value = v == values.end() ? std::string() : v->second;
        // A value must be no longer than its field: the subtraction is unsigned, so a longer one
        // wraps to a huge count and std::string throws. A key that is not a layout field is never
        // looked up and leaves no trace in the line.
        out += std::string(static_cast<std::size_t>(field.width) - value.size(), ' ') + value;
    }
    return out;
}

// The first record of a batch, the figures the weighing is measured against. S1 alone varies, so
// the sets differ in one column of the list. S1G1 and G1S1 stand here and not in the actual
// record, though the list prints them on the actual and error lines.
std::string setLine(const std::string& s1)
{
    return line({{"S1", s1},
                 {"G1", "520"},
                 {"C1", "310"},
                 {"W1", "165"},
                 {"AD1", "3.10"},
                 {"PS1", "4.5"},
                 {"S1G1", "12.5"},
                 {"G1S1", "90.0"}});
}

// The third record of a batch. W1 and AD1 stay at 166 and 3.12 against the set's 165 and 3.10, so
// every listed batch shows the same two errors for them. TYPE and TIME are given without the
// hyphens and the colon that the list puts in.
std::string actualLine(const std::string& bno, const std::string& m3, const std::string& s1, const std::string& g1,
                       const std::string& c1)
{
    return line({{"BNO", bno},
                 {"CNO", "0012"},
                 {"TYPE", "25 240 15"},
                 {"SNO", "5"},
                 {"M3", m3},
                 {"TIME", "0930"},
                 {"S1", s1},
                 {"G1", g1},
                 {"C1", c1},
                 {"W1", "166"},
                 {"AD1", "3.12"}});
}

// The second record of each good batch. Its BNO holds letters, so the import would refuse the
// batch if it read this record as numbers.
const std::string kUnread = line({{"BNO", "XX"}});

// Batch 1 good, batch 2 with a short line, batch 3 with letters where a weight stands, batch 4
// good with nothing weighed of sand 1.
std::string dayFile()
{
    return setLine("700") + "\r\n" + kUnread + "\r\n" + actualLine("1", "6.00", "707", "520", "313") + "\r\n" //
        + setLine("710") + "\r\n" + "short\r\n" + actualLine("2", "6.00", "712", "520", "310") + "\r\n"       //
        + setLine("720") + "\r\n" + kUnread + "\r\n" + actualLine("3", "6.00", "7Z0", "520", "310") + "\r\n"  //
        + setLine("730") + "\r\n" + kUnread + "\r\n" + actualLine("4", "3.50", "0", "530", "300") + "\r\n";
}

// A line of `width` blanks with texts placed at byte columns counted from 1.
class Columns {
public:
    explicit Columns(std::size_t width) : line_(width, ' ') {}
    Columns& at(std::size_t first, std::string_view utf8)
    {
        // Converted before placing because the columns count bytes: a Hangul syllable takes two in
        // CP949, so "설정치" at 34 fills columns 34 to 39.
        const std::string bytes = text::utf8ToCp949(utf8);
        // As many bytes are overwritten as are put in, so the line keeps its width while the text
        // fits. A text running past the end would lengthen the line, and a later call wins over an
        // earlier one on the same columns.
        line_.replace(first - 1, bytes.size(), bytes);
        return *this;
    }
    std::string cr() const { return line_ + "\r"; }

private:
    std::string line_;
};

// Fields left blank in the set record print as zeros. Each weight ends on the same column in all
// three lines of a batch: S1 starts at 47 with four places here, at 45 with six in the actual line
// and at 46 with five in the error line, and ends at 50 each time.
std::string expectedSet(const char* s1)
{
    return Columns(162)
        .at(34, "설정치")
        .at(47, s1)
        .at(54, "   0")
        .at(61, "   0")
        .at(68, " 520")
        .at(75, "   0")
        .at(82, " 310")
        .at(88, "  0.0")
        .at(95, "  0.0")
        .at(100, "   165")
        .at(106, "     0")
        .at(114, " 3.10")
        .at(121, " 0.00")
        .at(127, " 0.00")
        .at(133, " 0.00")
        .at(138, "  4.5  0.0  0.0  0.0  0.0")
        .cr();
}

// The callers pass the figures already padded, since at() places text without aligning it. The
// closing group of four is the set record's S1G1 percentage, 12.5, followed by the three blank
// ones as zeros.
std::string expectedActual(const char* bno, const char* m3, const char* s1, const char* g1, const char* c1)
{
    return Columns(162)
        .at(2, bno)
        .at(8, "0012")
        .at(14, "25-240-15")
        .at(24, "   5")
        .at(29, m3)
        .at(38, "09:30")
        .at(45, s1)
        .at(52, "     0")
        .at(59, "     0")
        .at(66, g1)
        .at(73, "     0")
        .at(80, c1)
        .at(87, "   0.0")
        .at(94, "   0.0")
        .at(100, "   166")
        .at(106, "     0")
        .at(113, "  3.12")
        .at(120, "  0.00")
        .at(126, "  0.00")
        .at(132, "  0.00")
        .at(143, " 12.5  0.0  0.0  0.0")
        .cr();
}

std::string expectedError(const char* s1, const char* g1, const char* c1)
{
    Columns line(162);
    line.at(34, "오차율  (％)");
    // Every weight column starts as 0.00 and the ones that differ are overwritten below, so these
    // must be the start columns of all fourteen weights.
    for (std::size_t first : {46, 53, 60, 67, 74, 81, 88, 95, 101, 107, 114, 121, 127, 133})
        line.at(first, " 0.00");
    // The error is the difference in percent of the set figure: W1 gives 1 / 165 = 0.61 and AD1
    // gives 0.02 / 3.10 = 0.65. The extra return is the empty line that closes each batch.
    return line.at(46, s1).at(67, g1).at(81, c1).at(101, " 0.61").at(114, " 0.65").at(143, " 90.0  0.0  0.0  0.0").cr()
        + "\r";
}

std::string expectedHeadings()
{
    // The date and page number are fixed text, so these headings fit page 1 of the list for 4
    // March 2009 and no other day.
    const std::string rule = " " + std::string(162, '=') + "\r";
    return std::string(77, ' ') + "BATCH LIST" + std::string(66, ' ') + "\t \r" //
        + text::utf8ToCp949("  2009년 03월 04일") + std::string(128, ' ') + "Page:       1\r" + rule
        + text::utf8ToCp949(" BNO 차번호   규 격     SNO    M3     TIME      S1     S2     S3     G1     G2     C1"
                            "    C2      F     W1    W2    A1     A2    A3    A4  MOS1 MOS2 MOS3 MOG1 MOG2\r")
        + std::string(132, ' ') + text::utf8ToCp949("잔류율(％) S1G1 S1G2 S2G1 S2G2\r") + std::string(132, ' ')
        + text::utf8ToCp949("통과율(％) G1S1 G1S2 G2S1 G2S2\r") + rule;
}

std::string bytesOf(const fs::path& file)
{
    // Binary mode keeps the returns and form feeds as they are in the file. A file that cannot be
    // opened yields an empty string, so a missing report shows up as a failed comparison.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class PanelImportTest : public PlantTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the session used below belongs to it. If the form
        // does not open, the fatal assertion here keeps the test body from running.
        PlantTest::SetUp();
        session->g.HOGI = "1";
        form = std::make_unique<SettingsForm>(*session, host, PlantUnit::first());
        ASSERT_TRUE(form->open());
        // Messages from opening the form are dropped, so the tests can index the shown dialogs
        // from 0.
        dialogs.clear();
    }
    // Where config.su1 and station.ini lead: I:\PANEL1\day.
    fs::path panelFile(const char* mmdd) const
    {
        // The name holds month and day but no year, so the same day of two years leads to one
        // file.
        return options.dir / "panel" / "PANEL1" / "day" / (std::string("day") + mmdd + ".dat");
    }
    void writePanelFile(const char* mmdd, const std::string& bytes) const
    {
        fs::create_directories(panelFile(mmdd).parent_path());
        // The stream is a temporary, closed and flushed at the end of the statement, so the import
        // that follows reads the whole file. Binary mode keeps the line ends as given.
        std::ofstream(panelFile(mmdd), std::ios::binary) << bytes;
    }
    fs::path pdata(const std::string& name) const { return station / "SUPER1" / "pdata" / name; }
    fs::path report() const { return station / "REPORT.TXT"; }
    dbf::WorkArea& dayHab() { return session->areas.at(area::kPlantDayHab.number); }
    std::vector<std::string> titles() const
    {
        std::vector<std::string> t;
        for (const ui::Message& m : dialogs.shown())
            t.push_back(m.title);
        return t;
    }
    void expectDayHabZero()
    {
        dbf::WorkArea& totals = dayHab();
        totals.refresh();
        totals.goTop();
        // An empty table would have no record to check, so it fails here instead of being taken
        // for zero totals.
        ASSERT_FALSE(totals.eof());
        for (const char* field : {"tm3", "hg1", "hg5", "hs1", "hs3", "hc1", "hc3", "hw1", "hw2", "ha1", "ha4", "tt5"})
            EXPECT_TRUE(totals.number(field).isZero()) << field;
    }

    std::unique_ptr<SettingsForm> form;
    RecordingPrintoutWindows windows;
    std::vector<std::string> captions;
    CaptionSetter caption = [this](const std::string& c) { captions.push_back(c); };
};

TEST_F(PanelImportTest, TheDayFileBecomesTheBatchListByteForByte)
{
    writePanelFile("0304", dayFile());
    // The refused lines' message, the day total's question, the print question.
    dialogs.script({Answer::Ok, Answer::Yes, Answer::Yes});
    ASSERT_TRUE(importPanelDay(*session, PlantUnit::first(), "2009.03.04", windows, caption));

    EXPECT_EQ(captions, std::vector<std::string>{"판넬 연결작업중"});
    EXPECT_EQ(session->g.START_DATE, "2009.03.04");
    // The copy in the unit's folder is the whole day file, refused lines included; they are left
    // out of the table alone.
    EXPECT_EQ(bytesOf(pdata("da090304.dat")), dayFile());
    ASSERT_EQ(session->areas.at(area::kPlantPanelDay.number).recordCount(), 6u);

    // One message lists every refused line by its number.
    ASSERT_EQ(dialogs.shown().size(), 3u);
    const ui::Message& refused = dialogs.shown()[0];
    EXPECT_EQ(refused.title, "자료 확인");
    // The leading return ties each number to the start of its message line, so "4번째" could not
    // match inside "14번째".
    for (const char* n : {"\r4번째 줄", "\r5번째 줄: 줄이 짧습니다", "\r6번째 줄", "\r7번째 줄", "\r8번째 줄",
                          "\r9번째 줄: S1 칸에 숫자가 아닌 글자가 있습니다"})
        EXPECT_NE(refused.text.find(n), std::string::npos) << n;
    EXPECT_EQ(refused.text.find("\r3번째"), std::string::npos);
    EXPECT_EQ(titles(), (std::vector<std::string>{"자료 확인", "합계인쇄", "인쇄 확인"}));
    EXPECT_EQ(dialogs.shown()[1].text, "합계를 인쇄 할까요?");

    // The browse window over every field of the table, rows neither added nor deleted.
    ASSERT_EQ(windows.browsed.size(), 1u);
    std::vector<std::string> shown;
    for (const BrowseColumn& c : windows.browsed[0].columns)
        shown.push_back(c.field);
    std::vector<std::string> every;
    for (const dbf::FieldDef& f : panelDayLayout())
        every.push_back(f.name);
    EXPECT_EQ(shown, every);
    EXPECT_FALSE(windows.browsed[0].appendAndDelete);

    // Batch 1: 707 against 700 is 1 %, 313 against 310 0.97 %; batch 4 weighed no sand 1, 530
    // against 520 is 1.92 %, 300 against 310 -3.23 %.
    const std::string golden = expectedHeadings()                                              //
        + expectedSet(" 700") + expectedActual("   1", "  6.00", "   707", "   520", "   313") //
        + expectedError(" 1.00", " 0.00", " 0.97")                                             //
        + expectedSet(" 730") + expectedActual("   4", "  3.50", "     0", "   530", "   300") //
        + expectedError(" 0.00", " 1.92", "-3.23")                                             //
        + "\r\r"
        + Columns(137)
              .at(1, " D.TOTAL")
              .at(26, "     9.50")
              .at(44, "    707      0      0")
              .at(65, "   1050      0")
              .at(79, "    613")
              .at(86, "    0.0    0.0")
              .at(100, "   332     0")
              .at(112, "   6.24   0.00")
              .at(126, "  0.00  0.00")
              .cr()
        + "\f";
    // Batches 2 and 3 leave nothing in the list. Batch 4's S1 of 0 against 730 prints as 0.00, not
    // as -100.00. The day total adds the actual records alone: M3 6.00 + 3.50 = 9.50, G1 520 + 530
    // = 1050, C1 313 + 300 = 613, W1 twice 166 = 332 and AD1 twice 3.12 = 6.24.
    EXPECT_EQ(bytesOf(report()), golden);

    ASSERT_EQ(windows.edited.size(), 1u);
    EXPECT_TRUE(fs::equivalent(windows.edited[0].file, report()));
    ASSERT_EQ(port.sent.size(), 1u);
    // The printer gets the same bytes as the file, with nothing added for the port.
    EXPECT_EQ(port.sent[0], golden);
    expectDayHabZero();
}

TEST_F(PanelImportTest, TheListPrintsTheTableAsTheOperatorLeftIt)
{
    writePanelFile("0304", setLine("700") + "\n" + kUnread + "\n" + actualLine("1", "6.00", "707", "520", "313"));
    windows.onBrowse = [](dbf::WorkArea& panel) {
        // Record 3 is the actual record, after the set and the unread one. The edit comes after
        // the table is filled and before the list is made, so 707 from the day file must not
        // appear in it.
        panel.go(3);
        panel.replace("S1", std::string("   700"));
    };
    // No line is refused here, so the first answer is for the day total and the second for
    // printing.
    dialogs.script({Answer::No, Answer::No});
    ASSERT_TRUE(importPanelDay(*session, PlantUnit::first(), "2009.03.04", windows));
    const std::string list = bytesOf(report());
    // The found text stands at column 34, 33 bytes into the error line, and each line is 162
    // columns and a return, 163 bytes. Going back by both gives the start of the actual line,
    // where offset 44 is column 45. If the text were not found, the huge offset would make substr
    // throw.
    const std::size_t actual = list.find(text::utf8ToCp949("오차율")) - 33 - 163;
    EXPECT_EQ(list.substr(actual + 44, 6), "   700");
    EXPECT_EQ(list.substr(actual + 163 + 45, 5), " 0.00");
    EXPECT_TRUE(port.sent.empty());
}

TEST_F(PanelImportTest, DayHabIsZeroAfterTheListWhateverTheAnswer)
{
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
        writePanelFile("0304", setLine("700") + "\n" + kUnread + "\n" + actualLine("1", "6.00", "707", "520", "313"));
        // Totals an interrupted generator run left behind are cleared first.
        dayHab().goTop();
        // The table may hold no record yet, and the totals below need one to be written into.
        if (dayHab().eof())
            dayHab().appendBlank();
        dayHab().goTop();
        // Were these not cleared before adding, the Yes pass would print 11.00 and 807 in place of
        // 6.00 and 707.
        dayHab().replace({{"tm3", text::Decimal(5)}, {"hs1", text::Decimal(100)}, {"tt5", text::Decimal(600)}});
        dialogs.clear();
        dialogs.script({answer, Answer::No});
        ASSERT_TRUE(importPanelDay(*session, PlantUnit::first(), "2009.03.04", windows));
        const std::string list = bytesOf(report());
        const std::size_t total = list.find(" D.TOTAL");
        if (answer == Answer::Yes) {
            ASSERT_NE(total, std::string::npos);
            // The total line's label starts at column 1, so offsets 25 and 43 are the columns 26
            // and 44 of the M3 and S1 totals.
            EXPECT_EQ(list.substr(total + 25, 9), "     6.00");
            EXPECT_EQ(list.substr(total + 43, 7), "    707");
        } else {
            EXPECT_EQ(total, std::string::npos);
            // Without the day total the list ends at a return; the closing form feed comes with
            // the total line.
            EXPECT_EQ(list.back(), '\r');
        }
        expectDayHabZero();
    }
}

TEST_F(PanelImportTest, AnEmptyDayTotalsTableGetsItsRecordAndAnEmptyDayListsOnlyTheTotal)
{
    {
        // Opened in a block of its own, so this handle is gone before the import uses the table.
        auto totals = dbf::Table::open(station / "SUPER1" / "SDBF" / "DAYHAB.DBF");
        ASSERT_EQ(totals->recordCount(), 0u);
    }
    // An empty day file is not a missing one: no question about earlier data is asked, and the two
    // answers go to the total and the print question.
    writePanelFile("0304", "");
    dialogs.script({Answer::Yes, Answer::No});
    ASSERT_TRUE(importPanelDay(*session, PlantUnit::first(), "2009.03.04", windows));
    EXPECT_EQ(dayHab().recordCount(), 1u);
    expectDayHabZero();
    const std::string list = bytesOf(report());
    EXPECT_EQ(list.substr(0, 10), "\r\r D.TOTAL");
    // Two returns, the 137 columns of the total line, its return and the form feed. No headings
    // are printed when there is no batch.
    EXPECT_EQ(list.size(), 2u + 137u + 2u);
}

TEST_F(PanelImportTest, StopsWithItsMessagesAndLeavesTheTableAlone)
{
    struct Case {
        const char* what;
        const char* date;
        bool panelFile;
        bool earlierCopy;
        std::vector<Answer> answers;
        std::vector<std::string> texts; // shown, in order
        bool imported;
        bool listed;
    };
    const std::string missing = "출하 해당일자(2009.03.04) 데이타가 없습니다!!\r\r기존자료로 작업할까요?";
    const Case cases[] = {
        {"today", "2009.03.05", true, false, {}, {"금일 작업은 안됨니다. !!!\r(지난일자만 가능함)"}, false, false},
        {"no date",
         "2009.13.04",
         true,
         false,
         {},
         {"읽어올 날자가 올바른 날짜가 아닙니다.\r(yyyy.mm.dd)"},
         false,
         false},
        {"no panel file, No", "2009.03.04", false, true, {Answer::No}, {missing}, false, false},
        {"no panel file nor copy",
         "2009.03.04",
         false,
         false,
         {Answer::Yes},
         {missing, "기존 해당일자(2009.03.04) 데이타가 없습니다!!"},
         false,
         false},
        {"the earlier copy",
         "2009.03.04",
         false,
         true,
         {Answer::Yes, Answer::No, Answer::No},
         {missing, "합계를 인쇄 할까요?", "인쇄하시겠습니까?"},
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.clear();
        windows.browsed.clear();
        // Files of the case before are removed so that none can satisfy the next; removing one
        // that is not there is no error. The case that imports stands last, so no later case has
        // to delete its table.
        fs::remove(panelFile("0304"));
        fs::remove(panelFile("0305"));
        fs::remove(pdata("da090304.dat"));
        fs::remove(pdata("dS090304.DBF"));
        fs::remove(report());
        if (c.panelFile) {
            // Both days get a file, so today's date is refused for the date itself and not for
            // want of a file.
            writePanelFile("0304", setLine("1"));
            writePanelFile("0305", setLine("1"));
        }
        if (c.earlierCopy)
            std::ofstream(pdata("da090304.dat"), std::ios::binary) << setLine("2");
        for (Answer a : c.answers)
            dialogs.script({a});
        session->g.START_DATE = "2009.01.01";
        EXPECT_EQ(importPanelDay(*session, PlantUnit::first(), c.date, windows, caption), c.imported);
        std::vector<std::string> texts;
        for (const ui::Message& m : dialogs.shown())
            texts.push_back(m.text);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(fs::exists(pdata("dS090304.DBF")), c.imported);
        EXPECT_FALSE(fs::exists(pdata("dS090305.DBF")));
        EXPECT_EQ(fs::exists(report()), c.listed);
        EXPECT_EQ(windows.browsed.size(), c.imported ? 1u : 0u);
        // The date is stored once it proves to be a real one, before the other checks, so even
        // refused days change START_DATE. The invalid date alone leaves the earlier value.
        EXPECT_EQ(session->g.START_DATE, std::string(c.date) == "2009.13.04" ? "2009.01.01" : c.date);
    }
    // Every click sets the caption first, those refused too.
    EXPECT_EQ(captions.size(), std::size(cases));
}

TEST_F(PanelImportTest, APanelDriveThisStationDoesNotReachIsAMissingFile)
{
    // The day file is still written where the usual drive leads, so only the changed drive letter
    // can make it missing.
    session->g.PSHA_D = "Q:";
    writePanelFile("0304", setLine("1"));
    dialogs.script({Answer::No});
    EXPECT_FALSE(importPanelDay(*session, PlantUnit::first(), "2009.03.04", windows));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.shown()[0].title, "자료 확인");
}

TEST_F(PanelImportTest, TheDayFileOfTheDateAndItsCopiesInTheUnitsFolder)
{
    // The panel names its file by month and day, 0520, while the copies in the unit's folder carry
    // the year too, 030520, which keeps the same day of different years apart.
    EXPECT_EQ(panelDayFile(*session, text::Date(2003, 5, 20)), "I:\\PANEL1\\day\\day0520.dat");
    writePanelFile("0520", setLine("1"));
    dialogs.script({Answer::No, Answer::No});
    ASSERT_TRUE(importPanelDay(*session, PlantUnit::first(), "2003.05.20", windows));
    EXPECT_TRUE(fs::exists(pdata("da030520.dat")));
    EXPECT_TRUE(fs::exists(pdata("dS030520.DBF")));
    EXPECT_EQ(bytesOf(panelFile("0520")), setLine("1")); // the panel's file is only read
}

} // namespace
} // namespace plant::testing
