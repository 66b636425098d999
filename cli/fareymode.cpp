/*
 * Answers items, ranges and the count for one Farey sequence, whose ranks start at 0 and may need
 * 128 bits. An item's text becomes a term or a rank, is checked against the sequence, and ends as
 * an Item holding either a FareyTerm or a refusal; the writers then print the FareyTerm as text or
 * JSON. A range is read into checked bounds first and then walked from term to term. The writers
 * take the sequence from mode.farey, which must be set before they are called.
 */
#include "fareymode.h"

#include "englishreasons.h"
#include "jsontext.h"
#include "messages.h"
#include "nodetext.h"
#include "reasons.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace cli {

namespace {

namespace farey = cw::farey;
using farey::Count;

using cw::big::Why;

Item refused(Item::Kind kind, cw::Msg why, cw::big::Reason reason)
{
    Item item(kind);
    item.refusal = Refusal {cw::message(why).text, std::move(reason)};
    return item;
}

Item answered(Item::Kind kind, cw::Fraction term, Count rank)
{
    Item item(kind);
    item.farey = FareyTerm {term, rank};
    return item;
}

std::string number(const Number& n)
{
    if (const auto* small = std::get_if<std::uint64_t>(&n))
        return std::to_string(*small);
    return std::get<cw::big::Int>(n).get_str();
}

// A rank's value where it fits 128 bits; nothing for a larger one, past
// every last rank.
std::optional<Count> countof(const Number& n)
{
    if (const auto* small = std::get_if<std::uint64_t>(&n))
        return *small;
    const auto& big = std::get<cw::big::Int>(n);
    // At most 128 bits may pass, or the shifts below would push the highest limbs out and leave a
    // wrong, smaller rank that could seem to be in the sequence.
    if (mpz_sizeinbase(big.get_mpz_t(), 2) > 128)
        return std::nullopt;
    Count value = 0;
    // Limbs are taken from the highest down: with 64-bit limbs, 2^64 + 5 is stored as 5 and 1, so
    // value becomes 1 and then 1 * 2^64 + 5. Zero has no limbs and stays 0.
    for (auto i = mpz_size(big.get_mpz_t()); i-- > 0;)
        value = (value << (8 * sizeof(mp_limb_t))) | mpz_getlimbn(big.get_mpz_t(), static_cast<mp_size_t>(i));
    return value;
}

// A count for a reason, on GMP where it is beyond 64 bits.
cw::big::ReasonNumber reasonnumber(Count n)
{
    if (n <= std::numeric_limits<std::uint64_t>::max())
        return static_cast<std::uint64_t>(n);
    // GMP's class takes no 128-bit integer, so the upper 64 bits go in first, are shifted into
    // place, and the lower 64 are added.
    cw::big::Int value(static_cast<unsigned long>(n >> 64));
    value <<= 64;
    return value + static_cast<unsigned long>(n & std::numeric_limits<std::uint64_t>::max());
}

cw::big::Reason lastrank(const farey::Sequence& f)
{
    // Ranks start at 0, so the last is one less than the number of terms: F_5 has 11 terms and its
    // last rank is 10.
    return {Why::beyondlastrank, {reasonnumber(f.size() - 1), std::uint64_t {f.order()}}};
}

Item readfraction(const cw::FractionText& text, const farey::Sequence& f)
{
    constexpr auto kind = Item::Kind::fraction;
    const auto terms = readterms(text);
    if (const auto* why = std::get_if<Why>(&terms))
        return refused(kind, cw::Msg::illegalfraction, {*why});
    const auto& [nom, denom] = std::get<Terms>(terms);
    const cw::big::ReasonNumber order {std::uint64_t {f.order()}};
    const auto* smallnom = std::get_if<std::uint64_t>(&nom);
    const auto* smalldenom = std::get_if<std::uint64_t>(&denom);
    if (!smallnom || !smalldenom) {
        // A term beyond 64 bits: the numerator above the denominator, or the
        // denominator above every N.
        const bool above = std::holds_alternative<cw::big::Int>(nom)
            && (smalldenom || std::get<cw::big::Int>(nom) > std::get<cw::big::Int>(denom));
        if (above)
            return refused(kind, cw::Msg::illegalfraction, {Why::aboveone, {nom, denom}});
        return refused(kind, cw::Msg::illegalfraction, {Why::denominatorabove, {denom, order}});
    }
    const cw::Fraction term {*smallnom, *smalldenom};
    // Both terms fit 64 bits from here on. Each verdict but term returns a refusal, so f.rank
    // below is asked only about a fraction in lowest terms that is in the sequence. A verdict
    // without a case here would fall out of the switch and be answered as a term.
    const auto check = farey::check(term, f.order());
    switch (check.verdict) {
    case farey::Verdict::term:
        break;
    case farey::Verdict::zerodenominator:
        return refused(kind, cw::Msg::illegalfraction, {Why::zerodenominator});
    case farey::Verdict::aboveone:
        return refused(kind, cw::Msg::illegalfraction, {Why::aboveone, {nom, denom}});
    case farey::Verdict::denominatorabove:
        return refused(kind, cw::Msg::illegalfraction, {Why::denominatorabove, {denom, order}});
    case farey::Verdict::commonfactor:
        return refused(kind, cw::Msg::commonfactor, {Why::commonfactor, {std::uint64_t {check.factor}}});
    }
    return answered(kind, term, f.rank(term));
}

Item readrank(std::string_view text, const farey::Sequence& f)
{
    constexpr auto kind = Item::Kind::rank;
    const auto rank = readnumber(text);
    if (!rank)
        return refused(kind, cw::Msg::invalidrank, {unreadable(text, Role::number)});
    const auto value = countof(*rank);
    // A rank too large for 128 bits and one past the last term both end as no term, and get the
    // same refusal. A term implies a value, so *value may be read below.
    const auto term = value ? f.term(*value) : std::nullopt;
    if (!term)
        return refused(kind, cw::Msg::ranktoohigh, lastrank(f));
    return answered(kind, *term, *value);
}

void append(Output& out, cw::Fraction f)
{
    out.advance(writefraction(out.room(resultroom), f));
}

// What --info says beside the term and its rank: the neighbours, and the
// mediant each pair first takes between them.
struct Around {
    farey::Neighbours neighbours;
    std::optional<farey::Mediant> left, right;
};
// Each pair is passed in increasing order. For 2/5 in F_5 the neighbours are 1/3 and 1/2, giving
// the mediants 3/8, which appears in F_8, and 3/7, in F_7. At an end of the sequence the missing
// neighbour leaves its mediant empty too.
Around around(cw::Fraction term, std::uint64_t order)
{
    Around a {farey::neighbours(term, order), std::nullopt, std::nullopt};
    if (a.neighbours.left)
        a.left = farey::mediant(*a.neighbours.left, term);
    if (a.neighbours.right)
        a.right = farey::mediant(term, *a.neighbours.right);
    return a;
}

// Writes no line end, as the callers add it. For 2/5 in F_5: "fraction 2/5, rank 4, left neighbour
// 1/3, right neighbour 1/2, left mediant 3/8 in F_8, right mediant 3/7 in F_7".
void infotext(const FareyTerm& t, std::uint64_t order, Output& out)
{
    const Around a = around(t.term, order);
    out.append("fraction ");
    append(out, t.term);
    out.append(", rank ");
    out.append(farey::digits(t.rank));
    const auto neighbour = [&out](std::string_view name, const std::optional<cw::Fraction>& f) {
        out.append(name);
        if (f)
            append(out, *f);
        else
            out.append("none");
    };
    const auto mediant = [&out](std::string_view name, const std::optional<farey::Mediant>& m) {
        out.append(name);
        if (!m) {
            out.append("none");
            return;
        }
        append(out, m->term);
        out.append(" in F_");
        out.append(std::to_string(m->order));
    };
    neighbour(", left neighbour ", a.neighbours.left);
    neighbour(", right neighbour ", a.neighbours.right);
    mediant(", left mediant ", a.left);
    mediant(", right mediant ", a.right);
}

} // namespace

