#pragma once

#include "treescene.h"

#include <cstdint>
#include <vector>

// Nodes hidden for a class to guess ("raden"), kept by their fractions so
// that they stay hidden while the picture is drawn anew around another
// fraction, in either way of drawing. A node is never hidden under a hidden
// parent, nor over a hidden child: each can be worked out from its parent.
namespace tree {

class Hidden {
public:
    bool hidden(cw::Fraction f) const;
    // Hides node i of the scene unless its parent or a child is hidden;
    // whether it is hidden now.
    bool hide(const Scene& scene, int node);
    // Hides about a third of the scene's nodes, chosen from `number` as a
    // worksheet's blanks are, but never the top one; adds to those hidden.
    void hideshare(const Scene& scene, std::uint32_t number);
    void reveal(cw::Fraction f);
    void clear() { fractions_.clear(); }
    bool empty() const { return fractions_.empty(); }

private:
    std::vector<cw::Fraction> fractions_;
};

} // namespace tree
