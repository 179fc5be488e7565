// The report charts drawn from their data blocks: on the screen and as the printed picture.
#include "slips/report_kinds/views/kind_chart.h"

#include "platform/text/cp949.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QImage>

#include <gtest/gtest.h>

namespace slips {
namespace {

const std::string kMixBlock = "\t25-21-15    \t30-24-18    \r\n\t  22.50\t  10.00\r\n";

QBarSet* barsShown(KindChartView& view)
{
    const auto series = view.chart()->series();
    if (series.size() != 1)
        return nullptr;
    const auto sets = static_cast<QBarSeries*>(series.front())->barSets();
    return sets.size() == 1 ? sets.front() : nullptr;
}

TEST(KindChart, TheViewShowsTheBarsOfTheLastBlock)
{
    KindChartView view(QString::fromUtf8("규격별 출하량"));
    ASSERT_TRUE(barsShown(view));
    EXPECT_EQ(barsShown(view)->count(), 0); // no data yet

    view.showBlock(kMixBlock);
    QBarSet* set = barsShown(view);
    ASSERT_TRUE(set);
    ASSERT_EQ(set->count(), 2);
    EXPECT_DOUBLE_EQ(set->at(0), 22.5);
    EXPECT_DOUBLE_EQ(set->at(1), 10.0);
    const auto axes = view.chart()->axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 1);
    EXPECT_EQ(static_cast<QBarCategoryAxis*>(axes.front())->categories(), (QStringList{"25-21-15", "30-24-18"}));

    // Korean labels (a driver's truck is its number, a mix name may be Korean) read as code page 949.
    view.showBlock("\t" + text::utf8ToCp949("고강도") + "\r\n\t  5.00\r\n");
    EXPECT_EQ(static_cast<QBarCategoryAxis*>(view.chart()->axes(Qt::Horizontal).front())->categories(),
              (QStringList{QString::fromUtf8("고강도")}));

    view.showBlock("\r\n\r\n");
    EXPECT_EQ(barsShown(view)->count(), 0);
}

TEST(KindChart, ThePictureIsAPngOfTheChartInTheSizeAsked)
{
    const std::string png = chartPicture(kMixBlock, QString::fromUtf8("규격별 출하량"), QSize(600, 300));
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"));
    EXPECT_EQ(picture.size(), QSize(600, 300));
    int notWhite = 0;
    for (int y = 0; y < picture.height(); y += 5)
        for (int x = 0; x < picture.width(); x += 5)
            notWhite += picture.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(notWhite, 100); // bars, axes and the title are drawn

    const std::string empty = chartPicture("\r\n\r\n", QString::fromUtf8("차량별 회전수"), QSize(300, 200));
    ASSERT_TRUE(
        picture.loadFromData(reinterpret_cast<const uchar*>(empty.data()), static_cast<int>(empty.size()), "PNG"));
    EXPECT_EQ(picture.size(), QSize(300, 200));
}

} // namespace
} // namespace slips
