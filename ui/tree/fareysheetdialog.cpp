#include "fareysheetdialog.h"

#include "fareywords.h"
#include "words.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int largestnumber = 999999; // six digits, as on the tree's sheets

} // namespace

FareySheetDialog::FareySheetDialog(QWidget* parent, std::uint64_t order)
    : QDialog(parent)
    , order_(new QSpinBox(this))
    , amount_(new QComboBox(this))
    , number_(new QSpinBox(this))
{
    setObjectName(QStringLiteral("fareysheetdialog"));
    setWindowTitle(QString(words::oefenbladkop));
    order_->setObjectName(QStringLiteral("sheetorder"));
    order_->setRange(int(fareysheet::lowest), int(fareysheet::highest));
    order_->setValue(int(std::clamp(order, fareysheet::lowest, fareysheet::highest)));
    order_->setAccessibleName(QString(fareywords::orde));
    amount_->setObjectName(QStringLiteral("sheetamount"));
    amount_->setAccessibleName(QString(words::hoeveelleeg));
    // In the order of tree::Amount.
    amount_->addItems({QString(words::weinig), QString(words::eenderde), QString(words::veel)});
    amount_->setCurrentIndex(int(tree::Amount::third));
    number_->setObjectName(QStringLiteral("sheetnumber"));
    number_->setRange(1, largestnumber);
    number_->setValue(QRandomGenerator::global()->bounded(1, largestnumber + 1));
    number_->setAccessibleName(QString(words::nummer));
    number_->setToolTip(QString(words::nummertip));
    auto* form = new QFormLayout;
    form->addRow(QString(fareywords::orde), order_);
    form->addRow(QString(words::hoeveelleeg), amount_);
    form->addRow(QString(words::nummer), number_);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(words::opslaanals.toString(), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QString(words::annuleren), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

fareysheet::Sheet FareySheetDialog::sheet() const
{
    return {std::uint64_t(order_->value()), std::uint32_t(number_->value()), tree::Amount(amount_->currentIndex())};
}
