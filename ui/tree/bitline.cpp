#include "bitline.h"

#include "runtext.h"
#include "treecolors.h"
#include "words.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

#include <array>

namespace {

// A step's bit and letter, by its side.
struct Marks {
    char bit;
    char letter;
};
constexpr std::array<Marks, 2> marks {{{'0', 'L'}, {'1', 'R'}}};
static_assert(std::size_t(cw::Side::left) == 0 && std::size_t(cw::Side::right) == 1);

// A column a step, or a run a column ("1×7" over "R×7") for a long path.
void appendpath(QStringList& top, QStringList& bottom, const cw::IndexBits& bits)
{
    const bool runs = bits.steps > cw::longestbits;
    for (const cw::Run& run : bits.path) {
        const Marks m = marks[std::size_t(run.side)];
        if (runs) {
            top << QString::fromStdString(cw::runtext(m.bit, run.length));
            bottom << QString::fromStdString(cw::runtext(m.letter, run.length));
            continue;
        }
        for (std::uint64_t k = 0; k < run.length; ++k) {
            top << QString(QLatin1Char(m.bit));
            bottom << QString(QLatin1Char(m.letter));
        }
    }
}

} // namespace

// The two rows drawn as columns, each as wide as its wider cell, the bits
// centred over their letters. Drawn here rather than as a rich-text table:
// laying such a table out took tens of milliseconds at 62 steps, on every
// change of the fraction.
class BitsLabel : public QLabel {
public:
    explicit BitsLabel(const QWidget& line)
        : line_(line)
    {
    }

    void setcells(const QStringList& top, const QStringList& bottom)
    {
        top_ = top;
        bottom_ = bottom;
        const QFontMetrics metrics = fontMetrics();
        widths_.clear();
        int width = 0;
        for (qsizetype i = 0; i < top_.size(); ++i) {
            widths_ << std::max(metrics.horizontalAdvance(top_[i]), metrics.horizontalAdvance(bottom_[i]))
                    + padding(i).left() + padding(i).right();
            width += widths_.last();
        }
        size_ = top_.isEmpty() ? QSize() : QSize(width + 2, 2 * metrics.lineSpacing());
        updateGeometry();
        update();
    }

    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return size_; }

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            setcells(top_, bottom_); // measured anew
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        const int line = fontMetrics().lineSpacing();
        int x = 0;
        for (qsizetype i = 0; i < top_.size(); ++i) {
            const QMargins pad = padding(i);
            const Qt::Alignment align = i == 0 || i + 1 == top_.size() ? Qt::AlignLeft : Qt::AlignHCenter;
            const QRect cell = QRect(x, 0, widths_[i], line).marginsRemoved(pad);
            painter.drawText(cell, int(align | Qt::AlignTop), top_[i]);
            painter.drawText(cell.translated(0, line), int(align | Qt::AlignTop), bottom_[i]);
            x += widths_[i];
        }
        if (!line_.hasFocus())
            return;
        painter.setPen(QPen(treecolors::text, 1, Qt::DashLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    // The caption set off from the bits, the bits a pixel apart, the value
    // set off from them.
    QMargins padding(qsizetype i) const
    {
        if (i == 0)
            return {0, 0, 8, 0};
        if (i + 1 == top_.size())
            return {8, 0, 0, 0};
        return {1, 0, 1, 0};
    }

    const QWidget& line_;
    QStringList top_;
    QStringList bottom_;
    QList<int> widths_;
    QSize size_;
};

BitLine::BitLine(QWidget* parent)
    : QScrollArea(parent)
    , label_(new BitsLabel(*this))
{
    setObjectName(QStringLiteral("bitline"));
    label_->setObjectName(QStringLiteral("bits"));
    setWidget(label_);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
    label_->setBackgroundRole(QPalette::Window);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fitrows();
    setAccessibleName(QString(words::bitsnaam));
    // A Tab stop, so that a screen reader reads it and Left and Right scroll it.
    setFocusPolicy(Qt::StrongFocus);
}

// Two rows of text and room for the scroll bar, so that the window's other
// lines keep their places whether it is there or not.
void BitLine::fitrows()
{
    setFixedHeight(2 * fontMetrics().lineSpacing() + horizontalScrollBar()->sizeHint().height());
}

void BitLine::changeEvent(QEvent* event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitrows();
}

void BitLine::focusInEvent(QFocusEvent* event)
{
    QScrollArea::focusInEvent(event);
    label_->update();
}

void BitLine::focusOutEvent(QFocusEvent* event)
{
    QScrollArea::focusOutEvent(event);
    label_->update();
}

void BitLine::follow(const cw::Survey& survey)
{
    const std::optional<cw::IndexBits>& bits = survey.bits;
    top_.clear();
    bottom_.clear();
    if (!bits) {
        label_->setcells({}, {});
        label_->setAccessibleName(QString());
        setAccessibleDescription(QString());
        return;
    }
    top_ << QString(words::indexbinair) << QStringLiteral("1");
    bottom_ << QString(words::padrij) << QString();
    appendpath(top_, bottom_, *bits);
    if (bits->index) {
        top_ << QString(words::indexwaarde).arg(*bits->index);
        bottom_ << words::rangordesom.toString().arg(*bits->index).arg(*survey.description->rank);
    } else {
        top_ << QString(words::indexcijfers).arg(bits->steps + 1);
        bottom_ << QString(words::geenrangordebits).arg(cw::maxdepth);
    }
    label_->setcells(top_, bottom_);
    label_->setAccessibleName(spoken());
    setAccessibleDescription(spoken()); // what is read when the line gets the focus
}

QLabel& BitLine::label() const
{
    return *label_;
}

QString BitLine::spoken() const
{
    if (top_.isEmpty())
        return {};
    QStringList letters = bottom_;
    letters.removeAll(QString());
    if (letters.size() == 2) // no step: the root
        letters.insert(1, QStringLiteral("-"));
    return top_.join(u' ') + words::statenext + letters.join(u' ');
}
