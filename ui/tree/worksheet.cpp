/*
 * Draws a survey of rows as a PDF of two A4 pages, first the exercise and then its answers. pdf
 * picks the blank nodes from the sheet's number, draws the header to learn what room is left, and
 * looks for one layout that fits it. Both pages are drawn from that same Layout and set of blanks,
 * so an answer stands exactly where its gap was. Positions and sizes are in pixels of the PDF at
 * dpi, with text sizes converted from points.
 */
#include "worksheet.h"

#include "blanks.h"
#include "fonts.h"
#include "picturelayout.h"
#include "treescene.h"
#include "words.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <set>

namespace worksheet {

namespace {

// Shared by pixels() and the writer's resolution; were they to differ, text and boxes would no
// longer have the size in points asked for.
constexpr int dpi = 300;
constexpr double titlepoints = 16;
constexpr double linepoints = 12; // the name's line and what to fill in
constexpr double largestpoints = 12; // the entries, at most and at least
constexpr double smallestpoints = floorpoints;
constexpr double pointstep = 0.5;
constexpr double rowgap = 0.45; // box heights between rows
constexpr QColor answered {224, 224, 224}; // the boxes of the answers that were blank

// A point is 1/72 inch, so 12 points become 12 * 300 / 72 = 50 pixels.
double pixels(double points)
{
    return points * dpi / 72.0;
}

QString term(std::uint64_t t)
{
    return QString::number(t);
}

// The entries' size and where they go, for one size of their text: the
// window's layout of grid, from the room's top middle.
struct Layout {
    QFont font;
    PictureLayout grid;
    tree::Scene scene;

