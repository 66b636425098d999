#include "item.h"

#include "fractioncheck.h"
#include "numbertext.h"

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

char* writeresult(char* out, const Converted& c)
{
    if (c.wasfraction)
        return decimal::write(out, static_cast<std::uint64_t>(c.node.rank));
    return writefraction(out, c.node.fraction);
}

} // namespace cli
