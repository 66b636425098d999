/*
 * Builds the form that asks for a worksheet's settings; the widgets are the only state, and
 * sheet() reads them at the moment of the call.
 */
#include "fareysheetdialog.h"

#include "fareywords.h"
#include "sheetdialog.h"
#include "words.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>

#include <algorithm>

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
    // An order of 12 starts the box at 8, one of 2 at 4.
    order_->setValue(int(std::clamp(order, fareysheet::lowest, fareysheet::highest)));
    order_->setAccessibleName(QString(fareywords::orde));
    sheetdialog::setupamount(*amount_);
    sheetdialog::setupnumber(*number_);
    auto* form = new QFormLayout;
    form->addRow(QString(fareywords::orde), order_);
    form->addRow(QString(words::hoeveelleeg), amount_);
    form->addRow(QString(words::nummer), number_);
    sheetdialog::finish(*this, form);
}

fareysheet::Sheet FareySheetDialog::sheet() const
{
    // The index is cast as it is, so the box's entries have to stand in the order of
    // tree::Amount's values.
    return {std::uint64_t(order_->value()), std::uint32_t(number_->value()), tree::Amount(amount_->currentIndex())};
}
