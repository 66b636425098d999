/*
 * Keeps a spin box, a picture and two lines of text on the same Farey sequence and the same
 * current fraction. The spin box holds the order: its valueChanged handler passes a new value to
 * the picture, rewrites the lines and emits told, so a step in the picture and setorder() need
 * only set the box. Both lines draw on what the picture holds, so the picture has to be brought up
 * to date before telllines() runs.
 */
#include "fareyview.h"

#include "farey.h"
#include "fareypicture.h"
#include "fareywords.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr std::uint64_t firstorder = 5; // eleven terms: a first lesson's

QString text(cw::Fraction f)
{
    return QString::number(f.nom) + u'/' + QString::number(f.denom);
}

} // namespace

FareyView::FareyView(QWidget* parent)
    : QWidget(parent)
    , order_(new QSpinBox(this))
    , currentline_(new QLabel(this))
    , picture_(new FareyPicture(this))
    , newline_(new QLabel(this))
    , shown_(firstorder)
{
    setObjectName(QStringLiteral("farey"));
    setFocusProxy(picture_); // the view's keys are the picture's
    order_->setObjectName(QStringLiteral("fareyorder"));
    order_->setRange(static_cast<int>(fareylayout::lowest), static_cast<int>(fareylayout::highest));
    order_->setValue(static_cast<int>(firstorder));
    order_->setAccessibleName(QString(fareywords::orde));
    order_->setToolTip(QString(fareywords::ordetip));
    currentline_->setObjectName(QStringLiteral("fareycurrent"));
    newline_->setObjectName(QStringLiteral("fareynew"));
    for (QLabel* line : {currentline_, newline_}) {
        line->setWordWrap(true);
        // An explicit minimum overrides the label's own minimum size hint, so a long line wraps
        // instead of holding the window wide.
        line->setMinimumWidth(1);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    auto* label = new QLabel(QString(fareywords::orde), this);
    label->setBuddy(order_);
    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(order_);
    top->addWidget(currentline_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top);
    layout->addWidget(picture_, 1);
    layout->addWidget(newline_);
    connect(order_, &QSpinBox::valueChanged, this, [this](int n) {
        // Kept before shown_ is overwritten, as change() needs the order the step started from.
        const std::uint64_t from = shown_;
        shown_ = static_cast<std::uint64_t>(n);
        picture_->setorder(shown_);
        telllines();
        emit told(change(from, Writing::label), change(from, Writing::speech));
    });
    // At either end of the range the box clamps the sum to the value it has, so no valueChanged
    // follows and nothing is told.
    connect(picture_, &FareyPicture::stepped, this, [this](int by) { order_->setValue(order_->value() + by); });
    connect(picture_, &FareyPicture::picked, this, &FareyView::picked);
    // The box got its value before the handler was connected, so the first drawing is done here,
    // without a told.
    picture_->setorder(firstorder);
    telllines();
}

std::uint64_t FareyView::order() const
{
    return static_cast<std::uint64_t>(order_->value());
}

void FareyView::setorder(std::uint64_t n)
{
    order_->setValue(static_cast<int>(n)); // clamped to 1 … 12 by the spin box
}

void FareyView::settree(cw::Order order)
{
    picture_->setrows(cw::entry(order).keepsbounds());
    telllines();
}

void FareyView::follow(cw::Fraction f)
{
    current_ = f;
    picture_->follow(f);
    telllines();
}

// Writes both lines twice, as rich text to show and as plain words for the accessible name. The
// picture words a fraction that is a term; for another the verdict picks the reason, as for 3/7 in
// F_5, whose denominator 7 is above 5.
void FareyView::telllines()
{
    const auto n = order();
    const cw::farey::Check check = cw::farey::check(current_, n);
    const QString f = text(current_);
    const auto line = [&](Writing writing) {
        const QString name = fareyname(n, writing);
        switch (check.verdict) {
        case cw::farey::Verdict::term: {
            const auto at = picture_->currentnode();
            return at ? picture_->termline(*at, writing) : QString();
        }
        case cw::farey::Verdict::zerodenominator:
            return QString(fareywords::noemernul).arg(f, name);
        case cw::farey::Verdict::aboveone:
            return QString(fareywords::boven1).arg(f, name);
        case cw::farey::Verdict::denominatorabove:
            // The two-argument arg fills %1 and %2 in one pass; each later call fills the lowest
            // number left, here %3 and then %4.
            return QString(fareywords::noemergroter).arg(f, name).arg(current_.denom).arg(n);
        case cw::farey::Verdict::commonfactor:
            return QString(fareywords::nietlaagst).arg(f, name).arg(check.factor);
        }
        return QString(); // not reached: every verdict is named above
    };
    // Stays empty for N = 1 alone, since each higher order adds at least 1/N.
    QStringList added;
    for (const fareylayout::Term& term : picture_->shown().terms)
        if (term.mediantof)
            added << QString(fareywords::nieuweterm)
                         .arg(text(term.fraction), text(term.mediantof->first), text(term.mediantof->second));
    const auto news = [&](Writing writing) {
        const QString name = fareyname(n, writing);
        return QString(fareywords::aantal).arg(name).arg(picture_->shown().terms.size()) + QStringLiteral(". ")
            + (added.isEmpty() ? QString(fareywords::geennieuwe).arg(name)
                               : QString(fareywords::nieuwe).arg(name, added.join(fareywords::tussen)));
    };
    currentline_->setText(line(Writing::label));
    currentline_->setAccessibleName(line(Writing::speech));
    newline_->setText(news(Writing::label));
    newline_->setAccessibleName(news(Writing::speech));
}

// Runs after the picture has the new order, so for a step up the new terms are read off it: from 5
// to 6 they are 1/6, between 0/1 and 1/5, and 5/6, between 4/5 and 1/1. A jump from 3 to 7 gives
// only the count, 19 terms.
QString FareyView::change(std::uint64_t from, Writing writing) const
{
    const std::uint64_t n = order();
    const QString name = fareyname(n, writing);
    QStringList terms;
    if (n == from + 1) {
        for (const fareylayout::Term& term : picture_->shown().terms)
            if (term.mediantof)
                terms << QString(fareywords::erbijterm)
                             .arg(text(term.fraction), text(term.mediantof->first), text(term.mediantof->second));
        return QString(fareywords::erbij).arg(name, terms.join(fareywords::tussen));
    }
    if (n + 1 == from) {
        for (const cw::farey::NewTerm& gone : cw::farey::newterms(n))
            terms << text(gone.term);
        return QString(fareywords::eraf).arg(name, terms.join(fareywords::tussen));
    }
    // A jump typed in the spin box: its count, as the line below says it.
    return QString(fareywords::aantal).arg(name).arg(picture_->shown().terms.size());
}

QString FareyView::currentline() const
{
    return currentline_->accessibleName();
}

QString FareyView::newline() const
{
    return newline_->accessibleName();
}
