#include "simplest.h"

#include "exactnumber.h"

namespace cw::big {

namespace {

ReadInterval refused(std::string reason)
{
    return {std::nullopt, std::move(reason)};
}

ReadInterval refused(const ExactNumber& number)
{
    return {std::nullopt, number.reason, number.toolarge};
}

Fraction fraction(const mpq_class& q)
{
    return {q.get_num(), q.get_den()};
}

// Every number that rounds to value, typed with its last digit at 10^lastplace.
Interval around(const Fraction& value, long long lastplace)
{
    Int power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(lastplace < 0 ? -lastplace : lastplace));
    mpq_class half = lastplace < 0 ? mpq_class(Int(1), 2 * power) : mpq_class(power, Int(2));
    half.canonicalize();
    mpq_class exact(value.nom, value.denom);
    return {fraction(exact - half), fraction(exact + half)};
}

ReadInterval between(std::string_view text, std::size_t dots, std::size_t maxdigits)
{
    if (text.find("..", dots + 1) != std::string_view::npos)
        return refused("more than one \"..\"");
    const ExactNumber from = readexact(text.substr(0, dots), maxdigits);
    if (!from.value)
        return refused(from);
    const ExactNumber to = readexact(text.substr(dots + 2), maxdigits);
    if (!to.value)
        return refused(to);
    if (from.value->nom * to.value->denom > to.value->nom * from.value->denom)
        return refused("a first end above the second");
    return {Interval {*from.value, *to.value}, {}};
}

Fraction mediant(const Fraction& left, const Fraction& right)
{
    return {left.nom + right.nom, left.denom + right.denom};
}

// to += times * from, term by term.
void addmul(Fraction& to, const Fraction& from, const Int& times)
{
    mpz_addmul(to.nom.get_mpz_t(), from.nom.get_mpz_t(), times.get_mpz_t());
    mpz_addmul(to.denom.get_mpz_t(), from.denom.get_mpz_t(), times.get_mpz_t());
}

// The Stern-Brocot search for an interval, a run at a time. Invariant: the
// interval lies strictly between the bounds left and right; the node the
// search stands on is their mediant.
class Search {
public:
    explicit Search(const Interval& within)
        : within_(within)
    {
    }

    // The next run's length, right and left runs in turn from a right run
    // (of no steps when the interval lies below 1); nothing once the node is
    // inside the interval.
    std::optional<Int> nextrun()
    {
        if (ended_)
            return std::nullopt;
        const Int length = goingright_ ? rightsteps() : leftsteps();
        if (length == 0 && !first_) {
            ended_ = true;
            return std::nullopt;
        }
        if (goingright_)
            addmul(left_, right_, length);
        else
            addmul(right_, left_, length);
        first_ = false;
        goingright_ = !goingright_;
        return length;
    }

    bool goingright() const { return goingright_; }
    const Fraction& left() const { return left_; }
    const Fraction& right() const { return right_; }

private:
    // How many nodes left + j * right, j >= 1, lie below lo: j * (q*c - p*d)
    // < p*b - q*a for lo = p/q, left = a/b, right = c/d, both sides positive.
    Int rightsteps() const
    {
        const Fraction& lo = within_.lo;
        const Int below = lo.nom * left_.denom - lo.denom * left_.nom;
        const Int step = lo.denom * right_.nom - lo.nom * right_.denom;
        return (below - 1) / step;
    }

    // How many nodes j * left + right lie above hi, the same way round.
    Int leftsteps() const
    {
        const Fraction& hi = within_.hi;
        const Int above = hi.denom * right_.nom - hi.nom * right_.denom;
        const Int step = hi.nom * left_.denom - hi.denom * left_.nom;
        return (above - 1) / step;
    }

    Interval within_;
    Fraction left_ {0, 1};
    Fraction right_ {1, 0};
    bool goingright_ = true;
    bool first_ = true;
    bool ended_ = false;
};

} // namespace

ReadInterval readinterval(std::string_view text, std::size_t maxdigits)
{
    if (const auto dots = text.find(".."); dots != std::string_view::npos)
        return between(text, dots, maxdigits);
    const TypedNumber typed = readtyped(text, maxdigits);
    if (!typed.number.value)
        return refused(typed.number);
    const Fraction& value = *typed.number.value;
    if (!typed.lastplace)
        return {Interval {value, value}, {}};
    return {around(value, *typed.lastplace), {}};
}

Simplest simplest(const Interval& within)
{
    Search search(within);
    Simplest found;
    found.depth = 0;
    while (auto run = search.nextrun()) {
        found.depth += *run;
        found.continuedfraction.push_back(std::move(*run));
    }
    ++found.continuedfraction.back(); // the first run is always there
    found.fraction = mediant(search.left(), search.right());
    return found;
}

std::vector<DescentStep> descent(const Interval& within, std::size_t maxsteps)
{
    std::vector<DescentStep> steps;
    Search search(within);
    while (steps.size() < maxsteps) {
        Fraction left = search.left();
        Fraction right = search.right();
        const bool goingright = search.goingright();
        const auto run = search.nextrun();
        if (!run) {
            steps.push_back({mediant(left, right), std::move(left), std::move(right)});
            break;
        }
        for (Int j = 0; j < *run && steps.size() < maxsteps; ++j) {
            Fraction node = mediant(left, right);
            steps.push_back({node, left, right});
            (goingright ? left : right) = std::move(node);
        }
    }
    return steps;
}

} // namespace cw::big
