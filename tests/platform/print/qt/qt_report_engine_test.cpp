/*
 * Renders layouts through QtReportEngine to real PDF files, a preview window or a printer, and
 * checks the outcome from outside. The fixture writes the sample layouts to a temporary folder,
 * buffer() fills the work area with slips, and pdfJob() describes a job; after render,
 * command-line PDF tools read back text, pages and images. A record number prints that record,
 * while std::nullopt prints them all. A test must call buffer() before it renders, because the
 * area does not exist until then.
 */
#include "platform/print/qt/qt_report_engine.h"

#include "core/records/day_file_layouts.h"
#include "core/session/globals.h"
#include "core/session/report_values.h"
#include "platform/dbf/mem_table.h"
#include "platform/dbf/work_area.h"
#include "platform/os/run_command.h"
#include "platform/print/error.h"
#include "platform/text/cp949.h"
#include "sample_layouts.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace print {
namespace {

namespace fs = std::filesystem;
using text::utf8ToCp949;

// Holds just what differs between slips; slip() fills in the rest with fixed values. mollube has
// to be a valid number, since its parse result is dereferenced.
struct SlipFixture {
    const char* bhap;
    const char* bno;
    const char* moltal;
    const char* mollube;
    const char* hTel;
    const char* carno;
};

// Builds a record of the given structure, with Korean text converted to CP949 as the records store
// it. carno goes into CNO, while F_CARNO stays "5678" on all slips, so a test can tell the two
// apart.
dbf::Record slip(const dbf::StructurePtr& fields, const SlipFixture& f)
{
    dbf::Record r(fields);
    r.setNumber("CODE", 5);
    r.setText("SCODE", "000012");
    r.setText("SAHO", utf8ToCp949("한빛건설(주)"));
    r.setText("HYUN", utf8ToCp949("세종시 3공구 현장"));
    r.setText("BHAP", f.bhap);
    r.setText("HONHWA", utf8ToCp949("AE감수제"));
    r.setDate("DATE", text::Date(2024, 3, 5));
    r.setText("TIME", "0907");
    r.setNumber("CONO", 17);
    r.setText("CNO", f.carno);
    r.setText("NAME", utf8ToCp949("김철수"));
    r.setNumber("NUGE1", 3);
    r.setNumber("NUGE2", *text::Decimal::parse("1234.5"));
    r.setNumber("LUBE", 6);
    r.setText("MOLTAL", f.moltal);
    r.setNumber("MOLLUBE", *text::Decimal::parse(f.mollube));
    r.setText("BNO", f.bno);
    r.setText("GOL", utf8ToCp949("쇄석25mm"));
    r.setText("SIMEN", utf8ToCp949("보통포틀랜드"));
    r.setText("S_TEL", "031-123-4567");
    r.setText("H_TEL", f.hTel);
    r.setText("S_HYUN", utf8ToCp949("정문진입"));
    r.setText("F_CARNO", "5678");
    return r;
}

const SlipFixture kConcrete{"25 240 15", "1", "", "0", "", "1234"};
// The three leading blanks keep 150 at bytes 4-6 and 10 at bytes 8-9 while the size is blank. This
// slip also has its own H_TEL, where kConcrete leaves it blank and falls back on S_TEL.
const SlipFixture kMortar{"   150 10", "3", "3", "1.5", "010-2222-3333", "4321"};

class QtReportEngineTest : public ::testing::Test {
protected:
    // The folder is named print because layout names such as print\SONG10 are resolved below dir,
    // to print/SONG10.json.
    QtReportEngineTest() { sample::writeSampleLayouts(dir / "print"); }

    // Replaces the work area with a new one holding these slips as records 1, 2 and so on. A
    // reference from an earlier call is dead afterwards. The area keeps a pointer to hideDeleted,
    // not a copy.
    dbf::WorkArea& buffer(const std::vector<SlipFixture>& slips)
    {
        auto table = std::make_unique<dbf::MemTable>(core::printBufferLayout(1), "SONG_PRT");
        for (const auto& s : slips)
            table->append(slip(table->structure(), s));
        area = std::make_unique<dbf::WorkArea>(14, "SONG_PRT", std::move(table), &hideDeleted);
        return *area;
    }

    // Makes a new engine at each call, so no state is carried from one render to the next.
    QtReportEngine engine() { return QtReportEngine(files::PathResolver(dir.path(), {}), core::reportValueNames()); }

