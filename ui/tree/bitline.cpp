#include "bitline.h"

#include "treecolors.h"
#include "words.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>

#include <cmath>

namespace {

QChar bit(cw::Side side)
{
    return side == cw::Side::right ? u'1' : u'0';
}

QChar letter(cw::Side side)
{
    return side == cw::Side::right ? u'R' : u'L';
}

// A column a step, or a run a column ("1×7" over "R×7") for a long path.
void appendpath(QStringList& top, QStringList& bottom, const cw::IndexBits& bits)
{
    const bool runs = bits.steps > cw::longestbits;
    for (const cw::Run& run : bits.path) {
        if (runs) {
            const QString times = QStringLiteral("\u00d7") + QString::number(run.length);
            top << bit(run.side) + times;
            bottom << letter(run.side) + times;
            continue;
        }
        for (std::uint64_t k = 0; k < run.length; ++k) {
            top << QString(bit(run.side));
            bottom << QString(letter(run.side));
        }
    }
}

// The cells as a table of two rows, the bits centred over their letters.
QString table(const QStringList& top, const QStringList& bottom)
{
    const auto row = [](const QStringList& cells) {
        QString html = QStringLiteral("<tr><td style=\"padding-right:8px\">") + cells.first() + QStringLiteral("</td>");
        for (qsizetype i = 1; i + 1 < cells.size(); ++i)
            html += QStringLiteral("<td align=\"center\" style=\"padding-left:1px; padding-right:1px\">") + cells[i]
                + QStringLiteral("</td>");
        return html + QStringLiteral("<td style=\"padding-left:8px\">") + cells.last() + QStringLiteral("</td></tr>");
    };
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">") + row(top) + row(bottom)
        + QStringLiteral("</table>");
}

// The line's text, framed while the line has the keyboard focus.
class BitsLabel : public QLabel {
public:
    explicit BitsLabel(const QWidget& line)
        : line_(line)
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!line_.hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(treecolors::text, 1, Qt::DashLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    const QWidget& line_;
};

} // namespace

BitLine::BitLine(QWidget* parent)
    : QScrollArea(parent)
    , label_(new BitsLabel(*this))
{
    setObjectName(QStringLiteral("bitline"));
    label_->setObjectName(QStringLiteral("bits"));
    label_->setTextFormat(Qt::RichText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setWidget(label_);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
    label_->setBackgroundRole(QPalette::Window);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Two rows of text and room for the scroll bar, so that the window's
    // other lines keep their places whether it is there or not.
    setFixedHeight(2 * fontMetrics().lineSpacing() + horizontalScrollBar()->sizeHint().height());
    setAccessibleName(QString(words::bitsnaam));
    // A Tab stop, so that a screen reader reads it and Left and Right scroll it.
    setFocusPolicy(Qt::StrongFocus);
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
        label_->clear();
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
    const QString html = table(top_, bottom_);
    label_->setText(html);
    // A label's own size hint lays a table out to its current width.
    QTextDocument document;
    document.setDefaultFont(label_->font());
    document.setDocumentMargin(0);
    document.setHtml(html);
    label_->setMinimumWidth(static_cast<int>(std::ceil(document.idealWidth())) + 2);
    label_->setAccessibleName(spoken());
    setAccessibleDescription(spoken()); // what is read when the line gets the focus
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
