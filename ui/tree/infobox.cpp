#include "infobox.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

InfoBox::InfoBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
    fitlines();
}

void InfoBox::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitlines();
}

// Room for the lines and the document's margin above and below them.
void InfoBox::fitlines()
{
    setFixedHeight(
        shown * fontMetrics().lineSpacing() + 2 * frameWidth() + static_cast<int>(2 * document()->documentMargin()));
}

// What shows of a line the box does not hold whole is painted over: the
// top of the next line in the margin below, and, scrolled by a line, the
// foot of the line above (the box scrolls by a line's height without its
// leading, a fraction of a pixel short of the next line's top).
void InfoBox::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    const QRectF inside = viewport()->rect();
    QPainter painter(viewport());
    const QBrush ground = viewport()->palette().brush(viewport()->backgroundRole());
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF geometry = blockBoundingGeometry(block).translated(contentOffset());
        if (geometry.top() > inside.bottom())
            break;
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QRectF line = layout->lineAt(i).rect().translated(0, geometry.top());
            if (line.intersects(inside) && !inside.contains(line))
                painter.fillRect(QRectF(inside.left(), line.top(), inside.width(), line.height()) & inside, ground);
        }
    }
}
