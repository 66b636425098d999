#include "treeexport.h"

#include "fonts.h"
#include "picture.h"
#include "treecolors.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double largestexport = 8192; // pixels of a PNG's longer side; larger pictures are scaled down
constexpr double titlepoints = 14;
constexpr double a4long = 297 / 25.4 * 300; // A4's longer side at 300 dots an inch

// The picture's font at scale 1 is this many points on paper at the least:
// its labels are as high as the floor there.
double smallestpaperscale(const Picture& picture, const QPaintDevice& device)
{
    const double labelpixels = picture.layout().font().pixelSize();
    return floorpoints / 72.0 * device.logicalDpiY() / labelpixels;
}

void drawtitle(QPainter& painter, QRectF line, const QString& title)
{
    painter.setPen(treecolors::text);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, title);
}

// The boxes and headings of a scene, in the picture's coordinates.
std::vector<QRectF> drawn(const Picture& picture, const tree::Scene& scene)
{
    std::vector<QRectF> all;
    for (int i = 0; i < int(scene.nodes.size()); ++i)
        all.push_back(picture.layout().noderect(scene, i));
    for (int h = 0; h < int(scene.headings.size()); ++h)
        all.push_back(picture.layout().headingrect(scene, h));
    return all;
}

// The tops and bottoms of the picture's parts on pages one below another:
// each as tall as a page where that cuts no box or heading, else ending
// above the one it would cut.
std::vector<std::pair<double, double>> strips(
    const Picture& picture, const tree::Scene& scene, QRectF area, double height)
{
    const std::vector<QRectF> boxes = drawn(picture, scene);
    std::vector<std::pair<double, double>> parts;
    for (double top = area.top(); top < area.bottom() - 1e-6;) {
        double bottom = std::min(top + height, area.bottom());
        for (bool cut = true; cut;) {
            cut = false;
            for (const QRectF& box : boxes)
                if (box.top() > top && box.top() < bottom && box.bottom() > bottom) {
                    bottom = box.top();
                    cut = true;
                }
        }
        parts.emplace_back(top, bottom);
        top = bottom;
    }
    return parts;
}

} // namespace

namespace treeexport {

bool svg(QIODevice& file, const Picture& picture, const QString& title)
{
    const QRectF area = picture.bounds();
    const QSize size = area.size().toSize();
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(), size));
    generator.setTitle(title);
    QPainter painter(&generator);
    painter.fillRect(QRect(QPoint(), size), treecolors::ground);
    painter.translate(-area.topLeft());
    picture.draw(painter, area, 1.0);
    return painter.end();
}

bool png(QIODevice& file, const Picture& picture, double resolution)
{
    const QRectF area = picture.bounds();
    const double scale = std::min(resolution, largestexport / std::max(area.width(), area.height()));
    QImage image((area.size() * scale).toSize(), QImage::Format_RGB32);
    image.fill(treecolors::ground);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
    picture.draw(painter, area, scale);
    painter.end();
    return image.save(&file, "PNG");
}

bool pages(QPagedPaintDevice& device, const Picture& picture, const QString& title)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return false;
    painter.setFont(arialpoints(titlepoints));
    const QRectF page(QPointF(), QSizeF(device.width(), device.height()));
    const double titleheight = painter.fontMetrics().height() * 1.5;
    const QRectF room = page.adjusted(0, titleheight, 0, 0);
    // Whole rows wrapped to the page's width at the floor's size.
    const double floorscale = smallestpaperscale(picture, device);
    const tree::Scene scene = picture.wrapped(room.width(), floorscale);
    const QRectF area = picture.layout().bounds(scene);
    // Fitted to a page, unless its labels would fall below the floor.
    const double fitted = std::min(room.width() / area.width(), room.height() / area.height());
    const double scale = std::max(fitted, floorscale);
    const int across = int(std::ceil(area.width() * scale / room.width() - 1e-9));
    const std::vector<std::pair<double, double>> down = strips(picture, scene, area, room.height() / scale);
    const int count = across * int(down.size());
    for (int row = 0; row < int(down.size()); ++row)
        for (int column = 0; column < across; ++column) {
            if (row + column > 0 && !device.newPage())
                return false;
            painter.setFont(arialpoints(titlepoints));
            const QString part
                = count > 1 ? title + QStringLiteral(" (%1/%2)").arg(row * across + column + 1).arg(count) : title;
            drawtitle(painter, page.adjusted(0, 0, 0, titleheight - page.height()), part);
            const auto [top, bottom] = down[std::size_t(row)];
            const QRectF shown(area.left() + column * room.width() / scale, top, room.width() / scale, bottom - top);
            painter.save();
            painter.setClipRect(QRectF(room.topLeft(), shown.size() * scale));
            painter.translate(room.topLeft());
            painter.scale(scale, scale);
            painter.translate(-shown.topLeft());
            picture.draw(painter, scene, shown, 1.0); // vectors: every label, however small the page shows it
            painter.restore();
        }
    return painter.end();
}

bool pdf(QIODevice& file, const Picture& picture, const QString& title)
{
    QPdfWriter writer(&file);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("rangorde"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(orientation(picture));
    writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    writer.setResolution(300);
    return pages(writer, picture, title);
}

QPageLayout::Orientation orientation(const Picture& picture)
{
    const QRectF area = picture.layout().bounds(picture.given()); // as pages() lays out a neighbourhood
    return !picture.scene().rows && area.height() > area.width() ? QPageLayout::Portrait : QPageLayout::Landscape;
}

double a4at300(const Picture& picture)
{
    const QRectF area = picture.bounds();
    return a4long / std::max(area.width(), area.height());
}

} // namespace treeexport