// On success the second field, the reason, is empty; on failure there is no order and the reason
// is a whole message for the user.
OrderText readorder(std::string_view text)
{
    const auto n = readnumber(text);
    const std::string largest = std::to_string(farey::maxorder);
    if (!n)
        return {
            std::nullopt, words("--farey needs an order N, a whole number from 1 to ", largest, ", not '", text, "'")};
    const auto* small = std::get_if<std::uint64_t>(&*n);
    if (small && *small == 0)
        return {std::nullopt, "--farey needs an order N of at least 1, not 0"};
    // A value held as a GMP number has no small form and counts as too large without a comparison.
    if (!small || *small > farey::maxorder)
        return {std::nullopt, words("--farey order ", number(*n), " is above ", largest, ", the largest")};
    return {*small, {}};
}

Item readfarey(std::string_view text, const farey::Sequence& f)
{
    // Text that does not split into a fraction is read as a rank, so the message for unreadable
    // text speaks of a rank.
    if (const auto terms = cw::fractiontext(text))
        return readfraction(*terms, f);
    return readrank(text, f);
}

void writefarey(const FareyTerm& answer, bool wasfraction, const Mode& mode, Output& out)
{
    if (mode.info)
        infotext(answer, mode.farey->order(), out);
    else if (wasfraction)
        out.append(farey::digits(answer.rank));
    else
        append(out, answer.term);
}

