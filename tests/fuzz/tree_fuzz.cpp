// Drives the tree window's scene and description line with arbitrary
// fractions of 64-bit terms, in both orders, and holds the 64-bit walks to
// the GMP ones: depth, rank in the order, neighbours, the picture's ranks
// and the description's text. Run with a small allocation limit, so that a
// computation that grows with the depth fails at once.
#include "ancestry.h"
#include "bigtree.h"
#include "description.h"
#include "survey.h"
#include "treescene.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

namespace big = cw::big;

void check(bool ok, const char* what, const cw::Fraction& f)
{
    if (ok)
        return;
    std::fprintf(stderr, "invariant broken: %s (%llu/%llu)\n", what, static_cast<unsigned long long>(f.nom),
        static_cast<unsigned long long>(f.denom));
    std::abort();
}

std::optional<cw::Fraction> small(const big::Fraction& f)
{
    if (!f.nom.fits_ulong_p() || !f.denom.fits_ulong_p())
        return std::nullopt;
    return cw::Fraction {f.nom.get_ui(), f.denom.get_ui()};
}

// The 64-bit rank in the order, or the GMP index within the limit, as a rank.
std::optional<cw::Rank> bigrank(cw::Fraction f, cw::Order order)
{
    const auto index = big::fraction2index(big::lift(f.nom), big::lift(f.denom), cw::maxdepth, order);
    if (!index)
        return std::nullopt;
    return static_cast<cw::Rank>(index->get_ui() - 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 18)
        return 0;
    cw::Fraction f;
    std::memcpy(&f.nom, data, 8);
    std::memcpy(&f.denom, data + 8, 8);
    // Shifts bring shallow nodes and terms of every size within reach.
    f.nom >>= data[16] % 64;
    f.denom >>= (data[16] / 64 * 16 + data[17]) % 64;
    const auto order = data[17] & 0x80 ? cw::Order::sb : cw::Order::cw;

    const cw::Survey survey = cw::survey(f, order, {});
    const tree::Scene scene = tree::scene(survey);
    if (f.nom == 0 || f.denom == 0) {
        check(scene.nodes.empty() && scene.state == tree::State::zeroterm, "a zero term draws nothing", f);
        return 0;
    }
    const cw::Term common = cw::gcd(f.nom, f.denom);
    const cw::Fraction node {f.nom / common, f.denom / common};
    const big::Fraction bignode = big::lift(node);
    const auto depth = cw::depth(node);
    check(big::depth(bignode) == big::lift(depth), "depth as on GMP", f);
    check(cw::rankin(node, order) == bigrank(node, order), "rank in the order as on GMP", f);

    check(scene.shown == node && scene.marked.has_value(), "the reduced node is marked", f);
    check(scene.nodes.size() <= 2 * tree::maxancestors + 1 + 14, "a bounded picture", f);
    check(scene.hidden + std::min<std::uint64_t>(depth, tree::maxancestors) == depth, "hidden ancestors", f);
    for (const auto& n : scene.nodes) {
        check(n.depth == cw::depth(n.fraction), "a drawn node's depth", n.fraction);
        check(n.rank == (n.depth <= cw::maxdepth ? bigrank(n.fraction, order) : std::nullopt), "a drawn node's rank",
            n.fraction);
    }

    const auto near = cw::neighbours(node, order);
    const auto bignear = big::neighbours(bignode, order);
    check(near.parent == (bignear.parent ? small(*bignear.parent) : std::nullopt), "parent as on GMP", f);
    check(near.leftchild == small(bignear.leftchild), "left child as on GMP", f);
    check(near.rightchild == small(bignear.rightchild), "right child as on GMP", f);

    const std::string line = cw::infotext(*survey.description);
    check(line.size() < (depth <= cw::longestletters ? depth + 1000 : 1000), "a short line", f);
    // Where no neighbour is past the limit or too large, the GMP description says the same.
    if (depth < cw::maxdepth && near.leftchild && near.rightchild) {
        const auto index = big::fraction2index(bignode.nom, bignode.denom, cw::maxdepth, order);
        check(line == big::infotext(big::describe(bignode, index, order)), "description as on GMP", f);
    }
    return 0;
}
