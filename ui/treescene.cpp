#include "treescene.h"

#include "bigtree.h"

#include <QStringList>

#include <algorithm>
#include <deque>
#include <limits>

namespace tree {

namespace {

// A node with the two fractions it lies between in the Stern-Brocot tree
// (its children are their mediants with it); unused in Calkin-Wilf order.
struct Step {
    cw::Fraction f;
    cw::Fraction low;
    cw::Fraction high;
};

std::optional<cw::Term> sum(cw::Term a, cw::Term b)
{
    if (a > std::numeric_limits<cw::Term>::max() - b)
        return std::nullopt;
    return a + b;
}

std::optional<cw::Fraction> mediant(cw::Fraction a, cw::Fraction b)
{
    const auto nom = sum(a.nom, b.nom);
    const auto denom = sum(a.denom, b.denom);
    if (!nom || !denom)
        return std::nullopt;
    return cw::Fraction {*nom, *denom};
}

std::optional<Step> leftof(const Step& s, cw::Order order)
{
    if (order == cw::Order::cw) {
        const auto f = cw::leftchild(s.f);
        return f ? std::optional(Step {*f, {}, {}}) : std::nullopt;
    }
    const auto f = mediant(s.low, s.f);
    return f ? std::optional(Step {*f, s.low, s.f}) : std::nullopt;
}

std::optional<Step> rightof(const Step& s, cw::Order order)
{
    if (order == cw::Order::cw) {
        const auto f = cw::rightchild(s.f);
        return f ? std::optional(Step {*f, {}, {}}) : std::nullopt;
    }
    const auto f = mediant(s.f, s.high);
    return f ? std::optional(Step {*f, s.f, s.high}) : std::nullopt;
}

// The path from the root to f, a fraction in lowest terms with both terms at
// least 1: its lowest maxancestors + 1 nodes, and its depth.
struct Path {
    std::deque<Step> steps; // top shown first, f last
    std::uint64_t depth = 0;
};

// The depth of a node: the partial quotients of its continued fraction add
// up to one more, and Euclid finds them in a logarithmic number of steps.
std::uint64_t depthof(cw::Fraction f)
{
    std::uint64_t sum = 0;
    while (f.denom != 0) {
        sum += f.nom / f.denom;
        f = {f.denom, f.nom % f.denom};
    }
    return sum - 1;
}

Path pathto(cw::Fraction f, cw::Order order)
{
    Path path;
    path.depth = depthof(f);
    if (order == cw::Order::cw) {
        // Up from f by parent moves, as far as the picture goes; the root has none.
        cw::Fraction at = f;
        path.steps.push_front({at, {}, {}});
        while (path.steps.size() <= maxancestors) {
            const auto up = cw::parent(at);
            if (!up)
                break;
            at = *up;
            path.steps.push_front({at, {}, {}});
        }
        return path;
    }
    // Down from the root, a run of equal steps at a time while the picture's
    // top is still below, then step by step; a run of k steps to the right
    // moves the lower bound k times the upper one on, and to the left the
    // other way round. Comparisons in 128 bits.
    __extension__ typedef unsigned __int128 Wide; // products of two terms
    const auto less = [](cw::Fraction a, cw::Fraction b) {
        return static_cast<Wide>(a.nom) * b.denom < static_cast<Wide>(b.nom) * a.denom;
    };
    Step at {{1, 1}, {0, 1}, {1, 0}};
    std::uint64_t below = path.depth; // steps still to take
    cw::Fraction rest = f; // the continued fraction's remainder, for the runs
    bool right = true;
    while (below > maxancestors) {
        std::uint64_t run = rest.nom / rest.denom;
        rest = {rest.denom, rest.nom % rest.denom};
        run = std::min(run, below - maxancestors);
        if (right) {
            at.low = {at.low.nom + run * at.high.nom, at.low.denom + run * at.high.denom};
        } else {
            at.high = {at.high.nom + run * at.low.nom, at.high.denom + run * at.low.denom};
        }
        at.f = {at.low.nom + at.high.nom, at.low.denom + at.high.denom};
        below -= run;
        right = !right;
    }
    while (true) {
        path.steps.push_back(at);
        if (at.f == f)
            break;
        at = *(less(f, at.f) ? leftof(at, order) : rightof(at, order));
    }
    return path;
}

} // namespace

std::optional<cw::Rank> rankin(cw::Fraction f, cw::Order order)
{
    const auto rank = cw::fraction2rank(f.nom, f.denom);
    if (!rank)
        return std::nullopt;
    return static_cast<cw::Rank>(cw::toorder(static_cast<std::uint64_t>(*rank) + 1, order) - 1);
}

Scene scene(cw::Fraction f, cw::Order order)
{
    Scene s;
    if (f.nom == 0 || f.denom == 0)
        return s;
    const cw::Term common = cw::gcd(f.nom, f.denom);
    s.state = common > 1 ? State::commonfactor : State::node;
    s.shown = {f.nom / common, f.denom / common};

    const Path path = pathto(s.shown, order);
    s.hidden = path.depth + 1 - path.steps.size();
    const auto add = [&](const Step& step, std::uint64_t depth, Kind kind, QPointF slot, int parent) {
        s.nodes.push_back(
            {step.f, depth, depth <= cw::maxdepth ? rankin(step.f, order) : std::nullopt, kind, slot, parent});
        return static_cast<int>(s.nodes.size()) - 1;
    };
    // Each step down goes half a node width aside, the other child as far
    // the other way, so each row holds the path's node and its sibling.
    constexpr double aside = 0.6;
    std::uint64_t depth = s.hidden;
    int above = -1;
    double x = 0;
    for (std::size_t row = 0; row < path.steps.size(); ++row, ++depth) {
        const Step& step = path.steps[row];
        const bool last = row + 1 == path.steps.size();
        if (row > 0) {
            const Step& up = path.steps[row - 1];
            const auto left = leftof(up, order);
            const bool isleft = left && left->f == step.f;
            const auto other = isleft ? rightof(up, order) : left;
            if (other)
                add(*other, depth, Kind::sibling, {x + (isleft ? aside : -aside), double(row)}, above);
            x += isleft ? -aside : aside;
        }
        const Kind kind = !last ? Kind::ancestor : s.state == State::node ? Kind::current : Kind::reduced;
        above = add(step, depth, kind, {x, double(row)}, above);
    }
    s.marked = above;

    // Three levels below, each node's children at half its own spread.
    struct Below {
        Step step;
        int index;
        double x;
    };
    std::vector<Below> level {{path.steps.back(), s.marked, x}};
    double spread = 2.2;
    for (int generation = 1; generation <= 3; ++generation, spread /= 2) {
        std::vector<Below> next;
        for (const auto& b : level) {
            const double row = double(path.steps.size() - 1 + generation);
            if (const auto l = leftof(b.step, order))
                next.push_back({*l, add(*l, depth, Kind::descendant, {b.x - spread, row}, b.index), b.x - spread});
            if (const auto r = rightof(b.step, order))
                next.push_back({*r, add(*r, depth, Kind::descendant, {b.x + spread, row}, b.index), b.x + spread});
        }
        level = std::move(next);
        ++depth;
    }
    return s;
}

Neighbours neighbours(cw::Fraction f, cw::Order order)
{
    Neighbours out;
    if (f.nom == 0 || f.denom == 0 || cw::gcd(f.nom, f.denom) != 1)
        return out;
    const Path path = pathto(f, order);
    const Step& at = path.steps.back();
    if (path.steps.size() > 1)
        out.parent = path.steps[path.steps.size() - 2].f;
    if (const auto l = leftof(at, order))
        out.leftchild = l->f;
    if (const auto r = rightof(at, order))
        out.rightchild = r->f;
    return out;
}

QString info(cw::Fraction f, cw::Order order)
{
    namespace big = cw::big;
    const auto text = [](cw::Fraction g) { return QString::number(g.nom) + u'/' + QString::number(g.denom); };
    const auto bigtext = [](const big::Int& n) { return QString::fromStdString(n.get_str()); };
    const big::Fraction node = big::lift(f);
    const auto index = big::fraction2index(node.nom, node.denom, std::numeric_limits<std::uint64_t>::max(), order);
    if (!index)
        return {};
    const auto rank = rankin(f, order);
    const auto near = neighbours(f, order);
    const auto maybe = [&](const std::optional<cw::Fraction>& g) { return g ? text(*g) : QStringLiteral("-"); };
    QStringList terms;
    for (const auto& t : big::continuedfraction(node))
        terms << bigtext(t);
    QString cf = u'[' + terms.front();
    if (terms.size() > 1)
        cf += QStringLiteral("; ") + terms.mid(1).join(QStringLiteral(", "));
    cf += u']';
    return QStringLiteral("fraction %1, rank %2, depth %3, parent %4, left child %5, right child %6, path %7, "
                          "continued fraction %8")
        .arg(text(f), rank ? QString::number(*rank) : QStringLiteral("-"), QString::number(big::depth(*index)),
            maybe(near.parent), maybe(near.leftchild), maybe(near.rightchild),
            QString::fromStdString(big::pathletters(*index)), cf);
}

} // namespace tree
