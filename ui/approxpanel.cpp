/*
 * Turns a typed number and a largest denominator into a list of best fractions and passes on the
 * one the user picks. A successful read stores both inputs, and relisting works from the stored
 * pair, so a change of order answers the same question even if the fields have been edited since.
 * The rows and the list widget run in step, entry i showing row i, which is how a click or Enter
 * finds its fraction. Numbers are of any size here; only fractions that fit machine words leave
 * through the signals.
 */
#include "approxpanel.h"

#include "exactnumber.h"
#include "words.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

namespace big = cw::big;

// As cwrank's default mode reads a number, whose depth limit the window shares.
constexpr std::size_t maxdigits = 1000;

QString text(const big::Int& n)
{
    return QString::fromStdString(n.get_str());
}

// The entry as cwrank writes the line.
QString line(const big::BestFraction& row)
{
    return text(row.fraction.nom) + u'/' + text(row.fraction.denom) + u' '
        + (row.rank ? text(*row.rank) : QStringLiteral("-")) + u' ' + QString::fromStdString(row.difference);
}

// The entry as the main window speaks a fraction, its difference after it.
QString spoken(const big::BestFraction& row)
{
    // The list shows a missing rank as a dash, but speech tells two cases apart: a numerator of
    // zero, and any other fraction without a rank.
    const QString rank = row.rank ? text(*row.rank)
        : row.fraction.nom == 0   ? QString(words::geen)
                                  : QString(words::buitenbereik);
    return QString(words::gesproken).arg(text(row.fraction.nom), text(row.fraction.denom), rank) + words::between
        + QString(words::verschil).arg(QString::fromStdString(row.difference));
}

// Gives nothing unless both parts fit an unsigned long. The test has to come first, since get_ui
// would silently keep only the low bits of a larger number.
std::optional<cw::Fraction> small(const big::Fraction& f)
{
    if (!f.nom.fits_ulong_p() || !f.denom.fits_ulong_p())
        return std::nullopt;
    return cw::Fraction {f.nom.get_ui(), f.denom.get_ui()};
}

} // namespace

ApproxPanel::ApproxPanel(QWidget* parent, cw::Order order)
    : QWidget(parent)
    , order_(order)
    , field_(new QLineEdit(this))
    , denominator_(new QSpinBox(this))
    , list_(new QListWidget(this))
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
    list_->setAccessibleName(QString(words::bestebreuken));
    // The range goes before the value: a new spin box clamps to 0 to 99. The lower bound of 1
    // keeps a zero denominator out.
    denominator_->setRange(1, largestdenominator);
    denominator_->setValue(defaultdenominator);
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
    layout->addWidget(list_, 1);

    setTabOrder(field_, denominator_);
    setTabOrder(denominator_, show);
    setTabOrder(show, list_);

    connect(field_, &QLineEdit::returnPressed, this, &ApproxPanel::read);
    connect(show, &QPushButton::clicked, this, &ApproxPanel::read);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choose(list_->row(item)); });
}

// Before the first successful read there is no number to list, so the order is only stored for
// later.
void ApproxPanel::setorder(cw::Order order)
{
    order_ = order;
    if (number_)
        relist();
}

// On a refusal it returns before anything is stored, so the previous number and its list stay as
// they were.
void ApproxPanel::read()
{
    const auto x = big::readexact(field_->text().toStdString(), maxdigits);
    if (!x.value) {
        emit refused(QString(words::weigering)
                         .arg(QLatin1String(big::notanumber.data(), static_cast<qsizetype>(big::notanumber.size())),
                             QString::fromStdString(x.reason)));
        return;
    }
    number_ = *x.value;
    maxdenominator_ = denominator_->value();
    relist();
    emit numberread();
}

// Needs a number to have been read, as it dereferences number_ unchecked.
void ApproxPanel::relist()
{
    rows_.clear();
    big::BestFractions rows(*number_, big::Int(maxdenominator_), cw::maxdepth, order_);
    while (auto row = rows.next())
        rows_.push_back(std::move(*row));
    // The entries rewritten in place rather than cleared: a screen reader's
    // entries of a list that was reset read empty (Qt 6.4).
    const int count = static_cast<int>(rows_.size());
    // Going from 7 rows to 4 removes entries 6, 5 and 4. takeItem hands over ownership, hence the
    // delete.
    while (list_->count() > count)
        delete list_->takeItem(list_->count() - 1);
    std::vector<cw::Fraction> nodes;
    for (int i = 0; i < count; ++i) {
        const auto& row = rows_[static_cast<std::size_t>(i)];
        // Going from 4 rows to 6 reuses entries 0 to 3; entries 4 and 5 are new, each appended at
        // row i because the list then holds exactly i.
        auto* item = i < list_->count() ? list_->item(i) : new QListWidgetItem(list_);
        item->setText(line(row));
        item->setData(Qt::AccessibleTextRole, spoken(row));
        // Zero and fractions too large are left out, so positions in nodes need not match rows of
        // the list.
        if (const auto f = small(row.fraction); f && row.fraction.nom != 0)
            nodes.push_back(*f);
    }
    list_->setCurrentRow(0);
    emit listed(nodes);
}

void ApproxPanel::choose(int row)
{
    // The current row is -1 when the list has none.
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    const big::Fraction& f = rows_[static_cast<std::size_t>(row)].fraction;
    if (const auto fits = small(f))
        emit picked(*fits);
    else
        emit refused(QString(words::tegroot).arg(text(f.nom) + u'/' + text(f.denom)));
}

void ApproxPanel::announce()
{
    // This runs queued, so the focus may have moved on by now.
    if (!list_->hasFocus() || list_->currentRow() < 0)
        return;
    QAccessibleEvent focus(list_, QAccessible::Focus);
    focus.setChild(list_->currentRow()); // a list's item i is its child i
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
        // Enter on the keypad carries the keypad modifier, which is masked out; Ctrl+Enter still
        // goes to the list.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            choose(list_->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
