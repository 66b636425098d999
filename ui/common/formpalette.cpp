/*
 * Builds a fixed light palette from literal colours, filling the same roles for the active,
 * inactive and disabled states, so that nothing is left to the desktop's scheme.
 */
#include "formpalette.h"

QPalette formpalette()
{
    const QColor face(240, 240, 240); // clBtnFace
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor shadow(160, 160, 160);
    QPalette p;
    // Active and Inactive receive identical colours, so the window looks the same when it loses
    // the focus; only Disabled differs, in its ink and its field ground. A role set for one group
    // alone would keep its default in the others.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor ink = disabled ? QColor(109, 109, 109) : black;
        p.setColor(group, QPalette::Window, face);
        p.setColor(group, QPalette::WindowText, ink);
        p.setColor(group, QPalette::Button, face);
        p.setColor(group, QPalette::ButtonText, ink);
        // A disabled field sinks into the face: grey 240 ground instead of white, with ink 109
        // instead of black.
        p.setColor(group, QPalette::Base, disabled ? face : white);
        p.setColor(group, QPalette::AlternateBase, QColor(246, 246, 246));
        p.setColor(group, QPalette::Text, ink);
        p.setColor(group, QPalette::PlaceholderText, shadow);
        p.setColor(group, QPalette::BrightText, white);
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, QColor(227, 227, 227));
        p.setColor(group, QPalette::Mid, shadow);
        p.setColor(group, QPalette::Dark, shadow);
        p.setColor(group, QPalette::Shadow, QColor(105, 105, 105));
        p.setColor(group, QPalette::Highlight, QColor(0, 120, 215));
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        p.setColor(group, QPalette::ToolTipText, black);
        p.setColor(group, QPalette::Link, QColor(0, 0, 255));
        p.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
    }
    return p;
}
