#pragma once

#include <QRect>
#include <QString>

#include <optional>

// What the accessibility factory needs to know of our widgets beyond Qt's own
// classes, so that it can tell them apart without knowing the windows.

// A top-level window that assistive technology reads as a window named by
// its title; made straight from QWidget it would read as a nameless filler.
class NamedWindow {
public:
    virtual ~NamedWindow() = default;
};

// A picture of nodes, read as a tree of items: accessible item i is node i
// of the scene shown, for as long as that scene is shown (generation tells
// when it changes); the current node is the selected item, and the focused
// one while the picture has the focus.
class NodePicture {
public:
    virtual ~NodePicture() = default;
    virtual int nodecount() const = 0;
    virtual QString nodename(int node) const = 0;
    // Where a node is, and which node is at a point, in screen coordinates.
    virtual QRect nodeonscreen(int node) const = 0;
    virtual std::optional<int> nodeatscreen(QPoint point) const = 0;
    virtual std::optional<int> currentnode() const = 0;
    virtual int generation() const = 0;
};
