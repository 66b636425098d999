#pragma once

class QComboBox;
class QDialog;
class QFormLayout;
class QSpinBox;

// What the worksheets' dialogs share: the share of blanks, the sheet's
// number and the buttons under the form.
namespace sheetdialog {

// The choices of tree::Amount, a third chosen.
void setupamount(QComboBox& amount);
// A sheet's number of up to six digits, easily written down and typed again; one at random to start.
void setupnumber(QSpinBox& number);
// The form with "Opslaan als…" and "Annuleren" under it, as the dialog's layout.
void finish(QDialog& dialog, QFormLayout* form);

} // namespace sheetdialog
