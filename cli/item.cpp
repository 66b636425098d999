#include "item.h"

#include "orders.h"

#include "decimal.h"
#include "exactnumber.h"
#include "fareymode.h"
#include "fractioncheck.h"
#include "messages.h"
#include "numbertext.h"
#include "pathitem.h"
#include "reasons.h"

#include <charconv>
#include <limits>
#include <string>
#include <utility>

namespace cli {

namespace {

namespace big = cw::big;

// The reason of pieces, one after the other, made in the item's place.
template <typename... Piece> Item refused(Item::Kind kind, std::string_view message, const Piece&... reason)
{
    Item item(kind);
    item.refusal.emplace(message, reason...);
    return item;
}

template <typename... Piece> Item refused(Item::Kind kind, cw::Msg why, const Piece&... reason)
{
    return refused(kind, cw::message(why).text, reason...);
}

// A number's decimal digits, for a reason, without a string.
struct Digits {
    explicit Digits(std::uint64_t n)
        : end(decimal::write(text, n))
    {
    }
    operator std::string_view() const { return {text, static_cast<std::size_t>(end - text)}; }
    char text[24]; // decimal::write's room
    char* end;
};

Item answered(Item::Kind kind, Node node)
{
    return Item(kind, std::move(node));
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

const std::string unboundedlimit = words(std::to_string(unboundeddepth), " of --unbounded");

big::Int lifted(const Number& n)
{
    if (const auto* small = std::get_if<std::uint64_t>(&n))
        return big::lift(*small);
    return std::get<big::Int>(n);
}

// A fraction of terms of any size as --unbounded answers it, its terms
// already read.
Item unboundedfraction(big::Int nom, big::Int denom, cw::Order order)
{
    constexpr auto kind = Item::Kind::fraction;
    if (nom == 0 && denom == 1 && !cw::entry(order).samerows)
        return answered(kind, BigNode {{0, 1}, 1}); // L's root
    if (nom == 0 || denom == 0)
        return refused(kind, cw::Msg::illegalfraction, "a zero term");
    if (const big::Int factor = gcd(nom, denom); factor != 1)
        return refused(kind, cw::Msg::commonfactor, commonfactor(factor));
    big::Fraction f {std::move(nom), std::move(denom)};
    auto index = big::fraction2index(f.nom, f.denom, unboundeddepth, order);
    if (!index)
        return refused(kind, cw::Msg::illegalfraction,
            toodeep(depthtext(cw::depthin(f, big::Int(big::depth(f)), order)), unboundedlimit));
    return answered(kind, BigNode {std::move(f), std::move(*index)});
}

} // namespace

std::string unreadable(std::string_view text, std::string_view name)
{
    if (cw::trimblanks(text).empty())
        return words(name, "empty");
    if (negativenumber(text))
        return "a negative sign";
    return words(name, "not a number");
}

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
        return refused(kind, cw::Msg::illegalfraction, "a zero term");
    case cw::Verdict::commonfactor:
        return refused(kind, cw::Msg::commonfactor, "both terms are divisible by ", Digits(check.factor));
    case cw::Verdict::toodeep:
        break;
    }
    if (mode.unbounded)
        return unboundedfraction(big::lift(f.nom), big::lift(f.denom), mode.order);
    const std::uint64_t depth = cw::depthin(f, check.depth, mode.order);
    static const std::string limit = words(std::to_string(cw::maxdepth), defaultlimit);
    return refused(kind, cw::Msg::illegalfraction, "depth ", Digits(depth), " is beyond the limit ", limit,
        hintif(depth <= unboundeddepth));
}

