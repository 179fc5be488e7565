#include "plant/printout/views/qt_printout_windows.h"

#include "platform/ui/qt/table_browse_window.h"
#include "platform/ui/qt/text_file_editor.h"

#include <QDialog>

namespace plant {

void QtPrintoutWindows::editTextFile(const std::filesystem::path& file, const std::string& title)
{
    ui::editTextFile(file, QString::fromStdString(title), parent_);
}

void QtPrintoutWindows::browseTable(dbf::WorkArea& area, const BrowseOptions& options)
{
    const QString title = QString::fromStdString(options.title);
    if (options.columns.empty()) {
        ui::browseTable(area, parent_, title);
        return;
    }
    std::vector<ui::BrowseField> fields;
    for (const BrowseColumn& c : options.columns)
        fields.push_back({c.field, c.heading});
    ui::makeTableBrowseWindow(area, title, fields, parent_)->exec();
}

} // namespace plant
