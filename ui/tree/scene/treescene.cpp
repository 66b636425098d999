#include "treescene.h"

#include <algorithm>
#include <cmath>

namespace tree {

namespace {

// Each step down goes this far aside, in node widths, the other child as
// far the other way, so each row holds the path's node and its sibling.
constexpr double aside = 0.6;
// The spread of the first level below the node; each next level has half.
constexpr double firstspread = 1.8;

Kind kindof(cw::Relation relation, State state)
{
    switch (relation) {
    case cw::Relation::shown:
        return state == State::node ? Kind::current : Kind::reduced;
    case cw::Relation::ancestor:
        return Kind::ancestor;
    case cw::Relation::sibling:
        return Kind::sibling;
    case cw::Relation::descendant:
        return Kind::descendant;
    case cw::Relation::member:
        return Kind::member;
    case cw::Relation::lowest:
        return Kind::lowest;
    }
    return Kind::member; // not reached: every relation is named above
}

State stateof(const cw::Survey& survey)
{
    if (!survey.reduced)
        return State::zeroterm;
    return survey.reduced->factor > 1 ? State::commonfactor : State::node;
}

// A child aside of its parent by the side it hangs on.
double below(double parent, cw::Side side, double by)
{
    return parent + (side == cw::Side::left ? -by : by);
}

Slot neighbourslot(const Scene& s, const cw::DrawnNode& n)
{
    const double row = double(n.depth - s.hidden);
    if (!n.parent)
        return {0, row};
    const double x = s.nodes[*n.parent].slot.x;
    if (n.relation != cw::Relation::descendant)
        return {below(x, n.side, aside), row};
    // Each level below has half the spread of the one above.
    const double spread = firstspread / std::ldexp(1.0, int(n.depth - s.depth) - 1);
    return {below(x, n.side, spread), row};
}

Node nodeof(const cw::DrawnNode& n, State state, Slot slot)
{
    const auto parent = n.parent ? std::optional(int(*n.parent)) : std::nullopt;
    return {n.fraction, n.depth, n.rank, kindof(n.relation, state), slot, parent, n.side, false};
}

void layneighbourhood(Scene& s, const cw::Survey& survey)
{
    for (const cw::DrawnNode& n : survey.nodes)
        s.nodes.push_back(nodeof(n, s.state, neighbourslot(s, n)));
}

// Each row spread over the width of the last, whose nodes are one slot
// apart; rank r is index r.
void layrows(Scene& s, const cw::Survey& survey, int last)
{
    const double width = double(std::uint64_t {1} << last);
    std::size_t first = 0; // index of the first node of the row
    double apart = width;
    std::uint64_t row = 0;
    for (std::size_t i = 0; i < survey.nodes.size(); ++i) {
        const cw::DrawnNode& n = survey.nodes[i];
        if (n.depth != row) {
            row = n.depth;
            first = i;
            apart /= 2;
        }
        s.nodes.push_back(nodeof(n, s.state, {(double(i - first) + 0.5) * apart - width / 2, double(row)}));
    }
}

constexpr double headingrows = 0.5;

// The rows of whole rows, each a run of nodes in the order shown.
std::vector<Heading> runs(const Scene& s)
{
    std::vector<Heading> all;
    for (int i = 0; i < int(s.nodes.size()); ++i) {
        const int row = int(s.nodes[std::size_t(i)].depth);
        if (all.empty() || all.back().row != row)
            all.push_back({row, i, 0, {}});
        ++all.back().count;
    }
    return all;
}

// A row of the tree `width` slots wide, its nodes spread evenly across it.
void laytree(Scene& s, const Heading& run, double width)
{
    const double apart = width / run.count;
    for (int at = 0; at < run.count; ++at)
        s.nodes[std::size_t(run.first + at)].slot = {(at + 0.5) * apart - width / 2, double(run.row)};
}

// A row as lines of at most `columns` fractions, as even in length as
// that allows (the longer ones first), their left ends together and the
// longest centred, under its heading from the top `y` down; y moves to
// below its last line.
void laylines(Scene& s, Heading run, int columns, double& y)
{
    const int lines = (run.count + columns - 1) / columns;
    const int shorter = run.count / lines; // the length of the shorter lines
    const int longer = run.count % lines; // how many lines hold one more
    const double left = -(shorter + (longer > 0 ? 1 : 0)) / 2.0 + 0.5;
    run.slot = {left, y};
    s.headings.push_back(run);
    y += headingrows;
    for (int at = 0; at < run.count; ++at) {
        const int inlonger = longer * (shorter + 1);
        const int line = at < inlonger ? at / (shorter + 1) : longer + (at - inlonger) / shorter;
        const int place = at < inlonger ? at % (shorter + 1) : (at - inlonger) % shorter;
        Node& n = s.nodes[std::size_t(run.first + at)];
        n.listed = true;
        n.slot = {left + place, y + line};
    }
    y += lines;
}

} // namespace

Scene wrap(Scene s, int columns)
{
    if (!s.rows)
        return s;
    columns = std::max(columns, 1);
    s.headings.clear();
    const std::vector<Heading> rows = runs(s);
    // The first rows, as long as each fits across, as a tree as wide as the last of them.
    std::size_t intree = 0;
    while (intree < rows.size() && rows[intree].count <= columns)
        ++intree;
    const double width = intree > 0 ? rows[intree - 1].count : 1;
    double y = double(intree); // the top of the next row written as lines
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r < intree)
            laytree(s, rows[r], width);
        else
            laylines(s, rows[r], columns, y);
    }
    return s;
}

