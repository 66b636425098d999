#include "item.h"

#include "fractioncheck.h"
#include "numbertext.h"

namespace cli {

namespace {

Converted refused(cw::Msg why, bool wasfraction)
{
    return {why, wasfraction, SmallNode {}};
}

Converted boundedfraction(std::string_view nomtext, std::string_view denomtext, cw::Order order)
{
    const auto nom = cw::readterm(nomtext);
    const auto denom = cw::readterm(denomtext);
    if (!nom || !denom)
        return refused(cw::Msg::illegalfraction, true);
    const auto check = cw::checkfraction(*nom, *denom);
    if (check.verdict != cw::Verdict::ok)
        return refused(cw::verdictmsg(check.verdict), true);
    const auto index = static_cast<std::uint64_t>(check.rank) + 1;
    return {cw::Msg::none, true, SmallNode {{*nom, *denom}, cw::toorder(index, order)}};
}

Converted boundedrank(std::string_view text, cw::Order order)
{
    const auto rank = cw::readrank(text);
    if (rank.refusal != cw::Msg::none)
        return refused(rank.refusal, false);
    return {cw::Msg::none, false, nodeofrank(*rank.value, order)};
}

Converted unboundedfraction(std::string_view nomtext, std::string_view denomtext, cw::Order order)
{
    const auto nom = cw::big::readnumber(nomtext);
    const auto denom = cw::big::readnumber(denomtext);
    if (!nom || !denom || *nom == 0 || *denom == 0)
        return refused(cw::Msg::illegalfraction, true);
    if (gcd(*nom, *denom) != 1)
        return refused(cw::Msg::commonfactor, true);
    auto index = cw::big::fraction2index(*nom, *denom, unboundeddepth, order);
    if (!index)
        return refused(cw::Msg::illegalfraction, true);
    return {cw::Msg::none, true, BigNode {{*nom, *denom}, std::move(*index)}};
}

Converted unboundedrank(std::string_view text, cw::Order order)
{
    const auto rank = cw::big::readnumber(text);
    if (!rank)
        return refused(cw::Msg::invalidrank, false);
    if (cw::big::depth(*rank + 1) > unboundeddepth)
        return refused(cw::Msg::ranktoohigh, false);
    return {cw::Msg::none, false, nodeofrank(*rank, order)};
}

} // namespace

Converted convert(std::string_view item, const Mode& mode)
{
    const auto slash = item.find('/');
    if (slash == std::string_view::npos)
        return mode.unbounded ? unboundedrank(item, mode.order) : boundedrank(item, mode.order);
    const auto nom = item.substr(0, slash);
    const auto denom = item.substr(slash + 1);
    return mode.unbounded ? unboundedfraction(nom, denom, mode.order) : boundedfraction(nom, denom, mode.order);
}

SmallNode nodeofrank(cw::Rank rank, cw::Order order)
{
    // Both orders have the same rows, so the window's depth limit holds in either.
    const auto index = static_cast<std::uint64_t>(rank) + 1;
    const auto cwrank = static_cast<cw::Rank>(cw::fromorder(index, order) - 1);
    return {cw::rank2fraction(cwrank), index};
}

BigNode nodeofrank(const cw::big::Int& rank, cw::Order order)
{
    cw::big::Int index = rank + 1;
    return {cw::big::index2fraction(index, order), std::move(index)};
}

} // namespace cli
