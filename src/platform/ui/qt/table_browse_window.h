// The editable table browse window: every field of a work area's table as a column, cells
// edited in place and written through the work area.
#pragma once

#include "platform/dbf/work_area.h"
#include "platform/ui/qt/record_grid.h"

#include <QString>

#include <exception>
#include <functional>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace ui {

using WriteFailureHandler = std::function<void(const std::exception&)>;

// The window, not yet shown: captions are the field names, widths follow the field widths,
// the visible records in the area's order. The area's cursor follows the current row. A failed
// edit goes to `onWriteFailure` (none: a message box with the error's text) and the cell
// keeps its value. Deleted when closed.
QDialog* makeTableBrowseWindow(dbf::WorkArea& area, const QString& title, QWidget* parent,
                               WriteFailureHandler onWriteFailure = {});

// A column of a browse over chosen fields: the field and its caption (UTF-8).
struct BrowseField {
    std::string field;
    std::string caption;
};

// The same window over the chosen fields only, in their order, under their captions.
QDialog* makeTableBrowseWindow(dbf::WorkArea& area, const QString& title, const std::vector<BrowseField>& fields,
                               QWidget* parent, WriteFailureHandler onWriteFailure = {});

// Shows the window modally; returns when the user has closed it. An edit still open when the
// window closes is written, as leaving the cell would.
void browseTable(dbf::WorkArea& area, QWidget* parent, const QString& title, WriteFailureHandler onWriteFailure = {});

// A read-only browse of every row of `source` in record order, with the given columns (their
// widths made wide enough for the caption and the field). Not yet shown; deleted when closed.
QDialog* makeReadOnlyBrowseWindow(const dbf::RecordSource& source, const QString& title, std::vector<Column> columns,
                                  QWidget* parent);
// Shows it modally; returns when the user has closed it.
void browseReadOnly(const dbf::RecordSource& source, const QString& title, std::vector<Column> columns,
                    QWidget* parent);

} // namespace ui
