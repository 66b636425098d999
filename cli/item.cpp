#include "item.h"

#include "fractioncheck.h"
#include "numbertext.h"
#include "reasons.h"

#include <limits>
#include <string>
#include <utility>

namespace cli {

namespace {

namespace big = cw::big;

Converted refused(cw::Msg why, bool wasfraction, std::string reason)
{
    return {why, std::move(reason), wasfraction, SmallNode {}};
}

// Why a number's text cannot be read; name says which number it is.
std::string unreadable(std::string_view text, std::string_view name)
{
    if (cw::trimblanks(text).empty())
        return words(name, "empty");
    if (negativenumber(text))
        return "a negative sign";
    return words(name, "not a number");
}

// A depth that may have any number of digits, in a few words.
std::string depthtext(const big::Int& depth)
{
    auto digits = depth.get_str();
    return digits.size() <= 20 ? digits : words("of ", std::to_string(digits.size()), " digits");
}

std::string toodeep(std::string_view depth, std::string_view limit)
{
    return words("depth ", depth, " is beyond the limit ", limit);
}

std::string commonfactor(const big::Int& factor)
{
    return words("both terms are divisible by ", factor.get_str());
}

// The texts on either side of a fraction's slash.
struct Terms {
    std::string_view nom, denom;
};

Converted boundedfraction(Terms terms, cw::Order order)
{
    const auto nom = cw::readnumber(terms.nom);
    const auto denom = cw::readnumber(terms.denom);
    if (nom.status == cw::NumberStatus::notanumber)
        return refused(cw::Msg::illegalfraction, true, unreadable(terms.nom, "the numerator is "));
    if (denom.status == cw::NumberStatus::notanumber)
        return refused(cw::Msg::illegalfraction, true, unreadable(terms.denom, "the denominator is "));
    if (nom.status == cw::NumberStatus::toolarge || denom.status == cw::NumberStatus::toolarge)
        return refused(cw::Msg::illegalfraction, true,
            words(
                "a term above ", std::to_string(std::numeric_limits<cw::Term>::max()), ", the largest", defaultlimit));
    const cw::Fraction f {nom.value, denom.value};
    const auto check = cw::checkfraction(f.nom, f.denom);
    switch (check.verdict) {
    case cw::Verdict::ok:
        break;
    case cw::Verdict::zeroterm:
        return refused(cw::Msg::illegalfraction, true, "a zero term");
    case cw::Verdict::commonfactor:
        return refused(cw::Msg::commonfactor, true, commonfactor(big::lift(cw::gcd(f.nom, f.denom))));
    case cw::Verdict::toodeep:
        return refused(cw::Msg::illegalfraction, true,
            toodeep(std::to_string(cw::depth(f)), words(std::to_string(cw::maxdepth), defaultlimit)));
    }
    const auto index = static_cast<std::uint64_t>(check.rank) + 1;
    return {cw::Msg::none, {}, true, SmallNode {f, cw::toorder(index, order)}};
}

Converted boundedrank(std::string_view text, cw::Order order)
{
    const auto rank = cw::readrank(text);
    switch (rank.refusal) {
    case cw::Msg::none:
        return {cw::Msg::none, {}, false, nodeofrank(*rank.value, order)};
    case cw::Msg::invalidrank:
        return refused(rank.refusal, false, unreadable(text, ""));
    default:
        return refused(
            rank.refusal, false, words("beyond the highest rank ", std::to_string(cw::maxrank), defaultlimit));
    }
}

const std::string unboundedlimit = words(std::to_string(unboundeddepth), " of --unbounded");

Converted unboundedfraction(Terms terms, cw::Order order)
{
    auto nom = big::readnumber(terms.nom);
    auto denom = big::readnumber(terms.denom);
    if (!nom)
        return refused(cw::Msg::illegalfraction, true, unreadable(terms.nom, "the numerator is "));
    if (!denom)
        return refused(cw::Msg::illegalfraction, true, unreadable(terms.denom, "the denominator is "));
    if (*nom == 0 || *denom == 0)
        return refused(cw::Msg::illegalfraction, true, "a zero term");
    if (const big::Int factor = gcd(*nom, *denom); factor != 1)
        return refused(cw::Msg::commonfactor, true, commonfactor(factor));
    big::Fraction f {std::move(*nom), std::move(*denom)};
    auto index = big::fraction2index(f.nom, f.denom, unboundeddepth, order);
    if (!index)
        return refused(cw::Msg::illegalfraction, true, toodeep(depthtext(big::depth(f)), unboundedlimit));
    return {cw::Msg::none, {}, true, BigNode {std::move(f), std::move(*index)}};
}

Converted unboundedrank(std::string_view text, cw::Order order)
{
    const auto rank = big::readnumber(text);
    if (!rank)
        return refused(cw::Msg::invalidrank, false, unreadable(text, ""));
    if (const auto depth = big::depth(*rank + 1); depth > unboundeddepth)
        return refused(cw::Msg::ranktoohigh, false,
            words("at depth ", std::to_string(depth), ", beyond the limit ", unboundedlimit));
    return {cw::Msg::none, {}, false, nodeofrank(*rank, order)};
}

} // namespace

Converted convert(std::string_view item, const Mode& mode)
{
    // --unbounded answers an item within the window's limits as the default
    // mode does, on 64-bit numbers; GMP numbers only for the rest, and for
    // the wording of a refusal.
    const auto slash = item.find('/');
    if (slash == std::string_view::npos) {
        auto small = boundedrank(item, mode.order);
        return mode.unbounded && small.refusal != cw::Msg::none ? unboundedrank(item, mode.order) : small;
    }
    if (item.find('/', slash + 1) != std::string_view::npos)
        return refused(cw::Msg::illegalfraction, true, "more than one slash");
    const Terms terms {item.substr(0, slash), item.substr(slash + 1)};
    auto small = boundedfraction(terms, mode.order);
    return mode.unbounded && small.refusal != cw::Msg::none ? unboundedfraction(terms, mode.order) : small;
}

SmallNode nodeofrank(cw::Rank rank, cw::Order order)
{
    return {cw::fractionat(rank, order), static_cast<std::uint64_t>(rank) + 1};
}

BigNode nodeofrank(const cw::big::Int& rank, cw::Order order)
{
    cw::big::Int index = rank + 1;
    return {cw::big::index2fraction(index, order), std::move(index)};
}

} // namespace cli
