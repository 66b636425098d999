/*
 * Shows a laid-out F_n as a widget and answers for it to mouse, keyboard and screen reader. The
 * order, the rows setting and the widget's size feed relayout(), which rebuilds layout_; painting,
 * hit testing and the node methods all read that one layout, with a term's rank as its node
 * number. Input changes nothing here: it emits picked or stepped, and the marks move when follow()
 * or setorder() is called.
 */
#include "fareypicture.h"

#include "farey.h"
#include "fareywords.h"
#include "fonts.h"
#include "treecolors.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr double margin = 24; // room at both ends of the line for the labels of 0/1 and 1/1
constexpr double labelgap = 6;

QString text(cw::Fraction f)
{
    return QString::number(f.nom) + u'/' + QString::number(f.denom);
}

// How a term is marked: the current one, its neighbours, the new ones, the rest.
enum class Mark : std::uint8_t { current, neighbour, fresh, plain };

// Borrows the tree view's colours: a neighbour looks like an ancestor there, a new term like a
// descendant.
treecolors::Look look(Mark mark)
{
    switch (mark) {
    case Mark::current:
        return treecolors::of(tree::Kind::current);
    case Mark::neighbour:
        return treecolors::of(tree::Kind::ancestor);
    case Mark::fresh:
        return treecolors::of(tree::Kind::descendant);
    case Mark::plain:
        return treecolors::of(tree::Kind::member);
    }
    return {}; // not reached: every mark is named above
}

} // namespace

// The closing relayout() fills layout_ from the default order, so the node methods have terms
// before the first resize.
FareyPicture::FareyPicture(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fareypicture"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, treecolors::ground);
    ground.setColor(QPalette::WindowText, treecolors::text);
    setPalette(ground);
    setAccessibleName(QString(fareywords::beeld).arg(fareyname(order_, Writing::speech)));
    relayout();
}

// The order must lie within the layout's lowest and highest. current_ stays as it was; if it is no
// term of the new F_n, no current term or neighbour is marked.
void FareyPicture::setorder(std::uint64_t n)
{
    order_ = n;
    setAccessibleName(QString(fareywords::beeld).arg(fareyname(n, Writing::speech)));
    relayout();
}

void FareyPicture::setrows(bool on)
{
    rows_ = on;
    relayout();
}

QFont FareyPicture::rowfont() const
{
    // A fifth smaller than the labels, never under the floor: 8 points under 9 or 10.
    QFont small = font();
    // pixelSize() is -1 for a font set in points, so the size is scaled in the unit the font was
    // given in: 15 pixels become 12, 12 points become 9.6.
    if (small.pixelSize() > 0)
        small.setPixelSize(static_cast<int>(std::ceil(small.pixelSize() * 0.8)));
    else
        small.setPointSizeF(std::max(floorpoints, small.pointSizeF() * 0.8));
    return small;
}

double FareyPicture::rowheight() const
{
    const double labels = QFontMetricsF(font()).lineSpacing();
    return rows_ ? labels + QFontMetricsF(rowfont()).lineSpacing() : labels;
}

// current_ is set first, since announce() looks the current term up through it. The layout does
// not depend on it, so a repaint is enough.
void FareyPicture::follow(cw::Fraction f)
{
    current_ = f;
    update();
    QAccessibleEvent changed(this, QAccessible::SelectionAdd);
    QAccessible::updateAccessibility(&changed);
    announce();
}

void FareyPicture::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event); // and the focus mark drawn
    // After the picture's own focus is told, so the term is the last word.
    QMetaObject::invokeMethod(this, &FareyPicture::announce, Qt::QueuedConnection);
}

// Focus is tested here, when the call runs, because the queued call from focusInEvent() may arrive
// after the focus has moved on. A current fraction that is no term is not announced.
void FareyPicture::announce()
{
    const auto at = currentnode();
    if (!at || !hasFocus())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(*at);
    QAccessible::updateAccessibility(&focus);
}

// Must run after a change of order, rows or size, as the stored positions follow from them. Each
// run raises generation_, since a node number may now stand for another term.
void FareyPicture::relayout()
{
    const QRectF area = rect();
    const QFontMetricsF metrics(font());
    // The baseline is passed as 0 because it depends on the number of label rows, known only
    // afterwards; no horizontal position or radius uses it. The width is kept at 1 or more for a
    // very narrow widget.
    layout_ = fareylayout::layout(
        order_, area.left() + margin, std::max(1.0, area.width() - 2 * margin), 0,
        [&metrics](cw::Fraction f) { return metrics.horizontalAdvance(text(f)); }, labelgap);
    const double legend = rows_ ? QFontMetricsF(rowfont()).lineSpacing() + 4 : 0;
    // Counted up from the bottom: in a picture 400 high with two label rows of 16 and rows off,
    // the line lies at 400 - 32 - 8 = 360.
    layout_.baseline = area.bottom() - layout_.labelrows * rowheight() - legend - 8;
    ++generation_;
    update();
    QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reordered);
}

