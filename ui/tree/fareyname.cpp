#include "fareyname.h"

namespace {

QString subscripts(std::uint64_t n)
{
    QString digits = QString::number(n);
    for (QChar& c : digits)
        c = QChar(u'\u2080' + (c.unicode() - u'0'));
    return digits;
}

} // namespace

QString fareyname(std::uint64_t n, Writing writing)
{
    switch (writing) {
    case Writing::page:
        return u'F' + subscripts(n);
    case Writing::label:
        // A subscript is drawn at two thirds of its size: 12 points give the floor's 8.
        return QStringLiteral("F<sub style=\"font-size:12pt\">%1</sub>").arg(n);
    case Writing::speech:
        return QStringLiteral("F %1").arg(n);
    }
    return {}; // not reached: every writing is named above
}
