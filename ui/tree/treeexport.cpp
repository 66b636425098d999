#include "treeexport.h"

#include "fonts.h"
#include "picture.h"
#include "treecolors.h"
#include "words.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <optional>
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

// A row written as lines under its heading, in the picture's coordinates.
struct Row {
    int number;
    QRectF heading;
    double firstbottom; // of its first line
    double bottom; // of its last line
    double band; // from the heading's top to its first line's
};

std::vector<Row> rowsof(const Picture& picture, const tree::Scene& scene)
{
    const PictureLayout& layout = picture.layout();
    std::vector<Row> all;
    for (int h = 0; h < int(scene.headings.size()); ++h) {
        const tree::Heading& heading = scene.headings[std::size_t(h)];
        const QRectF head = layout.headingrect(scene, h);
        const QRectF first = layout.noderect(scene, heading.first);
        all.push_back({heading.row, head, first.bottom(),
            layout.noderect(scene, heading.first + heading.count - 1).bottom(), first.top() - head.top()});
    }
    return all;
}

// A part of the picture on a page: its top and bottom, and the heading of
// the row it starts inside, repeated over it.
struct Part {
    double top;
    double bottom;
    std::optional<int> continues;
};

// The picture's parts on pages one below another: each as tall as a page
// (less the repeated heading's band) where that cuts no box or heading and
// leaves no heading without its row's first line under it, else ending
// above the one it would cut or leave.
std::vector<Part> strips(const Picture& picture, const tree::Scene& scene, QRectF area, double height)
{
    const std::vector<QRectF> boxes = drawn(picture, scene);
    const std::vector<Row> rows = rowsof(picture, scene);
    std::vector<Part> parts;
    for (double top = area.top(); top < area.bottom() - 1e-6;) {
        std::optional<int> continues;
        for (int r = 0; r < int(rows.size()); ++r)
            if (rows[std::size_t(r)].heading.top() < top - 1e-6 && rows[std::size_t(r)].bottom > top + 1e-6)
                continues = r;
        const double band = continues ? rows[std::size_t(*continues)].band : 0;
        double bottom = std::min(top + height - band, area.bottom());
        for (bool cut = true; cut;) {
            cut = false;
            const auto end = [&](double at) {
                bottom = at;
                cut = true;
            };
            for (const QRectF& box : boxes)
                if (box.top() > top && box.top() < bottom && box.bottom() > bottom)
                    end(box.top());
            for (const Row& row : rows)
                if (row.heading.top() > top && row.heading.top() < bottom && row.firstbottom > bottom)
                    end(row.heading.top());
        }
        parts.push_back({top, bottom, continues});
        top = bottom;
    }
    return parts;
}

// The heading of a row continued from the page before, over the part of the
// picture from `top` down, as far above it as a heading stands above its
// first line.
void drawcontinued(QPainter& painter, const QFont& font, const Row& row, double top)
{
    const QString text = QString(words::rijvervolg).arg(row.number);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(treecolors::text);
    painter.drawText(QRectF(row.heading.left(), top - row.band, metrics.horizontalAdvance(text), metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, text);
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
    const std::vector<Part> down = strips(picture, scene, area, room.height() / scale);
    const std::vector<Row> rows = rowsof(picture, scene);
    const int count = across * int(down.size());
    for (int row = 0; row < int(down.size()); ++row)
        for (int column = 0; column < across; ++column) {
            if (row + column > 0 && !device.newPage())
                return false;
            painter.setFont(arialpoints(titlepoints));
            const QString part
                = count > 1 ? title + QStringLiteral(" (%1/%2)").arg(row * across + column + 1).arg(count) : title;
            drawtitle(painter, page.adjusted(0, 0, 0, titleheight - page.height()), part);
            const Part& strip = down[std::size_t(row)];
            const Row* continued = strip.continues ? &rows[std::size_t(*strip.continues)] : nullptr;
            const double band = continued ? continued->band : 0;
            const double left = area.left() + column * room.width() / scale;
            const QRectF shown(left, strip.top, room.width() / scale, strip.bottom - strip.top);
            painter.save();
            painter.setClipRect(QRectF(room.topLeft(), QSizeF(shown.width(), shown.height() + band) * scale));
            painter.translate(room.topLeft());
            painter.scale(scale, scale);
            painter.translate(-left, band - strip.top);
            if (continued)
                drawcontinued(painter, picture.layout().font(), *continued, strip.top);
            painter.setClipRect(shown, Qt::IntersectClip);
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
