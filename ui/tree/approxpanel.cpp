#include "approxpanel.h"

#include "bestfractions.h"
#include "dutchreasons.h"
#include "exactnumber.h"
#include "orders.h"
#include "simplest.h"
#include "words.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace {

namespace big = cw::big;

// As cwrank's default mode reads a number, whose depth limit the window shares.
constexpr std::size_t maxdigits = 1000;
// The descent's first steps that the picture may mark: every step of a
// simplest fraction down to this depth, of a deeper one only the top of its
// path. Steps past the 64-bit terms, which no drawn node has, are found as
// well, and their numbers grow with the depth: a thousand stay small.
constexpr std::size_t descentsteps = 1000;

QString text(const big::Int& n)
{
    return QString::fromStdString(n.get_str());
}

// Differences as small as 10^-plainbelow are written out as decimals;
// smaller ones keep the power of ten, whose zeros a reader would count.
constexpr int plainbelow = 6;

// A difference as a Dutch reader writes it, with a decimal comma, from
// cwrank's scientific form ("+1.27e-3" as "+0,00127"); 0 as it is.
QString difference(const big::BestFraction& row)
{
    const QString written = QString::fromStdString(row.difference);
    const qsizetype e = written.indexOf(u'e');
    if (e < 0)
        return written;
    const int exponent = written.mid(e + 1).toInt();
    if (exponent < -plainbelow)
        return QString(written).replace(u'.', u',');
    const QChar sign = written.front();
    QString digits = written.mid(1, e - 1).remove(u'.'); // the mantissa's, its first before the point
    if (exponent < 0)
        return sign + QStringLiteral("0,") + QString(-exponent - 1, u'0') + digits;
    digits = digits.leftJustified(exponent + 1, u'0');
    const QString whole = digits.left(exponent + 1);
    const QString part = digits.mid(exponent + 1);
    return sign + whole + (part.isEmpty() ? QString() : u',' + part);
}

// A rank, or why there is none: 0/1 has none, a node past the limit one too large to write.
QString rankword(const big::BestFraction& row)
{
    if (row.rank)
        return text(*row.rank);
    return row.fraction.nom == 0 ? QString(words::geen) : QString(words::buitenbereik);
}

// The entry as cwrank writes the line, in the window's words: the missing
// rank named, the difference written out.
QString line(const big::BestFraction& row)
{
    return text(row.fraction.nom) + u'/' + text(row.fraction.denom) + u' ' + rankword(row) + u' ' + difference(row);
}

// The entry as the main window speaks a fraction, its difference after it.
QString spoken(const big::BestFraction& row)
{
    return QString(words::gesproken).arg(text(row.fraction.nom), text(row.fraction.denom), rankword(row))
        + words::between + QString(words::verschil).arg(difference(row));
}

std::optional<cw::Fraction> small(const big::Fraction& f)
{
    if (!f.nom.fits_ulong_p() || !f.denom.fits_ulong_p())
        return std::nullopt;
    return cw::Fraction {f.nom.get_ui(), f.denom.get_ui()};
}

QString fraction(const big::Fraction& f)
{
    return text(f.nom) + u'/' + text(f.denom);
}

} // namespace

struct ApproxPanel::Number {
    big::Fraction value;
    // Every number that rounds to it as typed, and the simplest of them;
    // none where the number read exactly is not read as an interval.
    std::optional<big::Interval> within;
    std::optional<big::Simplest> simplest;
};

