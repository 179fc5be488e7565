/*
 * Draws finished pages, reckoning in millimetres until a shape is handed to QPainter. paintReport
 * walks the pages and their bands, adds the layout's margins and passes each element to
 * drawElement, which adds the element's place within the band and draws it or hands it to
 * drawSignOff or drawPicture. Millimetres takes its scale from the device, so one layout keeps its
 * size on devices of different resolution.
 */
#include "platform/print/qt/report_painter.h"

#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>

#include <algorithm>

namespace print {
namespace {

// Converts by scale alone, with no offset, so the same functions serve for positions and for
// lengths. At 600 dpi, 10 mm becomes 10 * 600 / 25.4, about 236 units.
class Millimetres {
public:
    explicit Millimetres(const QPaintDevice& device)
        : x_(device.logicalDpiX() / 25.4), y_(device.logicalDpiY() / 25.4)
    {
    }
    double x(double mm) const { return mm * x_; }
    double y(double mm) const { return mm * y_; }
    QRectF rect(double left, double top, double width, double height) const
    {
        return {x(left), y(top), x(width), y(height)};
    }

private:
    double x_, y_;
};

QFont qtFont(const Font& font)
{
    QFont f(QString::fromStdString(font.family));
    // The size stays in points: QPainter scales it by the device's resolution, so it must not go
    // through Millimetres as well.
    f.setPointSizeF(font.sizePt);
    f.setBold(font.bold);
    return f;
}

Qt::Alignment qtAlign(Align align)
{
    switch (align) {
    case Align::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void drawSignOff(QPainter& painter, const Millimetres& mm, const Element& e, double left, double top,
                 const std::vector<std::string>& titles)
{
    // Also keeps the division by the number of titles below from dividing by zero.
    if (titles.empty())
        return;
    // The caption takes a sixth of the width but at most 8 mm. With a caption, a width of 80 and
    // three titles it is 8 wide and each box (80 - 8) / 3 = 24, starting at 8, 32 and 56 from the
    // left; at width 30 the caption shrinks to 5.
    const double captionWidth = e.text.empty() ? 0 : std::min(8.0, e.width / 6);
    const double boxWidth = (e.width - captionWidth) / static_cast<double>(titles.size());
    painter.setFont(qtFont(e.font));
    if (captionWidth > 0) {
        painter.drawRect(mm.rect(left, top, captionWidth, e.height));
        painter.drawText(mm.rect(left, top, captionWidth, e.height), Qt::AlignCenter | Qt::TextDontClip,
                         QString::fromStdString(e.text));
    }
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const double x = left + captionWidth + boxWidth * static_cast<double>(i);
        painter.drawRect(mm.rect(x, top, boxWidth, e.height));
        // Separates the title strip from the empty space below it. Neighbouring boxes share an
        // edge, so the strips form one continuous line.
        painter.drawLine(QPointF(mm.x(x), mm.y(top + e.titleHeight)), QPointF(mm.x(x + boxWidth), mm.y(top + e.titleHeight)));
        painter.drawText(mm.rect(x, top, boxWidth, e.titleHeight), Qt::AlignCenter | Qt::TextDontClip,
                         QString::fromStdString(titles[i]));
    }
}

// The picture scaled into the element's box, its proportions kept, centred.
void drawPicture(QPainter& painter, const Millimetres& mm, const Element& e, double left, double top,
                 const ReportData& data)
{
    if (!data.pictures)
        return;
    const auto it = data.pictures->find(e.value);
    QImage picture;
    // A name the job does not have and bytes that cannot be decoded end the same way: the box
    // stays empty and the report goes on.
    if (it == data.pictures->end()
        || !picture.loadFromData(reinterpret_cast<const uchar*>(it->second.data()),
                                 static_cast<int>(it->second.size())))
        return;
    const QRectF box = mm.rect(left, top, e.width, e.height);
    QSizeF size = picture.size();
    // Takes the largest size that fits, so small pictures are enlarged. A 400 x 200 picture in a
    // 600 x 600 box becomes 600 x 300, with 150 units free above and below.
    size.scale(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter.drawImage(target, picture);
}

void drawElement(QPainter& painter, const Millimetres& mm, const Element& e, double left, double top,
                 const ReportData& data, std::optional<std::size_t> record)
{
    if (!elementShown(e, data, record))
        return;
    const double x = left + e.x;
    const double y = top + e.y;
    // Set for each element, so nothing carries over from the one before; drawSignOff and the text
    // rely on this pen too. The width is at least one device unit: 0.2 mm is about 4.7 units at
    // 600 dpi, but only 0.76 at 96 dpi and is then raised to 1.
    painter.setPen(QPen(Qt::black, std::max(1.0, mm.x(e.lineWidth))));
    painter.setBrush(Qt::NoBrush);
    switch (e.kind) {
    case Element::Kind::Line:
        painter.drawLine(QPointF(mm.x(x), mm.y(y)), QPointF(mm.x(x + e.width), mm.y(y + e.height)));
        return;
    case Element::Kind::Box:
        painter.drawRect(mm.rect(x, y, e.width, e.height));
        return;
    case Element::Kind::SignOff: drawSignOff(painter, mm, e, x, y, signOffTitles(data)); return;
    case Element::Kind::Picture: drawPicture(painter, mm, e, x, y, data); return;
    // The remaining kinds are all text and differ only in what elementText returns for them.
    default:
        break;
    }
    const std::string text = elementText(e, data, record);
    if (text.empty())
        return;
    painter.setFont(qtFont(e.font));
    painter.drawText(mm.rect(x, y, e.width, e.height), qtAlign(e.align) | Qt::TextDontClip, QString::fromStdString(text));
}

} // namespace

QPageLayout pageLayoutFor(const Layout& layout)
{
    const double width = layout.pageWidth();
    const double height = layout.pageHeight();
    // QPageSize takes the upright size and the orientation turns it: a page 297 wide and 210 high
    // is passed as 210 x 297 with Landscape. Passing the wide size as well would turn it twice. A
    // square page counts as portrait.
    const QPageSize size(QSizeF(std::min(width, height), std::max(width, height)), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size, width > height ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

void paintReport(QPainter& painter, QPagedPaintDevice& device, const Layout& layout,
                 const std::vector<ReportPage>& pages, const ReportData& data)
{
    const Millimetres mm(device);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // Beginning the painter has already opened the first page; a newPage there would leave a
        // blank sheet in front.
        if (page > 0)
            device.newPage();
        for (const auto& placed : pages[page]) {
            const double top = layout.marginTop + placed.top;
            // Elements are painted in the order the band lists them, so a later one lies over an
            // earlier one.
            for (const auto& element : placed.band->elements)
                drawElement(painter, mm, element, layout.marginLeft, top, data, placed.record);
        }
    }
}

} // namespace print
