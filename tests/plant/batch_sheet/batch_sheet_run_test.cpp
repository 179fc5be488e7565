// The batch-sheet run from the day slip list's "인쇄" over a sample installation: the
// existing-printout question, the print-conditions window and its time window, the totals
// recomputed at every run, a load that cannot be computed left out and reported, and the sheet
// put in place and offered to the port.
#include "plant/batch_sheet/batch_sheet_run.h"
#include "plant/day_list/day_slip_list.h"
#include "plant/past_day/day_slip_fixture.h"
#include "plant/settings/settings_form.h"

#include "platform/files/file_copy.h"
#include "platform/text/cp949.h"

#include <fstream>
#include <sstream>

namespace plant::testing {
namespace {

namespace fs = std::filesystem;
namespace area = core::area;
using text::Decimal;

struct Load {
    std::string time, bcode;
    Decimal lube;
    std::string sno = "000001";
};

// One HAB record as "sno|type|m3|g1|s1|c1".
std::string habRow(const dbf::Record& r)
{
    return std::to_string(r.number("sno").toInt()) + "|" + r.trimmed("type") + "|" + r.number("m3").toString() + "|"
        + r.number("g1").toString() + "|" + r.number("s1").toString() + "|" + r.number("c1").toString();
}

std::string bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::size_t count(const std::string& bytes, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1))
        ++n;
    return n;
}

class BatchSheetRunTest : public DaySlipTest {
protected:
    void SetUp() override
    {
        DaySlipTest::SetUp();
        session->g.HOGI = "1";
        session->g.START_DATE = day().dotted();
        host.openAs.insert(core::kPlantDaySlipListReferenceName);
        // Two mixes of series 1 without grading or moisture, so each weight is design x size.
        auto mixes = dbf::Table::open(session->resolve(mixDesignTable("", "1")), dbf::OpenMode::Exclusive);
        const auto addMix = [&](int code, int gravel, int sand, int cement) {
            dbf::Record r(mixes->structure());
            r.setNumber("CODE", code);
            r.setText("GMAX", "25");
            r.setNumber("HCGD", 24);
            r.setNumber("SLMP", 15);
            r.setNumber("GRAVEL1", gravel);
            r.setNumber("SAND", sand);
            r.setNumber("CEMENT", cement);
            r.setNumber("WATER", 170);
            r.setNumber("ADM", Decimal::fromMantissa(250, 2));
            mixes->append(r);
        };
        addMix(9901, 1000, 800, 300);
        addMix(9902, 900, 850, 330);
        mixes.reset();
        form = std::make_unique<SettingsForm>(*session, host, PlantUnit::first());
        ASSERT_TRUE(form->open());
    }
    fs::path dataFile(const std::string& prefix) const
    {
        return station / "SUPER1" / "DATA" / (prefix + day().dayStamp() + ".DBF");
    }
    fs::path sheetFile() const { return dataFile("DP"); }
    // The day slip list of the work date holding `loads` in record order, opened by its screen.
    DaySlipList& openList(const std::vector<Load>& loads)
    {
        files::copyFile(station / "SUPER1" / "DATA" / "SUP_SONG.DBF", dataFile("DA"));
        {
            auto table = dbf::Table::open(dataFile("DA"), dbf::OpenMode::Exclusive);
            for (const Load& load : loads) {
                dbf::Record r(table->structure());
                r.setText("TIME", load.time);
                r.setText("SNO", load.sno);
                r.setText("BCODE", load.bcode);
                r.setNumber("LUBE", load.lube);
                r.setText("CNO", "0123");
                table->append(r);
            }
        }
        dialogs.script({ui::Answer::No}); // keep the list as it is
        list = std::make_unique<DaySlipList>(*session, host, PlantUnit::first());
        EXPECT_TRUE(list->open());
        dialogs.clear();
        return *list;
    }
    dbf::WorkArea& at(int number) { return session->areas.at(number); }
    std::vector<std::string> habRows()
    {
        std::vector<std::string> rows;
        const dbf::RecordSource& hab = at(area::kPlantHab.number).source();
        for (std::uint32_t r = 1; r <= hab.recordCount(); ++r)
            rows.push_back(habRow(hab.read(r)));
        return rows;
    }
    dbf::Record first(int number) { return at(number).source().read(1); }
    // The start of the load summary line of batch number `n` (RAND.bno of the sample is 1).
    std::string summary(int n) const
    {
        const std::string date = day().dotted();
        return "\r\n  " + text::padLeft(std::to_string(n), 4) + "  " + date.substr(0, 4) + "-" + date.substr(5, 2) + "-"
            + date.substr(8, 2);
    }
    std::vector<std::string> titles() const
    {
        std::vector<std::string> t;
        for (const ui::Message& m : dialogs.shown())
            t.push_back(m.title);
        return t;
    }

