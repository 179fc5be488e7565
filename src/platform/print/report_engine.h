// Report layouts rendered over records: the slip forms and the daily reports. A layout is
// named as the system names it ("print\SONG10"); the engine finds its file through the
// station's path resolver. Plain C++ interface; the Qt renderer implements it.
#pragma once

#include "platform/print/error.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dbf {
class WorkArea;
} // namespace dbf

namespace print {

enum class ReportTarget {
    Printer,   // the default printer, no dialog, no screen output
    Preview,   // a preview window
    Pdf,       // a PDF file (ReportJob::pdfFile)
};

struct ReportJob {
    std::string layoutName;   // "print\SONG10"
    ReportTarget target = ReportTarget::Printer;
    std::string pdfFile;      // with ReportTarget::Pdf: where the PDF goes (a path of this machine)
    // Program-wide values a layout may show, by the name the layout uses. The names are UTF-8,
    // as the program spells them ("LUBE_TOTAL"); a layout can name only those the engine was
    // given. The values are code page 949 text; a number is its digits.
    std::map<std::string, std::string> values;
    // The titles of the sign-off block's boxes from left to right (code page 949 text); no
    // titles, no block.
    std::vector<std::string> signOff;
    // Pictures a layout may draw (a chart), by the name the layout uses: their PNG bytes. A
    // picture the job lacks is not drawn.
    std::map<std::string, std::string> pictures;
};

class ReportEngine {
public:
    virtual ~ReportEngine() = default;
    // Renders `job` over the records of `area`: only record `onlyRecord` when given, else every
    // visible record from the top in the area's order. The area's cursor is left where it was.
    // A missing or malformed layout, or a printer that fails, throws print::Error.
    virtual void render(const ReportJob& job, dbf::WorkArea& area, std::optional<std::uint32_t> onlyRecord) = 0;
};

// Keeps the jobs it was given, for tests.
class RecordingReportEngine final : public ReportEngine {
public:
    void render(const ReportJob& job, dbf::WorkArea&, std::optional<std::uint32_t> onlyRecord) override
    {
        jobs.push_back({job, onlyRecord});
    }
    struct Rendered {
        ReportJob job;
        std::optional<std::uint32_t> onlyRecord;
    };
    std::vector<Rendered> jobs;
};

} // namespace print
