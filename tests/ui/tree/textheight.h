#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

// How tall text is drawn, read from the pixels: the lines of an area are the
// runs of rows that hold ink (a pixel far from the ground), and a line's
// height is its run's. A row whose ink is one unbroken stroke over most of
// the area is a rule (a fraction bar, a border), not text, and is left out.
namespace textheight {

inline bool ink(QRgb pixel, QRgb ground)
{
    return std::abs(qRed(pixel) - qRed(ground)) + std::abs(qGreen(pixel) - qGreen(ground))
        + std::abs(qBlue(pixel) - qBlue(ground))
        > 150;
}

inline bool textrow(const QImage& image, QRect area, int y, QRgb ground)
{
    int longest = 0;
    int run = 0;
    bool any = false;
    for (int x = area.left(); x <= area.right(); ++x) {
        const bool on = ink(image.pixel(x, y), ground);
        any = any || on;
        run = on ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return any && longest < area.width() * 6 / 10;
}

// The heights of the lines of text in the area, top to bottom.
inline std::vector<int> lines(const QImage& image, QRect area, QRgb ground)
{
    area = area.intersected(image.rect());
    std::vector<int> heights;
    int run = 0;
    for (int y = area.top(); y <= area.bottom() + 1; ++y) {
        if (y <= area.bottom() && textrow(image, area, y, ground)) {
            ++run;
            continue;
        }
        if (run > 0)
            heights.push_back(run);
        run = 0;
    }
    return heights;
}

// The smallest height of the lines of text in the area, or none without text.
inline std::optional<int> smallestline(const QImage& image, QRect area, QRgb ground)
{
    const std::vector<int> heights = lines(image, area, ground);
    if (heights.empty())
        return std::nullopt;
    return *std::min_element(heights.begin(), heights.end());
}

inline int digitsat(double points, int dpi, double down)
{
    QImage image(400, 60, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.translate(0, down);
    painter.drawText(QRectF(10, 0, 380, 60), Qt::AlignVCenter, QStringLiteral("0123456789"));
    painter.end();
    return smallestline(image, image.rect(), qRgb(255, 255, 255)).value_or(0);
}

// The height of digits in Arial at a size in points on a screen of dpi
// dots an inch, read the same way: the floor that text drawn must reach.
// Drawn at a fraction of a pixel down, a line's ink blurs over one row more
// and reads a row shorter; the floor is the least of the positions.
inline int digits(double points, int dpi)
{
    int least = 1000;
    for (const double down : {0.0, 0.25, 0.5, 0.75})
        least = std::min(least, digitsat(points, dpi, down));
    return least;
}

} // namespace textheight