namespace {

Item readfraction(std::string_view text, std::size_t slash, const Mode& mode)
{
    constexpr auto kind = Item::Kind::fraction;
    if (text.find('/', slash + 1) != std::string_view::npos)
        return refused(kind, cw::Msg::illegalfraction, "more than one slash");
    const auto nomtext = text.substr(0, slash);
    const auto denomtext = text.substr(slash + 1);
    auto nom = readnumber(nomtext);
    auto denom = readnumber(denomtext);
    if (!nom)
        return refused(kind, cw::Msg::illegalfraction, unreadable(nomtext, "the numerator is "));
    if (!denom)
        return refused(kind, cw::Msg::illegalfraction, unreadable(denomtext, "the denominator is "));
    const auto* smallnom = std::get_if<std::uint64_t>(&*nom);
    const auto* smalldenom = std::get_if<std::uint64_t>(&*denom);
    if (smallnom && smalldenom)
        return fractionitem({*smallnom, *smalldenom}, mode);
    auto big = unboundedfraction(lifted(*nom), lifted(*denom), mode.order);
    if (mode.unbounded)
        return big;
    return refused(kind, cw::Msg::illegalfraction,
        words("a term above ", std::to_string(std::numeric_limits<cw::Term>::max()), ", the largest", defaultlimit,
            hintif(!big.refusal)));
}

Item readrank(std::string_view text, const Mode& mode)
{
    const auto rank = readnumber(text);
    if (!rank)
        return refused(Item::Kind::rank, cw::Msg::invalidrank, unreadable(text, ""));
    return rankitem(*rank, mode, Item::Kind::rank);
}

constexpr std::string_view toolong = "te lange invoer";

// A refusal for size alone says how far --unbounded goes.
std::string sizereason(std::string reason, const Mode& mode)
{
    if (!mode.unbounded)
        reason += " (--unbounded reads up to " + std::to_string(Mode::unboundeditem) + ")";
    return reason;
}

Item readapprox(std::string_view text, const Mode& mode)
{
    constexpr auto kind = Item::Kind::number;
    auto x = big::readexact(text, mode.maxitem());
    if (!x.value)
        return refused(kind, big::notanumber, x.toolarge ? sizereason(x.reason, mode) : x.reason);
    Item item(kind);
    item.number = std::move(*x.value);
    return item;
}

Item readsimplest(std::string_view text, const Mode& mode)
{
    constexpr auto kind = Item::Kind::interval;
    auto read = big::readinterval(text, mode.maxitem());
    if (!read.interval)
        return refused(kind, big::notanumber, read.toolarge ? sizereason(read.reason, mode) : read.reason);
    Item item(kind);
    item.interval = std::move(read.interval);
    return item;
}

} // namespace

std::optional<Number> readnumber(std::string_view text)
{
    const auto digits = cw::numberdigits(text);
    if (!digits)
        return std::nullopt;
    std::uint64_t value = 0;
    if (std::from_chars(digits->data(), digits->data() + digits->size(), value).ec == std::errc {})
        return value;
    return big::Int(std::string(*digits), 10);
}

Item readitem(std::string_view text, const Mode& mode, From from)
{
    if (text.empty() && from == From::line)
        return Item(Item::Kind::blank);
    if (text.size() > mode.maxitem())
        return refused(Item::Kind::unread, toolong,
            sizereason("more than " + std::to_string(mode.maxitem()) + " characters", mode));
    if (mode.approx)
        return readapprox(text, mode);
    if (mode.simplest)
        return readsimplest(text, mode);
    if (mode.farey)
        return readfarey(text, *mode.farey);
    if (const auto slash = text.find('/'); slash != std::string_view::npos)
        return readfraction(text, slash, mode);
    if (const auto naming = namingof(text))
        return readpath(text, *naming, mode);
    return readrank(text, mode);
}

Item rankitem(const Number& rank, const Mode& mode, Item::Kind kind)
{
    if (const auto* small = std::get_if<std::uint64_t>(&rank);
        small && *small <= static_cast<std::uint64_t>(cw::maxrank))
        return answered(kind, nodeofrank(static_cast<cw::Rank>(*small), mode.order));
    big::Int index = lifted(rank) + 1;
    if (const auto depth = big::depth(index); depth > unboundeddepth)
        return refused(kind, cw::Msg::ranktoohigh,
            mode.unbounded ? words("at depth ", std::to_string(depth), ", beyond the limit ", unboundedlimit)
                           : words("beyond the highest rank ", std::to_string(cw::maxrank), defaultlimit));
    if (!mode.unbounded)
        return refused(kind, cw::Msg::ranktoohigh,
            words("beyond the highest rank ", std::to_string(cw::maxrank), defaultlimit, unboundedhint));
    return answered(kind, BigNode {big::index2fraction(index, mode.order), std::move(index)});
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

bool unboundedanswers(const cw::big::Int& rank)
{
    return big::depth(rank + 1) <= unboundeddepth;
}

} // namespace cli
