/*
 * Makes the main window's fields and buttons, one control a call: the name and Tag go in through
 * the constructor, then place and looks are set, and the new control is returned. No signal is
 * connected here, so a control does nothing for the program until its caller wires it.
 */
#include "formcontrols.h"

#include "colors.h"
#include "fonts.h"
#include "tedit.h"
#include "tspeedbutton.h"

namespace formcontrols {

TEdit* edit(const QString& name, cw::Field field, int maxlength, QRect geometry, QWidget* parent)
{
    auto* e = new TEdit(name, tag(field), maxlength, parent);
    e->setGeometry(geometry);
    e->setFont(arial(16, true));
    return e;
}

TSpeedButton* spin(const QString& name, cw::StepCode code, pictures::Chevron chevron, QRect geometry, QWidget* parent)
{
    auto* b = new TSpeedButton(name, tag(code), parent);
    b->setGeometry(geometry);
    // The glyph's bottom-left pixel is white for both directions, so only the black chevron is
    // left to draw.
    b->setGlyph(pictures::transparent(pictures::spinglyph(chevron)));
    return b;
}

TSpeedButton* button(
    const QString& name, int tagnumber, const QString& caption, const QFont& font, QRect geometry, QWidget* parent)
{
    auto* b = new TSpeedButton(name, tagnumber, parent);
    b->setGeometry(geometry);
    b->setText(caption);
    b->setFont(font);
    b->setFontColor(qcolor(cw::clBlue));
    return b;
}

} // namespace formcontrols