// The rows as the list shows them: each as cwrank writes its line, and to a
// screen reader as the main window speaks a fraction. A model rather than
// an item a row, as a list may have 50,000.
class ApproxModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const auto& row = rows_[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole)
            return line(row);
        if (role == Qt::AccessibleTextRole)
            return spoken(row);
        return {};
    }
    const big::BestFraction& row(int i) const { return rows_[static_cast<std::size_t>(i)]; }
    // The rows kept are changed and the rest removed or inserted, never the
    // whole model reset: a screen reader's entries of a reset list read
    // empty (Qt 6.4).
    void replace(std::vector<big::BestFraction> rows)
    {
        const int before = rowCount();
        const int after = static_cast<int>(rows.size());
        if (after < before) {
            beginRemoveRows({}, after, before - 1);
            rows_.erase(rows_.begin() + after, rows_.end());
            endRemoveRows();
        }
        if (after > before)
            beginInsertRows({}, before, after - 1);
        rows_ = std::move(rows);
        if (after > before)
            endInsertRows();
        if (const int kept = std::min(before, after); kept > 0)
            emit dataChanged(index(0), index(kept - 1));
    }

private:
    std::vector<big::BestFraction> rows_;
};

ApproxPanel::ApproxPanel(QWidget* parent, cw::Order order)
    : QWidget(parent)
    , order_(order)
    , rows_(new ApproxModel(this))
    , field_(new QLineEdit(this))
    , denominator_(new QSpinBox(this))
    , simplest_(new QPushButton(this))
    , list_(new QListView(this))
{
    setObjectName(QStringLiteral("approxpanel"));
    field_->setObjectName(QStringLiteral("number"));
    denominator_->setObjectName(QStringLiteral("maxdenominator"));
    list_->setObjectName(QStringLiteral("bestfractions"));
    auto* show = new QPushButton(QString(words::bestebreuken), this);
    show->setObjectName(QStringLiteral("listfractions"));
    show->setToolTip(QString(words::bestebreukentip));
    field_->setAccessibleName(QString(words::getal));
    denominator_->setAccessibleName(QString(words::grootstenoemer));
    // Its headings in its name, as a screen reader speaks the name of a list it enters.
    list_->setAccessibleName(QString(words::bestebreuken) + words::between + words::kolommengesproken);
    list_->setAccessibleDescription(QString(words::kolommengesproken));
    denominator_->setRange(1, largestdenominator);
    denominator_->setValue(defaultdenominator);
    list_->setModel(rows_);
    list_->setUniformItemSizes(true);
    fitlist();
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->installEventFilter(this);

    auto* number = new QLabel(QString(words::getal), this);
    number->setBuddy(field_);
    auto* most = new QLabel(QString(words::grootstenoemer), this);
    most->setBuddy(denominator_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(number);
    layout->addWidget(field_);
    layout->addWidget(most);
    layout->addWidget(denominator_);
    layout->addWidget(show);
    simplest_->setObjectName(QStringLiteral("simplest"));
    simplest_->hide(); // until a number is read
    simplest_->setAutoDefault(true); // Enter picks it too, as it picks an entry of the list
    layout->addWidget(simplest_);
    auto* headings = new QLabel(words::kolommen.toString(), this);
    headings->setObjectName(QStringLiteral("headings"));
    headings->setAccessibleName(QString(words::kolommengesproken));
    layout->addWidget(headings);
    layout->addWidget(list_, 1);

    setTabOrder(field_, denominator_);
    setTabOrder(denominator_, show);
    setTabOrder(show, simplest_);
    setTabOrder(simplest_, list_);

    connect(field_, &QLineEdit::returnPressed, this, &ApproxPanel::read);
    connect(show, &QPushButton::clicked, this, &ApproxPanel::read);
    connect(simplest_, &QPushButton::clicked, this, &ApproxPanel::picksimplest);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { choose(index.row()); });
}

ApproxPanel::~ApproxPanel() = default;

// Two entries at the least, and scrolled: the panel never makes the window
// taller than the one placed below the main window on a small screen,
// whatever the simplest fraction above it takes.
void ApproxPanel::fitlist()
{
    list_->setMinimumHeight(2 * list_->fontMetrics().lineSpacing() + 2 * list_->frameWidth());
}

void ApproxPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitlist(); // the text grew or shrank with the window
}

void ApproxPanel::setorder(cw::Order order)
{
    order_ = order;
    if (number_)
        relist();
}

