#include "worksheetdialog.h"

#include "words.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>

#include <algorithm>

namespace {

constexpr int largestnumber = 999999; // six digits, easily written down and typed again

} // namespace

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
    lastrow_->setValue(std::clamp(lastrow, worksheet::firstlastrow, worksheet::lastlastrow));
    lastrow_->setAccessibleName(QString(words::totrij));
    fractions_->setObjectName(QStringLiteral("blankfractions"));
    ranks_->setObjectName(QStringLiteral("blankranks"));
    fractions_->setChecked(true);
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
    auto* blank = new QHBoxLayout;
    blank->addWidget(fractions_);
    blank->addWidget(ranks_);
    auto* form = new QFormLayout;
    form->addRow(QString(words::totrij), lastrow_);
    form->addRow(QString(words::leegmaken), blank);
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

worksheet::Sheet WorksheetDialog::sheet() const
{
    return {lastrow_->value(), ranks_->isChecked() ? worksheet::Blank::ranks : worksheet::Blank::fractions,
        std::uint32_t(number_->value()), tree::Amount(amount_->currentIndex())};
}
