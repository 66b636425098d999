#include "orderstrip.h"

#include "fonts.h"
#include "treecolors.h"
#include "words.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int fontheight = 12;
constexpr double padding = 4; // inside an entry's box
constexpr double gap = 6; // between two entries of a row
constexpr double rowbreak = 24; // between the last entry of a row and the first of the next
constexpr double breakwidth = 3; // the line drawn in a row break

QString fractiontext(cw::Fraction f)
{
    return QString::number(f.nom) + u'/' + QString::number(f.denom);
}

} // namespace

OrderStrip::OrderStrip(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("orderstrip"));
    setFont(arial(fontheight));
    setAccessibleName(QString(words::volgorde));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void OrderStrip::follow(const cw::Survey& survey)
{
    entries_ = survey.around;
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
    QStringList spoken;
    for (const auto& e : entries_)
        spoken << QString(words::gesproken).arg(e.fraction.nom).arg(e.fraction.denom).arg(e.rank);
    setAccessibleDescription(why_.isEmpty() ? spoken.join(words::between) : why_);
    update();
}

double OrderStrip::pitch() const
{
    // As wide as the widest text of an entry: its terms or its rank.
    const QFontMetricsF metrics(font());
    double widest = metrics.horizontalAdvance(QStringLiteral("00"));
    for (const auto& e : entries_)
        widest = std::max({widest, metrics.horizontalAdvance(QString::number(e.fraction.nom)),
            metrics.horizontalAdvance(QString::number(e.fraction.denom)),
            metrics.horizontalAdvance(QString::number(e.rank))});
    return widest + 2 * padding;
}

QRectF OrderStrip::entryrect(std::size_t entry) const
{
    const QFontMetricsF metrics(font());
    const double width = pitch();
    const auto spacing = [this](std::size_t i) { return entries_[i].depth != entries_[i - 1].depth ? rowbreak : gap; };
    double whole = width * static_cast<double>(entries_.size());
    for (std::size_t i = 1; i < entries_.size(); ++i)
        whole += spacing(i);
    // Centred, and made smaller where a row of long ranks would not fit.
    const double scale = std::min(1.0, (this->width() - 2 * padding) / whole);
    double x = std::max(padding, (this->width() - whole * scale) / 2);
    for (std::size_t i = 1; i <= entry; ++i)
        x += (width + spacing(i)) * scale;
    return {x, padding, width * scale, (3 * metrics.height() + 2 * padding + 2) * scale};
}

std::optional<double> OrderStrip::breakbefore(std::size_t entry) const
{
    if (entry == 0 || entry >= entries_.size() || entries_[entry].depth == entries_[entry - 1].depth)
        return std::nullopt;
    return (entryrect(entry).left() + entryrect(entry - 1).right()) / 2;
}

QSize OrderStrip::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return {400, static_cast<int>(3 * metrics.height() + 4 * padding + 2) + 1};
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
    const double scale = entries_.empty() ? 1.0 : entryrect(0).height() / (3 * metrics.height() + 2 * padding + 2);
    QFont small = font();
    small.setPixelSize(std::max(1, static_cast<int>(fontheight * scale)));
    painter.setFont(small);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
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
        const double height = metrics.height() * scale;
        QRectF line(box.left(), box.top() + padding * scale, box.width(), height);
        painter.setPen(treecolors::text);
        painter.drawText(line, Qt::AlignCenter, QString::number(e.fraction.nom));
        painter.drawLine(QPointF(box.left() + padding * scale, line.bottom() + 1),
            QPointF(box.right() - padding * scale, line.bottom() + 1));
        line.translate(0, height + 2 * scale);
        painter.drawText(line, Qt::AlignCenter, QString::number(e.fraction.denom));
        line.translate(0, height);
        painter.setPen(treecolors::rank);
        painter.drawText(line, Qt::AlignCenter, QString::number(e.rank));
    }
}

void OrderStrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entryrect(i).contains(event->position()))
            emit picked(entries_[i].fraction);
}