void ApproxPanel::read()
{
    // A decimal comma reads as the point cwrank takes.
    const std::string typed = field_->text().replace(u',', u'.').toStdString();
    const auto x = big::readexact(typed, maxdigits);
    if (!x.value) {
        emit refused(QString(words::weigering)
                         .arg(QLatin1String(big::notanumber.data(), static_cast<qsizetype>(big::notanumber.size())),
                             dutchreason(x.reason)));
        return;
    }
    number_ = std::make_unique<Number>(Number {*x.value, big::readinterval(typed, maxdigits).interval, std::nullopt});
    if (number_->within)
        number_->simplest = big::simplest(*number_->within);
    maxdenominator_ = denominator_->value();
    showsimplest(field_->text().trimmed().replace(u'.', u','));
    relist();
    emit numberread();
}

void ApproxPanel::relist()
{
    std::vector<big::BestFraction> rows;
    std::vector<cw::Fraction> nodes;
    big::BestFractions list(number_->value, big::Int(maxdenominator_), cw::maxdepth, order_);
    while (auto row = list.next()) {
        if (const auto f = small(row->fraction); f && row->fraction.nom != 0)
            nodes.push_back(*f);
        rows.push_back(std::move(*row));
    }
    rows_->replace(std::move(rows));
    list_->setCurrentIndex(rows_->index(0));
    list_->scrollToTop(); // a new list from its first entry, wherever the last one was scrolled to
    emit listed(nodes);
    descend();
}

// The simplest fraction's button, with the interval it was taken from.
void ApproxPanel::showsimplest(const QString& typed)
{
    simplest_->setVisible(number_->simplest.has_value());
    if (!number_->simplest)
        return;
    const QString f = fraction(number_->simplest->fraction);
    const QString full = QString(words::afgerond).arg(typed, f);
    // A long number cut in its middle to the panel's width; its name keeps it whole.
    const int room = width() - 2 * simplest_->style()->pixelMetric(QStyle::PM_ButtonMargin) - 8;
    simplest_->setText(simplest_->fontMetrics().elidedText(full, Qt::ElideMiddle, room));
    simplest_->setAccessibleName(QString(words::eenvoudigste).arg(f) + words::between + full);
    simplest_->setToolTip(
        QString(words::eenvoudigstetip).arg(typed, fraction(number_->within->lo), fraction(number_->within->hi)));
    simplest_->setAccessibleDescription(simplest_->toolTip());
}

void ApproxPanel::descend()
{
    std::vector<DescentMark> marks;
    if (cw::entry(order_).sternbrocotshape() && number_->within)
        for (const big::DescentStep& step : big::descent(*number_->within, descentsteps))
            if (const auto node = small(step.node))
                marks.push_back({*node, QString(words::tussen).arg(fraction(step.left), fraction(step.right))});
    emit descended(marks);
}

void ApproxPanel::choose(int row)
{
    if (row < 0 || row >= rows_->rowCount())
        return;
    pick(rows_->row(row).fraction);
}

void ApproxPanel::picksimplest()
{
    if (number_ && number_->simplest)
        pick(number_->simplest->fraction);
}

void ApproxPanel::pick(const big::Fraction& f)
{
    if (const auto fits = small(f))
        emit picked(*fits);
    else
        emit refused(QString(words::tegroot).arg(fraction(f)));
}

void ApproxPanel::announce()
{
    if (!list_->hasFocus() || !list_->currentIndex().isValid())
        return;
    QAccessibleEvent focus(list_, QAccessible::Focus);
    focus.setChild(list_->currentIndex().row()); // a list's item i is its child i
    QAccessible::updateAccessibility(&focus);
}

bool ApproxPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The list tells a screen reader of its current entry only when it
    // changes; on entering the list, after the list's own focus is told, it
    // is the entry that gets the focus.
    if (watched == list_ && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, &ApproxPanel::announce, Qt::QueuedConnection);
    // Enter on an entry picks it; walking the list with the arrows does not.
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            choose(list_->currentIndex().isValid() ? list_->currentIndex().row() : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
