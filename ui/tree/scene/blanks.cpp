#include "blanks.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace tree {

namespace {

// A draw from 0 to range - 1, each as likely, from the generator's 32 bits.
std::uint32_t below(std::mt19937& generator, std::uint32_t range)
{
    const std::uint64_t span = std::uint64_t {1} << 32;
    const std::uint64_t limit = span - span % range; // draws from here on would favour the low values
    for (;;) {
        const std::uint64_t draw = generator();
        if (draw < limit)
            return std::uint32_t(draw % range);
    }
}

} // namespace

std::vector<int> blanks(int count, std::uint32_t number)
{
    if (count < 2)
        return {};
    std::vector<int> order(std::size_t(count - 1));
    std::iota(order.begin(), order.end(), 1);
    std::mt19937 generator(number);
    const std::size_t chosen = std::size_t(count / 3);
    for (std::size_t i = 0; i < chosen; ++i)
        std::swap(order[i], order[i + below(generator, std::uint32_t(order.size() - i))]);
    order.resize(chosen);
    std::sort(order.begin(), order.end());
    return order;
}

} // namespace tree
