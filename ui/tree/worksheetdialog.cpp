/*
 * Asks for the settings of a worksheet and hands them over as a worksheet::Sheet. The constructor
 * fills the fields with their starting values and lays them out in a form; sheet() reads the
 * fields when called, so it gives whatever they hold at that moment.
 */
#include "worksheetdialog.h"

#include "sheetdialog.h"
#include "words.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

WorksheetDialog::WorksheetDialog(QWidget* parent, int lastrow)
    : QDialog(parent)
    , lastrow_(new QSpinBox(this))
    , fractions_(new QRadioButton(QString(words::breuken), this))
    , ranks_(new QRadioButton(QString(words::rangordes), this))
    , amount_(new QComboBox(this))
    , number_(new QSpinBox(this))
{
    setObjectName(QStringLiteral("worksheetdialog"));
    setWindowTitle(QString(words::oefenbladkop));
    lastrow_->setObjectName(QStringLiteral("sheetlastrow"));
    lastrow_->setRange(worksheet::firstlastrow, worksheet::lastlastrow);
    // The row passed in may lie outside what a sheet can end at: 9 becomes 6 and 1 becomes 2.
    lastrow_->setValue(std::clamp(lastrow, worksheet::firstlastrow, worksheet::lastlastrow));
    lastrow_->setAccessibleName(QString(words::totrij));
    fractions_->setObjectName(QStringLiteral("blankfractions"));
    ranks_->setObjectName(QStringLiteral("blankranks"));
    // Radio buttons with the same parent exclude each other, so one of the two is checked from the
    // start and sheet() needs to look at ranks_ only.
    fractions_->setChecked(true);
    sheetdialog::setupamount(*amount_);
    sheetdialog::setupnumber(*number_);
    auto* blank = new QHBoxLayout;
    blank->addWidget(fractions_);
    blank->addWidget(ranks_);
    auto* form = new QFormLayout;
    form->addRow(QString(words::totrij), lastrow_);
    form->addRow(QString(words::leegmaken), blank);
    form->addRow(QString(words::hoeveelleeg), amount_);
    form->addRow(QString(words::nummer), number_);
    sheetdialog::finish(*this, form);
}

worksheet::Sheet WorksheetDialog::sheet() const
{
    // The amount is the index in the list cast to tree::Amount, so the entries made by setupamount
    // must stand in the order of that enum's values.
    return {lastrow_->value(), ranks_->isChecked() ? worksheet::Blank::ranks : worksheet::Blank::fractions,
        std::uint32_t(number_->value()), tree::Amount(amount_->currentIndex())};
}
