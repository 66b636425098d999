#pragma once

#include "treeview.h"

#include <QString>

// Whether the bit on the edge into the current node stands clear: between
// its parent's box and its own, a pixel or more from the focus mark around
// it (none on an edge over a fold). Empty where it does, else what is wrong, with the rects in the
// view's coordinates.
inline QString bitclash(const TreeView& view)
{
    const auto show
        = [](QRectF r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
    const int marked = *view.scene().marked;
    const QRectF bit = view.bitrect(marked);
    if (view.scene().nodes[std::size_t(marked)].folded) // an edge over a fold carries none
        return bit.isEmpty() ? QString() : QStringLiteral("a bit on an edge over a fold");
    if (bit.isEmpty())
        return QStringLiteral("no bit on the edge into the current node");
    const QRectF parent = view.noderect(*view.scene().nodes[std::size_t(marked)].parent);
    const QRectF node = view.noderect(marked);
    if (bit.top() <= parent.bottom() || bit.bottom() >= node.top())
        return QStringLiteral("the bit %1 is not between the boxes %2 and %3").arg(show(bit), show(parent), show(node));
    const QRectF mark = view.focusmark();
    if (bit.adjusted(-1, -1, 1, 1).intersects(mark))
        return QStringLiteral("the bit %1 touches the focus mark %2").arg(show(bit), show(mark));
    return {};
}
