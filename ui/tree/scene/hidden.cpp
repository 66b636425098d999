/*
 * Keeps a list of hidden fractions without duplicates; hide() checks a node's neighbours in the
 * given scene before adding it, and hideshare() sends each drawn candidate through that check.
 */
#include "hidden.h"

#include "blanks.h"

#include <algorithm>

namespace tree {

bool Hidden::hidden(cw::Fraction f) const
{
    return std::find(fractions_.begin(), fractions_.end(), f) != fractions_.end();
}

bool Hidden::hide(const Scene& scene, int node)
{
    const Node& n = scene.nodes[std::size_t(node)];
    if (hidden(n.fraction))
        return true;
    if (n.parent && hidden(scene.nodes[std::size_t(*n.parent)].fraction))
        return false;
    for (const Node& c : scene.nodes)
        if (c.parent == node && hidden(c.fraction))
            return false;
    fractions_.push_back(n.fraction);
    return true;
}

void Hidden::hideshare(const Scene& scene, std::uint32_t number)
{
    std::vector<std::optional<int>> parents;
    for (const Node& n : scene.nodes)
        parents.push_back(n.parent);
    // May hide fewer than drawn: blanks() lets a parent and child both be blank if each has
    // another shown neighbour, and hide() refuses the second.
    for (const int i : blanks(parents, Amount::third, number))
        hide(scene, i);
}

void Hidden::reveal(cw::Fraction f)
{
    fractions_.erase(std::remove(fractions_.begin(), fractions_.end(), f), fractions_.end());
}

} // namespace tree