    QRectF rect(QRectF room, const tree::Slot& slot) const
    {
        return grid.slotrect(slot).translated(room.center().x(), room.top() + grid.box().height() / 2);
    }
    // The slots' y counts in rows, so the lowest one times the row height, plus one box, is the
    // full height. Without nodes it is still one box.
    double height() const
    {
        double last = 0;
        for (const tree::Node& n : scene.nodes)
            last = std::max(last, n.slot.y);
        return last * grid.rowheight() + grid.box().height();
    }
};

Layout layout(const tree::Scene& rows, const Sheet& sheet, double points, double width)
{
    Layout l {arialpoints(points), {}, {}};
    // The size is set in pixels because QFontMetricsF without a device would measure points at the
    // screen's resolution, not the page's.
    l.font.setPixelSize(int(std::lround(pixels(points))));
    const QFontMetricsF metrics(l.font);
    // Room to write a number of three digits by hand, and the widest one printed.
    double widest = 3 * metrics.horizontalAdvance(u'0');
    for (const tree::Node& n : rows.nodes) {
        widest = std::max({widest, metrics.horizontalAdvance(term(n.fraction.nom)),
            metrics.horizontalAdvance(term(n.fraction.denom))});
        if (sheet.blank == Blank::ranks && n.rank)
            widest = std::max(widest, metrics.horizontalAdvance(term(*n.rank)));
    }
    const double padding = metrics.height() * 0.4;
    const int lines = sheet.blank == Blank::ranks ? 3 : 2;
    const QSizeF box(widest + 2 * padding, lines * metrics.height() * 1.25 + 2 * padding);
    l.grid = PictureLayout(l.font, box, box.height() * rowgap);
    // The wrap comes after the grid, since the number of columns that fit follows from the width
    // of the box at this text size.
    l.scene = tree::wrap(rows, l.grid.columnsfor(width));
    return l;
}

// The largest size of the entries at which the rows fit the room, or the smallest.
Layout fitted(const tree::Scene& rows, const Sheet& sheet, QSizeF room)
{
    // Tries 12, 11.5, 11 and so on, laying the rows out afresh each time because a smaller box
    // also changes the wrapping. The smallest size is taken without a test of its height.
    for (double points = largestpoints; points > smallestpoints; points -= pointstep)
        if (Layout l = layout(rows, sheet, points, room.width()); l.height() <= room.height())
            return l;
    return layout(rows, sheet, smallestpoints, room.width());
}

// Draws one box with the painter's current font, which the caller has to set to the layout's font:
// the line height is measured from it and must match the one the box was made for.
void drawentry(QPainter& painter, QRectF box, const tree::Node& node, const Sheet& sheet, bool blank, bool answers)
{
    painter.setPen(QPen(Qt::black, 3));
    painter.setBrush(answers && blank ? answered : QColor(Qt::white));
    painter.drawRoundedRect(box, 12, 12);
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height() * 1.25;
    // Centres the block of lines in the box: for a box of 273 with three lines of 75 it starts
    // (273 - 225) / 2 = 24 below the top, the padding again.
    QRectF row(
        box.left(), box.top() + (box.height() - line * (sheet.blank == Blank::ranks ? 3 : 2)) / 2, box.width(), line);
    QFont font = painter.font();
    font.setBold(answers && blank);
    painter.setFont(font);
    // On a sheet about ranks only the rank is left out; on one about fractions a blank loses both
    // terms and keeps its bar to write around.
    const bool termsshown = !blank || answers || sheet.blank == Blank::ranks;
    if (termsshown)
        painter.drawText(row, Qt::AlignCenter, term(node.fraction.nom));
    painter.drawLine(
        QPointF(box.left() + box.width() * 0.2, row.bottom()), QPointF(box.right() - box.width() * 0.2, row.bottom()));
    row.translate(0, line);
    if (termsshown)
        painter.drawText(row, Qt::AlignCenter, term(node.fraction.denom));
    if (sheet.blank == Blank::ranks) {
        row.translate(0, line);
        if (!blank || answers)
            painter.drawText(row, Qt::AlignCenter, node.rank ? term(*node.rank) : QString());
        else // a line to write the rank on
            painter.drawLine(QPointF(box.left() + box.width() * 0.2, row.bottom() - line * 0.15),
                QPointF(box.right() - box.width() * 0.2, row.bottom() - line * 0.15));
    }
    // Back to normal weight, or the next box and the headings would be measured and drawn in bold.
    font.setBold(false);
    painter.setFont(font);
}

// The indices in blank were chosen before the rows were wrapped, so this relies on tree::wrap
// keeping the nodes in their order.
void drawrows(
    QPainter& painter, const Layout& l, QRectF room, const Sheet& sheet, const std::set<int>& blank, bool answers)
{
    const auto& nodes = l.scene.nodes;
    painter.setPen(QPen(Qt::black, 2));
    // Edges go first, so that the filled boxes are painted over them. The root and listed nodes
    // get none.
    for (const tree::Node& n : nodes)
        if (n.parent && !n.listed) {
            const QRectF from = l.rect(room, nodes[std::size_t(*n.parent)].slot);
            const QRectF to = l.rect(room, n.slot);
            painter.drawLine(QPointF(from.center().x(), from.bottom()), QPointF(to.center().x(), to.top()));
        }
    painter.setFont(l.font);
    for (int i = 0; i < int(nodes.size()); ++i)
        drawentry(painter, l.rect(room, nodes[std::size_t(i)].slot), nodes[std::size_t(i)], sheet, blank.count(i) > 0,
            answers);
    for (const tree::Heading& h : l.scene.headings) {
        const QRectF first = l.rect(room, h.slot);
        // A heading names the ranks of its first and last node: with first 7 and count 8 those are
        // nodes 7 and 14. A node without a rank counts as 0.
        const auto rank = [&](int i) { return nodes[std::size_t(i)].rank.value_or(0); };
        painter.drawText(QRectF(first.left(), first.top(), room.width(), QFontMetricsF(l.font).height()),
            Qt::AlignLeft | Qt::AlignVCenter,
            QString(words::rijkop).arg(h.row).arg(rank(h.first)).arg(rank(h.first + h.count - 1)));
    }
}

// The lines over the rows; returns the room left below them.
QRectF drawheader(QPainter& painter, QRectF page, const QString& title, const QString& second, const QString& third)
{
    QFont font = arialpoints(titlepoints);
    font.setPixelSize(int(std::lround(pixels(titlepoints))));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    double y = page.top();
    const auto line = [&](const QString& text) {
        const double height = QFontMetricsF(painter.font()).height();
        painter.drawText(QRectF(page.left(), y, page.width(), height), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += height * 1.5;
    };
    line(title);
    font.setBold(false);
    font.setPixelSize(int(std::lround(pixels(linepoints))));
    painter.setFont(font);
    line(second);
    line(third);
    // Leaves another 12 points (50 pixels) under the last line before the rows begin.
    return page.adjusted(0, y - page.top() + pixels(linepoints), 0, 0);
}

} // namespace

QString title(const Sheet& sheet, cw::Order order)
{
    const QString tree = order == cw::Order::sb ? QString(words::sternbrocotboom) : QString(words::calkinwilfboom);
    return words::oefenbladtitel.toString().arg(tree).arg(sheet.lastrow).arg(sheet.number);
}

// A false return can come after output has gone to file, so the caller must then drop what was
// written.
bool pdf(QIODevice& file, const cw::Survey& rows, const Sheet& sheet)
{
    QPdfWriter writer(&file);
    writer.setTitle(title(sheet, rows.order));
    writer.setCreator(QStringLiteral("rangorde"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // Set before the painter starts and before the width and height are read, as both depend on
    // it. The margins are outside that area, so the page starts at 0, 0 and is about 2126 pixels
    // (180 mm) wide.
    writer.setResolution(dpi);
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    const tree::Scene scene = tree::scene(rows);
    const std::vector<int> chosen = tree::blanks(int(scene.nodes.size()), sheet.number);
    const std::set<int> blank(chosen.begin(), chosen.end());
    const QRectF page(0, 0, writer.width(), writer.height());
    const QString task = sheet.blank == Blank::ranks ? QString(words::vulrangordesin) : QString(words::vulbreukenin);
    const QRectF room = drawheader(painter, page, title(sheet, rows.order), QString(words::naamlijn), task);
    const Layout l = fitted(scene, sheet, room.size());
    drawrows(painter, l, room, sheet, blank, false);
    if (!writer.newPage())
        return false;
    // The room returned is not needed again: three lines in the same fonts take the same height as
    // on the first page.
    drawheader(painter, page, title(sheet, rows.order), QString(words::antwoorden), QString(words::vetwasleeg));
    drawrows(painter, l, room, sheet, blank, true);
    // Ended here rather than by the destructor, so that the outcome of finishing the PDF can be
    // returned.
    return painter.end();
}

} // namespace worksheet
