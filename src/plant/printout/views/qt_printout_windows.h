// The plant routines' windows as Qt windows, modal to the screen that runs the routine.
#pragma once

#include "plant/printout/printout_windows.h"

#include <QPointer>
#include <QWidget>

namespace plant {

class QtPrintoutWindows final : public PrintoutWindows {
public:
    explicit QtPrintoutWindows(QWidget* parent) : parent_(parent) {}
    void editTextFile(const std::filesystem::path& file, const std::string& title) override;
    void browseTable(dbf::WorkArea& area, const BrowseOptions& options) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace plant
