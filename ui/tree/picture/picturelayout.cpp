#include "picturelayout.h"

#include "words.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double pitch = 1.15; // node widths between the centres of slots side by side
constexpr double rowspace = 15; // pixels between rows: room for an edge's bit and a fold's words
constexpr double padding = 6; // inside a node's box, either side of its lines
constexpr double picturemargin = 20; // around the picture
constexpr double labelgap = 6; // between a node and the text beside it
constexpr double bittop = 1; // from the box over an edge's bit to its patch: clear of that box's border

QString term(cw::Term t)
{
    return QString::number(t);
}

// A rule's box: its line with a node's padding either side and a line's
// over and under it.
QSizeF rulesize(const QFontMetricsF& metrics, const QString& text)
{
    const double width = std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
    return {width + 2 * padding, metrics.height() + 2 * PictureLayout::linepadding};
}

} // namespace

QString ranktext(const tree::Node& node)
{
    return node.rank ? QString::number(*node.rank) : QString(words::buitenbereik);
}

PictureLayout::PictureLayout(const QFont& font, const tree::Scene& scene, bool ranks, bool lesson)
    : font_(font)
    , rowgap_(rowspace)
    , margin_(picturemargin)
    , ranks_(ranks)
{
    const QFontMetricsF metrics(font);
    if (lesson) // a rule's box and a pixel over and under it, so that beside an edge it covers no box
        rowgap_ = std::max(rowspace, std::ceil(rulesize(metrics, QString()).height()) + 2);
    double width = metrics.horizontalAdvance(QStringLiteral("00"));
    for (const auto& node : scene.nodes) {
        width = std::max({width, metrics.horizontalAdvance(term(node.fraction.nom)),
            metrics.horizontalAdvance(term(node.fraction.denom)),
            ranks ? metrics.horizontalAdvance(ranktext(node)) : 0.0});
    }
    const double lines = ranks ? 3 : 2;
    box_ = QSizeF(width + 2 * padding, lines * metrics.height() + 2 * linepadding + 4);
}

QRectF PictureLayout::slotrect(tree::Slot slot) const
{
    const QPointF centre(slot.x * box_.width() * pitch, slot.y * rowheight());
    return {centre - QPointF(box_.width() / 2, box_.height() / 2), box_};
}

double PictureLayout::gapheight() const
{
    // A row gap, its words beside the edge across it; whole pixels, so the
    // rows under it keep the fractions of a pixel a row has, which the
    // exports' text rounds alike.
    return std::max(rowgap_, std::ceil(QFontMetricsF(font_).height()));
}

QRectF PictureLayout::noderect(const tree::Scene& scene, int node) const
{
    const tree::Slot slot = scene.nodes[static_cast<std::size_t>(node)].slot;
    const QRectF at = slotrect(slot);
    if (!scene.gap || slot.y <= scene.gap->y)
        return at;
    // A fold's words take a line between the rows over and under it, not a row of their own.
    return at.translated(0, gapheight() - rowgap_ - rowheight());
}

QRectF PictureLayout::headingrect(const tree::Scene& scene, int heading) const
{
    const QRectF first = slotrect(scene.headings[static_cast<std::size_t>(heading)].slot);
    const QFontMetricsF metrics(font_);
    return {first.topLeft(), QSizeF(metrics.horizontalAdvance(headingtext(scene, heading)), metrics.height())};
}

QString PictureLayout::headingtext(const tree::Scene& scene, int heading) const
{
    const tree::Heading& h = scene.headings[static_cast<std::size_t>(heading)];
    const auto& first = scene.nodes[static_cast<std::size_t>(h.first)];
    const auto& last = scene.nodes[static_cast<std::size_t>(h.first + h.count - 1)];
    return QString(words::rijkop).arg(QString::number(h.row), ranktext(first), ranktext(last));
}

