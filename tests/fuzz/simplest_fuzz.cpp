// Feeds arbitrary input through cwrank --simplest's line reader and item
// writer, under the options the first byte picks, and checks that every
// input line yields exactly one output line; that each answer lies in the
// interval written beside it and is its simplest fraction, as the
// fraction's own Stern-Brocot bounds show (both outside the interval); that
// a plain decimal's interval is half a unit of its last digit either side;
// that a rank within reach is the one the oracle's walk finds; and with
// --info that the descent's runs lead to the fraction.
#include "bigoracle.h"
#include "fuzzcheck.h"
#include "writtenlines.h"

#include <gmpxx.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using fuzz::check;
using fuzz::lines;

// "p/q" in lowest terms with both terms positive.
mpq_class fraction(std::string_view text)
{
    const auto slash = text.find('/');
    check(slash != std::string_view::npos, "a fraction has a slash", text);
    const mpz_class p(std::string(text.substr(0, slash)), 10), q(std::string(text.substr(slash + 1)), 10);
    check(p > 0 && q > 0 && gcd(p, q) == 1, "a fraction in lowest terms", text);
    return mpq_class(p, q);
}

// The bounds of p/q's subtree in the Stern-Brocot tree: a/b < p/q < c/d
// with p*b - q*a = 1 and p/q their mediant (c/d is 1/0 for a whole number).
struct Bounds {
    mpq_class left;
    std::optional<mpq_class> right;
};
Bounds bounds(const mpq_class& f)
{
    const mpz_class& p = f.get_num();
    const mpz_class& q = f.get_den();
    if (q == 1)
        return {mpq_class(p - 1), std::nullopt};
    mpz_class b;
    mpz_invert(b.get_mpz_t(), p.get_mpz_t(), q.get_mpz_t());
    const mpz_class a = (p * b - 1) / q;
    return {mpq_class(a, b), mpq_class(p - a, q - b)};
}

// The value of digits[.digits] or .digits, the only form checked here on
// its own, and half a unit of its last digit.
std::optional<std::pair<mpq_class, mpq_class>> plaindecimal(std::string_view item)
{
    const auto point = item.find('.');
    const std::string_view whole = item.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? "" : item.substr(point + 1);
    const auto digitsonly = [](std::string_view s) { return s.find_first_not_of("0123456789") == s.npos; };
    if (!digitsonly(whole) || !digitsonly(decimals) || whole.size() + decimals.size() == 0)
        return std::nullopt;
    mpz_class unit;
    mpz_ui_pow_ui(unit.get_mpz_t(), 10, decimals.size());
    mpq_class x(mpz_class("0" + std::string(whole) + std::string(decimals), 10), unit);
    x.canonicalize();
    return std::pair {x, mpq_class(1, 2 * unit)};
}

// The fraction the descent's runs "R×3 L×7 R×15" lead to, and their length.
std::pair<mpq_class, mpz_class> descend(std::string_view runs)
{
    mpz_class a = 0, b = 1, c = 1, d = 0, steps = 0;
    const std::string times = "\u00d7";
    while (runs != "-" && !runs.empty()) {
        const auto end = std::min(runs.find(' '), runs.size());
        const std::string_view run = runs.substr(0, end);
        check(run.size() > 1 + times.size() && run.substr(1, times.size()) == times, "a run", run);
        const mpz_class n(std::string(run.substr(1 + times.size())), 10);
        check(n > 0, "a run of steps", run);
        if (run[0] == 'R') {
            a += n * c;
            b += n * d;
        } else {
            check(run[0] == 'L', "a run's step", run);
            c += n * a;
            d += n * b;
        }
        steps += n;
        runs.remove_prefix(std::min(end + 1, runs.size()));
    }
    return {mpq_class(a + c, b + d), steps};
}

cli::Mode mode;

void checkline(std::string_view item, std::string_view line)
{
    std::string_view rest = line;
    const auto field = [&] {
        const auto end = std::min(rest.find_first_of(" ,"), rest.size());
        const std::string_view f = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        return f;
    };
    const mpq_class f = fraction(field());
    const std::string_view rank = field();
    const std::string_view interval = field();
    const auto dots = interval.find("..");
    check(dots != std::string_view::npos, "an interval", line);
    const mpq_class lo = fraction(interval.substr(0, dots)), hi = fraction(interval.substr(dots + 2));
    // A number written in digits (2e-14 too) stands for [lo, hi): hi itself,
    // even when simpler, is out. A fraction or an interval is closed.
    const bool openhigh = item.find("..") == item.npos && item.find('/') == item.npos;
    check(lo <= f && (openhigh ? f < hi : f <= hi), "the answer lies in its interval", line);
    const Bounds around = bounds(f);
    check(around.left < lo && (!around.right || (openhigh ? hi <= *around.right : hi < *around.right)),
        "no simpler fraction in the interval", line);
    if (const auto typed = plaindecimal(item)) {
        const auto& [x, half] = *typed;
        check(lo == x - half && hi == x + half, "a decimal stands for half a unit either side", line);
    }
    mpz_class depth = -1;
    if (mode.info) {
        check(rest.substr(0, 6) == " depth", "--info's depth", line);
        rest.remove_prefix(7);
        depth = mpz_class(std::string(field()), 10);
        check(rest.substr(0, 9) == " descent ", "--info's descent", line);
        const auto [end, steps] = descend(rest.substr(9));
        check(end == f && steps == depth, "the descent leads to the answer", line);
    }
    if (rank != "-" && f.get_num() + f.get_den() < 100000) {
        const bigoracle::Fraction node {f.get_num(), f.get_den()};
        const mpz_class walked = mode.order == cw::Order::sb ? bigoracle::sbrank(node) : bigoracle::cwrank(node);
        check(walked.get_str() == rank, "the rank is the oracle's", line);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    mode = {};
    mode.simplest = true;
    mode.info = data[0] & 0x80;
    mode.unbounded = data[0] & 0x40;
    mode.order = data[0] & 0x20 ? cw::Order::sb : cw::Order::cw;
    mode.json = data[0] & 0x10;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);

    const std::string output = fuzz::written(mode, input);
    const auto items = fuzz::items(input);
    const auto written = lines(output);
    check(written.size() == items.size() && (output.empty() || output.back() == '\n'), "one line for each line",
        output.substr(0, 200));
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string_view item = items[i];
        if (!item.empty() && item.back() == '\r')
            item.remove_suffix(1);
        if (mode.json) {
            check(written[i].front() == '{' && written[i].back() == '}', "one object a line", written[i]);
            continue;
        }
        if (!written[i].empty())
            checkline(item, written[i]);
    }
    return 0;
}