void FareyPicture::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

// The width is measured as in relayout(), so the rectangle covers the room the layout reserved.
// The 6 leaves space for the tick under the line. A rank past the end throws.
QRectF FareyPicture::labelrect(std::size_t term) const
{
    const fareylayout::Term& t = layout_.terms.at(term);
    const QFontMetricsF metrics(font());
    const double w = metrics.horizontalAdvance(text(t.fraction));
    return QRectF(t.labelleft, layout_.baseline + 6 + t.labelrow * rowheight(), w, metrics.height());
}

QRectF FareyPicture::rowrect(std::size_t term) const
{
    const QRectF label = labelrect(term);
    return QRectF(label.left(), label.bottom(), label.width(), QFontMetricsF(rowfont()).height());
}

void FareyPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter);
}

// Also called with a painter on a page, so it sets what it needs instead of relying on the
// painter's state.
void FareyPicture::paint(QPainter& painter) const
{
    painter.setFont(font()); // a painter on a page starts with the page's
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(rect()); // the circles of 0/1 and 1/1 rise above it, also on a page
    const auto at = fareylayout::find(layout_, current_);
    // The first match wins: with 1/2 current in F_5, 2/5 and 3/5 are new terms but are marked as
    // neighbours.
    const auto markof = [&](const fareylayout::Term& term) {
        if (at && term.rank == *at)
            return Mark::current;
        // One is added on either side, never subtracted, as ranks are unsigned and 0/1 has rank 0.
        if (at && (term.rank + 1 == *at || term.rank == *at + 1))
            return Mark::neighbour;
        return term.mediantof ? Mark::fresh : Mark::plain;
    };
    // The circles first, the larger under the smaller; then the line, the ticks and the labels.
    for (const fareylayout::Term& term : layout_.terms) {
        const treecolors::Look l = look(markof(term));
        QColor fill = l.fill;
        // A plain circle is only an outline; the marked ones are filled half transparently.
        fill.setAlpha(markof(term) == Mark::plain ? 0 : 150);
        painter.setBrush(fill);
        painter.setPen(QPen(markof(term) == Mark::plain ? treecolors::edge : l.border, l.borderwidth));
        painter.drawEllipse(QPointF(term.x, layout_.baseline - term.radius), term.radius, term.radius);
    }
    painter.setPen(QPen(treecolors::text, 1.5));
    painter.drawLine(QPointF(layout_.left, layout_.baseline), QPointF(layout_.left + layout_.width, layout_.baseline));
    const QFontMetricsF metrics(font());
    for (const fareylayout::Term& term : layout_.terms) {
        const Mark mark = markof(term);
        const QRectF label = labelrect(term.rank);
        painter.setPen(QPen(treecolors::edge, 1));
        // The tick runs down to the label's own row, so it is longer for labels placed lower.
        painter.drawLine(QPointF(term.x, layout_.baseline), QPointF(term.x, label.top()));
        if (mark != Mark::plain) {
            const treecolors::Look l = look(mark);
            painter.setBrush(l.fill);
            painter.setPen(QPen(l.border, mark == Mark::current ? 2 : 1));
            painter.drawRect(label.adjusted(-2, 0, 2, 0));
        }
        painter.setPen(treecolors::text);
        painter.drawText(label, Qt::AlignCenter, text(term.fraction));
    }
    if (rows_) {
        painter.setFont(rowfont());
        painter.setPen(treecolors::text);
        // 0/1 has no row in the tree, so nothing is written under its label.
        for (const fareylayout::Term& term : layout_.terms)
            if (term.row)
                painter.drawText(rowrect(term.rank), Qt::AlignCenter, QString::number(*term.row));
        // Starts below the last label row, in the strip relayout() kept free at the bottom.
        const QRectF legend(layout_.left, layout_.baseline + 6 + layout_.labelrows * rowheight(), layout_.width,
            QFontMetricsF(rowfont()).height());
        painter.drawText(legend, Qt::AlignLeft | Qt::AlignVCenter, QString(fareywords::rijlegenda));
        painter.setFont(font());
    }
    if (at && hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(treecolors::text, 1, Qt::DotLine));
        // Wider than the box of the current mark, which reaches 2 pixels out, so both stay
        // visible.
        painter.drawRect(labelrect(*at).adjusted(-5, -3, 5, 3));
    }
}

