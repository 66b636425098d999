#include "neighbour.h"

#include "messages.h"
#include "reasons.h"

#include <string>

namespace cli {

namespace {

namespace big = cw::big;

Item refusedstep(Item item, cw::Msg why, std::string reason)
{
    item.refusal.emplace(cw::message(why).text, reason);
    return item;
}

// The rank after or before the node of index, as a GMP number.
big::Int steppedrank(const big::Int& index, Step step)
{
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
    if (mode.step == Step::prev && index == 1)
        return refusedstep(std::move(item), cw::Msg::invalidrank, "1/1 is the first: no fraction before it");
    const big::Int rank = steppedrank(index, mode.step);
    if (rank <= cw::maxrank) {
        item.node = nodeofrank(static_cast<cw::Rank>(rank.get_ui()), mode.order);
        return item;
    }
    if (!unboundedanswers(rank))
        return refusedstep(std::move(item), cw::Msg::ranktoohigh,
            words("no fraction after it within the limit ", std::to_string(unboundeddepth), " of --unbounded"));
    if (!mode.unbounded)
        return refusedstep(std::move(item), cw::Msg::ranktoohigh,
            words("no fraction after it within the limit ", std::to_string(cw::maxdepth), defaultlimit, unboundedhint));
    item.node = nodeofrank(rank, mode.order);
    return item;
}

bool answeredbyrank(const Item& item, const Mode& mode)
{
    return item.kind == Item::Kind::fraction && mode.step == Step::none;
}

} // namespace cli
