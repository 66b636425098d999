#pragma once

#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <optional>

// What the user sees of a control, read from the rendered window rather than
// from the properties the code set.
namespace ink {

// The window as painted, cut to one of its controls.
inline QImage shot(const QWidget& control)
{
    return control.window()->grab().toImage().copy(
        QRect(control.mapTo(control.window(), QPoint(0, 0)), control.size()));
}

inline int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The colour of the text drawn in `area` on the ground colour: the pixel
// farthest from the ground, since antialiased edges only blend the ink into
// the ground. Nothing when the area shows only ground.
inline std::optional<QColor> of(const QImage& image, QRect area, QRgb ground)
{
    std::optional<QRgb> strongest;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000;
            if (pixel != (ground | 0xFF000000)
                && (!strongest || distance(pixel, ground) > distance(*strongest, ground)))
                strongest = pixel;
        }
    if (!strongest)
        return std::nullopt;
    return QColor(*strongest);
}

// The ink of a control whose ground shows at its bottom-right corner (a
// label, a button's face, the inside of a field's frame).
inline std::optional<QColor> of(const QWidget& control, int inset = 0)
{
    const QImage image = shot(control);
    const QRect area = image.rect().adjusted(inset, inset, -inset, -inset);
    return of(image, area, image.pixel(area.bottomRight()));
}

} // namespace ink
