#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A flat-panel button that never takes the focus. Besides clicked() (a left
// press released inside; each press of a double click counts), it reports
// every press of the left, right or middle button as mouseDown and the
// release of a button pressed on it, wherever the pointer then is, as mouseUp.
class TSpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    TSpeedButton(const QString& name, int tag, QWidget* parent);

    int tag() const { return tag_; }
    QPixmap glyph() const { return glyph_; }
    void setGlyph(const QPixmap& glyph);
    void setFontColor(const QColor& color);
    // What one left click does: mouseDown, mouseUp and clicked, in that
    // order, as assistive technology's "press" asks for.
    void leftclick();

signals:
    void mouseDown(TSpeedButton* sender);
    void mouseUp(TSpeedButton* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Emits the signal for a left, right or middle button; true when the
    // event is also one for the click (left button).
    bool report(QMouseEvent& event, void (TSpeedButton::*signal)(TSpeedButton*));

    int tag_;
    QPixmap glyph_;
};
