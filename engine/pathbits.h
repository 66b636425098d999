#pragma once

#include "tree.h"

#include <cstdint>

namespace cw {

// The rank from the path bits of a walk up the tree that went on past the
// root: bit k from step k (1 for a step up from a right child). Past the
// root the walk takes one left step to 1/0 and then only right steps, so the
// run of ones at the top of the bits tells where the root was met. A
// builtin, not a template from <bit>, so the vector kernels can share it
// without instantiating anything under their wider targets.
inline Rank rankofpathbits(std::uint64_t bits)
{
    const int depth = 63 - __builtin_clzll(~(bits | (std::uint64_t {1} << 63)));
    const std::uint64_t leading = std::uint64_t {1} << depth;
    return static_cast<Rank>(((bits & (leading - 1)) | leading) - 1);
}

} // namespace cw
