/*
 * Paints a pixmap at its own size and emits clicked() when the left button is released over it.
 */
#include "timage.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(const QString& name, const QPixmap& picture, QWidget* parent)
    : QWidget(parent)
    , picture_(picture)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    resize(picture.size());
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, picture_);
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    // A release after dragging off the picture is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
