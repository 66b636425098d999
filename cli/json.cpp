#include "json.h"

#include "approxrows.h"
#include "bits.h"
#include "decimal.h"
#include "describedtext.h"
#include "description.h"
#include "englishreasons.h"
#include "fareymode.h"
#include "jsontext.h"
#include "numbertext.h"
#include "simplestfraction.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <gmpxx.h>
#include <string>

namespace cli::json {

namespace {

namespace big = cw::big;

template <typename F> void fraction(Output& out, const F& f)
{
    key(out, "numerator");
    number(out, f.nom);
    key(out, "denominator");
    number(out, f.denom);
}

// An object of a fraction's terms: {"numerator":..,"denominator":.. and
// the caller's fields, then its close.
template <typename F> void open(Output& out, const F& f)
{
    out.append(R"({"numerator":)");
    number(out, f.nom);
    key(out, "denominator");
    number(out, f.denom);
}

template <typename F> void neighbour(Output& out, std::string_view name, const std::optional<cw::Neighbour<F>>& n)
{
    if (!n)
        return;
    key(out, name);
    open(out, n->fraction);
    key(out, "depth");
    number(out, n->depth);
    out.put('}');
}

// The fields of --info after the fraction and its rank, from the description.
template <typename F, typename R> void place(Output& out, const cw::DescriptionOf<F, R>& d)
{
    key(out, "depth");
    number(out, d.depth);
    neighbour(out, "parent", d.parent);
    neighbour(out, "left_child", d.leftchild);
    neighbour(out, "right_child", d.rightchild);
    key(out, "path");
    // The root's path is empty, as its descent with --simplest is.
    std::string path;
    if (d.depth > 0)
        cw::described::appendsteps(path, d.continuedfraction, d.depth, d.order, 'L', 'R');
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

// A node's answer in every mode: its rank, its fraction, with --info the
// rest of its description (on 64-bit terms at the window's limits, on GMP
// numbers with --unbounded, as the text form describes it), with --bits its
// bits.
void node(Output& out, const Node& node, const Mode& mode)
{
    const auto* small = std::get_if<SmallNode>(&node);
    if (small) {
        terms(out, small->index - 1, small->fraction.nom, small->fraction.denom);
    } else {
        const BigNode& bignode = std::get<BigNode>(node);
        key(out, "rank");
        number(out, big::Int(bignode.index - 1));
        fraction(out, bignode.fraction);
    }
    if (mode.info) {
        if (small && !mode.unbounded)
            place(out, cw::describe(small->fraction, mode.order));
        else if (small)
            place(out, big::describe(big::lift(small->fraction), big::lift(small->index), mode.order));
        else
            place(out, big::describe(std::get<BigNode>(node).fraction, std::get<BigNode>(node).index, mode.order));
    }
    if (mode.bits) {
        key(out, "bits");
        string(out, bitsof(node, mode));
    }
}

// The double nearest to q (ties to even), as JSON's shortest form that
// reads back as it. A difference is below 1 in size, so it never overflows;
// one below the least subnormal comes out as 0.
void nearest(Output& out, const mpq_class& q)
{
    double value = 0;
    if (q != 0) {
        const mpz_class a = abs(q.get_num());
        const mpz_class& b = q.get_den();
        // e = floor(log2(a / b)): from the lengths, then one lower where a/b
        // falls short of 2^e.
        long e
            = static_cast<long>(mpz_sizeinbase(a.get_mpz_t(), 2)) - static_cast<long>(mpz_sizeinbase(b.get_mpz_t(), 2));
        if (e >= 0 ? a < mpz_class(b << static_cast<mp_bitcnt_t>(e)) : mpz_class(a << static_cast<mp_bitcnt_t>(-e)) < b)
            --e;
        // The 53 bits of the significand (fewer for a subnormal) as m = a 2^shift / b, rounded.
        const long shift = std::min(52 - e, 1074L);
        mpz_class num = a, den = b;
        if (shift >= 0)
            num <<= static_cast<mp_bitcnt_t>(shift);
        else
            den <<= static_cast<mp_bitcnt_t>(-shift);
        mpz_class m, r;
        mpz_fdiv_qr(m.get_mpz_t(), r.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
        const int half = cmp(mpz_class(r << 1), den);
        if (half > 0 || (half == 0 && mpz_odd_p(m.get_mpz_t())))
            ++m;
        value = std::ldexp(m.get_d(), static_cast<int>(-shift));
        if (q < 0)
            value = -value;
    }
    char buffer[32];
    out.append(std::string_view(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr));
}

void row(Output& out, const big::BestFraction& r, const big::Fraction& x, const Mode& mode)
{
    const bool rank = r.rank && !mode.norank;
    if (rank) {
        out.append(R"({"rank":)");
        number(out, *r.rank);
        fraction(out, r.fraction);
    } else {
        open(out, r.fraction);
    }
    const mpq_class exact = mpq_class(r.fraction.nom, r.fraction.denom) - mpq_class(x.nom, x.denom);
    key(out, "difference");
    nearest(out, exact);
    key(out, "exact_difference");
    out.append(R"({"numerator":)");
    number(out, big::Int(exact.get_num()));
    key(out, "denominator");
    number(out, big::Int(exact.get_den()));
    out.put('}');
    if (mode.info && r.rank) {
        if (mode.unbounded)
            place(out, big::describe(r.fraction, *r.rank + 1, mode.order));
        else
            place(out, cw::describe({r.fraction.nom.get_ui(), r.fraction.denom.get_ui()}, mode.order));
    } else if (mode.info && r.fraction.nom != 0) {
        key(out, "depth");
        number(out, r.depth);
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
        row(out, *r, x, mode);
    }
    out.put(']');
}

// An interval's end as an object of its terms.
void end(Output& out, std::string_view name, const big::Fraction& f)
{
    key(out, name);
    open(out, f);
    out.put('}');
}

void simplest(Output& out, const big::Interval& within, const Mode& mode)
{
    const SimplestAnswer answer = answersimplest(within, mode);
    if (answer.rank) {
        key(out, "rank");
        number(out, *answer.rank);
    }
    fraction(out, answer.fraction);
    end(out, "low", within.lo);
    end(out, "high", within.hi);
    if (!mode.info)
        return;
    key(out, "depth");
    number(out, answer.found->depth);
    key(out, "descent");
    out.put('[');
    for (bool first = true; const auto& run : descentruns(*answer.found)) {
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

// What a number read by --approx or --simplest was written as.
std::string_view numberform(std::string_view text)
{
    if (text.find("..") != std::string_view::npos)
        return "interval";
    if (cw::fractiontext(text))
        return "fraction";
    return "number";
}

std::string_view readas(Item::Kind kind, std::string_view text)
{
    switch (kind) {
    case Item::Kind::blank:
        return "blank";
    case Item::Kind::rank:
        return "rank";
    case Item::Kind::fraction:
        return "fraction";
    case Item::Kind::number:
    case Item::Kind::interval:
        return numberform(text);
    case Item::Kind::unread:
        return "too long";
    case Item::Kind::path:
        return "path";
    case Item::Kind::bits:
        return "bits";
    }
    return "?";
}

// An item refused as too long is given as far as the mode reads one, back
// to the start of a character it would cut.
std::string_view readpart(std::string_view text, const Mode& mode)
{
    std::size_t cut = longestitem(text, mode);
    for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++back)
        --cut;
    return text.substr(0, cut);
}

} // namespace

void writeitem(const Item& item, std::string_view text, From from, std::uint64_t number, const Mode& mode, Output& out)
{
    const bool cut = item.kind == Item::Kind::unread;
    head(out, {word(from), number, cut ? readpart(text, mode) : text, cut, readas(item.kind, text)});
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
        writefarey(*item.farey, mode, out);
    } else if (item.kind != Item::Kind::blank) {
        json::node(out, item.node, mode);
    }
    out.put('}');
}

void writerank(const Node& node, std::uint64_t number, const Mode& mode, Output& out)
{
    char digits[24];
    const char* end = nullptr;
    std::string large;
    if (const auto* small = std::get_if<SmallNode>(&node)) {
        end = decimal::write(digits, small->index - 1);
    } else {
        large = big::Int(std::get<BigNode>(node).index - 1).get_str();
    }
    const std::string_view item = end ? std::string_view(digits, end) : std::string_view(large);
    head(out, {"range", number, item, false, "rank"});
    json::node(out, node, mode);
    out.put('}');
}

} // namespace cli::json
