#pragma once

#include "survey.h"

#include <QWidget>

#include <optional>
#include <vector>

// The order that ranks count in, around the current fraction: the nodes of
// the ranks five before to five after it in the order shown (as the survey
// of the fraction found them), the current one marked, a break where one row
// of the tree ends and the next begins, each with its rank below it. A
// fraction without a rank gets one line saying why. A click on an entry
// picks its fraction; the strip changes nothing itself.
class OrderStrip : public QWidget {
    Q_OBJECT
public:
    explicit OrderStrip(QWidget* parent);

    // Shows the ranks around the surveyed fraction.
    void follow(const cw::Survey& survey);
    const std::vector<cw::Ranked>& entries() const { return entries_; }
    // The entry of the current fraction, while it has a rank.
    std::optional<std::size_t> current() const { return current_; }
    // An entry's box, in the strip's coordinates.
    QRectF entryrect(std::size_t entry) const;
    // The x of the break before an entry that begins a new row.
    std::optional<double> breakbefore(std::size_t entry) const;
    // Why there are no entries, or empty.
    QString why() const { return why_; }
    QSize sizeHint() const override;

signals:
    void picked(cw::Fraction fraction);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double pitch() const;

    std::vector<cw::Ranked> entries_;
    std::optional<std::size_t> current_;
    QString why_;
};
