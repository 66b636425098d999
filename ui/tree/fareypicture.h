#pragma once

#include "accessibleroles.h"
#include "fareylayout.h"
#include "fareyname.h"
#include "tree.h"

#include <QWidget>

// The Farey view's picture: F_n on a number line from 0 to 1 with each
// term's Ford circle, the current fraction and its neighbours marked where
// it is a term, the terms new in F_n marked. A click on a term picks it,
// Left and Right pick the current term's neighbours, + and - ask for the
// next or previous order. With rows on (the Stern-Brocot order), each label
// has the row of the Stern-Brocot tree its term is a node of under it, and a
// legend under the labels says so. A screen reader reads the terms as items,
// each with its rank, neighbours and row, the current one focused with the
// picture.
class FareyPicture : public QWidget, public NodePicture {
    Q_OBJECT
public:
    explicit FareyPicture(QWidget* parent);

    void follow(cw::Fraction f);
    void setorder(std::uint64_t n);
    void setrows(bool on);
    bool rows() const { return rows_; }
    const fareylayout::Layout& shown() const { return layout_; }
    // Where a term's label is drawn, in the picture's coordinates.
    QRectF labelrect(std::size_t term) const;
    // Where the row under a term's label is written, with rows on.
    QRectF rowrect(std::size_t term) const;
    // A term's line: its rank in F_n, its neighbours, the pair it is the
    // mediant of if new, its row with rows on; its accessible name in speech.
    QString termline(int node, Writing writing) const;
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
    QFont rowfont() const;
    double rowheight() const; // of a row of labels, with the row numbers under them when on

    cw::Fraction current_ {1, 1};
    std::uint64_t order_ = 5;
    bool rows_ = false;
    fareylayout::Layout layout_ {};
    int generation_ = 0;
};
