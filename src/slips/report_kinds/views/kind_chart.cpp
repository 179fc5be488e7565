/*
 * Draws a chart data block as a bar chart, either live in a view or as PNG bytes for the printed
 * report. Both paths parse the block with chartBars and build the chart with chartOf, so screen
 * and print show the same bars for the same block. An empty block still gives a chart, with its
 * title and no bars.
 */
#include "slips/report_kinds/views/kind_chart.h"

#include "platform/text/cp949.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>

namespace slips {
namespace {

// A new chart of the bars; the caller owns it.
QChart* chartOf(const ChartBars& bars, const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* set = new QBarSet(title);
    QStringList labels;
    double highest = 0;
    for (std::size_t i = 0; i < bars.labels.size(); ++i) {
        labels << QString::fromStdString(text::cp949ToUtf8(bars.labels[i]));
        *set << bars.values[i];
        highest = std::max(highest, bars.values[i]);
    }
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    // Leaves a tenth of headroom above the tallest bar: 200 gives an axis to 220. Without bars, or
    // with none above zero, the axis runs to 1 so that its range is not empty.
    values->setRange(0, highest > 0 ? highest * 1.1 : 1);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    return chart;
}

} // namespace

KindChartView::KindChartView(const QString& title, QWidget* parent) : QChartView(parent), title_(title)
{
    setRenderHint(QPainter::Antialiasing);
    showBlock({});
}

void KindChartView::showBlock(const std::string& block)
{
    bars_ = chartBars(block);
    // setChart gives ownership of the previous chart back to the caller, so it is deleted here,
    // once the new one has taken its place.
    QChart* old = chart();
    setChart(chartOf(bars_, title_)); // the view owns the new chart
    delete old;
}

std::string chartPicture(const std::string& block, const QString& title, QSize pixels)
{
    QGraphicsScene scene;
    QChart* chart = chartOf(chartBars(block), title);
    scene.addItem(chart); // the scene owns it
    chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(pixels)));
    QImage picture(pixels, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The inner scope ends the painter before the picture is saved.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)), chart->geometry());
    }
    QByteArray png;
    QBuffer device(&png);
    picture.save(&device, "PNG");
    return png.toStdString();
}

} // namespace slips
