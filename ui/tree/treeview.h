#pragma once

#include "accessibleroles.h"
#include "ancestry.h"
#include "picture.h"
#include "viewport.h"

#include <QWidget>

#include <optional>
#include <vector>

// The picture of the tree around the current fraction on the screen. It scrolls (wheel,
// drag), zooms (Ctrl+wheel, Ctrl+plus, Ctrl+minus) and fits the current
// node's neighbourhood into view on request ("passend"), never so small that
// its text falls below the floor (fonts.h): then the current node and its
// children (its parent where it fits) are in the middle, and a line says how
// to reach the rest. It
// fits it so too
// whenever the node or the view's size changes, unless the user has zoomed
// or panned since, and then only brings the node into view. It reports a
// click on a node and the keys Up (parent), Left and Right (children), Home
// (root), Page Up and Page Down (the order's previous and next rank); it
// changes no fraction itself. Whole rows are drawn as a tree as far as
// their nodes fit across the view at a readable size, and each deeper row
// as lines of its fractions under a heading, wrapped at the view's width,
// which scroll up and down; a click on a fraction in a line picks it.
class TreeView : public QWidget, public NodePicture {
    Q_OBJECT
public:
    explicit TreeView(QWidget* parent);

    void setscene(tree::Scene scene, bool ranks);
    const tree::Scene& scene() const { return picture_.scene(); }
    // What is drawn, as the exports draw it too.
    const Picture& picture() const { return picture_; }
    const Viewport& viewport() const { return viewport_; }
    // Rings every drawn node whose fraction is one of these (a number's
    // best fractions), whatever the scene; empty for none.
    void setmarks(std::vector<cw::Fraction> marks);
    bool ringed(int node) const { return picture_.ringed(scene(), node); }
    // The nodes hidden for the class to guess, drawn as empty boxes (also
    // in a PDF or print) and named so; none without.
    void sethidden(const tree::Hidden* hidden);
    bool guessed(int node) const { return picture_.hidden(scene(), node); }
    // The lesson's rules, each written beside the edge into its node (beside
    // the node at the top) where it fits; none for none. On, the lesson's keys
    // are the view's: Space and Right the next step, Backspace and Left the
    // one before, Home the first (stepped); Up, Page Up and Page Down do nothing.
    void setlesson(bool on, std::vector<EdgeRule> rules);
    const std::vector<EdgeRule>& rules() const { return picture_.rules(); }
    // Where each rule is written, in the view's coordinates; empty for one
    // left out for want of room.
    std::vector<QRectF> rulerects() const;
    // Marks every drawn node of a descent to a simplest fraction, and in the
    // neighbourhood writes beside it the interval the descent narrowed to
    // there; empty for none.
    void setdescent(std::vector<DescentMark> steps);
    // Draws the rings and the descent, or leaves them out (and out of the
    // exports) while the panel that lists them is hidden.
    void showmarks(bool shown);
    // The descent's interval at a node, where the node is on it.
    std::optional<QString> descentat(int node) const { return picture_.descentat(scene(), node); }
    // Where the interval is written beside a node of the descent, in the
    // view's coordinates.
    QRectF descentrect(int node) const { return viewport_.toview(picture_.descentlabel(scene(), node)); }
    // Scales and scrolls so that the current node, its parent and what is
    // drawn below it fill the view.
    void fit();
    void zoom(double factor, QPointF around);
    // A node's box in the view's coordinates, and in the whole picture's.
    QRectF noderect(int node) const { return viewport_.toview(scenerect(node)); }
    QRectF scenerect(int node) const { return picture_.layout().noderect(scene(), node); }
    // The bit on the edge into a node, in the view's coordinates; empty where none is.
    QRectF bitrect(int node) const { return viewport_.toview(picture_.layout().bitrect(scene(), node)); }
    // Around the current node while the picture has the focus, in the
    // view's coordinates, its pen included, clear of the bit over it;
    // empty without a current node.
    QRectF focusmark() const;
    std::optional<int> nodeat(QPointF point) const;
    // The one line drawn at the picture's foot when what was asked for does
    // not fit at a readable size, saying how to reach the rest; or empty.
    QString hint() const;
    // The whole picture at its natural size, as it is exported.
    QRectF bounds() const { return picture_.bounds(); }
    // The smallest scale at which labels on the screen are no smaller than the
    // floor, or in a presentation than its least height.
    double readablescale() const;
    // A presentation's least height of the digits in pixels, 0 outside one;
    // where it gives way, the first view at a smaller size (down to the
    // floor) where the root, the path and the node's children do not fit
    // at it.
    void setleast(double pixels, bool givesway);
    // The least scale at which the first view's labels still reach the
    // floor, outside a presentation; in one, its size holds.
    double leastscale() const;
    // For assistive technology: node i of the scene is item i.
    int nodecount() const override { return static_cast<int>(scene().nodes.size()); }
    // The spoken name of a node, in the main window's words: its terms and its
    // rank, "buiten bereik" below the limit.
    QString nodename(int node) const override;
    QRect nodeonscreen(int node) const override;
    std::optional<int> nodeatscreen(QPoint point) const override;
    std::optional<int> currentnode() const override;
    // Counts the scenes shown, so that what describes a node can tell it
    // was drawn for an earlier one.
    int generation() const override { return generation_; }

signals:
    void picked(cw::Fraction fraction);
    void moved(cw::Move move);
    // A click on a hidden node, or Enter: the first hidden node drawn, to be
    // shown. Ctrl+click on a node: to be hidden.
    void revealed(cw::Fraction fraction);
    void hidden(int node);
    void stepped(int by); // +1, -1, or 0 for the first step

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    double hintband() const; // the height of the hint's line
    void announce();
    void lessonkey(QKeyEvent* event);
    // Whole rows laid out again for the view's width, a neighbourhood's
    // path folded for its height; whether they moved.
    bool relayout();
    // Fits the first view at the readable scale, a presentation's given way where it must.
    void fitfirst();
    double floorscale() const;

    Picture picture_;
    Viewport viewport_;
    int columns_ = 0; // the slots across that the drawn scene's lines were wrapped at; -1 for a neighbourhood
    Viewport::Fold fold_; // what the drawn neighbourhood leaves out
    int generation_ = 0;
    double least_ = 0; // a presentation's digits, in pixels
    bool givesway_ = false;
    bool lesson_ = false;
    std::optional<QPointF> pressed_;
    bool dragged_ = false;
};
