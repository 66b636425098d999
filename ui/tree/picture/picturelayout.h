#pragma once

#include "treescene.h"

#include <QFont>
#include <QRectF>
#include <QString>

// Where each part of a scene lands in a picture at scale 1: a node's box
// from its slot (slots one box pitch apart across, one box and a row gap
// apart down), a heading's line, the interval written beside a node of a
// descent, and the whole picture with its margin.
class PictureLayout {
public:
    static constexpr double linepadding = 3; // inside a node's box, above and below its lines
    PictureLayout() = default;
    // The window's: boxes as wide as the widest term (or rank, where ranks
    // are shown) in font, two or three lines high; for a lesson, row gaps
    // with room for a rule beside each edge, a line with a box's padding.
    PictureLayout(const QFont& font, const tree::Scene& scene, bool ranks, bool lesson = false);

    const QFont& font() const { return font_; }
    QSizeF box() const { return box_; }
    bool ranks() const { return ranks_; }
    double margin() const { return margin_; }
    double rowheight() const { return box_.height() + rowgap_; }
    double rowgap() const { return rowgap_; }
    // From the foot of the box over a fold's gap to the top of the one under it.
    double gapheight() const;

    QRectF slotrect(tree::Slot slot) const;
    QRectF noderect(const tree::Scene& scene, int node) const;
    QRectF headingrect(const tree::Scene& scene, int heading) const;
    QString headingtext(const tree::Scene& scene, int heading) const;
    // Beside the node, on the side away from its sibling (the right of the
    // top node), or on the other side.
    QRectF labelrect(const tree::Scene& scene, int node, const QString& text, bool away = true) const;
    // The bit of the edge into the node ("0" to a left child, "1" to a
    // right one) on a patch over the edge, high in the row gap: clear of
    // both boxes' borders, with the gap's foot left to the view's focus
    // mark. Empty for the top node and for a node written in a line of
    // fractions or under a fold.
    QRectF bitrect(const tree::Scene& scene, int node) const;
    // A rule written beside the edge into the node, on its outer side (or
    // the other side) clear of the edge, beside the node at the top, in a
    // box with a node's padding around its line; empty for a node written
    // in a line of fractions, which has no edge.
    QRectF rulerect(const tree::Scene& scene, int node, const QString& text, bool outer = true) const;
    // The words of a fold's gap, beside the path's edge between the rows
    // over and under it, and what they say.
    QRectF gaprect(const tree::Scene& scene) const;
    QString gaptext(const tree::Scene& scene) const;
    // Every box and heading, with the margin around them.
    QRectF bounds(const tree::Scene& scene) const;
    // The slots a line `width` wide holds, the margins either side; at least 1.
    int columnsfor(double width) const;

private:
    QFont font_;
    QSizeF box_;
    double rowgap_ = 0;
    double margin_ = 0;
    bool ranks_ = false;
};

// A node's rank as written, "buiten bereik" below the depth limit.
QString ranktext(const tree::Node& node);
