/*
 * Turns the text of one item into an Item that holds either an answer or a refusal with its
 * reason. readitem checks the length first, then picks a reader by the mode and, failing that, by
 * the form of the text. Fractions and ranks are decided in 64-bit numbers where they fit; larger
 * ones go through GMP numbers, bounded by unboundeddepth. That wider path also runs without
 * --unbounded in places, to learn whether the refusal may hint at the option.
 */
#include "item.h"

#include "orders.h"

#include "exactnumber.h"
#include "fareymode.h"
#include "fractioncheck.h"
#include "messages.h"
#include "numbertext.h"
#include "pathitem.h"
#include "reasons.h"

#include <limits>
#include <string>
#include <utility>

namespace cli {

namespace {

namespace big = cw::big;

using big::Hint;
using big::Why;

// The message is kept as a view, so its text must outlive the item; the reason is moved in and
// owned.
Item refused(Item::Kind kind, std::string_view message, big::Reason reason)
{
    Item item(kind);
    item.refusal = Refusal {message, std::move(reason)};
    return item;
}

Item refused(Item::Kind kind, cw::Msg why, big::Reason reason)
{
    return refused(kind, cw::message(why).text, std::move(reason));
}

Item answered(Item::Kind kind, Node node)
{
    return Item(kind, std::move(node));
}

// A depth beyond --unbounded's limit, by its digits where they are few.
big::Reason toodeep(const big::Int& depth)
{
    const std::size_t digits = depth.get_str().size();
    // A depth of up to 20 digits is quoted in full; one of 21 digits is reported by the number 21
    // instead.
    if (digits <= 20)
        return {Why::toodeepunbounded, {depth, unboundeddepth}};
    return {Why::toodeepdigits, {std::uint64_t {digits}, unboundeddepth}};
}

big::Reason highestrank(Hint hint)
{
    return {Why::rankbeyond, {std::uint64_t {cw::maxrank}}, hint};
}

// A fraction of terms of any size as --unbounded answers it, its terms
// already read.
Item unboundedfraction(big::Int nom, big::Int denom, cw::Order order)
{
    constexpr auto kind = Item::Kind::fraction;
    if (nom == 0 && denom == 1 && !cw::entry(order).samerows)
        return answered(kind, BigNode {{0, 1}, 1}); // L's root
    // Has to come before the gcd: 0/5 has gcd 5 and would otherwise be refused for a common factor
    // instead of its zero term.
    if (nom == 0 || denom == 0)
        return refused(kind, cw::Msg::illegalfraction, {Why::zeroterm});
    if (const big::Int factor = gcd(nom, denom); factor != 1)
        return refused(kind, cw::Msg::commonfactor, {Why::commonfactor, {factor}});
    big::Fraction f {std::move(nom), std::move(denom)};
    // The limit is passed along, so a fraction beyond unboundeddepth comes back without an index;
    // its depth is then worked out just for the refusal.
    auto index = big::fraction2index(f.nom, f.denom, unboundeddepth, order);
    if (!index)
        return refused(kind, cw::Msg::illegalfraction, toodeep(cw::depthin(f, big::Int(big::depth(f)), order)));
    return answered(kind, BigNode {std::move(f), std::move(*index)});
}

} // namespace

// Two 64-bit terms: the window's fraction check, and past its depth, with
// --unbounded, the GMP walk.
Item fractionitem(cw::Fraction f, const Mode& mode)
{
    constexpr auto kind = Item::Kind::fraction;
    const auto check = cw::checkfraction(f.nom, f.denom);
    switch (check.verdict) {
    case cw::Verdict::ok:
        if (const auto index = cw::indexin(f, mode.order))
            return answered(kind, SmallNode {f, *index});
        break; // n/1 at depth 62, in the L tree one row deeper
    case cw::Verdict::zeroterm:
        if (const auto index = cw::indexin(f, mode.order))
            return answered(kind, SmallNode {f, *index}); // L's root 0/1
        return refused(kind, cw::Msg::illegalfraction, {Why::zeroterm});
    case cw::Verdict::commonfactor:
        return refused(kind, cw::Msg::commonfactor, {Why::commonfactor, {check.factor}});
    case cw::Verdict::toodeep:
        break;
    }
    // Reached by a break only: the terms are non-zero and share no factor, so depth is all that is
    // left to decide.
    if (mode.unbounded)
        return unboundedfraction(big::lift(f.nom), big::lift(f.denom), mode.order);
    const std::uint64_t depth = cw::depthin(f, check.depth, mode.order);
    // The hint depends on the depth in the mode's own order, so it is given only where that depth
    // is within --unbounded's limit.
    return refused(kind, cw::Msg::illegalfraction,
        {Why::toodeep, {depth, std::uint64_t {cw::maxdepth}}, hintif(depth <= unboundeddepth)});
}

namespace {

Item readfraction(const cw::FractionText& text, const Mode& mode)
{
    constexpr auto kind = Item::Kind::fraction;
    const auto terms = readterms(text);
    if (const auto* why = std::get_if<Why>(&terms))
        return refused(kind, cw::Msg::illegalfraction, {*why});
    const auto& [nom, denom] = std::get<Terms>(terms);
    const auto* smallnom = std::get_if<std::uint64_t>(&nom);
    const auto* smalldenom = std::get_if<std::uint64_t>(&denom);
    if (smallnom && smalldenom)
        return fractionitem({*smallnom, *smalldenom}, mode);
    // Worked out even without --unbounded, where only its success counts: 18446744073709551616/2
    // has the common factor 2, so it is refused as too large a term and hintif gets false.
    auto big = unboundedfraction(big::lifted(nom), big::lifted(denom), mode.order);
    if (mode.unbounded)
        return big;
    return refused(kind, cw::Msg::illegalfraction,
        {Why::termtoolarge, {std::uint64_t {std::numeric_limits<cw::Term>::max()}}, hintif(!big.refusal)});
}

Item readrank(std::string_view text, const Mode& mode)
{
    const auto rank = readnumber(text);
    if (!rank)
        return refused(Item::Kind::rank, cw::Msg::invalidrank, {unreadable(text, Role::number)});
    return rankitem(*rank, mode, Item::Kind::rank);
}

constexpr std::string_view toolong = "te lange invoer";

// A refusal for size alone says how far --unbounded goes.
big::Reason sizereason(big::Reason reason, const Mode& mode, std::size_t unboundedlimit = Mode::unboundeditem)
{
    // With --unbounded on, the reason passes through unchanged, since there is no further limit to
    // point to.
    if (!mode.unbounded) {
        reason.hint = Hint::readsupto;
        reason.hintnumber = unboundedlimit;
    }
    return reason;
}

// A number refused for its size alone says how far --unbounded goes.
big::Reason numberreason(big::Reason reason, const Mode& mode)
{
    // Other reasons, such as text that is no number at all, would not be helped by a higher limit
    // and get no hint.
    return reason.code == Why::toomanydigits ? sizereason(std::move(reason), mode) : reason;
}

Item readapprox(std::string_view text, const Mode& mode)
{
    constexpr auto kind = Item::Kind::number;
    auto x = big::readexact(text, mode.maxitem());
    if (!x.value)
        return refused(kind, big::notanumber, numberreason(std::move(x.reason), mode));
    Item item(kind);
    item.number = std::move(*x.value);
    return item;
}

Item readsimplest(std::string_view text, const Mode& mode)
{
    constexpr auto kind = Item::Kind::interval;
    auto read = big::readinterval(text, mode.maxitem());
    if (!read.interval)
        return refused(kind, big::notanumber, numberreason(std::move(read.reason), mode));
    Item item(kind);
    item.interval = std::move(read.interval);
    return item;
}

} // namespace

namespace {

// Whether the mode reads start's item as a node's path or bits.
bool namesnode(std::string_view start, const Mode& mode)
{
    // Mirrors the order in readitem, where these three modes take the text before any path or bits
    // are looked for. Change both together, or an item is measured against the wrong limit.
    return !mode.approx && !mode.simplest && !mode.farey && namingof(start);
}

} // namespace

std::size_t longestitem(std::string_view start, const Mode& mode)
{
    return namesnode(start, mode) ? mode.maxpath() : mode.maxitem();
}

Item readitem(std::string_view text, const Mode& mode, From from)
{
    // An empty argument falls through to the readers below, which treat it as text like any other.
    if (text.empty() && from == From::line)
        return Item(Item::Kind::blank);
    // Tested before any digits are converted, so the work on an item is bounded by the mode's
    // limit.
    if (const std::size_t limit = longestitem(text, mode); text.size() > limit) {
        const std::size_t unboundedlimit = namesnode(text, mode) ? mode.unboundedpath() : Mode::unboundeditem;
        return refused(
            Item::Kind::unread, toolong, sizereason({Why::toolong, {std::uint64_t {limit}}}, mode, unboundedlimit));
    }
    if (mode.approx)
        return readapprox(text, mode);
    if (mode.simplest)
        return readsimplest(text, mode);
    if (mode.farey)
        return readfarey(text, *mode.farey);
    // The slash form is tried first, then a path or bits. Whatever matches neither is taken for a
    // rank, so readrank is also where unrecognised text is refused.
    if (const auto terms = cw::fractiontext(text))
        return readfraction(*terms, mode);
    if (const auto naming = namingof(text))
        return readpath(text, *naming, mode);
    return readrank(text, mode);
}

std::variant<Terms, cw::big::Why> readterms(const cw::FractionText& text)
{
    if (text.twoslashes)
        return Why::twoslashes;
    // Both terms are read before either is judged, but the numerator is checked first: when both
    // are unreadable, the reason names the numerator.
    auto nom = readnumber(text.nom);
    auto denom = readnumber(text.denom);
    if (!nom)
        return unreadable(text.nom, Role::numerator);
    if (!denom)
        return unreadable(text.denom, Role::denominator);
    return Terms {std::move(*nom), std::move(*denom)};
}

Item rankitem(const Number& rank, const Mode& mode, Item::Kind kind)
{
    // Compared as unsigned before the cast, so the value is known to fit cw::Rank when nodeofrank
    // gets it.
    if (const auto* small = std::get_if<std::uint64_t>(&rank);
        small && *small <= static_cast<std::uint64_t>(cw::maxrank))
        return answered(kind, nodeofrank(static_cast<cw::Rank>(*small), mode.order));
    // The addition is done in a GMP number, so a rank of 2^64 - 1 gives index 2^64 instead of
    // wrapping to 0.
    big::Int index = big::lifted(rank) + 1;
    // Depth is checked before the mode and before any conversion. A rank too deep even for
    // --unbounded is thus refused without a hint, and index2fraction never runs on it here.
    if (const auto depth = big::depth(index); depth > unboundeddepth)
        return refused(kind, cw::Msg::ranktoohigh,
            mode.unbounded ? big::Reason {Why::rankbeyonddepth, {std::uint64_t {depth}, unboundeddepth}}
                           : highestrank(Hint::none));
    if (!mode.unbounded)
        return refused(kind, cw::Msg::ranktoohigh, highestrank(Hint::nolimit));
    // Braces evaluate from left to right, so the fraction is computed from index before index is
    // moved away. With the members in another order this would read a moved-from number.
    return answered(kind, BigNode {big::index2fraction(index, mode.order), std::move(index)});
}

SmallNode nodeofrank(cw::Rank rank, cw::Order order)
{
    // Widened to 64 bits before adding 1, so the sum is not made in the signed rank type.
    return {cw::fractionat(rank, order), static_cast<std::uint64_t>(rank) + 1};
}

BigNode nodeofrank(const cw::big::Int& rank, cw::Order order)
{
    cw::big::Int index = rank + 1;
    // Relies on the same left-to-right order as rankitem: index is read first and moved last. No
    // depth is checked here, so the caller must bound the rank.
    return {cw::big::index2fraction(index, order), std::move(index)};
}

bool unboundedanswers(const cw::big::Int& rank)
{
    // The same bound on the same index (rank + 1) as in rankitem; the two must stay equal for this
    // to predict its answer.
    return big::depth(rank + 1) <= unboundeddepth;
}

} // namespace cli
