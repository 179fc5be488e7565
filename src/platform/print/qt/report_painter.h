// Drawing the pages of a report with QPainter on a paged device (PDF writer, printer, preview).
#pragma once

#include "platform/print/element_text.h"
#include "platform/print/report_pages.h"

#include <QPageLayout>

class QPainter;
class QPagedPaintDevice;

namespace print {

// The device's page for the layout: its paper, its orientation, no margins of the device's own
// (the layout's margins are drawn by paintReport).
QPageLayout pageLayoutFor(const Layout& layout);

// Draws every page, starting a new page of `device` between them. The painter is active on
// `device` with its origin at the paper's top left corner.
void paintReport(QPainter& painter, QPagedPaintDevice& device, const Layout& layout,
                 const std::vector<ReportPage>& pages, const ReportData& data);

} // namespace print
