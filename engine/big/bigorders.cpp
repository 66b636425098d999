/*
 * Translates indexes between the Calkin-Wilf order and the others by rewriting the path bits below
 * the leading one. Except for the shifted coding, the way out reverses the path, codes it and
 * reverses again if the order is reversed; the way back undoes these steps last to first.
 */
#include "bigorders.h"

#include "bigtree.h"

namespace cw::big {

namespace {

std::uint64_t depthof(const Int& index)
{
    return mpz_sizeinbase(index.get_mpz_t(), 2) - 1;
}

// 0b0101... of depth bits, as cw::alternate.
Int alternate(std::uint64_t depth)
{
    // Depth 4 gives 16 / 3 = 5, or 0101; depth 3 gives 8 / 3 = 2, or 010.
    Int top;
    mpz_setbit(top.get_mpz_t(), depth);
    return top / 3;
}

Int ungray(Int x)
{
    // Each bit becomes the xor of itself and all higher ones, in doubling shifts: 110 turns into
    // 101, then 100.
    const std::uint64_t bits = depthof(x) + 1;
    for (std::uint64_t shift = 1; shift < bits; shift *= 2)
        x ^= x >> shift;
    return x;
}

bool allones(const Int& x)
{
    return mpz_popcount(x.get_mpz_t()) == depthof(x) + 1;
}

// 3 * 2^d - 2 - x within x's row, as cw::shiftedmirror.
Int shiftedmirror(const Int& x)
{
    // In row 4 to 7 this swaps 4 and 6 and keeps 5, so it is its own inverse; 7 would leave the
    // row, hence the callers' allones test.
    Int top;
    mpz_setbit(top.get_mpz_t(), depthof(x));
    return 3 * top - 2 - x;
}

} // namespace

Int fromcalkinwilf(const Int& index, Order order)
{
    const OrderEntry& e = entry(order);
    const auto read = [&e](Int x) { return e.reversed ? reversepath(x) : x; };
    switch (e.coding) {
    case Coding::runs:
        return read(reversepath(index));
    case Coding::gray: {
        const Int sb = reversepath(index);
        return read(sb ^ (sb >> 1));
    }
    case Coding::alternating: {
        const Int sb = reversepath(index);
        return read(sb ^ alternate(depthof(sb)));
    }
    case Coding::shifted:
        // All ones moves a row down, 1 to 3 and 3 to 7, which leaves index 1 to 0/1.
        return allones(index) ? Int(2 * index + 1) : shiftedmirror(index);
    }
    return index; // not reached: every coding is named above
}

std::optional<Int> tocalkinwilf(const Int& index, Order order)
{
    const OrderEntry& e = entry(order);
    const Int coded = e.reversed ? reversepath(index) : index;
    switch (e.coding) {
    case Coding::runs:
        return reversepath(coded);
    case Coding::gray:
        return reversepath(ungray(coded));
    case Coding::alternating:
        return reversepath(coded ^ alternate(depthof(coded)));
    case Coding::shifted:
        if (index == 1)
            return std::nullopt; // 0/1
        return allones(index) ? Int(index >> 1) : shiftedmirror(index);
    }
    return std::nullopt; // not reached: every coding is named above
}

} // namespace cw::big
