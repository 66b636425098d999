/*
 * Picks the blanks by greedy choice over a shuffled order. blanks() turns the amount into a target
 * count, shuffles the entries that have a parent and asks Family about each before taking it, with
 * below() supplying the shuffle's draws. One generator runs on through all attempts, so a retry
 * sees a new order while the result still depends on the arguments alone.
 */
#include "blanks.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace tree {

namespace {

// The share of each amount, as a fraction of the entries.
struct Share {
    Amount amount;
    int over;
    int under;
};
// Needs an entry for each Amount: blankcount uses the one it finds without a check for the end.
constexpr std::array shares {Share {Amount::few, 1, 6}, Share {Amount::third, 1, 3}, Share {Amount::many, 2, 5}};

constexpr int tries = 64; // shuffles drawn at most before the longest choice is kept

class Family {
public:
    explicit Family(const std::vector<std::optional<int>>& parents)
        : parents_(parents)
        , children_(parents.size())
    {
        for (std::size_t i = 0; i < parents.size(); ++i)
            if (parents[i])
                children_[std::size_t(*parents[i])].push_back(int(i));
    }

    // Whether the blank entry i has a shown parent or child.
    bool solvable(const std::vector<bool>& blank, int i) const
    {
        const auto& parent = parents_[std::size_t(i)];
        if (parent && !blank[std::size_t(*parent)])
            return true;
        const auto& children = children_[std::size_t(i)];
        return std::any_of(children.begin(), children.end(), [&](int c) { return !blank[std::size_t(c)]; });
    }

    // Whether i can be left blank too: it and each blank neighbour stay solvable.
    bool fits(std::vector<bool>& blank, int i) const
    {
        // Set for the checks alone, as the neighbours must see i as blank; undone below, so the
        // caller marks i once it takes it.
        blank[std::size_t(i)] = true;
        bool all = solvable(blank, i);
        if (const auto& parent = parents_[std::size_t(i)]; all && parent && blank[std::size_t(*parent)])
            all = solvable(blank, *parent);
        for (const int c : children_[std::size_t(i)])
            all = all && (!blank[std::size_t(c)] || solvable(blank, c));
        blank[std::size_t(i)] = false;
        return all;
    }

private:
    const std::vector<std::optional<int>>& parents_;
    std::vector<std::vector<int>> children_;
};

} // namespace

std::uint32_t below(std::mt19937& generator, std::uint32_t range)
{
    // In 64 bits, as 2^32 itself does not fit in 32. For a range of 3 the remainder is 1, so just
    // the draw 4294967295 is taken again.
    const std::uint64_t span = std::uint64_t {1} << 32;
    const std::uint64_t limit = span - span % range; // draws from here on would favour the low values
    for (;;) {
        const std::uint64_t draw = generator();
        if (draw < limit)
            return std::uint32_t(draw % range);
    }
}

int blankcount(int count, Amount amount)
{
    const auto share = std::find_if(shares.begin(), shares.end(), [&](const Share& s) { return s.amount == amount; });
    // Multiplies first, as the division drops the fraction: two fifths of 12 is 24 / 5 = 4, where
    // 2 / 5 first would give 0.
    return count * share->over / share->under;
}

std::vector<int> blanks(const std::vector<std::optional<int>>& parents, Amount amount, std::uint32_t number)
{
    const int count = int(parents.size());
    if (count < 2)
        return {};
    // Can be 0, as for a third of two entries; then no attempt runs and the result is empty.
    const std::size_t wanted = std::size_t(blankcount(count, amount));
    const Family family(parents);
    std::mt19937 generator(number);
    std::vector<int> best;
    for (int attempt = 0; attempt < tries && best.size() < wanted; ++attempt) {
        std::vector<int> order;
        for (int i = 0; i < count; ++i)
            if (parents[std::size_t(i)])
                order.push_back(i);
        for (std::size_t i = 0; i + 1 < order.size(); ++i)
            std::swap(order[i], order[i + below(generator, std::uint32_t(order.size() - i))]);
        std::vector<bool> blank(parents.size(), false);
        std::vector<int> chosen;
        for (std::size_t i = 0; i < order.size() && chosen.size() < wanted; ++i)
            if (family.fits(blank, order[i])) {
                blank[std::size_t(order[i])] = true;
                chosen.push_back(order[i]);
            }
        // Strictly longer, so among equally long choices the first one drawn stays.
        if (chosen.size() > best.size())
            best = std::move(chosen);
    }
    std::sort(best.begin(), best.end());
    return best;
}

} // namespace tree
