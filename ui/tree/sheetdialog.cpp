/*
 * Prepares widgets the caller has made: the two fields get their names, choices and starting
 * values, and finish() lays the caller's form and the buttons out in the dialog.
 */
#include "sheetdialog.h"

#include "blanks.h"
#include "words.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace sheetdialog {

namespace {

constexpr int largestnumber = 999999;

} // namespace

void setupamount(QComboBox& amount)
{
    amount.setObjectName(QStringLiteral("sheetamount"));
    amount.setAccessibleName(QString(words::hoeveelleeg));
    // In the order of tree::Amount.
    amount.addItems({QString(words::weinig), QString(words::eenderde), QString(words::veel)});
    // The enumerator's value serves as the index, so the items must keep its order.
    amount.setCurrentIndex(int(tree::Amount::third));
}

void setupnumber(QSpinBox& number)
{
    number.setObjectName(QStringLiteral("sheetnumber"));
    // Set before the value, which the default range of 0 to 99 would cap.
    number.setRange(1, largestnumber);
    // bounded() leaves out its upper end, so the + 1 lets 999999 come up too.
    number.setValue(QRandomGenerator::global()->bounded(1, largestnumber + 1));
    number.setAccessibleName(QString(words::nummer));
    number.setToolTip(QString(words::nummertip));
}

void finish(QDialog& dialog, QFormLayout* form)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(words::opslaanals.toString(), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QString(words::annuleren), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The dialog must have no layout yet, or Qt refuses this one.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

} // namespace sheetdialog
