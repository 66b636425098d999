#pragma once

#include "bigtree.h"
#include "mode.h"
#include "numbertext.h"
#include "reasons.h"
#include "simplest.h"
#include "wholenumber.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

// One item of cwrank's input, read once and decided there: what it is (a
// fraction "a/b", whose rank is wanted; a plain number, a rank whose
// fraction is wanted; a path "LRL" or an index in binary "0b1010", read as
// the rank of the node it names; with --approx a number whose best fractions are
// wanted, with --simplest a number or an interval whose simplest fraction is
// wanted; or an empty line), its numbers in the width their digits need
// (64-bit where they fit, GMP numbers where they do not), and its answer or,
// for a refusal, the message and the reason. Every mode writes its line from
// this one item; the fast path for many plain items (PlainBatch) answers
// exactly what this decides, for the items it takes, and leaves the rest to
// it.
namespace cli {

// A node as cwrank shows it: its fraction and its index (rank + 1) in the
// mode's order.
struct SmallNode {
    cw::Fraction fraction;
    std::uint64_t index;
};
struct BigNode {
    cw::big::Fraction fraction;
    cw::big::Int index;
};
using Node = std::variant<SmallNode, BigNode>;

// --farey: a term of F_N and its rank there.
struct FareyTerm {
    cw::Fraction term;
    cw::farey::Count rank;
};

// A refusal: the window's message (or cwrank's own: "ongeldig getal", "te
// lange invoer") and why, as a code with its numbers.
struct Refusal {
    std::string_view message;
    cw::big::Reason reason;
};

struct Item {
    // What the text was read as. unread: too long to be read at all; path
    // and bits name a node as a rank does, and are answered as its rank is.
    enum class Kind : std::uint8_t { blank, rank, fraction, number, interval, unread, path, bits };
    // A constructor, not braces: an aggregate's braces clear all of it first.
    explicit Item(Kind kind, Node node = SmallNode {})
        : kind(kind)
        , node(std::move(node))
    {
    }
    Kind kind;
    std::optional<Refusal> refusal; // nothing when the item is answered
    Node node; // a rank's or a fraction's, when answered
    std::optional<cw::big::Fraction> number; // --approx: the number read, when answered
    std::optional<cw::big::Interval> interval; // --simplest: the interval read, when answered
    std::optional<FareyTerm> farey; // --farey: the term and its rank, when answered
};

// Where an item comes from. An empty line of input is blank, part of the
// input's layout; an empty argument is a value the caller meant to give, and
// refused as empty.
enum class From : std::uint8_t { line, argument };

// The word that names an item's origin in a message ("cwrank: line 3") and
// in --json's "source", by From.
inline constexpr std::array<std::string_view, 2> fromwords {"line", "argument"};
constexpr std::string_view word(From from)
{
    return fromwords[static_cast<std::size_t>(from)];
}

// The length past which an item that begins with start is refused unread:
// the mode's longest path for one that names a node (a path or bits, where
// the mode reads them), else its longest item. The first maxitem bytes of
// an item decide which.
std::size_t longestitem(std::string_view start, const Mode& mode);

// Reads one item (without its line end, CR and all) as the mode reads it.
Item readitem(std::string_view text, const Mode& mode, From from);

// A fraction whose two terms are already read as 64-bit numbers, decided
// as readitem decides the text of those digits (the fast path's items that
// it finds no rank for).
Item fractionitem(cw::Fraction terms, const Mode& mode);

// A number's digits, read by the engine's one reader in the width they need.
using cw::big::Number;
using cw::big::readnumber;

// A fraction's terms as typed, each read in the width it needs; or why they
// cannot be (two slashes, a term empty or no number).
struct Terms {
    Number nom;
    Number denom;
};
std::variant<Terms, cw::big::Why> readterms(const cw::FractionText& text);
// A rank already read (from digits, a path or bits), decided as readitem
// decides a typed rank: answered within the mode's limit, else refused;
// kind says how the item named it.
Item rankitem(const Number& rank, const Mode& mode, Item::Kind kind);

// The node at a rank of the mode's order, 0 to maxrank or of any depth.
SmallNode nodeofrank(cw::Rank rank, cw::Order order);
BigNode nodeofrank(const cw::big::Int& rank, cw::Order order);

// Whether --unbounded answers a rank: its depth is within unboundeddepth.
bool unboundedanswers(const cw::big::Int& rank);

} // namespace cli