    // Fills in 출하자 because the slip layouts print it. Jobs share one output path, so a later
    // render in the same test overwrites the earlier PDF.
    ReportJob pdfJob(std::string layout)
    {
        ReportJob job;
        job.layoutName = std::move(layout);
        job.target = ReportTarget::Pdf;
        job.pdfFile = pdf.string();
        job.values["출하자"] = utf8ToCp949("박출하");
        return job;
    }

    // The PDF's text as pdftotext reads it, without blanks and line ends: it guesses the gaps
    // between words from the glyphs' places, and reads the blank glyph of the Korean font as
    // byte 1; the checks are about what is printed.
    std::string pdfText()
    {
        const fs::path out = dir / "slip.txt";
        EXPECT_TRUE(os::runCommand({"pdftotext", "-enc", "UTF-8", pdf.string(), out.string()}));
        std::ifstream in(out, std::ios::binary);
        std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::erase_if(all, [](char c) { return c == ' ' || c == '\n' || c == '\f' || c == '\x01'; });
        return all;
    }

    // Expected text has to lose its blanks as pdfText does, or phrases of several words would
    // never be found.
    static std::string unblanked(std::string s)
    {
        std::erase(s, ' ');
        return s;
    }

    int pdfPages()
    {
        const fs::path out = dir / "pages.txt";
        // One form feed ends each page of pdftotext's text.
        EXPECT_TRUE(os::runCommand({"pdftotext", pdf.string(), out.string()}));
        std::ifstream in(out, std::ios::binary);
        const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return static_cast<int>(std::count(all.begin(), all.end(), '\f'));
    }

    // Returns the message of the Error that render throws, or "(rendered)" when there is none, so
    // a job that unexpectedly succeeds shows up as a plain mismatch.
    std::string failure(const ReportJob& job, std::optional<std::uint32_t> record = 1)
    {
        try {
            engine().render(job, *area, record);
        } catch (const Error& e) {
            return e.what();
        }
        return "(rendered)";
    }

