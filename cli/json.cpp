#include "json.h"

#include "approxrows.h"
#include "bits.h"
#include "describedtext.h"
#include "description.h"
#include "englishreasons.h"
#include "fareymode.h"
#include "neighbour.h"
#include "simplestfraction.h"

#include <string>

namespace cli::json {

namespace {

namespace big = cw::big;

constexpr std::uint64_t exact = std::uint64_t {1} << 53; // the largest a double holds with all below it

void string(Output& out, std::string_view text)
{
    constexpr char hex[] = "0123456789abcdef";
    out.put('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            out.put('\\');
            out.put(c);
        } else if (byte >= ' ' && byte <= '~') {
            out.put(c);
        } else {
            const char escape[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
            out.append(std::string_view(escape, 6));
        }
    }
    out.put('"');
}

void number(Output& out, std::uint64_t n)
{
    const std::string digits = std::to_string(n);
    if (n <= exact)
        out.append(digits);
    else
        string(out, digits);
}

void number(Output& out, cw::Rank n)
{
    number(out, static_cast<std::uint64_t>(n));
}

void number(Output& out, const big::Int& n)
{
    if (n <= exact)
        out.append(n.get_str());
    else
        string(out, n.get_str());
}

void key(Output& out, std::string_view name)
{
    out.put(',');
    string(out, name);
    out.put(':');
}

template <typename F> void fraction(Output& out, const F& f)
{
    key(out, "numerator");
    number(out, f.nom);
    key(out, "denominator");
    number(out, f.denom);
}

template <typename F> void neighbour(Output& out, std::string_view name, const std::optional<cw::Neighbour<F>>& n)
{
    key(out, name);
    if (!n) {
        out.append("null");
        return;
    }
    out.put('{');
    out.append(R"("numerator":)");
    number(out, n->fraction.nom);
    key(out, "denominator");
    number(out, n->fraction.denom);
    key(out, "depth");
    number(out, n->depth);
    out.put('}');
}

// The fields of --info after the fraction, from the description.
template <typename F, typename R> void place(Output& out, const cw::DescriptionOf<F, R>& d, bool withrank = true)
{
    if (withrank) {
        key(out, "rank");
        if (d.rank)
            number(out, *d.rank);
        else
            out.append("null");
    }
    key(out, "depth");
    number(out, d.depth);
    neighbour(out, "parent", d.parent);
    neighbour(out, "left_child", d.leftchild);
    neighbour(out, "right_child", d.rightchild);
    key(out, "path");
    std::string path;
    cw::described::appendpath(path, d.continuedfraction, d.depth, d.order);
    string(out, path);
    key(out, "continued_fraction");
    out.put('[');
    for (std::size_t i = 0; i < d.continuedfraction.size(); ++i) {
        if (i > 0)
            out.put(',');
        number(out, d.continuedfraction[i]);
    }
    out.put(']');
}

// As the text form describes a node: on 64-bit terms at the window's
// limits, on GMP numbers with --unbounded.
void info(Output& out, const Node& node, const Mode& mode, bool withrank = true)
{
    const auto* small = std::get_if<SmallNode>(&node);
    if (small && !mode.unbounded) {
        const auto d = cw::describe(small->fraction, mode.order);
        fraction(out, d.fraction);
        place(out, d, withrank);
        return;
    }
    const auto d = small ? big::describe(big::lift(small->fraction), big::lift(small->index), mode.order)
                         : big::describe(std::get<BigNode>(node).fraction, std::get<BigNode>(node).index, mode.order);
    fraction(out, d.fraction);
    place(out, d, withrank);
}

void answer(Output& out, const Node& node, bool wasfraction, const Mode& mode)
{
    if (mode.info) {
        info(out, node, mode);
        return;
    }
    if (const auto* small = std::get_if<SmallNode>(&node)) {
        if (wasfraction) {
            key(out, "rank");
            number(out, small->index - 1);
        } else {
            fraction(out, small->fraction);
        }
        return;
    }
    const auto& bignode = std::get<BigNode>(node);
    if (wasfraction) {
        key(out, "rank");
        number(out, big::Int(bignode.index - 1));
    } else {
        fraction(out, bignode.fraction);
    }
}

void row(Output& out, const big::BestFraction& r, const Mode& mode)
{
    out.put('{');
    out.append(R"("numerator":)");
    number(out, r.fraction.nom);
    key(out, "denominator");
    number(out, r.fraction.denom);
    key(out, "difference");
    string(out, r.difference);
    const bool withrank = !mode.norank;
    if (mode.info && r.rank) {
        const big::Int index = *r.rank + 1;
        if (mode.unbounded)
            place(out, big::describe(r.fraction, index, mode.order), withrank);
        else
            place(out, cw::describe({r.fraction.nom.get_ui(), r.fraction.denom.get_ui()}, mode.order), withrank);
    } else {
        if (withrank) {
            key(out, "rank");
            if (r.rank)
                number(out, *r.rank);
            else
                out.append("null");
        }
        if (mode.info && r.fraction.nom != 0) {
            key(out, "depth");
            number(out, r.depth);
        }
    }
    out.put('}');
}

void approximations(Output& out, const big::Fraction& x, const Mode& mode)
{
    key(out, "approximations");
    out.put('[');
    ApproxRows rows(x, mode);
    for (bool first = true; auto r = rows.next(); first = false) {
        if (!first)
            out.put(',');
        row(out, *r, mode);
    }
    out.put(']');
}

// An interval's end as an object of its terms.
void end(Output& out, std::string_view name, const big::Fraction& f)
{
    key(out, name);
    out.append(R"({"numerator":)");
    number(out, f.nom);
    key(out, "denominator");
    number(out, f.denom);
    out.put('}');
}

void simplest(Output& out, const big::Interval& within, const Mode& mode)
{
    const SimplestAnswer answer = answersimplest(within, mode);
    fraction(out, answer.found.fraction);
    key(out, "rank");
    if (answer.rank)
        number(out, *answer.rank);
    else
        out.append("null");
    end(out, "low", within.lo);
    end(out, "high", within.hi);
    if (!mode.info)
        return;
    key(out, "depth");
    number(out, answer.found.depth);
    key(out, "descent");
    out.put('[');
    for (bool first = true; const auto& run : descentruns(answer.found)) {
        out.append(first ? R"({"step":")" : R"(,{"step":")");
        first = false;
        out.put(run.step);
        out.put('"');
        key(out, "length");
        number(out, run.length);
        out.put('}');
    }
    out.put(']');
}

void bits(Output& out, const Node& node, const Mode& mode)
{
    if (!mode.bits)
        return;
    key(out, "bits");
    string(out, bitsof(node, mode));
}

std::string_view kindname(Item::Kind kind)
{
    switch (kind) {
    case Item::Kind::blank:
        return "blank";
    case Item::Kind::rank:
        return "rank";
    case Item::Kind::fraction:
        return "fraction";
    case Item::Kind::number:
        return "number";
    case Item::Kind::interval:
        return "interval";
    case Item::Kind::unread:
        return "too long";
    case Item::Kind::path:
        return "path";
    case Item::Kind::bits:
        return "bits";
    }
    return "?";
}

} // namespace

void writeitem(
    const Item& item, std::string_view text, std::string_view where, std::size_t number, const Mode& mode, Output& out)
{
    out.put('{');
    string(out, where);
    out.put(':');
    json::number(out, std::uint64_t {number});
    key(out, "item");
    string(out, text);
    key(out, "read_as");
    string(out, kindname(item.kind));
    if (item.refusal) {
        key(out, "message");
        string(out, item.refusal->message);
        key(out, "reason");
        string(out, cw::big::english(item.refusal->reason));
    } else if (item.kind == Item::Kind::number) {
        approximations(out, *item.number, mode);
    } else if (item.kind == Item::Kind::interval) {
        simplest(out, *item.interval, mode);
    } else if (item.farey) {
        json::writefarey(*item.farey, item.kind == Item::Kind::fraction, mode, out);
    } else if (item.kind != Item::Kind::blank) {
        answer(out, item.node, answeredbyrank(item, mode), mode);
        bits(out, item.node, mode);
    }
    out.put('}');
}

void writerank(const Node& node, const Mode& mode, Output& out)
{
    out.put('{');
    out.append(R"("rank":)");
    if (const auto* small = std::get_if<SmallNode>(&node))
        number(out, small->index - 1);
    else
        number(out, big::Int(std::get<BigNode>(node).index - 1));
    if (mode.info)
        info(out, node, mode, false);
    else
        std::visit([&](const auto& n) { fraction(out, n.fraction); }, node);
    bits(out, node, mode);
    out.put('}');
}

} // namespace cli::json
