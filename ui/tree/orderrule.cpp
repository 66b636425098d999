#include "orderrule.h"

#include "words.h"

#include <algorithm>
#include <array>

namespace {

struct Rule {
    cw::Order order;
    QLatin1String text;
};

// An order without an entry has no rule written out.
constexpr std::array rules {
    Rule {cw::Order::cw, words::regelcalkinwilf}, Rule {cw::Order::sb, words::regelsternbrocot}};

} // namespace

QString orderrule(cw::Order order)
{
    const auto rule = std::find_if(rules.begin(), rules.end(), [&](const Rule& r) { return r.order == order; });
    return rule == rules.end() ? QString() : QString(rule->text);
}
