#pragma once

#include "tree.h"

#include <QWidget>

class FareyPicture;
class QLabel;
class QSpinBox;

// The tree window's Farey view: F_N (N from 1 to 12, its spin box or the
// keys + and - in the picture) drawn with its Ford circles; above it the
// line about the current fraction (its rank and neighbours, or why it is not
// a term), below it the line of the terms new in F_N and the mediants they
// are. Picks in the picture go out as picked; the tree window decides, as
// for its other views.
class FareyView : public QWidget {
    Q_OBJECT
public:
    explicit FareyView(QWidget* parent);

    void follow(cw::Fraction f);
    std::uint64_t order() const;
    void setorder(std::uint64_t n);
    FareyPicture& picture() const { return *picture_; }
    QString currentline() const;
    QString newline() const;

signals:
    void picked(cw::Fraction fraction);

private:
    void telllines();

    cw::Fraction current_ {1, 1};
    QSpinBox* order_;
    QLabel* currentline_;
    FareyPicture* picture_;
    QLabel* newline_;
};
