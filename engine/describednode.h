#pragma once

#include "description.h"
#include "orders.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The one way a node's description is put together, for either number type;
// the number type's own arithmetic (the continued fraction, the rank and the
// neighbours in the order) comes in already worked out.
namespace cw::described {

template <typename F> std::optional<Neighbour<F>> neighbour(std::optional<F> f, std::uint64_t depth)
{
    return f ? std::optional(Neighbour<F> {std::move(*f), depth}) : std::nullopt;
}

// Whether a node within maxdepth marks its neighbours past it with their
// depth: on the window's terms it does, as cwrank's default mode would
// refuse them; on numbers of any size nothing is past a limit.
enum class Marks : std::uint8_t { pastlimit, none };

// terms: f's continued fraction, whose sum is its depth plus one. near: its
// neighbours in the order, the children plain or optional.
template <typename F, typename R, typename Near>
DescriptionOf<F, R> describenode(
    const F& f, Order order, std::vector<std::uint64_t> terms, std::optional<R> rank, Near near, Marks marks)
{
    DescriptionOf<F, R> d {
        f, order, std::move(rank), 0, std::nullopt, std::nullopt, std::nullopt, std::move(terms), false};
    std::uint64_t sum = 0;
    for (const std::uint64_t term : d.continuedfraction)
        sum += term;
    // L's 0/1 has the one term 0: its depth is 0, past the wrap.
    d.depth = depthin(f, sum - 1, order);
    d.markdeep = marks == Marks::pastlimit && d.depth <= maxdepth;
    d.parent = neighbour(std::move(near.parent), d.depth - 1);
    d.leftchild = neighbour(std::optional<F>(std::move(near.leftchild)), d.depth + 1);
    d.rightchild = neighbour(std::optional<F>(std::move(near.rightchild)), d.depth + 1);
    return d;
}

} // namespace cw::described
