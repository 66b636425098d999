#include "messageline.h"

#include "words.h"

#include <QAccessible>

void MessageLine::showmessage(const QString& text, const QColor& color, const QString& spoken)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
    setText(text);
    said_ = spoken.isEmpty() ? text : spoken;
    spoken_ = said_;
}

void MessageLine::announce(const QString& values)
{
    spoken_ = values.isEmpty() ? said_ : said_ + words::between + values;
    shown();
}

void MessageLine::tell(const QString& words)
{
    spoken_ = words;
    shown();
}

void MessageLine::shown()
{
    // Reported shown while it stays on the screen: the event, not the state,
    // is what makes it heard.
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}
