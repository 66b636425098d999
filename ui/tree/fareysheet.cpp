#include "fareysheet.h"

#include "fareylayout.h"
#include "fareyname.h"
#include "fareywords.h"
#include "sheetpage.h"
#include "words.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace fareysheet {

namespace {

using sheetpage::font;
using sheetpage::millimetres;
using sheetpage::pixels;

constexpr double titlepoints = 16;
constexpr double linepoints = 12; // the name's line, what to do, the pairs
constexpr double termpoints = 18; // in the boxes
constexpr double boxmillimetres = 14; // a box's least width: a fraction written by hand
constexpr double pitch = 1.25; // box widths between the left edges of boxes side by side
constexpr double rowgap = 0.5; // box heights between rows of boxes
constexpr double pairlines = 2.2; // a pair's line height, in lines of its text: room to write
constexpr int paircolumns = 2;
constexpr int borderpixels = 3; // a quarter of a millimetre
constexpr QColor answered {224, 224, 224}; // the boxes that were blank, on the answers

QString text(cw::Fraction f)
{
    return QString::number(f.nom) + u'/' + QString::number(f.denom);
}

// Writes pages from the top down, starting a next page under its title
// where a line does not fit.
class Pages {
public:
    Pages(QPdfWriter& writer, QPainter& painter, const QString& title)
        : writer_(writer)
        , painter_(painter)
        , title_(title)
        , room_(0, 0, writer.width(), writer.height())
    {
    }

    QRectF room() const { return room_; }
    double y() const { return y_; }

    // A line of text wrapped to the room's width; `after` in lines of it.
    bool line(const QFont& f, const QString& words, double after)
    {
        const QFontMetricsF metrics(f);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const QRectF box = metrics.boundingRect(QRectF(room_.left(), 0, room_.width(), room_.height()), flags, words);
        if (!fits(box.height()))
            return false;
        painter_.setFont(f);
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(room_.left(), y_, room_.width(), box.height()), flags, words);
        y_ += box.height() + metrics.height() * after;
        return true;
    }

    // Room for `height` more from y(), on this page or the next; whether it was found.
    bool fits(double height)
    {
        if (y_ + height <= room_.bottom())
            return true;
        return next();
    }

    void advance(double height) { y_ += height; }

    bool next()
    {
        if (!writer_.newPage())
            return false;
        y_ = room_.top();
        return line(font(titlepoints, true), QString(words::vervolg).arg(title_), 0.8);
    }

private:
    QPdfWriter& writer_;
    QPainter& painter_;
    QString title_;
    QRectF room_;
    double y_ = 0;
};

void drawbox(QPainter& painter, QRectF box, cw::Fraction term, bool blank, bool answers)
{
    painter.setPen(QPen(Qt::black, borderpixels));
    painter.setBrush(answers && blank ? answered : QColor(Qt::white));
    painter.drawRoundedRect(box, 12, 12);
    if (blank && !answers)
        return;
    painter.setFont(font(termpoints, blank));
    painter.drawText(box, Qt::AlignCenter, text(term));
}

