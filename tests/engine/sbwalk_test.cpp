// The Stern-Brocot walk against rank-by-rank conversion: the Calkin-Wilf
// fraction at the reversed path's index. From starts in every kind of place,
// across the ends of rows, up to the highest rank.
#include "sbwalk.h"
#include "tree.h"

#include <gtest/gtest.h>

namespace {

cw::Fraction sbfraction(cw::Rank rank)
{
    const auto index = cw::reversepath(static_cast<std::uint64_t>(rank) + 1);
    return cw::rank2fraction(static_cast<cw::Rank>(index - 1));
}

TEST(SternBrocotWalk, GivesWhatEachRankConvertsTo)
{
    for (const cw::Rank start : {cw::Rank {0}, cw::Rank {1}, cw::Rank {5}, cw::Rank {1000}, cw::Rank {1020},
             (cw::Rank {1} << 40) - 5, (cw::Rank {1} << 62) - 100, cw::maxrank - 300}) {
        cw::SternBrocotWalk walk(start);
        for (cw::Rank rank = start;; ++rank) {
            ASSERT_EQ(walk.fraction(), sbfraction(rank)) << "rank " << rank << " from " << start;
            if (rank == cw::maxrank || rank - start == 3000)
                break;
            walk.next();
        }
    }
}

TEST(SternBrocotWalk, RowsReadLeftToRightIncrease)
{
    cw::SternBrocotWalk walk(cw::Rank {(1 << 10) - 1}); // the first node of row 10
    cw::Fraction before = walk.fraction();
    EXPECT_EQ(before, (cw::Fraction {1, 11}));
    for (int i = 1; i < (1 << 10); ++i) {
        walk.next();
        const cw::Fraction f = walk.fraction();
        EXPECT_LT(before.nom * f.denom, f.nom * before.denom) << i;
        before = f;
    }
    EXPECT_EQ(before, (cw::Fraction {11, 1}));
}

} // namespace
