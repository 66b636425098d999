#pragma once

#include "accessibleroles.h"
#include "fareylayout.h"
#include "tree.h"

#include <QWidget>

// The Farey view's picture: F_n on a number line from 0 to 1 with each
// term's Ford circle, the current fraction and its neighbours marked where
// it is a term, the terms new in F_n marked. A click on a term picks it,
// Left and Right pick the current term's neighbours, + and - ask for the
// next or previous order. A screen reader reads the terms as items, each
// with its rank and neighbours, the current one focused with the picture.
class FareyPicture : public QWidget, public NodePicture {
    Q_OBJECT
public:
    explicit FareyPicture(QWidget* parent);

    void follow(cw::Fraction f);
    void setorder(std::uint64_t n);
    const fareylayout::Layout& shown() const { return layout_; }
    // Where a term's label is drawn, in the picture's coordinates.
    QRectF labelrect(std::size_t term) const;
    // Draws the picture with painter, as on the screen: a page draws it so,
    // as a printer given a widget to render would get it as an image.
    void paint(QPainter& painter) const;

    int nodecount() const override;
    QString nodename(int node) const override;
    QRect nodeonscreen(int node) const override;
    std::optional<int> nodeatscreen(QPoint point) const override;
    std::optional<int> currentnode() const override;
    int generation() const override { return generation_; }

signals:
    void picked(cw::Fraction fraction);
    // + (1) or - (-1): the next or the previous order.
    void stepped(int by);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void relayout();
    // The current term told to a screen reader as the focused item, while the picture has the focus.
    void announce();
    std::optional<std::size_t> termat(QPointF point) const;

    cw::Fraction current_ {1, 1};
    std::uint64_t order_ = 5;
    fareylayout::Layout layout_ {};
    int generation_ = 0;
};
