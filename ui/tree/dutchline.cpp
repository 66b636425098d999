/*
 * Joins a node's description into one line of text, each caption followed by its value. Nothing
 * about the node is worked out here except the path's letters, which the engine builds from the
 * continued fraction, depth and order.
 */
#include "dutchline.h"

#include "describedtext.h"
#include "words.h"

namespace {

QString fraction(cw::Fraction f)
{
    return QString::number(f.nom) + u'/' + QString::number(f.denom);
}

QString neighbour(const std::optional<cw::Neighbour<cw::Fraction>>& n, bool markdeep)
{
    if (!n)
        return QStringLiteral("-");
    QString text = fraction(n->fraction);
    // Needs both the description's flag and a depth strictly past the limit: a neighbour at
    // exactly maxdepth gets no suffix.
    if (markdeep && n->depth > cw::maxdepth)
        text += QString(words::opdiepte).arg(n->depth);
    return text;
}

// The path's letters as the engine writes them: L and R read alike in Dutch.
QString path(const cw::Description& d)
{
    std::string letters;
    cw::described::appendpath(letters, d.continuedfraction, d.depth, d.order);
    return QString::fromStdString(letters);
}

} // namespace

QString dutchline(const cw::Description& d)
{
    QString line = words::breukveld + fraction(d.fraction) + words::rangordeveld
        + (d.rank ? QString::number(*d.rank) : QStringLiteral("-")) + words::diepteveld + QString::number(d.depth)
        + words::ouderveld + neighbour(d.parent, d.markdeep) + words::linkerkindveld
        + neighbour(d.leftchild, d.markdeep) + words::rechterkindveld + neighbour(d.rightchild, d.markdeep)
        + words::padveld + path(d) + words::kettingbreukveld;
    for (std::size_t i = 0; i < d.continuedfraction.size(); ++i) {
        // The separator goes before its term, so 0, 1, 1, 2 becomes "0; 1, 1, 2" and a lone term
        // gets none.
        line += i == 0 ? QString() : i == 1 ? QStringLiteral("; ") : QStringLiteral(", ");
        line += QString::number(d.continuedfraction[i]);
    }
    return line + u']';
}