RangeText readfareyrange(std::string_view text, const farey::Sequence& f)
{
    const auto dots = text.find("..");
    if (dots == std::string_view::npos)
        return {std::nullopt, "not of the form A..B"};
    const auto firsttext = text.substr(0, dots), lasttext = text.substr(dots + 2);
    Count bounds[2] = {};
    for (int i = 0; i < 2; ++i) {
        const auto bound = i == 0 ? firsttext : lasttext;
        const auto rank = readnumber(bound);
        if (!rank)
            return {std::nullopt, words("'", bound, "' is not a number")};
        const auto value = countof(*rank);
        // Both bounds must be ranks that exist, which writefareyrange relies on when it looks up
        // the first term. Equal bounds are allowed and give one row.
        if (!value || *value >= f.size())
            return {std::nullopt, words(bound, " is ", cw::big::english(lastrank(f)))};
        bounds[i] = *value;
    }
    if (bounds[0] > bounds[1])
        return {std::nullopt, words(firsttext, " is greater than ", lasttext)};
    return {Bounds<Count> {bounds[0], bounds[1]}, {}};
}

void writefareyrange(const Bounds<Count>& range, const Mode& mode, Output& out)
{
    // Only the first term is looked up by rank; each later one comes from a step of the walk. The
    // range must come from readfareyrange: the lookup's result is used unchecked, and the loop
    // stops only on meeting range.last.
    farey::Walk walk(*mode.farey->term(range.first), mode.farey->order());
    const bool described = mode.info || mode.json;
    for (Count rank = range.first;; ++rank) {
        if (described) {
            const FareyTerm t {walk.term(), rank};
            if (mode.json) {
                const std::string item = farey::digits(rank);
                // Rows are numbered from 1 whatever the first rank is: ranks 3 to 5 are numbers 1,
                // 2 and 3. The head leaves the object open for the fields and the closing brace
                // below.
                json::head(out, {"range", static_cast<std::uint64_t>(rank - range.first) + 1, item, false, "rank"});
                json::writefarey(t, mode, out);
                out.put('}');
            } else {
                infotext(t, mode.farey->order(), out);
            }
            out.endline();
        } else {
            char* at = writefraction(out.room(resultroom + 1), walk.term());
            *at++ = '\n';
            out.advance(at);
        }
        // Tested before the step, so the walk is not asked for a term after the last one when the
        // range ends at 1/1.
        if (rank == range.last)
            break;
        walk.next();
    }
}

void writecount(const Mode& mode, Output& out)
{
    if (mode.json) {
        out.append(R"({"order":)");
        out.append(std::to_string(mode.farey->order()));
        json::key(out, "count");
        json::digits(out, farey::digits(mode.farey->size()));
        out.put('}');
    } else {
        out.append(farey::digits(mode.farey->size()));
    }
    out.endline();
}

namespace json {

namespace {

void term(Output& out, cw::Fraction f)
{
    key(out, "numerator");
    number(out, f.nom);
    key(out, "denominator");
    number(out, f.denom);
}

// An object's opening and its term: {"numerator":..,"denominator":..
void open(Output& out, cw::Fraction f)
{
    // The first key of an object takes no comma, so it is written by hand. The object stays open,
    // which lets mediant add its order before closing it.
    out.append(R"({"numerator":)");
    number(out, f.nom);
    key(out, "denominator");
    number(out, f.denom);
}

void neighbour(Output& out, std::string_view name, const std::optional<cw::Fraction>& f)
{
    // A missing neighbour leaves its key out altogether, where the text form writes "none".
    if (!f)
        return;
    key(out, name);
    open(out, *f);
    out.put('}');
}

void mediant(Output& out, std::string_view name, const std::optional<farey::Mediant>& m)
{
    if (!m)
        return;
    key(out, name);
    open(out, m->term);
    key(out, "order");
    number(out, m->order);
    out.put('}');
}

} // namespace

// Adds its fields to an object the caller has opened and will close.
void writefarey(const FareyTerm& answer, const Mode& mode, Output& out)
{
    key(out, "rank");
    digits(out, farey::digits(answer.rank));
    term(out, answer.term);
    if (!mode.info)
        return;
    const Around a = around(answer.term, mode.farey->order());
    neighbour(out, "left_neighbour", a.neighbours.left);
    neighbour(out, "right_neighbour", a.neighbours.right);
    mediant(out, "left_mediant", a.left);
    mediant(out, "right_mediant", a.right);
}

} // namespace json

} // namespace cli
