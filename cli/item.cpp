#include "item.h"

#include "fractioncheck.h"
#include "numbertext.h"

#include <bit>
#include <charconv>

namespace cli {

Converted convert(std::string_view item)
{
    if (const auto slash = item.find('/'); slash != std::string_view::npos) {
        const auto nom = cw::readterm(item.substr(0, slash));
        const auto denom = cw::readterm(item.substr(slash + 1));
        if (!nom || !denom)
            return {cw::Msg::illegalfraction, {}, true};
        const auto check = cw::checkfraction(*nom, *denom);
        if (check.verdict != cw::Verdict::ok)
            return {cw::verdictmsg(check.verdict), {}, true};
        return {cw::Msg::none, {{*nom, *denom}, check.rank}, true};
    }
    const auto rank = cw::readrank(item);
    if (rank.refusal != cw::Msg::none)
        return {rank.refusal, {}, false};
    return {cw::Msg::none, {cw::rank2fraction(*rank.value), *rank.value}, false};
}

namespace {

template <typename Number> void append(std::string& out, Number n)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

void append(std::string& out, cw::Fraction f)
{
    append(out, f.nom);
    out += '/';
    append(out, f.denom);
}

void append(std::string& out, std::string_view label, const std::optional<cw::Fraction>& f)
{
    out += label;
    if (f)
        append(out, *f);
    else
        out += '-';
}

} // namespace

void appendresult(std::string& out, const Converted& c)
{
    if (c.wasfraction)
        append(out, c.node.rank);
    else
        append(out, c.node.fraction);
}

void appendinfo(std::string& out, const Node& node)
{
    out += "fraction ";
    append(out, node.fraction);
    out += ", rank ";
    append(out, node.rank);
    out += ", depth ";
    append(out, std::bit_width(static_cast<std::uint64_t>(node.rank) + 1) - 1);
    append(out, ", parent ", cw::parent(node.fraction));
    append(out, ", left child ", cw::leftchild(node.fraction));
    append(out, ", right child ", cw::rightchild(node.fraction));
}

} // namespace cli
