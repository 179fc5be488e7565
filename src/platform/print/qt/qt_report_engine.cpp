/*
 * Turns a report job into a print, a preview window or a PDF. render reads the layout, checks it
 * against the work area, copies the records out and divides them into pages; the result travels as
 * one Prepared to toPdf, toPrinter or toPreview. Each of these sets up its own paint device and
 * then draws the same pages through paintReport. Problems found here are thrown as print::Error
 * with a Korean message.
 */
#include "platform/print/qt/qt_report_engine.h"

#include "platform/dbf/work_area.h"
#include "platform/print/element_text.h"
#include "platform/print/error.h"
#include "platform/print/layout_file.h"
#include "platform/print/qt/report_painter.h"
#include "platform/print/report_pages.h"
#include "platform/print/report_records.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace print {
namespace {

// The pages hold pointers to bands, so the layout stays beside them and must not be moved or
// changed once paginate has run.
struct Prepared {
    Layout layout;
    std::vector<dbf::Record> records;
    std::vector<ReportPage> pages;
};

void toPdf(const Prepared& report, const ReportData& data, const std::string& file)
{
    if (file.empty())
        throw Error("보고서 " + report.layout.name + "의 PDF 파일 이름이 없습니다");
    // Leaving by an exception before commit discards the temporary file, so an older PDF of the
    // same name stays as it was.
    QSaveFile out(QString::fromStdString(file));
    if (!out.open(QIODevice::WriteOnly))
        throw Error("PDF 파일을 만들 수 없습니다: " + file + " (" + out.errorString().toStdString() + ")");
    {
        // The inner block ends the writer's use of `out` before commit is called. The painter is
        // declared after the writer and is therefore destroyed first, also when begin fails.
        QPdfWriter writer(&out);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("remicon"));
        writer.setTitle(QString::fromStdString(report.layout.name));
        writer.setPageLayout(pageLayoutFor(report.layout));
        QPainter painter;
        if (!painter.begin(&writer))
            throw Error("PDF 파일을 만들 수 없습니다: " + file);
        paintReport(painter, writer, report.layout, report.pages, data);
        painter.end();
    }
    if (!out.commit())
        throw Error("PDF 파일을 쓰지 못했습니다: " + file + " (" + out.errorString().toStdString() + ")");
}

void setUpPrinter(QPrinter& printer, const Layout& layout, const std::optional<std::string>& printerName)
{
    if (printerName) {
        if (QPrinterInfo::printerInfo(QString::fromStdString(*printerName)).isNull())
            throw Error("station.ini에 적힌 프린터 " + *printerName + "을(를) 찾을 수 없습니다");
        printer.setPrinterName(QString::fromStdString(*printerName));
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        throw Error("기본 프린터가 없습니다. 프린터를 설치하거나 station.ini [printer] report에 프린터를 적으십시오");
    }
    // Full page puts the origin at the paper's corner, not at that of the printable area;
    // otherwise the printer's own margins would shift every position.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutFor(layout));
    printer.setDocName(QString::fromStdString(layout.name));
}

void toPrinter(const Prepared& report, const ReportData& data, const std::optional<std::string>& printerName)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, report.layout, printerName);
    const std::string name = printer.printerName().isEmpty() ? std::string("기본 프린터") : printer.printerName().toStdString();
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error("프린터 " + name + "에 인쇄할 수 없습니다");
    paintReport(painter, printer, report.layout, report.pages, data);
    // Ended by hand because the destructor would end the painting too but lose the result.
    if (!painter.end())
        throw Error("프린터 " + name + "에 인쇄하지 못했습니다");
}

void toPreview(const Prepared& report, const ReportData& data, const std::optional<std::string>& printerName)
{
    // The preview is a widget and needs a QApplication; the cast also gives null when the running
    // application is a lesser kind.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw Error("창이 없는 실행에서는 보고서 " + report.layout.name + "의 미리보기를 열 수 없습니다");
    QPrinter printer(QPrinter::HighResolution);
    // Unlike setUpPrinter, this does not insist that the printer exists, so a missing printer does
    // not raise that error for a preview.
    if (printerName)
        printer.setPrinterName(QString::fromStdString(*printerName));
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutFor(report.layout));
    printer.setDocName(QString::fromStdString(report.layout.name));
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("미리보기 - ") + QString::fromStdString(report.layout.name));
    // Runs when the dialog first shows its pages and again when the user changes the page setup,
    // so it must be repeatable. It repaints the pages already laid out and does not paginate for
    // the new paper. The captured references hold because exec returns only after the window is
    // closed.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        QPainter painter(target);
        paintReport(painter, *target, report.layout, report.pages, data);
    });
    dialog.exec();
}

} // namespace

QtReportEngine::QtReportEngine(files::PathResolver resolver, ValueNames valueNames,
                               std::optional<std::string> printerName)
    : resolver_(std::move(resolver)), valueNames_(std::move(valueNames)), printerName_(std::move(printerName))
{
}

void QtReportEngine::render(const ReportJob& job, dbf::WorkArea& area, std::optional<std::uint32_t> onlyRecord)
{
    if (!QGuiApplication::instance())
        throw Error("보고서 " + job.layoutName + "을(를) 그릴 수 없습니다: 프로그램의 화면 부분이 시작되지 않았습니다");
    Prepared report{loadLayout(resolver_, job.layoutName, valueNames_), {}, {}};
    checkLayoutFields(report.layout, area.structure(), "작업 영역 " + area.alias());
    report.records = reportRecords(area, onlyRecord);
    // paginate gets only the count, so pages refer to a record by its place in report.records, not
    // by its number in the area.
    report.pages = paginate(report.layout, report.records.size());
    const ReportData data{report.records, job.values, job.signOff, &job.pictures};
    switch (job.target) {
    case ReportTarget::Pdf:
        toPdf(report, data, job.pdfFile);
        break;
    case ReportTarget::Printer:
        toPrinter(report, data, printerName_);
        break;
    case ReportTarget::Preview:
        toPreview(report, data, printerName_);
        break;
    }
}

} // namespace print
