// Feeds arbitrary input through cwrank --farey N's line reader and item
// writer, N and the options picked by the first two bytes, and checks that
// every input line yields exactly one output line; that a fraction item is
// answered exactly when it is a term of F_N, and then with its index in
// F_N as listed here by brute force; that a rank item is answered exactly
// when it is below |F_N|, with the term at that index; with --info that the
// neighbours are the terms either side in the list; and with --json that
// each line is one object.
#include "fuzzcheck.h"
#include "oracle.h"
#include "writtenlines.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzz::check;
using fuzz::lines;

struct Term {
    std::uint64_t p, q;
};

std::string text(Term t)
{
    std::string out = std::to_string(t.p);
    out.append("/").append(std::to_string(t.q));
    return out;
}

// F_n by brute force: every p/q in lowest terms, sorted by cross products.
const std::vector<Term>& list(std::uint64_t n)
{
    static std::map<std::uint64_t, std::vector<Term>> made;
    auto& terms = made[n];
    if (terms.empty()) {
        for (std::uint64_t q = 1; q <= n; ++q)
            for (std::uint64_t p = 0; p <= q; ++p)
                if (std::gcd(p, q) == 1)
                    terms.push_back({p, q});
        std::sort(terms.begin(), terms.end(), [](Term a, Term b) { return a.p * b.q < b.p * a.q; });
    }
    return terms;
}

// The index of p/q in the list, or nothing when it is no term.
std::optional<std::size_t> indexof(const std::vector<Term>& terms, std::uint64_t p, std::uint64_t q)
{
    const auto at = std::find_if(terms.begin(), terms.end(), [&](Term t) { return t.p == p && t.q == q; });
    if (at == terms.end())
        return std::nullopt;
    return static_cast<std::size_t>(at - terms.begin());
}

std::optional<std::uint64_t> number(std::string_view text)
{
    bool toolarge = false;
    return oracle::number(text, toolarge);
}

// The answer an item must have: a line of text, or a refusal (empty).
std::string expected(std::string_view item, const std::vector<Term>& terms, bool info)
{
    std::optional<std::size_t> index;
    const auto slash = item.find('/');
    if (slash == std::string_view::npos) {
        const auto k = number(item);
        if (!k || *k >= terms.size())
            return {};
        index = static_cast<std::size_t>(*k);
    } else {
        if (item.find('/', slash + 1) != std::string_view::npos)
            return {};
        const auto p = number(item.substr(0, slash)), q = number(item.substr(slash + 1));
        if (!p || !q)
            return {};
        index = indexof(terms, *p, *q);
        if (!index)
            return {};
    }
    if (!info)
        return slash == std::string_view::npos ? text(terms[*index]) : std::to_string(*index);
    std::string out = "fraction " + text(terms[*index]);
    out.append(", rank ").append(std::to_string(*index));
    out.append(", left neighbour ").append(*index == 0 ? "none" : text(terms[*index - 1]));
    out.append(", right neighbour ").append(*index + 1 == terms.size() ? "none" : text(terms[*index + 1]));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint64_t n = 1 + data[1] % 120;
    cli::Mode mode;
    mode.info = data[0] & 0x80;
    mode.json = data[0] & 0x40;
    static std::map<std::uint64_t, std::shared_ptr<const cw::farey::Sequence>> sequences;
    auto& sequence = sequences[n];
    if (!sequence)
        sequence = std::make_shared<const cw::farey::Sequence>(n);
    mode.farey = sequence;
    const std::string input(reinterpret_cast<const char*>(data) + 2, size - 2);

    const std::string output = fuzz::written(mode, input);
    const auto items = fuzz::items(input);
    const auto written = lines(output);
    check(written.size() == items.size() && (output.empty() || output.back() == '\n'), "one line for each line",
        output.substr(0, 200));
    const auto& terms = list(n);
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string_view item = items[i];
        if (!item.empty() && item.back() == '\r')
            item.remove_suffix(1);
        if (mode.json) {
            check(!written[i].empty() && written[i].front() == '{' && written[i].back() == '}', "one object a line",
                written[i]);
            continue;
        }
        if (item.size() > cli::Mode::defaultitem)
            continue; // refused unread, whatever it holds
        const std::string want = expected(item, terms, mode.info);
        // --info goes on past the neighbours, with the mediants.
        const std::string_view got = mode.info ? written[i].substr(0, want.size()) : written[i];
        check(got == want, "the answer of the brute force", item);
        if (mode.info && !want.empty())
            check(written[i].substr(want.size(), 15) == ", left mediant ", "the mediants after the neighbours",
                written[i]);
    }
    return 0;
}
