#include "fonts.h"

#include <QWidget>

QFont arial(int pixelheight, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelheight);
    font.setBold(bold);
    // Whole-pixel glyph advances, so captions measure as the layout was drawn for.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont arialpoints(double points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

double floorpixels(const QWidget& widget)
{
    return floorpoints * widget.logicalDpiY() / 72.0;
}
