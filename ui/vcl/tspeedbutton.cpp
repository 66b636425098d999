/*
 * Paints a button with a glyph and a caption, and turns mouse events into mouseDown and mouseUp.
 * Both mouse handlers go through report, which emits the signal and tells whether QAbstractButton
 * is to handle the event too, for its down state and clicked(). leftclick produces the signals of
 * a click without a mouse event.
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

void TSpeedButton::leftclick()
{
    emit mouseDown(this);
    emit mouseUp(this);
    // This comes last to match the mouse, where the base class emits clicked() only after mouseUp
    // has gone out.
    click();
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // One shift serves both glyph and caption, so they keep their places relative to each other
    // when pressed.
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    if (!glyph_.isNull()) {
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
    if (report(*event, &TSpeedButton::mouseDown))
        QAbstractButton::mousePressEvent(event);
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (report(*event, &TSpeedButton::mouseUp))
        QAbstractButton::mouseReleaseEvent(event);
}

bool TSpeedButton::report(QMouseEvent& event, void (TSpeedButton::*signal)(TSpeedButton*))
{
    if (!isreported(event.button())) {
        event.ignore();
        return false;
    }
    emit(this->*signal)(this);
    // Accepted before the base class gets a left event, so that class can still ignore it
    // afterwards.
    event.accept();
    return event.button() == Qt::LeftButton;
}
