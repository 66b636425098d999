#pragma once

#include <QFont>
#include <QPageLayout>
#include <QString>

class QPdfWriter;

// The page set-up the worksheets share: A4 at 300 dots an inch within
// margins of 15 mm, black text in Arial, sizes given in points or millimetres.
namespace sheetpage {

inline constexpr int dpi = 300;
inline constexpr double margin = 15; // millimetres

double pixels(double points);
double millimetres(double mm);
QFont font(double points, bool bold = false);
// Sets up writer for a sheet of this title.
void setup(QPdfWriter& writer, const QString& title, QPageLayout::Orientation orientation);

} // namespace sheetpage