    std::unique_ptr<SettingsForm> form;
    std::unique_ptr<DaySlipList> list;
    RecordingPrintoutWindows windows;
};

const std::vector<Load> kDay = {
    {"0900", "1-9901", m3(600), "000003"},
    {"0800", "1-9901", m3(600), "000001"},
    {"0830", "1-9902", m3(550), "000002"},
};

TEST_F(BatchSheetRunTest, TheSameDayPrintedTwiceGivesTheSameSheetAndTheSameTotals)
{
    DaySlipList& l = openList(kDay);
    // Totals of another day and of an earlier run: replaced, never added to.
    at(area::kPlantMonHab.number).appendBlank();
    at(area::kPlantMonHab.number).replace({{"mdate", day().addDays(-3)}, {"mtm3", Decimal(99)}});

    dialogs.script({ui::Answer::Yes, ui::Answer::Yes}); // totals, print
    ASSERT_TRUE(l.print(windows));
    EXPECT_EQ(titles(), (std::vector<std::string>{"합계인쇄", "인쇄 확인"}));
    ASSERT_TRUE(fs::exists(sheetFile()));
    const std::string sheet = bytesOf(sheetFile());
    // The three loads numbered from 1 in TIME order, the daily report asked for.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(count(sheet, summary(n)), 1u) << n;
    EXPECT_EQ(count(sheet, summary(4)), 0u);
    EXPECT_LT(sheet.find(summary(1) + "0123 25-24.0-159901"), sheet.find(summary(2) + "0123 25-24.0-159902"));
    EXPECT_EQ(count(sheet, "DAILY REPORT"), 1u);
    ASSERT_EQ(port.sent.size(), 1u);
    EXPECT_EQ(port.sent[0], sheet);
    ASSERT_EQ(windows.edited.size(), 1u);
    EXPECT_TRUE(fs::equivalent(windows.edited[0].file, sheetFile()));

    // Two batches of 3 m3 per 6 m3 load, two of 2.75 m3 for 5.5 m3; each weight is design x
    // size on its rounding unit (5 for G1 and S1, 1 for C1).
    const std::vector<std::string> hab = {"9901|25-24.0-15|12.00|12000.00|9600.00|3600.00",
                                          "9902|25-24.0-15|5.50|4950.00|4680.00|1816.00"};
    EXPECT_EQ(habRows(), hab);
    const dbf::Record month = first(area::kPlantMonHab.number);
    EXPECT_EQ(month.date("mdate"), day());
    EXPECT_EQ(month.number("mtm3"), m3(1750));
    EXPECT_EQ(month.number("mhg1"), Decimal(16950));
    const dbf::Record dayTotals = first(area::kPlantDayHab.number);
    EXPECT_TRUE(dayTotals.number("tm3").isZero());
    EXPECT_TRUE(dayTotals.number("hg1").isZero());
    EXPECT_TRUE(dayTotals.number("tt5").isZero());
    // Batches 47 s apart; each load starts at its own minute plus the seconds the clock carries
    // (08:00:00, 08:00:47; 08:30:47, 08:31:34; 09:00:34, 09:01:21).
    EXPECT_EQ(first(area::kPlantEtc.number).text("dtot_time"), "09:01");
    const dbf::RecordSource& rows = at(area::kPlantDaySlips.number).source();
    for (std::uint32_t r = 1; r <= rows.recordCount(); ++r)
        EXPECT_EQ(rows.read(r).date("DATE"), day()) << r;
    EXPECT_EQ(at(area::kPlantDaySlips.number).activeOrder()->name(), "F_IDX");
    EXPECT_FALSE(l.refusedRow());

    dialogs.clear();
    dialogs.script({ui::Answer::Yes, ui::Answer::Yes, ui::Answer::No}); // rewrite, totals, print
    ASSERT_TRUE(l.print(windows));
    EXPECT_EQ(titles(), (std::vector<std::string>{"자료 확인", "합계인쇄", "인쇄 확인"}));
    EXPECT_EQ(dialogs.shown()[0].text, " 전에 인쇄한화일이 있습니다.\r자료 변경 할까요?");
    EXPECT_EQ(bytesOf(sheetFile()), sheet);
    EXPECT_EQ(habRows(), hab);
    EXPECT_EQ(first(area::kPlantMonHab.number).number("mtm3"), m3(1750));
    EXPECT_EQ(first(area::kPlantMonHab.number).number("mhg1"), Decimal(16950));
    EXPECT_EQ(port.sent.size(), 1u);
}

