/*
 * Moves an item that names a node one rank on or back, as the mode's step asks. The node's index,
 * lifted to a GMP number, gives the new rank, which is checked against the limits and turned into
 * a node in the mode's order. Other items pass through unchanged.
 */
#include "neighbour.h"

#include "messages.h"
#include "reasons.h"

#include <utility>

namespace cli {

namespace {

namespace big = cw::big;

using big::Why;

Item refusedstep(Item item, cw::Msg why, big::Reason reason)
{
    item.refusal = Refusal {cw::message(why).text, std::move(reason)};
    return item;
}

// The rank after or before the node of index, as a GMP number.
big::Int steppedrank(const big::Int& index, Step step)
{
    // An index is its rank plus one: from index 5, rank 4, next gives 5 and prev 3.
    switch (step) {
    case Step::next:
        return index; // rank + 1
    case Step::prev:
        return index - 2;
    case Step::none:
        break;
    }
    return index - 1;
}

} // namespace

bool namesnode(Item::Kind kind)
{
    switch (kind) {
    case Item::Kind::rank:
    case Item::Kind::fraction:
    case Item::Kind::path:
    case Item::Kind::bits:
        return true;
    case Item::Kind::blank:
    case Item::Kind::number:
    case Item::Kind::interval:
    case Item::Kind::unread:
        return false;
    }
    return false;
}

Item stepped(Item item, const Mode& mode)
{
    if (mode.step == Step::none || item.refusal || !namesnode(item.kind))
        return item;
    const big::Int index = std::visit(
        [](const auto& node) {
            if constexpr (std::is_same_v<std::decay_t<decltype(node)>, SmallNode>)
                return big::lift(node.index);
            else
                return node.index;
        },
        item.node);
    // Index 1 is rank 0; stepping back gives -1, which would pass the maxrank test and lose its
    // sign in get_ui.
    if (mode.step == Step::prev && index == 1)
        return refusedstep(std::move(item), cw::Msg::invalidrank, {Why::nonebefore});
    const big::Int rank = steppedrank(index, mode.step);
    if (rank <= cw::maxrank) {
        item.node = nodeofrank(static_cast<cw::Rank>(rank.get_ui()), mode.order);
        return item;
    }
    // Tested before mode.unbounded, so the nolimit hint goes only with ranks that --unbounded
    // answers.
    if (!unboundedanswers(rank))
        return refusedstep(std::move(item), cw::Msg::ranktoohigh, {Why::noneafterunbounded, {unboundeddepth}});
    if (!mode.unbounded)
        return refusedstep(std::move(item), cw::Msg::ranktoohigh,
            {Why::noneafter, {std::uint64_t {cw::maxdepth}}, big::Hint::nolimit});
    item.node = nodeofrank(rank, mode.order);
    return item;
}

bool answeredbyrank(const Item& item, const Mode& mode)
{
    // stepped() replaces the node but keeps the kind, so the step must be checked too.
    return item.kind == Item::Kind::fraction && mode.step == Step::none;
}

} // namespace cli
