#include "plainbatch.h"

#include "numberruns.h"

namespace cli {

void PlainBatch::convert(
    std::span<const std::string_view> items, std::span<const std::uint32_t> slashes, cw::Order order, cw::Isa isa)
{
    const std::size_t n = items.size();
    kinds_.resize(n);
    rankitems_.resize(n);
    nomitems_.resize(n);
    denomitems_.resize(n);
    ends_.resize(2 * n + 1);
    lengths_.resize(2 * n + 1);
    values_.resize(2 * n + 1);
    nextrank_ = nextfraction_ = 0;
    if (n == 0)
        return;
    // The runs of digits: a rank's whole, or a fraction's two terms. Two
    // places are filled for every item and the second kept only after a
    // slash, so that what the items hold steers no branch.
    const char* const base = items.front().data();
    std::int64_t* const ends = ends_.data();
    std::int64_t* const lengths = lengths_.data();
    std::size_t runs = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto start = static_cast<std::int64_t>(items[i].data() - base);
        const auto size = static_cast<std::int64_t>(items[i].size());
        const bool fraction = slashes[i] != Lines::noslash;
        const std::int64_t first = fraction ? slashes[i] : size;
        ends[runs] = start + first;
        lengths[runs] = first;
        ends[runs + 1] = start + size;
        lengths[runs + 1] = size - first - 1;
        runs += 1 + fraction;
    }
    readruns(base, ends, lengths, values_.data(), runs, isa);
    // Local pointers: stores of the one-byte kinds could alias the vectors' own fields.
    const std::uint64_t* const values = values_.data();
    Kind* const kinds = kinds_.data();
    cw::Rank* const rankitems = rankitems_.data();
    cw::Term* const nomitems = nomitems_.data();
    cw::Term* const denomitems = denomitems_.data();
    std::size_t ranks = 0;
    std::size_t fractions = 0;
    std::size_t run = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const bool slash = slashes[i] != Lines::noslash;
        const std::uint64_t a = values[run];
        const std::uint64_t b = values[run + 1];
        const bool rank = !slash & (a <= static_cast<std::uint64_t>(cw::maxrank));
        const bool fraction = slash & (a != notanumber) & (b != notanumber) & (a != 0) & (b != 0);
        rankitems[ranks] = static_cast<cw::Rank>(a);
        ranks += rank;
        nomitems[fractions] = a;
        denomitems[fractions] = b;
        fractions += fraction;
        kinds[i] = rank ? Kind::rank : fraction ? Kind::fraction : Kind::other;
        run += 1 + slash;
    }
    // The Stern-Brocot order is the Calkin-Wilf order with each path reversed.
    if (order != cw::Order::cw)
        for (std::size_t k = 0; k < ranks; ++k)
            rankitems[k] = static_cast<cw::Rank>(cw::fromorder(static_cast<std::uint64_t>(rankitems[k]) + 1, order) - 1);
    fractionnom_.resize(ranks);
    fractiondenom_.resize(ranks);
    cw::rank2fraction_batch(rankitems_.data(), fractionnom_.data(), fractiondenom_.data(), ranks, isa);
    ranks_.resize(fractions);
    cw::fraction2rank_batch(nomitems_.data(), denomitems_.data(), ranks_.data(), fractions, isa);
    if (order != cw::Order::cw)
        for (auto& rank : ranks_)
            if (rank != cw::norank)
                rank = static_cast<cw::Rank>(cw::toorder(static_cast<std::uint64_t>(rank) + 1, order) - 1);
}

} // namespace cli
