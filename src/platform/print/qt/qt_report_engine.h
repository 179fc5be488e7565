// The report engine of the program: layouts found through the station's path resolver, drawn
// with QPainter to the printer (no dialog), a preview window or a PDF file.
#pragma once

#include "platform/files/path_resolver.h"
#include "platform/print/report_engine.h"
#include "platform/print/report_values.h"

#include <optional>
#include <string>

namespace print {

class QtReportEngine final : public ReportEngine {
public:
    // `valueNames`: the program-wide values a layout may show. `printerName`: the printer of the
    // report layouts (station.ini [printer] report); the system's default printer when none.
    QtReportEngine(files::PathResolver resolver, ValueNames valueNames,
                   std::optional<std::string> printerName = std::nullopt);

    // The layout is read and checked against the area's fields, and the records are read,
    // before anything is drawn: a bad layout prints nothing. The preview is a modal window.
    // A PDF is written under a temporary name and put in place when complete.
    void render(const ReportJob& job, dbf::WorkArea& area, std::optional<std::uint32_t> onlyRecord) override;

private:
    files::PathResolver resolver_;
    ValueNames valueNames_;
    std::optional<std::string> printerName_;
};

} // namespace print
