#pragma once

#include "tree.h"

#include <string>

namespace testtext {

// A fraction as a test's expectations and traces write it ("3/5"), apart
// from the engine's writers, which some of the tests check. Appended, as
// GCC 12 warns wrongly of operator+ on such strings in some builds.
inline std::string text(cw::Fraction f)
{
    std::string out = std::to_string(f.nom);
    out.append("/").append(std::to_string(f.denom));
    return out;
}

} // namespace testtext