    // pdf is built from dir, so dir comes first. hideDeleted stands before area, which points to
    // it and is destroyed earlier.
    testsupport::TempDir dir{"print_qt_tests"};
    fs::path pdf = dir / "slip.pdf";
    bool hideDeleted = true;
    std::unique_ptr<dbf::WorkArea> area;
};

TEST_F(QtReportEngineTest, ASlipLayoutRendersWhatTheSlipStreamPrints)
{
    buffer({kConcrete});
    engine().render(pdfJob("print\\SONG10"), *area, 1);
    const std::string shown = pdfText();
    // Several entries are derived: 24.0 is the strength 240 divided by 10, 1,234.5 is NUGE2 under
    // its mask, the date and time appear in pieces, and 031-123-4567 is S_TEL, shown because H_TEL
    // is blank.
    for (const char* expected : {"한빛건설(주)", "세종시 3공구 현장", "정문진입", "2024", "03", "05", "09", "07",
                                 "1234", "김철수", "6.0", "1,234.5", "240", "24.0", "15", "25", "쇄석25mm",
                                 "보통포틀랜드", "AE감수제", "혼화제:", "031-123-4567", "5678", "호 다음)", "박출하",
                                 "1호기", "자사 송장"}) {
        EXPECT_NE(shown.find(unblanked(expected)), std::string::npos) << expected << "\n" << shown;
    }
    // The mark and the mortar line depend on conditions that this slip does not meet.
    for (const char* absent : {"XXXXXXXX", "몰탈 1:"})
        EXPECT_EQ(shown.find(unblanked(absent)), std::string::npos) << absent;
}

TEST_F(QtReportEngineTest, AMortarSlipOfANonStandardMixShowsItsMarkAndMortar)
{
    buffer({kConcrete, kMortar});
    engine().render(pdfJob("print\\SONG21"), *area, 2);
    const std::string shown = pdfText();
    // 1.50 is the stored 1.5 with two decimals. 2호기 and 타사 송장 set this layout apart from SONG10,
    // which prints 1호기 and 자사 송장.
    for (const char* expected : {"XXXXXXXX", "몰탈 1:", "1.50", "010-2222-3333", "4321", "2호기", "타사 송장"})
        EXPECT_NE(shown.find(unblanked(expected)), std::string::npos) << expected << "\n" << shown;
    // 1234 is the CNO of record 1; finding it would mean the wrong record was printed. The S_TEL
    // number must give way to the slip's own H_TEL.
    for (const char* absent : {"쇄석25mm", "031-123-4567", "1234"})
        EXPECT_EQ(shown.find(unblanked(absent)), std::string::npos) << absent;
}

TEST_F(QtReportEngineTest, EveryRecordOfAResultGetsItsPageAndTheCursorStays)
{
    buffer({kConcrete, kMortar, kConcrete});
    // The cursor is put in the middle, so that a render which walks the records and leaves it at
    // either end is noticed.
    area->go(2);
    engine().render(pdfJob("PRINT\\song30"), *area, std::nullopt);   // any letter case finds the file
    EXPECT_EQ(pdfPages(), 3);
    EXPECT_EQ(area->recno(), 2u);
}

TEST_F(QtReportEngineTest, ALayoutThatCannotBeUsedPrintsNothing)
{
    buffer({kConcrete});
    std::ofstream(dir / "print" / "BAD.json") << "{\"detail\": {\"height_mm\": 10,\n \"elements\": [{\"type\": \"script\"}]}}";
    // Valid as a layout; it fails only when its fields are compared with those of the work area.
    std::ofstream(dir / "print" / "WRONG.json")
        << R"({"detail": {"height_mm": 10, "elements": [{"type": "field", "field": "CARNO", "x_mm": 0, "y_mm": 0, "width_mm": 9, "height_mm": 5}]}})";

    EXPECT_EQ(failure(pdfJob("print\\SONG99")), "보고서 양식 print\\SONG99이(가) 없습니다: " + (dir / "print" / "SONG99.json").string());
    EXPECT_EQ(failure(pdfJob("print\\BAD")),
              "보고서 양식 print\\BAD: detail.elements[0] (2번째 줄): 알 수 없는 요소 종류 'script'입니다 (label, "
              "field, value, total, line, box, sign_off, picture)");
    EXPECT_EQ(failure(pdfJob("print\\WRONG")), "보고서 양식 print\\WRONG의 필드 'CARNO'이(가) 작업 영역 SONG_PRT에 없습니다");
    EXPECT_EQ(failure(pdfJob("print\\SONG10"), 7), "작업 영역 SONG_PRT에 레코드 7이(가) 없습니다");
    // Checked before the last case: none of the refusals above may leave a PDF behind, so they
    // have to come before the output is created.
    EXPECT_FALSE(fs::exists(pdf));

    ReportJob unwritable = pdfJob("print\\SONG10");
    unwritable.pdfFile = (dir / "no-such-folder" / "slip.pdf").string();
    EXPECT_NE(failure(unwritable).find("PDF 파일을 만들 수 없습니다"), std::string::npos);
}

TEST_F(QtReportEngineTest, TheSignOffBlockShowsTheReportsBoxes)
{
    buffer({kConcrete});
    std::ofstream(dir / "print" / "ger_SONG.json") << R"({
      "title": {"height_mm": 30, "elements": [
        {"type": "label", "text": "거래처별 일보", "x_mm": 0, "y_mm": 0, "width_mm": 100, "height_mm": 10},
        {"type": "sign_off", "caption": "결재", "x_mm": 100, "y_mm": 0, "width_mm": 90, "height_mm": 25}
      ]},
      "detail": {"height_mm": 8, "elements": [
        {"type": "field", "field": "SAHO", "x_mm": 0, "y_mm": 0, "width_mm": 80, "height_mm": 8},
        {"type": "field", "field": "LUBE", "mask": "9,999.99", "x_mm": 80, "y_mm": 0, "width_mm": 30, "height_mm": 8}
      ]},
      "summary": {"height_mm": 8, "elements": [
        {"type": "label", "text": "합계", "x_mm": 0, "y_mm": 0, "width_mm": 80, "height_mm": 8},
        {"type": "total", "field": "LUBE", "mask": "9,999.99", "x_mm": 80, "y_mm": 0, "width_mm": 30, "height_mm": 8},
        {"type": "value", "name": "LUBE_TOTAL", "mask": "9,999,999.99", "x_mm": 120, "y_mm": 0, "width_mm": 40, "height_mm": 8}
      ]}
    })";
    buffer({kConcrete, kMortar});
    ReportJob job = pdfJob("print\\ger_SONG");
    core::Globals g;
    // With three boxes the titles run from 결재33 on the left to 결재31 on the right, so the numbers
    // fall as the boxes go rightwards.
    g.결재칸수 = 3;
    g.결재33 = utf8ToCp949("담당자");
    g.결재32 = utf8ToCp949("대리님");
    g.결재31 = utf8ToCp949("실장님");
    job.signOff = core::signOffTitles(g);
    // Replaces the whole map, 출하자 included, which this layout does not read. LUBE_TOTAL is printed
    // as handed in, 1,234,567.80, while the total element adds up the two records: 6 + 6 = 12.00.
    job.values = {{"LUBE_TOTAL", "1234567.8"}};
    engine().render(job, *area, std::nullopt);
    const std::string shown = pdfText();
    for (const char* expected : {"거래처별 일보", "결재", "담당자", "대리님", "실장님", "합계", "12.00", "1,234,567.80"})
        EXPECT_NE(shown.find(unblanked(expected)), std::string::npos) << expected << "\n" << shown;
    EXPECT_LT(shown.find("담당자"), shown.find("실장님"));   // the first title stands leftmost
}

