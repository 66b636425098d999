#include "messageline.h"

void MessageLine::showmessage(const QString& text, const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
    setText(text);
}
