/*
 * Parses the text A..B into checked bounds and writes one line for each rank between them, both
 * ends included. The mode picks the reader, and the number type the reader yields picks the
 * writer. Ranks of the window go through writesmall, which chooses the cheapest way to step for
 * the order. GMP bounds are split at cw::maxrank, so only the part above it pays for big numbers.
 * Each loop stops when its rank equals the last one, so all of them rely on first <= last, which
 * bounds checks here.
 */
#include "range.h"

#include "bits.h"
#include "englishreasons.h"
#include "fareymode.h"
#include "item.h"
#include "json.h"
#include "nodetext.h"
#include "orders.h"
#include "reasons.h"
#include "sbwalk.h"

namespace cli {

namespace {

namespace big = cw::big;

template <typename Number> struct Bound {
    std::optional<Number> value;
    std::string why;
};

Bound<cw::Rank> boundedbound(std::string_view text)
{
    const auto rank = readnumber(text);
    if (!rank)
        return {std::nullopt, words("'", text, "' is not a number")};
    // A number can fit 64 bits and still lie above cw::maxrank, so the type alone does not settle
    // it. A larger number makes get_if null and skips the comparison.
    if (const auto* small = std::get_if<std::uint64_t>(&*rank);
        small && *small <= static_cast<std::uint64_t>(cw::maxrank))
        return {static_cast<cw::Rank>(*small), {}};
    // Decides the hint only. A number held in 64 bits counts as within reach of --unbounded, and a
    // GMP number has to be asked.
    const bool unbounded = std::holds_alternative<std::uint64_t>(*rank) || unboundedanswers(std::get<big::Int>(*rank));
    return {std::nullopt,
        words(text, " is ",
            cw::big::english({cw::big::Why::rankbeyond, {std::uint64_t {cw::maxrank}}, hintif(unbounded)}))};
}

Bound<big::Int> unboundedbound(std::string_view text)
{
    const auto rank = readnumber(text);
    if (!rank)
        return {std::nullopt, words("'", text, "' is not a number")};
    // Both alternatives become one GMP type, so a single depth test serves short and long numbers.
    big::Int value = std::holds_alternative<std::uint64_t>(*rank) ? big::lift(std::get<std::uint64_t>(*rank))
                                                                  : std::get<big::Int>(*rank);
    if (!unboundedanswers(value))
        return {std::nullopt,
            words(text, " is beyond the highest rank of --unbounded (depth ", std::to_string(unboundeddepth), ")")};
    return {std::move(value), {}};
}

template <typename Number, typename Reader> RangeText bounds(std::string_view text, Reader read)
{
    // The first ".." splits the text. "1..2..3" hands "1" and "2..3" to read, and "..5" hands it
    // an empty first bound.
    const auto dots = text.find("..");
    if (dots == std::string_view::npos)
        return {std::nullopt, "not of the form A..B"};
    // Both bounds are read before either is judged, and when both fail the first one's reason is
    // reported.
    auto first = read(text.substr(0, dots));
    auto last = read(text.substr(dots + 2));
    if (!first.value)
        return {std::nullopt, first.why};
    if (!last.value)
        return {std::nullopt, last.why};
    // Equal bounds pass: "5..5" is a range of one line. The message quotes the bounds as they were
    // typed.
    if (*first.value > *last.value)
        return {std::nullopt, words(text.substr(0, dots), " is greater than ", text.substr(dots + 2))};
    return {Bounds<Number> {std::move(*first.value), std::move(*last.value)}, {}};
}

// The window's range: every term fits 64 bits, and so does each next
// fraction, which next gives from the one before; with bits, the index
// (rank + 1) after it.
template <typename Next>
void fractions(const Bounds<cw::Rank>& range, cw::Fraction f, Next next, bool bits, Output& out)
{
    for (cw::Rank rank = range.first;; ++rank) {
        // Room for the longest line at once: resultroom for the fraction, then a blank, 64 index
        // bits and the newline. It is asked for anew each time, since advance may write the buffer
        // out and start it over.
        char* at = writefraction(out.room(resultroom + 1 + 64 + 1), f);
        if (bits) {
            *at++ = ' ';
            at = writeindexbits(at, static_cast<std::uint64_t>(rank) + 1);
        }
        *at++ = '\n';
        out.advance(at);
        if (rank == range.last)
            break;
        f = next(f);
    }
}

void fractions(const Bounds<big::Int>& range, Output& out)
{
    // Indices count from 1, so rank 0 is index 1. Only this first fraction is converted from its
    // index; the loop derives the others by successor, which holds in the Calkin-Wilf order alone.
    big::Fraction f = big::index2fraction(range.first + 1);
    for (big::Int rank = range.first;; ++rank) {
        writefraction(f, out);
        out.endline();
        if (rank == range.last)
            break;
        f = cw::successor(f);
    }
}

// number: the place of the range's first rank in the whole range given, for
// --json, which counts from 1.
template <typename Number>
void nodes(const Bounds<Number>& range, const Mode& mode, Output& out, std::uint64_t number = 1)
{
    for (Number rank = range.first;; ++rank, ++number) {
        const Node node = nodeofrank(rank, mode.order);
        if (mode.json) {
            json::writerank(node, number, mode, out);
        } else {
            writenode(node, false, mode, out);
            if (mode.bits)
                writebits(node, mode, out);
        }
        out.endline();
        if (rank == range.last)
            break; // before the step: the window's last rank has no successor
    }
}

} // namespace

RangeText readrange(std::string_view text, const Mode& mode)
{
    // --farey is tested first, so it decides the reader even when --unbounded is set too.
    if (mode.farey)
        return readfareyrange(text, *mode.farey);
    if (mode.unbounded)
        return bounds<big::Int>(text, unboundedbound);
    return bounds<cw::Rank>(text, boundedbound);
}

namespace {

void writesmall(const Bounds<cw::Rank>& range, const Mode& mode, Output& out)
{
    // These outputs need the whole node, not just its fraction, so they leave before the shortcuts
    // by order.
    if (mode.info || mode.json) {
        nodes(range, mode, out);
        return;
    }
    const cw::OrderEntry& order = cw::entry(mode.order);
    if (order.calkinwilf()) {
        fractions(range, cw::rank2fraction(range.first), cw::successor<cw::Fraction>, mode.bits, out);
        return;
    }
    if (order.keepsbounds()) {
        // In the Stern-Brocot order each row is walked left to right.
        cw::SternBrocotWalk walk(range.first);
        // The fraction passed in is ignored because the walk keeps its own place. It is captured
        // by reference, so the walk must move exactly once for each line after the first.
        const auto next = [&walk](cw::Fraction) {
            walk.next();
            return walk.fraction();
        };
        fractions(range, walk.fraction(), next, mode.bits, out);
        return;
    }
    // The last way below writes no bits, so --bits has to leave here, where nodes takes them from
    // each node.
    if (mode.bits) {
        nodes(range, mode, out);
        return;
    }
    // Any other order a rank at a time, each in a few dozen steps.
    cw::Rank rank = range.first;
    // The rank is raised before converting, as the first line's fraction is computed separately.
    // From rank 5 the first call gives the fraction of rank 6.
    const auto next = [&rank, &mode](cw::Fraction) { return cw::fractionat(++rank, mode.order); };
    fractions(range, cw::fractionat(rank, mode.order), next, false, out);
}

} // namespace

void writerange(const Range& range, const Mode& mode, Output& out)
{
    if (const auto* small = std::get_if<Bounds<cw::Rank>>(&range)) {
        writesmall(*small, mode, out);
        return;
    }
    if (const auto* farey = std::get_if<Bounds<cw::farey::Count>>(&range)) {
        writefareyrange(*farey, mode, out);
        return;
    }
    // Within the window's ranks every term fits 64 bits: that part goes the
    // window's way, and only the rest on GMP numbers. The lines are the same.
    Bounds<big::Int> large = std::get<Bounds<big::Int>>(range);
    const big::Int highest = big::lift(static_cast<std::uint64_t>(cw::maxrank));
    std::uint64_t number = 1;
    if (large.first <= highest) {
        // The part within the window ends at the smaller of the two. Both ends are then at most
        // cw::maxrank, so get_ui loses nothing.
        const big::Int last = large.last < highest ? large.last : highest;
        writesmall({static_cast<cw::Rank>(large.first.get_ui()), static_cast<cw::Rank>(last.get_ui())}, mode, out);
        if (large.last <= highest)
            return;
        // Continues the numbering after the lines already written. If first is highest - 2, three
        // lines are out and the next number is 3 + 1 = 4. This must be computed before first is
        // moved.
        number = big::Int(highest + 1 - large.first).get_ui() + 1;
        large.first = highest + 1;
    }
    if (cw::entry(mode.order).calkinwilf() && !mode.info && !mode.json && !mode.bits)
        fractions(large, out);
    else
        nodes(large, mode, out, number);
}

} // namespace cli
