#pragma once

#include "batch.h"

#include <string>

// A test's name for an instruction set, as the parameterised tests show it.
inline std::string isaname(cw::Isa isa)
{
    switch (isa) {
    case cw::Isa::portable:
        return "portable";
    case cw::Isa::avx2:
        return "avx2";
    case cw::Isa::avx512:
        return "avx512";
    }
    return "?";
}
