// The daily report's bar charts (volume per mix, trips per truck) drawn from a chart data block
// (chart_data.h): on the screen as a chart view, and in the printed report as a picture.
#pragma once

#include "slips/report_kinds/chart_data.h"

#include <QChartView>
#include <QSize>
#include <QString>

#include <string>

namespace slips {

class KindChartView final : public QChartView {
public:
    explicit KindChartView(const QString& title, QWidget* parent = nullptr);
    // Shows the block's bars in place of the ones shown.
    void showBlock(const std::string& block);
    // The bars shown, in order (for tests and the printed picture).
    const ChartBars& bars() const { return bars_; }

private:
    QString title_;
    ChartBars bars_;
};

// The block's chart as a PNG picture of `pixels`, for a report layout's picture element.
std::string chartPicture(const std::string& block, const QString& title, QSize pixels = QSize(1200, 500));

} // namespace slips
