// The by-customer report rendered from the sample's layout into a PDF and read back with
// pdftotext: its rows, totals, period and sign-off boxes, with one and with five boxes.
#include "slips/daily_report/daily_report.h"
#include "slips/sign_off/sign_off.h"

#include "../report_fixture.h"

#include "core/session/report_values.h"
#include "platform/os/run_command.h"
#include "platform/print/qt/qt_report_engine.h"
#include "sample_layouts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace slips {
namespace {

class DailyReportPdfTest : public testing::MonthEndFixture {
protected:
    // The base's dir and the member qt both exist before this body runs, and the layouts land
    // under the same root that qt's PathResolver was given.
    DailyReportPdfTest()
    {
        sample::writeSampleLayouts(dir.path() / "print");
        engine.to = &qt;
    }

    // The PDF's text without blanks and line ends (pdftotext guesses the gaps between words);
    // `raw`: in the order it was drawn.
    std::string pdfText(bool raw = false)
    {
        const auto out = dir.path() / "report.txt";
        std::vector<std::string> command = {"pdftotext", "-enc", "UTF-8", pdf.string(), out.string()};
        // The switch goes in behind the program name and ahead of the file names: pdftotext -raw
        // -enc UTF-8, then input and output.
        if (raw)
            command.insert(command.begin() + 1, "-raw");
        EXPECT_TRUE(os::runCommand(command));
        std::ifstream in(out, std::ios::binary);
        std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Removing single bytes cannot split a Korean character, because bytes below 0x80 never
        // occur inside a multi-byte UTF-8 sequence.
        std::erase_if(all, [](char c) { return c == ' ' || c == '\n' || c == '\f' || c == '\x01'; });
        return all;
    }
    // Brings a search term into the form pdfText() returns: "거래처별 출하일보" is looked up as
    // "거래처별출하일보".
    static std::string unblanked(std::string s)
    {
        std::erase(s, ' ');
        return s;
    }

    print::QtReportEngine qt{files::PathResolver(dir.path(), {}), core::reportValueNames()};
    std::filesystem::path pdf = dir.path() / "ger_SONG.pdf";
};

TEST_F(DailyReportPdfTest, TheByCustomerReportPrintsItsRowsTotalsAndBoxes)
{
    struct Case {
        int boxes;
        std::vector<std::string> titles;
        std::vector<std::string> shown; // left to right
    };
    const std::vector<std::string> five = {"담당자", "대리님", "과장님", "부장님", "사장님"};
    // Both passes store five titles and differ in the box count alone, so with one box just 담당자
    // may print.
    for (const Case& c : {Case{1, five, {"담당자"}}, Case{5, five, five}}) {
        std::filesystem::remove(dir.path() / "TDBF" / "SEO.DBF");
        // Closing the areas makes the session open the new SEO.DBF instead of holding on to the
        // removed one.
        session.areas.closeAll();
        dbf::Table::create(dir.path() / "TDBF" / "SEO.DBF", core::signOffLayout());
        // This row stands first but belongs to another report name; its title in the PDF would
        // mean that the row was not picked by name.
        signOffRow("HOGI", 2, {"호기줄"}, "1");
        signOffRow("ger_SONG", c.boxes, c.titles);
        reviewedPeriod();
        DailyReport report(session, host);
        ASSERT_TRUE(report.open());
        ASSERT_TRUE(report.chooseKind(1));
        ASSERT_TRUE(report.printToPdf(pdf.string()));
        const std::string shown = pdfText();
        for (const char* expected :
             {"거래처별 출하일보", "결재", "2026.11.30", "2026.12.02", "한빛건설", "세종시청", "푸른건축", "000101",
              "200201", "10.00", "12.75", "4.00", "1.50", "28.25", "16.75", "7.50", "11.25", "합계"})
            EXPECT_NE(shown.find(unblanked(expected)), std::string::npos) << expected << "\n" << shown;
        // 28.25 m3 in 7 slips
        EXPECT_NE(shown.find("28.257"), std::string::npos) << shown;
        // Drawn left to right, the first title first.
        const std::string drawn = pdfText(true);
        // Byte offset of the previous title in the raw text. Each title must be found at or behind
        // it, which fails when the boxes are drawn in another order.
        std::size_t at = 0;
        for (const auto& title : c.shown) {
            const std::size_t found = drawn.find(title);
            ASSERT_NE(found, std::string::npos) << title;
            EXPECT_GE(found, at) << title << "\n" << drawn;
            at = found;
        }
        for (std::size_t i = c.shown.size(); i < five.size(); ++i)
            EXPECT_EQ(shown.find(five[i]), std::string::npos) << five[i];
        EXPECT_EQ(shown.find("호기줄"), std::string::npos);
        // Puts an empty work copy in place, so that no slip of this pass is left in the file for
        // the next one.
        std::filesystem::remove(dir.path() / "SODBF" / "IM_SONG.DBF");
        dbf::Table::create(dir.path() / "SODBF" / "IM_SONG.DBF", core::slipLayout());
    }
}

} // namespace
} // namespace slips
