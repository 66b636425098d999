#pragma once

#include "treescene.h"

#include <QColor>

// The tree picture's colours as the README's table and rangorde(1) give
// them to the user, written out here on their own: a node drawn in another
// kind's colours fails against this, as it would not against the window's
// own table.
namespace documented {

struct Look {
    QColor fill;
    QColor border;
};

inline Look look(tree::Kind kind)
{
    switch (kind) {
    case tree::Kind::current:
    case tree::Kind::lowest:
        return {QColor(0xFF, 0xE0, 0x66), QColor(0x00, 0x00, 0x00)}; // yellow, black
    case tree::Kind::reduced:
        return {QColor(0xFF, 0xD6, 0xD6), QColor(0xFF, 0x00, 0x00)}; // pink, red
    case tree::Kind::ancestor:
        return {QColor(0xD6, 0xE8, 0xFF), QColor(0x00, 0x46, 0xA0)}; // light blue, blue
    case tree::Kind::sibling:
        return {QColor(0xF2, 0xF2, 0xF2), QColor(0x96, 0x96, 0x96)}; // light grey, grey
    case tree::Kind::descendant:
        return {QColor(0xE3, 0xF5, 0xE1), QColor(0x28, 0x82, 0x28)}; // light green, green
    case tree::Kind::member:
        return {QColor(0xFA, 0xFA, 0xFA), QColor(0x96, 0x96, 0x96)}; // white, grey
    }
    return {};
}

inline QColor fill(tree::Kind kind)
{
    return look(kind).fill;
}

} // namespace documented