QRectF PictureLayout::labelrect(const tree::Scene& scene, int node, const QString& text, bool away) const
{
    const QRectF box = noderect(scene, node);
    const auto& n = scene.nodes[static_cast<std::size_t>(node)];
    const QFontMetricsF metrics(font_);
    const QSizeF size(metrics.horizontalAdvance(text) + 4, metrics.height());
    const bool left = (n.parent && n.side == cw::Side::left) == away;
    const double x = left ? box.left() - labelgap - size.width() : box.right() + labelgap;
    return {QPointF(x, box.center().y() - size.height() / 2), size};
}

QRectF PictureLayout::bitrect(const tree::Scene& scene, int node) const
{
    const auto& n = scene.nodes[static_cast<std::size_t>(node)];
    if (!n.parent || n.listed || n.folded)
        return {};
    const QFontMetricsF metrics(font_);
    // No taller than the digit with a pixel of the ground over and under it.
    const QSizeF patch(metrics.horizontalAdvance(u'0') + 4, metrics.capHeight() + 2);
    const QRectF from = noderect(scene, *n.parent);
    const QRectF to = noderect(scene, node);
    const double y = from.bottom() + bittop + patch.height() / 2;
    const double along = (y - from.bottom()) / (to.top() - from.bottom());
    const QPointF centre(from.center().x() + along * (to.center().x() - from.center().x()), y);
    return {centre - QPointF(patch.width() / 2, patch.height() / 2), patch};
}

QRectF PictureLayout::rulerect(const tree::Scene& scene, int node, const QString& text, bool outer) const
{
    const auto& n = scene.nodes[static_cast<std::size_t>(node)];
    if (text.isEmpty() || n.listed)
        return {};
    const QSizeF size = rulesize(QFontMetricsF(font_), text);
    const QRectF to = noderect(scene, node);
    if (!n.parent) {
        const double x = outer ? to.right() + padding : to.left() - padding - size.width();
        return {QPointF(x, to.center().y() - size.height() / 2), size};
    }
    const QRectF from = noderect(scene, *n.parent);
    const QPointF middle((from.center().x() + to.center().x()) / 2, (from.bottom() + to.top()) / 2);
    const bool left = (n.side == cw::Side::left) == outer;
    const double x = left ? middle.x() - size.width() - padding : middle.x() + padding;
    return {QPointF(x, middle.y() - size.height() / 2), size};
}

QRectF PictureLayout::gaprect(const tree::Scene& scene) const
{
    if (!scene.gap)
        return {};
    // Beside the path's edge across the gap, on the side away from the
    // edges to the nodes hung aside under it, so that no line runs through
    // the words.
    const QFontMetricsF metrics(font_);
    const QRectF over = slotrect({scene.gap->x, scene.gap->y - 1});
    bool left = false;
    for (const tree::Node& n : scene.nodes)
        left = left || (n.folded && n.slot.x > scene.gap->x + 0.5);
    const QSizeF size(metrics.horizontalAdvance(gaptext(scene)) + 4, metrics.height());
    const double x = left ? over.center().x() - labelgap - size.width() : over.center().x() + labelgap;
    return {QPointF(x, over.bottom() + (gapheight() - size.height()) / 2), size};
}

QString PictureLayout::gaptext(const tree::Scene& scene) const
{
    if (!scene.gap)
        return {};
    return scene.gap->levels == 1 ? words::niveau.toString() : words::niveaus.toString().arg(scene.gap->levels);
}

QRectF PictureLayout::bounds(const tree::Scene& scene) const
{
    QRectF all;
    for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i)
        all = all.united(noderect(scene, i));
    for (int h = 0; h < static_cast<int>(scene.headings.size()); ++h)
        all = all.united(headingrect(scene, h));
    if (scene.gap)
        all = all.united(gaprect(scene));
    return all.adjusted(-margin_, -margin_, margin_, margin_);
}

int PictureLayout::columnsfor(double width) const
{
    // Boxes one pitch apart: the last needs a box's width, not a pitch.
    const double across = (width - 2 * margin_ + (pitch - 1) * box_.width()) / (box_.width() * pitch);
    return std::max(1, static_cast<int>(std::floor(across)));
}