TEST_F(BatchSheetRunTest, ALoadThatCannotBeComputedIsLeftOutReportedAndTheSheetIsWhole)
{
    DaySlipList& l = openList({
        {"0800", "1-9901", m3(600), "000001"},
        {"0845", "1-9901", m3(549), "000004"}, // no BATCH row of 5.49 m3
        {"0830", "1-9999", m3(600), "000002"}, // no such mix in series 1
        {"0900", "1-9901", m3(600), "000003"},
    });
    dialogs.script({ui::Answer::Yes, ui::Answer::No}); // totals, print
    ASSERT_TRUE(l.print(windows));
    EXPECT_EQ(titles(), (std::vector<std::string>{"합계인쇄", "인쇄 확인", "작업 확인"}));
    const std::string& message = dialogs.shown().back().text;
    EXPECT_NE(message.find("2건"), std::string::npos) << message;
    const std::size_t mix = message.find("출하 시간 0830, 차량 0123, 배합 1-9999, 6.00 m3: 1- 9999 번 배합이 없습니다");
    const std::size_t batch =
        message.find("출하 시간 0845, 차량 0123, 배합 1-9901, 5.49 m3:  5.49M3  벳치루베가 없습니다");
    EXPECT_NE(mix, std::string::npos) << message;
    EXPECT_NE(batch, std::string::npos) << message;
    EXPECT_LT(mix, batch) << "in TIME order";

    // The list stands on the first refused row in TIME order, for its mix code to be mended.
    ASSERT_TRUE(l.refusedRow());
    EXPECT_EQ(*l.refusedRow(), 3u);
    EXPECT_EQ(at(area::kPlantDaySlips.number).recno(), 3u);
    // The two loads that were computed make the totals, the refused ones nothing.
    EXPECT_EQ(habRows(), (std::vector<std::string>{"9901|25-24.0-15|12.00|12000.00|9600.00|3600.00"}));
    EXPECT_EQ(first(area::kPlantMonHab.number).number("mtm3"), Decimal(12));
    // The sheet is whole: both loads numbered 1 and 2, the refused ones on lines of their own.
    const std::string sheet = bytesOf(sheetFile());
    EXPECT_EQ(count(sheet, summary(1)), 1u);
    EXPECT_EQ(count(sheet, summary(2)), 1u);
    EXPECT_EQ(count(sheet, summary(3)), 0u);
    const std::size_t refusedMix = sheet.find(text::utf8ToCp949("※ 출하 시간 0830, 차량 0123, 배합 1-9999"));
    const std::size_t refusedBatch = sheet.find(text::utf8ToCp949("※ 출하 시간 0845, 차량 0123, 배합 1-9901"));
    ASSERT_NE(refusedMix, std::string::npos);
    ASSERT_NE(refusedBatch, std::string::npos);
    EXPECT_LT(sheet.find(summary(1)), refusedMix);
    EXPECT_LT(refusedMix, refusedBatch);
    EXPECT_LT(refusedBatch, sheet.find(summary(2)));
    EXPECT_EQ(count(sheet, "DAILY REPORT"), 1u);
    EXPECT_EQ(windows.edited.size(), 1u);
}

