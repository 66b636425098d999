/*
 * Draws a Farey picture into an SVG, a PNG or a page, each time from a picture built for that
 * export. The SVG and PNG keep the size they are given; a page lays the picture out at a fixed
 * width, scales it to the paper and puts a title above it. The PDF export only configures a writer
 * and leaves the drawing to the page routine.
 */
#include "fareyexport.h"

#include "fareypicture.h"
#include "treecolors.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace {

constexpr double labelpoints = 10; // on paper, above the 8-point floor
constexpr double titlepoints = 14;
constexpr int pagepicturewidth = 1000; // the picture's width on a page, in its own pixels

// The title line with its subscript digits (of F_n) drawn as digits of 0.7
// times its size below the line: a print queue that re-encodes the fonts
// keeps them as text, where it loses the subscript characters.
void drawtitle(QPainter& painter, QRectF area, const QString& title)
{
    const QFont normal = painter.font();
    // Needs a font sized in points, as page sets it: Qt reports -1 as the point size of a font set
    // in pixels.
    QFont small = normal;
    small.setPointSizeF(normal.pointSizeF() * 0.7);
    const QFontMetricsF metrics(normal);
    // Centres the box from ascent to descent: with ascent 40, descent 10 and the centre at 50, the
    // baseline is 65 and the text spans 25 to 75.
    const double baseline = area.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    double x = area.left();
    QString run;
    bool sub = false;
    // Draws the gathered run in the style sub still holds and moves x on by its width in that
    // font, so the loop must flush before it changes sub.
    const auto flush = [&] {
        painter.setFont(sub ? small : normal);
        const double drop = sub ? metrics.ascent() * 0.25 : 0;
        painter.drawText(QPointF(x, baseline + drop), run);
        x += QFontMetricsF(painter.font()).horizontalAdvance(run);
        run.clear();
    };
    for (const QChar c : title) {
        const bool digit = c.unicode() >= u'\u2080' && c.unicode() <= u'\u2089';
        if (digit != sub && !run.isEmpty())
            flush();
        sub = digit;
        run += digit ? QChar(u'0' + (c.unicode() - u'\u2080')) : c;
    }
    if (!run.isEmpty())
        flush();
    painter.setFont(normal);
}

} // namespace

namespace fareyexport {

namespace {

// A picture of its own, not the one shown, so that nothing on the screen moves.
void setup(FareyPicture& picture, std::uint64_t n, cw::Fraction current, bool rows, QSize size)
{
    picture.resize(size);
    picture.setorder(n);
    picture.setrows(rows);
    picture.follow(current);
}

} // namespace

bool svg(QIODevice& file, std::uint64_t n, cw::Fraction current, bool rows, QSize size, const QString& title)
{
    FareyPicture picture(nullptr);
    setup(picture, n, current, rows, size);
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(), size));
    generator.setTitle(title);
    QPainter painter(&generator);
    // DrawChildren alone leaves out the window background that render paints by default.
    picture.render(&painter, {}, {}, QWidget::DrawChildren);
    return painter.end();
}

bool png(QIODevice& file, std::uint64_t n, cw::Fraction current, bool rows, QSize size, double resolution)
{
    FareyPicture picture(nullptr);
    setup(picture, n, current, rows, size);
    // At resolution 2, a size of 800 by 600 gives 1600 by 1200 pixels; the scaled painter keeps
    // the layout at 800 by 600.
    QImage image((QSizeF(size) * resolution).toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the render below paints no window background.
    image.fill(treecolors::ground);
    QPainter painter(&image);
    painter.scale(resolution, resolution);
    picture.render(&painter, {}, {}, QWidget::DrawChildren);
    painter.end();
    return image.save(&file, "PNG");
}

bool pdf(QIODevice& file, std::uint64_t n, cw::Fraction current, bool rows, const QString& title)
{
    QPdfWriter writer(&file);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("rangorde"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    writer.setResolution(300);
    return page(writer, n, current, rows, title);
}

bool page(QPagedPaintDevice& device, std::uint64_t n, cw::Fraction current, bool rows, const QString& title)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return false;
    const QRectF page = painter.viewport();
    QFont heading = painter.font();
    heading.setPointSizeF(titlepoints);
    painter.setFont(heading);
    const double titleheight = 2 * painter.fontMetrics().height();
    painter.setPen(treecolors::text);
    drawtitle(painter, QRectF(page.left(), page.top(), page.width(), titleheight), title);
    const double scale = page.width() / pagepicturewidth;
    FareyPicture picture(nullptr);
    QFont labels = picture.font();
    // At 300 dpi, 10 points are 41.7 device pixels; with a scale of 3.22 that is 12.9 picture
    // pixels, rounded up to 13 so that labels never fall below labelpoints.
    labels.setPixelSize(static_cast<int>(std::ceil(labelpoints / 72.0 * device.logicalDpiY() / scale)));
    picture.setFont(labels);
    setup(picture, n, current, rows, QSize(pagepicturewidth, static_cast<int>((page.height() - titleheight) / scale)));
    // Translated before scaling, so that the offset counts in device pixels.
    painter.translate(page.left(), page.top() + titleheight);
    painter.scale(scale, scale);
    picture.paint(painter);
    return painter.end();
}

} // namespace fareyexport
