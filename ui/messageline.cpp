#include "messageline.h"

#include <QAccessible>

void MessageLine::showmessage(const QString& text, const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
    setText(text);
}

void MessageLine::announce(const QString& values)
{
    values_ = values;
    // Reported shown while it stays on the screen: the event, not the state,
    // is what makes it heard.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
