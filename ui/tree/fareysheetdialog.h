#pragma once

#include "fareysheet.h"

#include <QDialog>

class QComboBox;
class QSpinBox;

// Asks what a Farey worksheet holds: N (4 to 8), how many terms are left
// blank (few, a third, many) and the number the choice follows from (at
// first one drawn at random, to be kept or typed over to make a sheet
// again). It writes nothing itself.
class FareySheetDialog : public QDialog {
    Q_OBJECT
public:
    FareySheetDialog(QWidget* parent, std::uint64_t order);

    fareysheet::Sheet sheet() const;

private:
    QSpinBox* order_;
    QComboBox* amount_;
    QSpinBox* number_;
};
