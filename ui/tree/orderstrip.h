#pragma once

#include "survey.h"

#include <QWidget>

#include <optional>
#include <vector>

// The order that ranks count in, around the current fraction: under a
// caption that says what it shows, the nodes of the ranks five before to
// five after it in the order shown (as the survey of the fraction found
// them), the current one marked, a break where one row of the tree ends and
// the next begins, each fraction with its rank below it, in the window's
// text at its size. Its text is never drawn smaller than its font: where not all entries fit, those nearest the
// current one are drawn and the caption says how to reach the others. A fraction without a rank gets one line saying
// why. A click on an entry picks its fraction, and so do Left and Right (or
// Page Up and Page Down) while the strip has the focus, the entry before or
// after the current one; the strip changes nothing itself.
class OrderStrip : public QWidget {
    Q_OBJECT
public:
    explicit OrderStrip(QWidget* parent);

    // Shows the ranks around the surveyed fraction.
    void follow(const cw::Survey& survey);
    const std::vector<cw::Ranked>& entries() const { return entries_; }
    // The entry of the current fraction, while it has a rank.
    std::optional<std::size_t> current() const { return current_; }
    // An entry's box, in the strip's coordinates; empty for one not drawn.
    QRectF entryrect(std::size_t entry) const;
    bool drawn(std::size_t entry) const;
    QString caption() const;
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
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double pitch() const;
    void describe(); // for a screen reader: the caption, then the entries
    // The entries drawn, first and last: as many as fit, the current one among them.
    std::pair<std::size_t, std::size_t> shown() const;
    double spacing(std::size_t entry) const;

    std::vector<cw::Ranked> entries_;
    std::optional<std::size_t> current_;
    QString why_;
    cw::Order order_ = cw::Order::cw;
};