Scene fold(Scene s, int top, int levels)
{
    if (s.rows || levels < 1 || top < 1)
        return s;
    const auto pathx = [&s](double row) -> std::optional<double> {
        for (const Node& n : s.nodes)
            if (n.slot.y == row && (n.kind == Kind::ancestor || n.kind == Kind::current || n.kind == Kind::reduced))
                return n.slot.x;
        return std::nullopt;
    };
    const double first = top;
    const double after = top + levels; // the first row kept below the gap
    const auto above = pathx(first - 1);
    const auto below = pathx(after);
    if (!above || !below)
        return s;
    std::vector<int> index(s.nodes.size(), -1);
    std::optional<int> anchor; // the path's node over the gap
    Scene folded = s;
    folded.nodes.clear();
    for (std::size_t i = 0; i < s.nodes.size(); ++i) {
        Node n = s.nodes[i];
        if (n.slot.y >= first && n.slot.y < after)
            continue;
        if (n.slot.y >= after) {
            n.slot = {n.slot.x + *above - *below, n.slot.y - levels + 1};
            if (n.parent && index[std::size_t(*n.parent)] < 0) {
                n.parent = anchor;
                n.folded = true;
            }
        }
        if (n.parent && !n.folded)
            n.parent = index[std::size_t(*n.parent)];
        if (n.slot.y == first - 1 && n.slot.x == *above)
            anchor = int(folded.nodes.size());
        index[i] = int(folded.nodes.size());
        folded.nodes.push_back(n);
    }
    if (s.marked)
        folded.marked = index[std::size_t(*s.marked)];
    folded.gap = Gap {*above, first, std::uint64_t(levels)};
    return folded;
}

Scene scene(const cw::Survey& survey)
{
    Scene s;
    s.state = stateof(survey);
    s.rows = survey.sight.lastrow.has_value();
    s.hidden = survey.hidden;
    if (survey.reduced) {
        s.shown = survey.reduced->fraction;
        s.depth = survey.description->depth;
    }
    if (survey.marked)
        s.marked = int(*survey.marked);
    s.nodes.reserve(survey.nodes.size());
    if (s.rows)
        layrows(s, survey, *survey.sight.lastrow);
    else
        layneighbourhood(s, survey);
    return s;
}

} // namespace tree
