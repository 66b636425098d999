#pragma once

#include "reason.h"

#include <QString>

// A reason for refusing a number in the words the windows give after the
// message, in Dutch: "uitgeschreven meer dan 1000 cijfers". Whole numbers
// are written in plain digits, as the fields show them.
QString dutchreason(const cw::big::Reason& why);