TEST_F(BatchSheetRunTest, KeepingTheExistingPrintoutShowsAndOffersItAndTouchesNothingElse)
{
    DaySlipList& l = openList(kDay);
    {
        std::ofstream out(sheetFile(), std::ios::binary);
        out << "old sheet\r\n\x0c\r\n";
    }
    at(area::kPlantHab.number).appendBlank();
    at(area::kPlantHab.number).replace({{"sno", Decimal(7)}, {"m3", m3(150)}});
    dialogs.script({ui::Answer::No, ui::Answer::Yes}); // keep, print
    ASSERT_TRUE(l.print(windows));
    EXPECT_EQ(titles(), (std::vector<std::string>{"자료 확인", "인쇄 확인"}));
    EXPECT_TRUE(windows.browsed.empty());
    ASSERT_EQ(windows.edited.size(), 1u);
    EXPECT_TRUE(fs::equivalent(windows.edited[0].file, sheetFile()));
    EXPECT_EQ(port.sent, (std::vector<std::string>{"old sheet\r\n\x0c\r\n"}));
    EXPECT_EQ(bytesOf(sheetFile()), "old sheet\r\n\x0c\r\n");
    EXPECT_EQ(habRows(), (std::vector<std::string>{"7||1.50|0|0|0"}));
    const dbf::RecordSource& rows = at(area::kPlantDaySlips.number).source();
    for (std::uint32_t r = 1; r <= rows.recordCount(); ++r)
        EXPECT_TRUE(rows.read(r).date("DATE").isBlank()) << r;
    EXPECT_TRUE(first(area::kPlantEtc.number).trimmed("dtot_time").empty());
}

TEST_F(BatchSheetRunTest, ThePrintConditionsWindowSetsTheTimeWindowAndKeepsWhatWasTyped)
{
    DaySlipList& l = openList(kDay);
    windows.onBrowse = [](dbf::WorkArea& etc) { etc.replace({{"stime", "0815"}, {"etime", "0830"}}); };
    dialogs.script({ui::Answer::No, ui::Answer::No}); // totals, print
    ASSERT_TRUE(l.print(windows));
    ASSERT_EQ(windows.browsed.size(), 1u);
    const BrowseOptions& window = windows.browsed[0];
    EXPECT_EQ(window.title, " > 인쇄 조건    [종료=ESC키 ]  < ");
    EXPECT_FALSE(window.appendAndDelete);
    std::vector<std::string> columns;
    for (const BrowseColumn& c : window.columns)
        columns.push_back(c.field + "=" + c.heading);
    EXPECT_EQ(
        columns,
        (std::vector<std::string>{"c_yn=차량번호인쇄", "admult=AD1 희석율", "admult1=AD2 희석율", "stime=인쇄시작시간",
                                  "etime=인쇄종료시간", "pg=시작 페이지", "habini=합계초기화"}));
    // Only the 0830 load lies in 0815..0830.
    EXPECT_EQ(habRows(), (std::vector<std::string>{"9902|25-24.0-15|5.50|4950.00|4680.00|1816.00"}));
    EXPECT_EQ(first(area::kPlantEtc.number).text("stime"), "0815");
    EXPECT_TRUE(port.sent.empty());
    EXPECT_EQ(count(bytesOf(sheetFile()), summary(1)), 1u);
    EXPECT_EQ(count(bytesOf(sheetFile()), "DAILY REPORT"), 0u) << "the totals question answered No";

    // A window holding no load: an empty sheet, no totals question, editor and print question.
    windows.onBrowse = [](dbf::WorkArea& etc) { etc.replace({{"stime", "2000"}, {"etime", "2100"}}); };
    dialogs.clear();
    dialogs.script({ui::Answer::Yes, ui::Answer::No}); // rewrite, print
    ASSERT_TRUE(l.print(windows));
    EXPECT_EQ(titles(), (std::vector<std::string>{"자료 확인", "인쇄 확인"}));
    EXPECT_EQ(bytesOf(sheetFile()), "");
    EXPECT_TRUE(habRows().empty());
    EXPECT_EQ(windows.edited.size(), 2u);
}

} // namespace
} // namespace plant::testing
