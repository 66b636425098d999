/*
 * Converts points and millimetres to dots at one fixed resolution, which setup() also gives the
 * writer, so that sizes worked out here match what is painted on it.
 */
#include "sheetpage.h"

#include "fonts.h"

#include <QPdfWriter>

#include <cmath>

namespace sheetpage {

double pixels(double points)
{
    return points * dpi / 72.0;
}

double millimetres(double mm)
{
    return mm * dpi / 25.4;
}

QFont font(double points, bool bold)
{
    QFont f = arialpoints(points);
    // Whole pixels only: 10 points are 41.67, rounded to 42.
    f.setPixelSize(int(std::lround(pixels(points))));
    f.setBold(bold);
    return f;
}

void setup(QPdfWriter& writer, const QString& title, QPageLayout::Orientation orientation)
{
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("rangorde"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(orientation);
    writer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
    writer.setResolution(dpi);
}

} // namespace sheetpage
