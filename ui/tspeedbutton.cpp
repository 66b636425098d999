/*
 * Draws a button with a glyph and a caption, and reports presses and releases of the left, right
 * and middle mouse buttons. Left events also go on to QAbstractButton, which keeps the down state
 * that paintEvent reads and emits clicked(); the other two stop here after their signal.
 */
#include "tspeedbutton.h"

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

bool isreported(Qt::MouseButton button)
{
    return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
}

} // namespace

TSpeedButton::TSpeedButton(const QString& name, int tag, QWidget* parent)
    : QAbstractButton(parent)
    , tag_(tag)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

void TSpeedButton::setGlyph(const QPixmap& glyph)
{
    glyph_ = glyph;
    update();
}

void TSpeedButton::setFontColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, color);
    setPalette(p);
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    if (!glyph_.isNull()) {
        // A glyph of 16 by 16 in a button of 40 by 40 goes to (12, 12), and to (13, 13) while the
        // button is down.
        const QPoint topleft = rect().center() - glyph_.rect().center() + shift;
        painter.drawPixmap(topleft, glyph_);
    }
    if (!text().isEmpty()) {
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(rect().translated(shift), Qt::AlignCenter, text());
    }
}

void TSpeedButton::mousePressEvent(QMouseEvent* event)
{
    if (!isreported(event->button())) {
        // An ignored event is offered to the parent widget.
        event->ignore();
        return;
    }
    emit mouseDown(this);
    if (event->button() == Qt::LeftButton)
        QAbstractButton::mousePressEvent(event);
    else
        event->accept();
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isreported(event->button())) {
        event->ignore();
        return;
    }
    // Emitted before the base class handles the release, so mouseUp precedes clicked().
    emit mouseUp(this);
    if (event->button() == Qt::LeftButton)
        QAbstractButton::mouseReleaseEvent(event);
    else
        event->accept();
}
