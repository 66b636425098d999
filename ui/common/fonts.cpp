#include "fonts.h"

QFont arial(int pixelheight, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelheight);
    font.setBold(bold);
    // Whole-pixel glyph advances, so captions measure as the layout was drawn for.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}