// One side of the sheet: the exercise or the answers.
bool side(Pages& pages, QPainter& painter, const Sheet& sheet, const std::vector<cw::Fraction>& terms,
    const std::set<std::size_t>& blank, bool answers)
{
    const QString name = title(sheet);
    const QStringList lines = answers
        ? QStringList {QString(words::antwoorden), QString(words::vetwasleeg)}
        : QStringList {QString(words::naamlijn),
            QString(fareywords::vulin).arg(fareyname(sheet.order, Writing::page)).arg(sheet.order)};
    if (!pages.line(font(titlepoints, true), name, 0.6))
        return false;
    for (const QString& l : lines)
        if (!pages.line(font(linepoints), l, 0.6))
            return false;
    pages.advance(pixels(linepoints));
    // The terms in rows of boxes, as wide as the widest term needs.
    const QFontMetricsF metrics(font(termpoints, true));
    double widest = 0;
    for (const cw::Fraction& t : terms)
        widest = std::max(widest, metrics.horizontalAdvance(text(t)));
    const QSizeF box(
        std::max(millimetres(boxmillimetres) + borderpixels, widest + metrics.height()), metrics.height() * 2);
    const QRectF room = pages.room();
    const auto columns
        = std::size_t(std::max(1.0, std::floor((room.width() + (pitch - 1) * box.width()) / (pitch * box.width()))));
    for (std::size_t first = 0; first < terms.size(); first += columns) {
        if (!pages.fits(box.height()))
            return false;
        for (std::size_t i = first; i < std::min(terms.size(), first + columns); ++i)
            drawbox(painter, QRectF(QPointF(room.left() + double(i - first) * pitch * box.width(), pages.y()), box),
                terms[i], blank.count(i) > 0, answers);
        pages.advance(box.height() * (1 + rowgap));
    }
    // The pairs of neighbours, in columns.
    if (!pages.line(font(linepoints, true), fareywords::controleer.toString(), 0.4))
        return false;
    const QFont pairfont = font(linepoints, answers);
    const double pairheight = QFontMetricsF(pairfont).height() * pairlines;
    const double columnwidth = room.width() / paircolumns;
    const auto shown
        = [&](std::size_t i) { return blank.count(i) > 0 && !answers ? QString(fareywords::leeg) : text(terms[i]); };
    for (std::size_t pair = 0; pair + 1 < terms.size(); pair += paircolumns) {
        if (!pages.fits(pairheight))
            return false;
        painter.setFont(pairfont);
        painter.setPen(Qt::black);
        for (std::size_t i = pair; i < std::min(terms.size() - 1, pair + paircolumns); ++i) {
            const cw::Fraction a = terms[i];
            const cw::Fraction c = terms[i + 1];
            const QString l = answers ? fareywords::paaringevuld.toString()
                                            .arg(text(a), text(c))
                                            .arg(a.denom)
                                            .arg(c.nom)
                                            .arg(a.nom)
                                            .arg(c.denom)
                                            .arg(a.denom * c.nom - a.nom * c.denom)
                                      : fareywords::paar.toString().arg(shown(i), shown(i + 1));
            painter.drawText(QRectF(room.left() + double(i - pair) * columnwidth, pages.y(), columnwidth, pairheight),
                Qt::AlignLeft | Qt::AlignVCenter, l);
        }
        pages.advance(pairheight);
    }
    return true;
}

} // namespace

QString title(const Sheet& sheet)
{
    return fareywords::bladtitel.toString().arg(fareyname(sheet.order, Writing::page)).arg(sheet.number);
}

std::vector<std::size_t> blanks(const Sheet& sheet)
{
    if (sheet.order < lowest || sheet.order > highest)
        return {};
    const std::size_t count = fareylayout::sequence(sheet.order).size();
    // Between 0/1 and 1/1, in the order of a shuffle seeded with the number,
    // each kept that has no blank beside it.
    std::vector<std::size_t> candidates(count - 2);
    std::iota(candidates.begin(), candidates.end(), std::size_t {1});
    std::mt19937 generator(sheet.number);
    for (std::size_t i = candidates.size(); i > 1; --i)
        std::swap(candidates[i - 1], candidates[tree::below(generator, std::uint32_t(i))]);
    const auto wanted = std::size_t(tree::blankcount(int(count), sheet.amount));
    std::vector<bool> blank(count, false);
    std::vector<std::size_t> chosen;
    for (const std::size_t c : candidates)
        if (chosen.size() < wanted && !blank[c - 1] && !blank[c + 1]) {
            blank[c] = true;
            chosen.push_back(c);
        }
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

bool pdf(QIODevice& file, const Sheet& sheet)
{
    if (sheet.order < lowest || sheet.order > highest)
        return false;
    QPdfWriter writer(&file);
    sheetpage::setup(writer, title(sheet), QPageLayout::Portrait);
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    const std::vector<cw::Fraction> terms = fareylayout::sequence(sheet.order);
    const std::vector<std::size_t> chosen = blanks(sheet);
    const std::set<std::size_t> blank(chosen.begin(), chosen.end());
    Pages exercise(writer, painter, title(sheet));
    if (!side(exercise, painter, sheet, terms, blank, false) || !writer.newPage())
        return false;
    Pages answers(writer, painter, title(sheet));
    return side(answers, painter, sheet, terms, blank, true) && painter.end();
}

} // namespace fareysheet
