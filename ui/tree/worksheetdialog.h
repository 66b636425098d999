#pragma once

#include "worksheet.h"

#include <QDialog>

class QComboBox;
class QRadioButton;
class QSpinBox;

// Asks what a worksheet holds: the last row (2 to 6), whether fractions are
// left blank or ranks asked, how many (few, a third, many), and the number
// the choice follows from (at
// first one drawn at random, to be kept or typed over to make a sheet
// again). It writes nothing itself.
class WorksheetDialog : public QDialog {
    Q_OBJECT
public:
    WorksheetDialog(QWidget* parent, int lastrow);

    worksheet::Sheet sheet() const;

private:
    QSpinBox* lastrow_;
    QRadioButton* fractions_;
    QRadioButton* ranks_;
    QComboBox* amount_;
    QSpinBox* number_;
};
