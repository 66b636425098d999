#include "range.h"

#include "bigtree.h"
#include "item.h"
#include "numbertext.h"
#include "richitem.h"

namespace cli {

namespace {

// A bound as a number, if it is a rank of the mode.
std::optional<big::Int> bound(std::string_view text, const Mode& mode)
{
    if (!mode.unbounded) {
        const auto rank = cw::readrank(text);
        if (rank.refusal != cw::Msg::none)
            return std::nullopt;
        return big::Int(static_cast<unsigned long>(*rank.value));
    }
    auto rank = big::readnumber(text);
    if (!rank || big::depth(*rank + 1) > unboundeddepth)
        return std::nullopt;
    return rank;
}

// The window's range: every term fits 64 bits, and so does the successor's
// (2*floor(x) + 1)*d - n, which is below 2n + d.
void boundedrange(cw::Rank first, cw::Rank last, Output& out)
{
    cw::Fraction f = cw::rank2fraction(first);
    for (cw::Rank rank = first;; ++rank) {
        char* at = writefraction(out.room(resultroom + 1), f);
        *at++ = '\n';
        out.advance(at);
        if (rank == last)
            break;
        const cw::Term whole = f.nom / f.denom;
        f = {f.denom, (2 * whole + 1) * f.denom - f.nom};
    }
}

void unboundedrange(const big::Int& first, const big::Int& last, Output& out)
{
    big::Fraction f = big::index2fraction(first + 1);
    for (big::Int rank = first;; ++rank) {
        out.append(f.nom.get_str());
        out.put('/');
        out.append(f.denom.get_str());
        out.endline();
        if (rank == last)
            break;
        f = big::successor(f);
    }
}

} // namespace

std::optional<Range> readrange(std::string_view text, const Mode& mode)
{
    const auto dots = text.find("..");
    if (dots == std::string_view::npos)
        return std::nullopt;
    const auto first = bound(text.substr(0, dots), mode);
    const auto last = bound(text.substr(dots + 2), mode);
    if (!first || !last || *first > *last)
        return std::nullopt;
    return Range {first->get_str(), last->get_str()};
}

void writerange(const Range& range, const Mode& mode, Output& out)
{
    const big::Int first(range.first, 10);
    const big::Int last(range.last, 10);
    if (mode.order == Order::cw && !mode.info) {
        if (mode.unbounded)
            unboundedrange(first, last, out);
        else
            boundedrange(static_cast<cw::Rank>(first.get_ui()), static_cast<cw::Rank>(last.get_ui()), out);
        return;
    }
    std::string line;
    for (big::Int rank = first; rank <= last; ++rank) {
        line.clear();
        appendrank(rank.get_str(), mode, line);
        out.append(line);
        out.endline();
    }
}

} // namespace cli
