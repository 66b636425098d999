#include "picture.h"

#include "treecolors.h"

#include <QFontMetricsF>
#include <QPainter>

// How the picture is drawn, on any painter: the view's, a page's, a file's.

namespace {

constexpr double padding = 6; // inside a node's box, either side of its lines
constexpr double ringinset = 3.5; // a ringed node's ring, inside its border and clear of its lines
constexpr double ringwidth = 3;
constexpr double descentout = 3; // a descent's mark, just outside a node's border
constexpr double descentwidth = 2.5;
constexpr double tiny = 4; // pixels of a box's width below which it is drawn as a plain square

QString term(cw::Term t)
{
    return QString::number(t);
}

// Whether a node's edge to its parent is on the path to the current node.
bool onpath(const tree::Scene& scene, int node)
{
    return scene.nodes[static_cast<std::size_t>(node)].kind == tree::Kind::ancestor || node == scene.marked;
}

void drawedges(QPainter& painter, const PictureLayout& layout, const tree::Scene& scene, QRectF area)
{
    // Parent's bottom to child's top.
    for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i) {
        const auto& node = scene.nodes[static_cast<std::size_t>(i)];
        if (!node.parent)
            continue;
        const QRectF from = layout.noderect(scene, *node.parent);
        const QRectF to = layout.noderect(scene, i);
        if (node.listed || !area.intersects(from.united(to)))
            continue;
        const bool path = onpath(scene, i);
        QPen pen(path ? treecolors::pathedge : treecolors::edge, path ? 3 : 1.5);
        if (node.folded) // many levels in one
            pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawLine(QPointF(from.center().x(), from.bottom()), QPointF(to.center().x(), to.top()));
    }
}

// A hidden node (blank) keeps its box and bar, its terms and rank left out to be guessed.
void drawnode(QPainter& painter, const PictureLayout& layout, const tree::Node& node, QRectF r, bool labels, bool blank)
{
    const auto look = treecolors::of(node.kind);
    QPen border(look.border, look.borderwidth);
    if (node.kind == tree::Kind::reduced || node.kind == tree::Kind::lowest)
        border.setStyle(Qt::DashLine);
    painter.setPen(border);
    painter.setBrush(look.fill);
    painter.drawRoundedRect(r, 5, 5);
    if (!labels)
        return;
    painter.setPen(treecolors::text);
    const double line = QFontMetricsF(layout.font()).height();
    QRectF row(r.left(), r.top() + PictureLayout::linepadding, r.width(), line);
    if (!blank)
        painter.drawText(row, Qt::AlignCenter, term(node.fraction.nom));
    const double bar = row.bottom() + 2;
    painter.setPen(QPen(treecolors::text, 1.5));
    painter.drawLine(QPointF(r.left() + padding, bar), QPointF(r.right() - padding, bar));
    if (blank)
        return;
    row.translate(0, line + 4);
    painter.drawText(row, Qt::AlignCenter, term(node.fraction.denom));
    if (layout.ranks()) {
        row.translate(0, line);
        painter.setPen(node.rank ? treecolors::rank : treecolors::outofrange);
        painter.drawText(row, Qt::AlignCenter, ranktext(node));
    }
}

// Each step of the path carries its bit of the index on its edge, on a patch
// of the ground that breaks the line: 0 to a left child, 1 to a right one.
void drawbits(QPainter& painter, const PictureLayout& layout, const tree::Scene& scene, QRectF area)
{
    const QFontMetricsF metrics(layout.font());
    painter.setPen(treecolors::text);
    for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i) {
        const auto& node = scene.nodes[static_cast<std::size_t>(i)];
        const QRectF r = layout.bitrect(scene, i);
        if (r.isEmpty() || !onpath(scene, i) || !area.intersects(r))
            continue;
        painter.fillRect(r, treecolors::ground);
        // The digit's top and baseline centred on the patch.
        const QPointF baseline(r.left() + 2, r.center().y() + metrics.capHeight() / 2);
        painter.drawText(baseline, node.side == cw::Side::left ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

void drawheadings(QPainter& painter, const PictureLayout& layout, const tree::Scene& scene, QRectF area)
{
    painter.setPen(treecolors::text);
    for (int h = 0; h < static_cast<int>(scene.headings.size()); ++h)
        if (const QRectF line = layout.headingrect(scene, h); area.intersects(line))
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, layout.headingtext(scene, h));
}

} // namespace

void Picture::draw(QPainter& painter, const tree::Scene& scene, QRectF area, double scale) const
{
    painter.setRenderHint(QPainter::Antialiasing, layout_.box().width() * scale >= tiny);
    painter.setFont(layout_.font());
    const bool labels = readable(scale);
    drawedges(painter, layout_, scene, area); // under the boxes
    for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i) {
        const auto& node = scene.nodes[static_cast<std::size_t>(i)];
        const QRectF r = layout_.noderect(scene, i);
        if (!area.intersects(r))
            continue;
        if (r.width() * scale < tiny)
            painter.fillRect(
                r, node.kind == tree::Kind::member ? treecolors::of(node.kind).border : treecolors::of(node.kind).fill);
        else
            drawnode(painter, layout_, node, r, labels, hidden(scene, i));
    }
    if (labels)
        drawbits(painter, layout_, scene, area);
    if (labels && !rules_.empty()) {
        const std::vector<QRectF> places = ruleplaces(scene);
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (!area.intersects(places[i]))
                continue;
            painter.setPen(QPen(treecolors::pathedge, 1.5));
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(places[i], 3, 3);
            painter.setPen(treecolors::text);
            painter.drawText(places[i], Qt::AlignCenter, rules_[i].text);
        }
    }
    if (const QRectF gap = layout_.gaprect(scene); labels && area.intersects(gap)) {
        painter.setPen(treecolors::text);
        painter.drawText(gap, Qt::AlignCenter, layout_.gaptext(scene));
    }
    // Around each node of the descent, and beside it on a patch of the
    // ground the interval it narrowed to; in whole rows, whose nodes stand
    // close, only the mark around it.
    if (marksshown_ && !descent_.empty()) {
        painter.setBrush(Qt::NoBrush);
        for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i) {
            const auto between = descentat(scene, i);
            const QRectF box = layout_.noderect(scene, i);
            if (!between || !area.intersects(box.united(layout_.labelrect(scene, i, *between))))
                continue;
            painter.setPen(QPen(treecolors::descent, descentwidth));
            painter.drawRoundedRect(box.adjusted(-descentout, -descentout, descentout, descentout), 6, 6);
            const QRectF r = descentlabel(scene, i);
            if (!labels || scene.rows || r.isEmpty())
                continue;
            painter.fillRect(r, treecolors::ground);
            painter.drawText(r, Qt::AlignCenter, *between);
        }
    }
    // Last, over the boxes, whatever they show.
    painter.setPen(QPen(treecolors::ring, ringwidth));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i)
        if (ringed(scene, i))
            painter.drawRoundedRect(
                layout_.noderect(scene, i).adjusted(ringinset, ringinset, -ringinset, -ringinset), 3, 3);
    if (labels)
        drawheadings(painter, layout_, scene, area);
}
