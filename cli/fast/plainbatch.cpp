#include "plainbatch.h"

#include "orders.h"

#include "numberruns.h"

namespace cli {

void PlainBatch::convert(const Lines& lines, cw::Order order, const Steps& steps)
{
    grow(lines.count);
    const std::size_t runs = findruns(lines);
    readruns(lines.text.data(), ends_.data(), lengths_.data(), values_.data(), runs, steps.runs);
    sortitems(lines.count);
    answer(order, steps.convert);
}

void PlainBatch::grow(std::size_t n)
{
    // Grown, never shrunk: no block pays for clearing room again.
    const auto room = [](auto& v, std::size_t size) {
        if (v.size() < size)
            v.resize(size);
    };
    room(kinds_, n);
    room(rankitems_, n);
    room(fractionnom_, n);
    room(fractiondenom_, n);
    room(nomitems_, n);
    room(denomitems_, n);
    room(ranks_, n);
    room(ends_, 2 * n);
    room(lengths_, 2 * n);
    room(values_, 2 * n);
}

std::size_t PlainBatch::findruns(const Lines& lines)
{
    // The runs of digits: a rank's whole, or a fraction's two terms. Two
    // places are filled for every item and the second kept only after a
    // slash, so that what the items hold steers no branch. A line with a
    // second slash gets an empty first run, which no number is.
    // Local pointers: stores of the one-byte kinds could alias the vectors' own fields.
    const std::uint32_t* const newlines = lines.newlines.get();
    const std::uint32_t* const slashesbefore = lines.slashesbefore.get();
    const std::uint32_t* const slashes = lines.slashes.get();
    std::int64_t* const ends = ends_.data();
    std::int64_t* const lengths = lengths_.data();
    Kind* const kinds = kinds_.data();
    std::size_t runs = 0;
    std::uint32_t before = 0; // the slashes before line i
    std::int64_t start = 0;
    for (std::size_t i = 0; i < lines.count; ++i) {
        const std::int64_t end = newlines[i];
        const std::uint32_t after = slashesbefore[i];
        const bool fraction = after != before;
        const bool more = after - before > 1;
        const std::int64_t first = fraction ? std::int64_t {slashes[before]} : end;
        before = after;
        ends[runs] = first;
        lengths[runs] = more ? 0 : first - start;
        ends[runs + 1] = end;
        lengths[runs + 1] = end - first - 1;
        runs += 1 + fraction;
        kinds[i] = fraction ? Kind::fraction : Kind::rank; // for now: how many runs
        start = end + 1;
    }
    return runs;
}

void PlainBatch::sortitems(std::size_t n)
{
    Kind* const kinds = kinds_.data();
    const std::uint64_t* const values = values_.data();
    cw::Rank* const rankitems = rankitems_.data();
    cw::Term* const nomitems = nomitems_.data();
    cw::Term* const denomitems = denomitems_.data();
    std::size_t ranks = 0;
    std::size_t fractions = 0;
    std::size_t run = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const bool slash = kinds[i] == Kind::fraction;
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
    rankcount_ = ranks;
    fractioncount_ = fractions;
}

void PlainBatch::answer(cw::Order order, cw::Isa isa)
{
    // Every other order of the same rows is the Calkin-Wilf order with each
    // row's indexes permuted (Mode::batched leaves the L tree to the items).
    const auto cwrank = [order](cw::Rank rank) {
        return static_cast<cw::Rank>(*cw::tocalkinwilf(static_cast<std::uint64_t>(rank) + 1, order) - 1);
    };
    const auto orderrank = [order](cw::Rank rank) {
        return static_cast<cw::Rank>(cw::fromcalkinwilf(static_cast<std::uint64_t>(rank) + 1, order) - 1);
    };
    const bool same = cw::entry(order).calkinwilf();
    if (!same)
        for (std::size_t k = 0; k < rankcount_; ++k)
            rankitems_[k] = cwrank(rankitems_[k]);
    cw::rank2fraction_batch(rankitems_.data(), fractionnom_.data(), fractiondenom_.data(), rankcount_, isa);
    cw::fraction2rank_batch(nomitems_.data(), denomitems_.data(), ranks_.data(), fractioncount_, isa);
    if (!same)
        for (std::size_t k = 0; k < fractioncount_; ++k)
            if (const auto rank = cw::batchrank(ranks_[k]))
                ranks_[k] = orderrank(*rank);
}

} // namespace cli
