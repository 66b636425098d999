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
        picture_->setorder(static_cast<std::uint64_t>(n));
        telllines();
    });
    connect(picture_, &FareyPicture::stepped, this, [this](int by) { order_->setValue(order_->value() + by); });
    connect(picture_, &FareyPicture::picked, this, &FareyView::picked);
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

void FareyView::follow(cw::Fraction f)
{
    current_ = f;
    picture_->follow(f);
    telllines();
}

void FareyView::telllines()
{
    const auto n = order();
    const cw::farey::Check check = cw::farey::check(current_, n);
    const QString f = text(current_);
    switch (check.verdict) {
    case cw::farey::Verdict::term: {
        const auto at = picture_->currentnode();
        currentline_->setText(at ? picture_->nodename(*at) : QString());
        break;
    }
    case cw::farey::Verdict::zerodenominator:
        currentline_->setText(QString(fareywords::noemernul).arg(f).arg(n));
        break;
    case cw::farey::Verdict::aboveone:
        currentline_->setText(QString(fareywords::boven1).arg(f).arg(n));
        break;
    case cw::farey::Verdict::denominatorabove:
        currentline_->setText(QString(fareywords::noemergroter).arg(f).arg(n).arg(current_.denom));
        break;
    case cw::farey::Verdict::commonfactor:
        currentline_->setText(QString(fareywords::nietlaagst).arg(f).arg(n).arg(check.factor));
        break;
    }
    QStringList added;
    for (const fareylayout::Term& term : picture_->shown().terms)
        if (term.mediantof)
            added << QString(fareywords::nieuweterm)
                         .arg(text(term.fraction), text(term.mediantof->first), text(term.mediantof->second));
    const QString count = QString(fareywords::aantal).arg(n).arg(picture_->shown().terms.size());
    newline_->setText(count + QStringLiteral(". ")
        + (added.isEmpty() ? QString(fareywords::geennieuwe)
                           : QString(fareywords::nieuwe).arg(n).arg(added.join(fareywords::tussen))));
}

QString FareyView::currentline() const
{
    return currentline_->text();
}

QString FareyView::newline() const
{
    return newline_->text();
}