// A picture the job hands in (a chart) is drawn into its element; one the job lacks is not.
TEST_F(QtReportEngineTest, APictureOfTheJobIsDrawnWhereTheLayoutPlacesIt)
{
    std::ofstream(dir / "print" / "TYPE_SONG.json") << R"({
      "title": {"height_mm": 60, "elements": [
        {"type": "label", "text": "규격별", "x_mm": 0, "y_mm": 0, "width_mm": 100, "height_mm": 10},
        {"type": "picture", "name": "chart", "x_mm": 0, "y_mm": 10, "width_mm": 120, "height_mm": 50}
      ]},
      "detail": {"height_mm": 8, "elements": [
        {"type": "field", "field": "BHAP", "x_mm": 0, "y_mm": 0, "width_mm": 80, "height_mm": 8}
      ]}
    })";
    buffer({kConcrete});
    // Counts the images in the PDF. pdfimages writes its list to standard output, so a shell is
    // needed to redirect it into a file; after the headings there is one line per image.
    const auto images = [this] {
        const fs::path out = dir / "images.txt";
        EXPECT_TRUE(os::runCommand({"sh", "-c", "pdfimages -list '" + pdf.string() + "' > '" + out.string() + "'"}));
        std::ifstream in(out, std::ios::binary);
        const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return std::count(all.begin(), all.end(), '\n') - 2; // two heading lines
    };
    ReportJob job = pdfJob("print\\TYPE_SONG");
    engine().render(job, *area, std::nullopt);
    // A picture the job does not supply leaves its place empty and is no error.
    EXPECT_EQ(images(), 0);

    // The PNG is made in memory: device writes into png, whose bytes then become the job's
    // picture.
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer device(&png);
    ASSERT_TRUE(red.save(&device, "PNG"));
    job.pictures["chart"] = png.toStdString();
    engine().render(job, *area, std::nullopt);
    EXPECT_EQ(images(), 1);
    EXPECT_NE(pdfText().find("규격별"), std::string::npos);

    // Bytes that cannot be decoded as an image are treated like a missing picture: the report
    // still renders, without it.
    job.pictures["chart"] = "not a picture";
    engine().render(job, *area, std::nullopt);
    EXPECT_EQ(images(), 0);
}

TEST_F(QtReportEngineTest, APreviewWindowShowsThePages)
{
    buffer({kConcrete, kMortar});
    int pages = -1;
    QString title;
    // render blocks while the preview is open, so the look inside is queued beforehand and runs
    // from the dialog's own event loop. It has to read the title and the page count before
    // reject(), which closes the dialog and lets render return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle();
        if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
            pages = preview->pageCount();
        dialog->reject();
    });
    ReportJob job;
    job.layoutName = "print\\SONG10";
    job.target = ReportTarget::Preview;
    engine().render(job, *area, std::nullopt);
    // One page for each of the two records; -1 would mean that no preview was found.
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(title.toStdString(), "미리보기 - print\\SONG10");
}

TEST_F(QtReportEngineTest, PrintingWithoutAPrinterSaysSo)
{
    buffer({kConcrete});
    ReportJob job;
    job.layoutName = "print\\SONG10";
    job.target = ReportTarget::Printer;
    // The message for a missing default printer can only be provoked on a machine without
    // printers, so elsewhere this part is skipped. rfind with position 0 tests whether the message
    // starts with the text.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        EXPECT_EQ(failure(job).rfind("기본 프린터가 없습니다", 0), 0u) << failure(job);
    }
    // A printer configured by name must be reported when it is not found; the engine may not
    // quietly turn to the default one.
    QtReportEngine named(files::PathResolver(dir.path(), {}), core::reportValueNames(), "no-such-printer-remicon");
    try {
        named.render(job, *area, 1);
        FAIL() << "printed";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "station.ini에 적힌 프린터 no-such-printer-remicon을(를) 찾을 수 없습니다");
    }
}

} // namespace
} // namespace print
