#pragma once

#include "picture.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// Which part of a picture a view of a given size shows, and how large: the
// scale and the offset of the view's top left in the scaled picture. It
// zooms around a point and pans as the user asks, and fits the first view
// into it: in a neighbourhood the root, the path and the current node's
// children at the least (a long path's middle folded out, see fold, and the
// margin trimmed where the height is short), and the levels below as far
// as the height allows, the foot between two rows; whole rows whole. Never
// so small that the text falls below the readable scale, or in a
// neighbourhood whose path and fold need it, the least readable one: then
// the current node and its children (its parent too where it fits) are in
// the middle, above the band of the line that says how to reach the rest.
class Viewport {
public:
    static constexpr double smallest = 0.1; // the zoom's limits
    static constexpr double largest = 4.0; // or the readable scale, where a presentation's lies above it

    void resize(QSizeF size) { size_ = size; }
    // The smallest scale whose labels are readable, the least one at
    // which they still reach the floor (for a first view that keeps the
    // current node's parent only so), and the height of the band at the
    // foot that a hint takes.
    void setreadable(double scale, double least, double hintband);
    QSizeF size() const { return size_; }
    double scale() const { return scale_; }
    double readablescale() const { return readable_; }
    QPointF offset() const { return offset_; }
    QPointF toview(QPointF p) const { return p * scale_ - offset_; }
    QRectF toview(QRectF r) const { return {toview(r.topLeft()), r.size() * scale_}; }
    // The part of the picture in view, in its coordinates.
    QRectF shown() const { return {offset_ / scale_, size_ / scale_}; }
    // Whether the user has zoomed or panned since the view was last fitted.
    bool moved() const { return moved_; }
    void forget() { moved_ = false; }

    void zoom(const Picture& picture, double factor, QPointF around);
    void pan(QPointF delta);
    // The rows of a neighbourhood's path to leave out, from a row down, so
    // that the root, the top levels, the last levels (the parent, the
    // current node, its children) fit the view's height at the readable
    // scale, else at the least readable one; the top levels given up
    // before that, the parent only where neither holds it, and the levels
    // over the parent where they would be wider than the view; none where
    // all fit (or whole rows).
    struct Fold {
        int top = 0;
        int levels = 0;
    };
    Fold fold(const tree::Scene& given, const PictureLayout& layout) const;
    // Fits the first view at a scale of at most upto (or the readable scale).
    void fit(const Picture& picture, double upto = largest);
    // Brings the current node into view where it is out of it.
    void bringintoview(const Picture& picture);
    // Whether what the first view must show is all in view.
    bool whole(const Picture& picture) const;

private:
    // The part of the picture down to `below` rows under the current node
    // (all rows of whole rows), with a margin around it (the picture's
    // without one).
    QRectF downto(const Picture& picture, double below, std::optional<double> around = std::nullopt) const;
    struct Plan {
        int rows;
        int top;
        int bottom;
    };
    Fold narrowed(const tree::Scene& given, const PictureLayout& layout, Plan plan, double scale) const;
    static Fold folding(int rows, int top, int bottom);
    QRectF core(const Picture& picture) const;
    double smallestscale(const Picture& picture) const;
    // The readable scale, or the least one where what the first view must
    // show needs it.
    double floorfor(const Picture& picture) const;
    void endbetweenrows(const Picture& picture, QRectF area, double upto, double readable);

    QSizeF size_;
    double scale_ = 1;
    QPointF offset_;
    double readable_ = 1;
    double least_ = 1;
    double hintband_ = 0;
    bool moved_ = false;
};
