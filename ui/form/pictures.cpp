/*
 * Draws the spin buttons' chevrons from a text pattern and loads the logo and icon from the
 * program's Qt resources. The pictures come out with their ground still in place; transparent() is
 * the separate step that clears it and makes a pixmap.
 */
#include "pictures.h"

#include <array>

namespace pictures {

namespace {

// A black chevron two pixels thick on white; '#' is black.
constexpr std::array<const char*, 16> upchevron = {
    "................", //
    "................", //
    "................", //
    "......###.......", //
    ".....##.##......", //
    "....##...##.....", //
    "...##.....##....", //
    "..##.......##...", //
    ".##.........##..", //
    "##...........##.", //
    "................", //
    "................", //
    "................", //
    "................", //
    "................", //
    "................", //
};

// The 16 colours of the classic palette; the glyphs use black and white.
constexpr std::array<QRgb, 16> palette16 = {
    0xFF000000,
    0xFF800000,
    0xFF008000,
    0xFF808000,
    0xFF000080,
    0xFF800080,
    0xFF008080,
    0xFF808080,
    0xFFC0C0C0,
    0xFFFF0000,
    0xFF00FF00,
    0xFFFFFF00,
    0xFF0000FF,
    0xFFFF00FF,
    0xFF00FFFF,
    0xFFFFFFFF,
};
// Indices into palette16, not colours: setPixel on an Indexed8 image takes an index into the
// colour table.
constexpr int black = 0;
constexpr int white = 15;

} // namespace

QImage spinglyph(Chevron direction)
{
    QImage glyph(16, 16, QImage::Format_Indexed8);
    glyph.setColorTable(QList<QRgb>(palette16.begin(), palette16.end()));
    for (int row = 0; row < 16; ++row) {
        // The down glyph is the up glyph upside down, its apex in row 8.
        const int source = direction == Chevron::up ? row : 11 - row;
        for (int column = 0; column < 16; ++column) {
            // For the down glyph, row 2 reads pattern row 9, the ends of the arms, and row 8 reads
            // row 3, the apex. Rows 12 to 15 give a source of -1 to -4; the range test comes
            // first, so these turn white without reading outside the pattern.
            const bool ink = source >= 0 && source < 16 && upchevron[source][column] == '#';
            glyph.setPixel(column, row, ink ? black : white);
        }
    }
    return glyph;
}

QImage logo()
{
    return QImage(QStringLiteral(":/pictures/logo.bmp"));
}

QImage icon()
{
    return QImage(QStringLiteral(":/pictures/icon.bmp"));
}

QPixmap transparent(const QImage& picture)
{
    // In this format a pixel is one QRgb with its alpha, which the cast of the scan line below
    // relies on.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // Taken before the loop, which clears this very pixel. The match is exact: a nearly equal
    // shade stays, while a ground-coloured pixel enclosed by the drawing is cleared too.
    const QRgb ground = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == ground)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(image);
}

} // namespace pictures
