#pragma once

#include "treescene.h"

#include <QColor>

// The tree picture's colours: fixed, like the main window's, so they keep
// their contrast under a dark desktop scheme. Each kind of node has its own
// fill, so the marked node, the path, the siblings and the descendants can
// be told apart at a glance.
namespace treecolors {

inline const QColor ground(255, 255, 255);
inline const QColor text(0, 0, 0);
inline const QColor rank(0, 0, 255); // clBlue, as the window's jump captions
inline const QColor outofrange(255, 0, 0); // clRed, as "illegale breuk"
inline const QColor edge(150, 150, 150);
inline const QColor pathedge(0, 70, 160);
inline const QColor ring(214, 0, 170); // inside a node that is one of a number's best fractions
inline const QColor descent(170, 80, 0); // around a node of the descent to a simplest fraction, and its interval

struct Look {
    QColor fill;
    QColor border;
    double borderwidth;
};

inline Look of(tree::Kind kind)
{
    switch (kind) {
    case tree::Kind::current:
    case tree::Kind::lowest: // the current node's colours, dashed: the path goes on below
        return {QColor(255, 224, 102), QColor(0, 0, 0), 3};
    case tree::Kind::reduced:
        return {QColor(255, 214, 214), QColor(255, 0, 0), 3};
    case tree::Kind::ancestor:
        return {QColor(214, 232, 255), QColor(0, 70, 160), 1.5};
    case tree::Kind::sibling:
        return {QColor(242, 242, 242), QColor(150, 150, 150), 1};
    case tree::Kind::descendant:
        return {QColor(227, 245, 225), QColor(40, 130, 40), 1};
    case tree::Kind::member:
        return {QColor(250, 250, 250), QColor(150, 150, 150), 1};
    }
    return {}; // not reached: every kind is named above
}

} // namespace treecolors
