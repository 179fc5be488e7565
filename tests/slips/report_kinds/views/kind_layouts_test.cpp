// Every report kind's layout of the sample installation printed to PDF over the kind's rows and
// read back with pdftotext: heading, rows, totals, the period and the sign-off boxes.
#include "slips/report_kinds/chart_data.h"
#include "slips/report_kinds/report_kinds.h"
#include "slips/report_kinds/views/kind_chart.h"

#include "slips/report_kinds/month_of_slips.h"

#include "core/session/report_values.h"
#include "platform/os/run_command.h"
#include "platform/print/qt/qt_report_engine.h"
#include "sample_layouts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace slips {
namespace {

namespace fs = std::filesystem;
using namespace slips::month_testing;

// Each print goes to the same report.pdf, and its text and image list to fixed names beside it, so
// a result has to be read before the next print replaces it.
class KindLayouts : public MonthOfSlips {
protected:
    void SetUp() override
    {
        MonthOfSlips::SetUp();
        sample::writeSampleLayouts(dir / "print");
    }

    // The PDF's text without blanks, line ends and the font's blank glyph (as pdftotext reads it).
    std::string printed(const char* layout, dbf::WorkArea& rows, const KindTotals& totals,
                        const std::map<std::string, std::string>& pictures = {})
    {
        print::ReportJob job;
        job.layoutName = std::string("print\\") + layout;
        job.target = print::ReportTarget::Pdf;
        job.pdfFile = pdf.string();
        job.values = {{"START_DATE", "2026.12.10"}, {"END_DATE", "2026.12.20"}};
        // An optional total that the kind does not fill leaves its name out of the values
        // altogether, rather than passing it as zero.
        if (totals.lubeTotal)
            job.values["LUBE_TOTAL"] = totals.lubeTotal->toString();
        if (totals.gaTotal)
            job.values["GA_TOTAL"] = totals.gaTotal->toString();
        if (totals.cnt1Total)
            job.values["CNT1_TOTAL"] = totals.cnt1Total->toString();
        if (totals.trips)
            job.values["총회전수"] = std::to_string(*totals.trips);
        // The titles go in as code page 949, while pdftotext is asked for UTF-8, so the text read
        // back compares directly with the UTF-8 literals of the tests.
        job.signOff = {text::utf8ToCp949("담당"), text::utf8ToCp949("과장")};
        job.pictures = pictures;
        print::QtReportEngine(files::PathResolver(dir.path(), {}), core::reportValueNames())
            .render(job, rows, std::nullopt);
        const fs::path out = dir / "report.txt";
        EXPECT_TRUE(os::runCommand({"pdftotext", "-enc", "UTF-8", pdf.string(), out.string()}));
        std::ifstream in(out, std::ios::binary);
        std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The form feed is pdftotext's page break. With all of these gone, a heading set with
        // spaced letters or broken across lines still matches as one run: "규 격 별 출하일보" is searched
        // as "규격별출하일보".
        std::erase_if(all, [](char c) { return c == ' ' || c == '\n' || c == '\f' || c == '\x01'; });
        return all;
    }

    int pdfImages()
    {
        const fs::path out = dir / "images.txt";
        // The list goes to standard output, so a shell is needed for the redirection; the single
        // quotes keep each path one word.
        EXPECT_TRUE(os::runCommand({"sh", "-c", "pdfimages -list '" + pdf.string() + "' > '" + out.string() + "'"}));
        std::ifstream in(out, std::ios::binary);
        const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // pdfimages -list prints two heading lines and then one line per image, so three line ends
        // mean one image and two mean none.
        return static_cast<int>(std::count(all.begin(), all.end(), '\n')) - 2;
    }

    testsupport::TempDir dir{"kind_layouts"};
    // Has to stay declared after dir, since members are initialised in order and this path is
    // built from it.
    fs::path pdf = dir / "report.pdf";
};

// Expected texts lose their blanks just as the printed text does; otherwise a spaced heading could
// not match.
std::string unblanked(std::string s)
{
    std::erase(s, ' ');
    return s;
}

struct KindPrint {
    int kind;
    std::vector<const char*> shown;
};

TEST_F(KindLayouts, EveryKindPrintsItsRowsTotalsPeriodAndSignOff)
{
    const KindPrint cases[] = {
        {3, {"인수증별 출하일보", "가건설", "나관급", "22.50", "32.50", "매수"}},
        {4, {"규 격 별 출하일보", "25-21-15", "30-24-18", "32.50"}},
        {5, {"차 량 별 출하일보", "최기사", "김기사", "13.00", "32.50", "9.00", "월회전수"}},
        {6, {"거래처별 상세", "박기사", "최기사", "0930", "32.50"}},
        {7, {"예정별 출하일보", "170.00", "70.00"}},
        {8, {"차량 일자별 출하", "김기사", "이기사", "31"}},
        {9, {"차량 출결 현황", "박기사"}},
    };
    for (const KindPrint& c : cases) {
        SCOPED_TRACE(c.kind);
        KindResult result = prepareKind(c.kind, sources());
        std::unique_ptr<dbf::WorkArea> rows;
        // A kind that returns no rows of its own is printed over the schedule copy instead. Moving
        // the rows out leaves result.totals usable for the print below.
        if (result.rows)
            rows = std::make_unique<dbf::WorkArea>(70, "myResult", std::move(result.rows), &hideDeleted);
        const std::string text = printed(reportKind(c.kind)->layout, rows ? *rows : *scheduleCopy, result.totals);
        for (const char* expected : c.shown)
            EXPECT_NE(text.find(unblanked(expected)), std::string::npos) << expected << "\n" << text;
        for (const char* always : {"2026.12.10", "2026.12.20", "결재", "담당", "과장"})
            EXPECT_NE(text.find(always), std::string::npos) << always;
    }
}

TEST_F(KindLayouts, TheMixAndTruckReportsPrintTheirChart)
{
    for (const int kind : {4, 5}) {
        KindResult result = prepareKind(kind, sources());
        // The chart block is read from result.rows, so it must be made before the next line moves
        // the rows into the work area.
        const std::string block = kind == 4 ? mixChartBlock(*result.rows) : truckChartBlock(*result.rows);
        dbf::WorkArea rows(70, "myResult", std::move(result.rows), &hideDeleted);
        printed(reportKind(kind)->layout, rows, result.totals, {{"chart", chartPicture(block, "chart")}});
        EXPECT_EQ(pdfImages(), 1) << kind;
        // The same rows without a picture must give no image, which shows that the one counted
        // above was the chart and not part of the layout.
        printed(reportKind(kind)->layout, rows, result.totals);
        EXPECT_EQ(pdfImages(), 0) << kind;
    }
}

} // namespace
} // namespace slips
