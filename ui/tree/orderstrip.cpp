/*
 * Draws the entries of a survey as a row of equal boxes and turns clicks and keys into picked.
 * follow() replaces the whole state: the entries, the order, and either the index of the current
 * entry or the reason why the fraction has no rank. The layout is not stored; shown() works out
 * from the width and the font which entries fit, and drawing, hit testing, the caption and the
 * spoken description all go by it, so they agree after a resize.
 */
#include "orderstrip.h"

#include "ordernames.h"
#include "treecolors.h"
#include "words.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr double padding = 4; // inside an entry's box
constexpr double gap = 6; // between two entries of a row
constexpr double rowbreak = 24; // between the last entry of a row and the first of the next
constexpr double breakwidth = 3; // the line drawn in a row break
constexpr double focusgap = 2; // between the current entry's box and the focus mark around it

QString fractiontext(cw::Fraction f)
{
    return QString::number(f.nom) + u'/' + QString::number(f.denom);
}

} // namespace

OrderStrip::OrderStrip(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("orderstrip"));
    // The window's text at its size; whole-pixel glyph advances, so the
    // entries measure as they are drawn.
    QFont hinted;
    hinted.setHintingPreference(QFont::PreferFullHinting);
    setFont(hinted);
    setAccessibleName(QString(words::volgorde));
    setFocusPolicy(Qt::StrongFocus); // a Tab stop, so a screen reader reads its caption and entries
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Sorts the fraction into four cases: no reduced form; a common factor, as in 4/6 with factor 2; a
// rank; or a node too deep to have one. The description is read only for a fraction in lowest
// terms and has to be set then.
void OrderStrip::follow(const cw::Survey& survey)
{
    entries_ = survey.around;
    order_ = survey.order;
    current_.reset();
    why_.clear();
    const cw::Fraction f = survey.asked;
    if (!survey.reduced) {
        why_ = QString(words::geenrangordenul).arg(fractiontext(f));
    } else if (survey.reduced->factor > 1) {
        why_ = QString(words::geenrangordefactor).arg(fractiontext(f)).arg(survey.reduced->factor);
    } else if (const auto rank = survey.description->rank) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].rank == *rank)
                current_ = i;
    } else {
        why_ = QString(words::geenrangordediep).arg(fractiontext(f)).arg(cw::maxdepth);
    }
    describe();
    update();
}

void OrderStrip::describe()
{
    QStringList spoken {caption()};
    for (const auto& e : entries_)
        spoken << QString(words::gesproken).arg(e.fraction.nom).arg(e.fraction.denom).arg(e.rank);
    setAccessibleDescription(why_.isEmpty() ? spoken.join(words::between) : why_);
}

void OrderStrip::resizeEvent(QResizeEvent*)
{
    describe(); // what fits, and so what the caption says, changes with the width
}

QString OrderStrip::caption() const
{
    QString text = QString(words::stripkop).arg(ordername(order_));
    const auto [first, last] = shown();
    if (!entries_.empty() && (first > 0 || last + 1 < entries_.size()))
        text += QStringLiteral(". ") + QString(words::stripmeer);
    return text;
}

// Every box gets this one width, with room for two digits at least, so positions follow from the
// number of entries and the gaps between them.
double OrderStrip::pitch() const
{
    // As wide as the widest text of an entry: its terms or its rank.
    const QFontMetricsF metrics(font());
    double widest = metrics.horizontalAdvance(QStringLiteral("00"));
    for (const auto& e : entries_)
        widest = std::max({widest, metrics.horizontalAdvance(fractiontext(e.fraction)),
            metrics.horizontalAdvance(QString::number(e.rank))});
    return widest + 2 * padding;
}

// The space in front of an entry, so entry has to be 1 or more: it is compared with the one before
// it.
double OrderStrip::spacing(std::size_t entry) const
{
    return entries_[entry].depth != entries_[entry - 1].depth ? rowbreak : gap;
}

// Starts at the current entry, or the middle one when none is current, and widens the range until
// the next box would not fit. With eleven entries of one row, entry 5 current, a pitch of 40 and a
// width of 300, the room is 292: five boxes of 46 with their gap bring 40 to 270, a sixth would
// make 316, and the result is 3 to 8.
std::pair<std::size_t, std::size_t> OrderStrip::shown() const
{
    if (entries_.empty())
        return {0, 0};
    // width() has to be called before the local width below hides it.
    const double room = width() - 2 * padding;
    const double width = pitch();
    std::size_t first = current_.value_or(entries_.size() / 2);
    std::size_t last = first;
    double whole = width;
    // Grow by one entry at a time, alternately after and before the current one.
    for (bool after = true;; after = !after) {
        const bool canafter = last + 1 < entries_.size();
        const bool canbefore = first > 0;
        if (!canafter && !canbefore)
            break;
        // A side that has run out gives its turn to the other, so the strip fills up near either
        // end of the list too.
        const bool grow = after ? canafter : !canbefore;
        const std::size_t next = grow ? last + 1 : first - 1;
        // The gap belongs to the later entry of a pair: the new one when growing after the range,
        // the old first one when growing before it.
        const double more = width + (grow ? spacing(next) : spacing(first));
        if (whole + more > room)
            break;
        whole += more;
        (grow ? last : first) = next;
    }
    return {first, last};
}

