#pragma once

#include "batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

// The tests of the batch's steps run on every instruction set there is; one
// that this machine lacks is reported as skipped, with the reason, so that a
// run without AVX-512 does not pass for one that tested it.
inline constexpr std::array<cw::Isa, 3> everyisa {cw::Isa::portable, cw::Isa::avx2, cw::Isa::avx512};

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

inline std::string isatestname(const ::testing::TestParamInfo<cw::Isa>& info)
{
    return isaname(info.param);
}

class OnEveryIsa : public ::testing::TestWithParam<cw::Isa> {
protected:
    void SetUp() override
    {
        const auto here = cw::supportedisas();
        if (std::find(here.begin(), here.end(), GetParam()) == here.end())
            GTEST_SKIP() << "this machine has no " << isaname(GetParam());
    }
};
