#pragma once

#include "commandcodes.h"
#include "pictures.h"

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

class TEdit;
class TSpeedButton;

// Builders for the main window's controls, each at its designed place and
// with the Tag of the command it gives.
namespace formcontrols {

// A command code as the Tag of the control that gives it.
template <typename Code> int tag(Code code)
{
    return static_cast<int>(code);
}

template <typename Label = QLabel>
Label* label(const QString& name, const QString& caption, QRect geometry, QWidget* parent)
{
    auto* l = new Label(parent);
    l->setObjectName(name);
    l->setText(caption);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFocusPolicy(Qt::NoFocus);
    // Drawn on the button face, a label would otherwise paint with the
    // button-text colour and never show the colour it is given.
    l->setForegroundRole(QPalette::WindowText);
    return l;
}

TEdit* edit(const QString& name, cw::Field field, int maxlength, QRect geometry, QWidget* parent);
TSpeedButton* spin(const QString& name, cw::StepCode code, pictures::Chevron chevron, QRect geometry, QWidget* parent);
TSpeedButton* button(
    const QString& name, int tagnumber, const QString& caption, const QFont& font, QRect geometry, QWidget* parent);

} // namespace formcontrols
