#include "plainbatch.h"

#include "decimal.h"

namespace cli {

void PlainBatch::convert(
    std::span<const std::string_view> items, std::span<const std::uint32_t> slashes, cw::Order order, cw::Isa isa)
{
    kinds_.resize(items.size());
    rankitems_.resize(items.size());
    nomitems_.resize(items.size());
    denomitems_.resize(items.size());
    std::size_t ranks = 0;
    std::size_t fractions = 0;
    nextrank_ = nextfraction_ = 0;
    // Local pointers: stores of the one-byte kinds could alias the vectors' own fields.
    Kind* const kinds = kinds_.data();
    cw::Rank* const rankitems = rankitems_.data();
    cw::Term* const nomitems = nomitems_.data();
    cw::Term* const denomitems = denomitems_.data();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const char* const start = items[i].data();
        const char* const end = start + items[i].size();
        const char* const slash = slashes[i] == Lines::noslash ? nullptr : start + slashes[i];
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        Kind kind = Kind::other;
        if (!slash) {
            if (decimal::read(start, end, a) && a <= static_cast<std::uint64_t>(cw::maxrank)) {
                kind = Kind::rank;
                rankitems[ranks++] = static_cast<cw::Rank>(a);
            }
        } else if (decimal::read(start, slash, a) && decimal::read(slash + 1, end, b) && a != 0 && b != 0) {
            kind = Kind::fraction;
            nomitems[fractions] = a;
            denomitems[fractions++] = b;
        }
        kinds[i] = kind;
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