// Labels go before circles. Each is widened by 2 pixels for easier aim, less than half the gap of
// 6, so labels side by side do not claim the same point.
std::optional<std::size_t> FareyPicture::termat(QPointF point) const
{
    for (std::size_t i = 0; i < layout_.terms.size(); ++i)
        if (labelrect(i).adjusted(-2, -2, 2, 2).contains(point))
            return i;
    // Inside circles: the smallest one holding the point, the term drawn on top.
    std::optional<std::size_t> found;
    for (const fareylayout::Term& term : layout_.terms) {
        const QPointF centre(term.x, layout_.baseline - term.radius);
        const QPointF d = point - centre;
        // Compares squares, which spares a root. Where two circles touch, the smaller one gets the
        // point.
        if (d.x() * d.x() + d.y() * d.y() <= term.radius * term.radius
            && (!found || term.radius < layout_.terms[*found].radius))
            found = term.rank;
    }
    return found;
}

void FareyPicture::mousePressEvent(QMouseEvent* event)
{
    // Any button gives the picture the focus; only the left one picks.
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    if (const auto term = termat(event->position()))
        emit picked(layout_.terms[*term].fraction);
}

// Left on 0/1 and Right on 1/1 do nothing, yet the key is used up here. Keys not named go on to
// QWidget.
void FareyPicture::keyPressEvent(QKeyEvent* event)
{
    const auto at = fareylayout::find(layout_, current_);
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: // + without Shift on most keyboards
        emit stepped(1);
        return;
    case Qt::Key_Minus:
        emit stepped(-1);
        return;
    case Qt::Key_Left:
        if (at && layout_.terms[*at].left)
            emit picked(*layout_.terms[*at].left);
        return;
    case Qt::Key_Right:
        if (at && layout_.terms[*at].right)
            emit picked(*layout_.terms[*at].right);
        return;
    }
    QWidget::keyPressEvent(event);
}

int FareyPicture::nodecount() const
{
    return static_cast<int>(layout_.terms.size());
}

QString FareyPicture::nodename(int node) const
{
    return termline(node, Writing::speech);
}

// The writing changes only how F_n is named. In F_5, 2/5 gets rank 4, neighbours 1/3 and 1/2, and
// the same two as the pair it is the mediant of. The ends 0/1 and 1/1 have one neighbour each and
// take the one-sided wording.
QString FareyPicture::termline(int node, Writing writing) const
{
    const fareylayout::Term& term = layout_.terms.at(static_cast<std::size_t>(node));
    QString name
        = QString(fareywords::term).arg(text(term.fraction)).arg(term.rank).arg(fareyname(layout_.order, writing));
    if (term.left && term.right)
        name += QString(fareywords::buren).arg(text(*term.left), text(*term.right));
    else if (term.right)
        name += QString(fareywords::alleenrechts).arg(text(*term.right));
    else if (term.left)
        name += QString(fareywords::alleenlinks).arg(text(*term.left));
    if (term.mediantof)
        name += QString(fareywords::nieuw).arg(text(term.mediantof->first), text(term.mediantof->second));
    if (rows_)
        name += term.row ? QString(fareywords::rij).arg(*term.row) : QString(fareywords::beginbreuk);
    return name;
}

QRect FareyPicture::nodeonscreen(int node) const
{
    // Rounded outwards to whole pixels, so the label is fully inside.
    const QRect local = labelrect(static_cast<std::size_t>(node)).toAlignedRect();
    return QRect(mapToGlobal(local.topLeft()), local.size());
}

// Accepts a point in a circle as well, though nodeonscreen() reports the label alone.
std::optional<int> FareyPicture::nodeatscreen(QPoint point) const
{
    const auto term = termat(mapFromGlobal(QPointF(point)));
    if (!term)
        return std::nullopt;
    return static_cast<int>(*term);
}

// Empty while the current fraction is not in F_n, for instance 1/7 in F_5.
std::optional<int> FareyPicture::currentnode() const
{
    const auto at = fareylayout::find(layout_, current_);
    if (!at)
        return std::nullopt;
    return static_cast<int>(*at);
}