bool OrderStrip::drawn(std::size_t entry) const
{
    const auto [first, last] = shown();
    return !entries_.empty() && entry >= first && entry <= last;
}

QRectF OrderStrip::entryrect(std::size_t entry) const
{
    if (!drawn(entry))
        return {};
    const QFontMetricsF metrics(font());
    const auto [first, last] = shown();
    const double width = pitch();
    double whole = width;
    for (std::size_t i = first + 1; i <= last; ++i)
        whole += width + spacing(i);
    // Centred, but never left of the padding, even when a single box is wider than the room. In
    // the example of shown(), 270 of 300 leaves x at 15 and puts entry 5 at 15 + 2 × 46 = 107.
    double x = std::max(padding, (this->width() - whole) / 2);
    for (std::size_t i = first + 1; i <= entry; ++i)
        x += width + spacing(i);
    const double top = metrics.height() + 2 * padding; // below the caption
    return {x, top, width, 2 * metrics.height() + 2 * padding};
}

std::optional<double> OrderStrip::breakbefore(std::size_t entry) const
{
    if (entry == 0 || entry >= entries_.size() || entries_[entry].depth == entries_[entry - 1].depth || !drawn(entry)
        || !drawn(entry - 1))
        return std::nullopt;
    return (entryrect(entry).left() + entryrect(entry - 1).right()) / 2;
}

QSize OrderStrip::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // The boxes end at three text heights and four paddings; the fifth is the margin below, and
    // the 1 makes up for the cast, which cuts off fractions.
    return {400, static_cast<int>(3 * metrics.height() + 5 * padding) + 1};
}

void OrderStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), treecolors::ground);
    const QFontMetricsF metrics(font());
    if (!why_.isEmpty()) {
        painter.setPen(treecolors::outofrange);
        painter.drawText(rect().adjusted(padding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, why_);
        return;
    }
    painter.setPen(treecolors::text);
    const QRectF captionline(padding, padding, width() - 2 * padding, metrics.height());
    painter.drawText(captionline, Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(caption(), Qt::ElideRight, captionline.width()));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!drawn(i))
            continue;
        const QRectF box = entryrect(i);
        if (const auto at = breakbefore(i)) {
            painter.setPen(QPen(treecolors::pathedge, breakwidth));
            painter.drawLine(QPointF(*at, box.top()), QPointF(*at, box.bottom()));
        }
        const auto look = treecolors::of(current_ == i ? tree::Kind::current : tree::Kind::sibling);
        painter.setPen(QPen(look.border, look.borderwidth));
        painter.setBrush(look.fill);
        painter.drawRoundedRect(box, 4, 4);
        const cw::Ranked& e = entries_[i];
        const double height = metrics.height();
        QRectF line(box.left(), box.top() + padding, box.width(), height);
        painter.setPen(treecolors::text);
        painter.drawText(line, Qt::AlignCenter, fractiontext(e.fraction));
        line.translate(0, height);
        painter.setPen(treecolors::rank);
        painter.drawText(line, Qt::AlignCenter, QString::number(e.rank));
        if (hasFocus() && current_ == i) {
            painter.setPen(QPen(treecolors::text, 2, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box.adjusted(-focusgap, -focusgap, focusgap, focusgap), 6, 6);
        }
    }
}

void OrderStrip::keyPressEvent(QKeyEvent* event)
{
    const bool back = event->key() == Qt::Key_Left || event->key() == Qt::Key_PageUp;
    const bool on = event->key() == Qt::Key_Right || event->key() == Qt::Key_PageDown;
    // Without a current entry the key goes on to the base class; with one it is used up here, even
    // at the first or last entry, where nothing is picked.
    if ((!back && !on) || !current_) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (back && *current_ > 0)
        emit picked(entries_[*current_ - 1].fraction);
    else if (on && *current_ + 1 < entries_.size())
        emit picked(entries_[*current_ + 1].fraction);
}

void OrderStrip::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update(); // the focus mark comes
}

void OrderStrip::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void OrderStrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (drawn(i) && entryrect(i).contains(event->position()))
            emit picked(entries_[i].fraction);
}
