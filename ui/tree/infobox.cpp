#include "infobox.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

InfoBox::InfoBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
    connect(this, &QPlainTextEdit::textChanged, this, &InfoBox::fitlines);
    fitlines();
}

void InfoBox::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    fitlines(); // a new width wraps anew
}

void InfoBox::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitlines();
}

// Scrolled by a line, the box draws the lines a fraction of a pixel off its
// top (the line's height without its leading is what it scrolls by): part of
// the line above shows over its top and part of the one below at its foot.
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

// The text laid out as the box lays it out (the document's width less its
// margins, lines with their leading), as far as one line past the most it
// shows: the box's own layout is made lazily, and may not be there yet. Room
// for those lines and the margin above them; the margin below only where
// every line is shown, since there the next line's top would show through it.
void InfoBox::fitlines()
{
    const double margin = document()->documentMargin();
    QTextOption option;
    option.setWrapMode(wordWrapMode());
    double height = 0;
    int lines = 0;
    for (const QString& paragraph : toPlainText().split(u'\n')) {
        QTextLayout layout(paragraph, font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid() && lines <= mostlines; line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(viewport()->width() - 2 * margin);
            if (++lines <= mostlines)
                height += line.height();
        }
        layout.endLayout();
        if (lines > mostlines)
            break;
    }
    const double below = lines > mostlines ? 0 : margin;
    setFixedHeight(int(std::ceil(height + margin + below)) + 2 * frameWidth());
}
