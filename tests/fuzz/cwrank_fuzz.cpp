// Feeds arbitrary input through cwrank's line reader and item writer, under
// options, on an instruction set and in chunks of a size the input picks,
// on one thread and on several, and checks that both write the same, that
// every input line yields exactly one output line and that
// every accepted line converts back (a path or bits, read here on their
// own, answered exactly when they name a node within the mode's depth, and
// as the rank of that node); with --approx, that every line yields
// one list, and that each list is of fractions coming ever closer to the
// number, read here on its own; with --json, that every line is one valid
// JSON object.
#include "bigoracle.h"
#include "fuzzcheck.h"
#include "itemwriter.h"
#include "linereader.h"
#include "oracle.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using fuzz::check;
using fuzz::lines;

std::uint64_t number(std::string_view text)
{
    bool toolarge = false;
    const auto value = oracle::number(text, toolarge);
    check(value.has_value(), "an accepted item reads as a number", text);
    return *value;
}

cli::Mode mode;

// A strict reader of one JSON value (RFC 8259) as cwrank writes it: strings
// of printable ASCII and valid UTF-8, exact numbers, and no null (a field
// with nothing to hold is left out): whether text from at on is one,
// advancing at past it.
bool jsonvalue(std::string_view text, std::size_t& at);

// The length of the valid UTF-8 sequence of two to four bytes at text[at]
// (no overlong form, no surrogate, nothing past U+10FFFF); 0 for none.
std::size_t utf8at(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    if (length == 0 || lead > 0xf4 || at + length > text.size())
        return 0;
    std::uint32_t code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80)
            return 0;
        code = code << 6 | (byte(at + i) & 0x3f);
    }
    constexpr std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool fine = code >= least[length] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
    return fine ? length : 0;
}

bool jsonstring(std::string_view text, std::size_t& at)
{
    if (at >= text.size() || text[at] != '"')
        return false;
    for (++at; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            ++at;
            return true;
        }
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::size_t length = utf8at(text, at);
            if (length == 0)
                return false;
            at += length - 1;
            continue;
        }
        if (c < ' ' || c > '~')
            return false;
        if (c == '\\') {
            if (++at >= text.size())
                return false;
            if (text[at] == 'u') {
                if (at + 4 >= text.size()
                    || !std::all_of(text.begin() + static_cast<long>(at) + 1, text.begin() + static_cast<long>(at) + 5,
                        [](char h) { return std::isxdigit(h); }))
                    return false;
                at += 4;
            } else if (std::string_view("\"\\/bfnrt").find(text[at]) == std::string_view::npos) {
                return false;
            }
        }
    }
    return false;
}

// Digits from at on, at least one; how many.
std::size_t jsondigits(std::string_view text, std::size_t& at)
{
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    return at - start;
}

// A number: a minus, an integer part without leading zeros, a fraction and
// an exponent where there are.
bool jsonnumber(std::string_view text, std::size_t& at)
{
    if (at < text.size() && text[at] == '-')
        ++at;
    const std::size_t start = at;
    const std::size_t whole = jsondigits(text, at);
    if (whole == 0 || (text[start] == '0' && whole > 1))
        return false;
    if (at < text.size() && text[at] == '.' && jsondigits(text, ++at) == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        if (++at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        return jsondigits(text, at) > 0;
    }
    return true;
}

template <typename Item> bool jsonlist(std::string_view text, std::size_t& at, char close, Item item)
{
    ++at;
    if (at < text.size() && text[at] == close)
        return ++at, true;
    for (;;) {
        if (!item())
            return false;
        if (at >= text.size())
            return false;
        if (text[at] == close)
            return ++at, true;
        if (text[at++] != ',')
            return false;
    }
}

bool jsonvalue(std::string_view text, std::size_t& at)
{
    if (at >= text.size())
        return false;
    switch (text[at]) {
    case '{':
        return jsonlist(text, at, '}',
            [&] { return jsonstring(text, at) && at < text.size() && text[at++] == ':' && jsonvalue(text, at); });
    case '[':
        return jsonlist(text, at, ']', [&] { return jsonvalue(text, at); });
    case '"':
        return jsonstring(text, at);
    case 't':
        return text.substr(at, 4) == "true" && (at += 4, true);
    case 'f':
        return text.substr(at, 5) == "false" && (at += 5, true);
    default:
        return jsonnumber(text, at);
    }
}

// With --json: one object a line, for every input line, and no message.
void checkjson(std::string_view text, const std::string& output, const std::string& errors)
{
    check(errors.empty(), "no message beside the objects", errors);
    check(output.empty() || output.back() == '\n', "output ends its last line");
    const auto outlines = lines(output);
    check(outlines.size() == lines(text).size(), "one object per input line");
    for (const auto line : outlines) {
        std::size_t at = 0;
        check(!line.empty() && line[0] == '{' && jsonvalue(line, at) && at == line.size(), "valid JSON", line);
    }
}

// Checks one accepted item against its result: a fraction and its rank must
// belong together in the tree of the mode's order, whichever was given.
void belongtogether(std::string_view nom, std::string_view denom, std::string_view rank)
{
    if (!mode.plain()) {
        if (rank.size() > 6000)
            return; // beyond what the plain walk checks in good time
        const auto readbig = [](std::string_view text) {
            const auto first = text.find_first_not_of(" \t\r\n\v\f");
            return mpz_class(std::string(text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1)), 10);
        };
        const mpz_class r = readbig(rank);
        check(mode.unbounded || r <= oracle::maxrank, "rank in range", rank);
        const auto f = mode.order == cw::Order::sb ? bigoracle::sbfraction(r) : bigoracle::cwfraction(r);
        check(f.nom == readbig(nom) && f.denom == readbig(denom), "fraction and rank belong together", rank);
        return;
    }
    const auto r = number(rank);
    check(r <= static_cast<std::uint64_t>(oracle::maxrank), "rank in range", rank);
    check(oracle::fusc(r + 1) == number(nom) && oracle::fusc(r + 2) == number(denom),
        "fraction and rank belong together", rank);
}

// A path ("LRL", "R×3 L×2") or bits ("0b1010", "0b1 1x3") read here on
// their own: whether they name a node, its depth, and the index's bits
// below its leading one while they are few enough to check.
struct Naming {
    bool names = false;
    mpz_class depth;
    std::string steps; // '0' left, '1' right; empty past checkedsteps
};
constexpr std::size_t checkedsteps = 20000;

std::optional<Naming> naming(std::string_view item)
{
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = item.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    std::string_view t = item.substr(first, item.find_last_not_of(blanks) - first + 1);
    if (t == "-")
        return Naming {}; // the root's path as --info writes it, refused
    std::string_view marks = "LR";
    if (t.starts_with("0b")) {
        marks = "01";
        t.remove_prefix(2);
    } else if (!t.starts_with('L') && !t.starts_with('R')) {
        return std::nullopt;
    }
    Naming n;
    std::string steps;
    for (std::size_t i = 0; i < t.size();) {
        if (i > 0 && blanks.find(t[i]) != std::string_view::npos) {
            ++i;
            continue;
        }
        const auto mark = marks.find(t[i]);
        if (mark == std::string_view::npos)
            return Naming {};
        ++i;
        mpz_class count = 1;
        const auto rest = t.substr(i);
        if (rest.starts_with("\u00d7") || rest.starts_with('x')) {
            i += rest.starts_with('x') ? 1 : 2;
            const auto end = t.find_first_not_of("0123456789", i);
            const std::string digits(t.substr(i, end == std::string_view::npos ? t.size() - i : end - i));
            if (digits.empty())
                return Naming {};
            count = mpz_class(digits, 10);
            if (count == 0)
                return Naming {};
            i += digits.size();
        }
        n.depth += count;
        if (n.depth <= checkedsteps + 1)
            steps.append(count.get_ui(), mark == 0 ? '0' : '1');
    }
    if (marks == "01") {
        if (steps.empty() || steps[0] != '1')
            return Naming {}; // no digits, or a leading zero
        n.depth -= 1;
        steps.erase(0, 1);
    }
    n.names = true;
    if (n.depth <= checkedsteps)
        n.steps = steps;
    return n;
}

// A path's or bits' result: there exactly when they name a node within the
// mode's depth, and that node's.
void checknaming(const Naming& n, std::string_view item, std::string_view result)
{
    const mpz_class limit
        = mode.unbounded ? mpz_class(static_cast<unsigned long>(cli::unboundeddepth)) : mpz_class(cw::maxdepth);
    check(result.empty() != (n.names && n.depth <= limit),
        "a path or bits answered when they name a node within the depth", item);
    if (result.empty() || n.steps.size() != n.depth)
        return;
    const std::string rank = mpz_class(mpz_class("1" + n.steps, 2) - 1).get_str();
    if (mode.info) {
        // "fraction a/b, rank r, ..."
        const auto slash = result.find('/');
        const auto comma = result.find(',');
        const auto written = result.substr(comma + 7, result.find(',', comma + 1) - comma - 7);
        check(written == rank, "a path's node at its rank", item);
        belongtogether(result.substr(9, slash - 9), result.substr(slash + 1, comma - slash - 1), written);
        return;
    }
    const auto out = result.find('/');
    check(out != std::string_view::npos, "a path gives a fraction", result);
    belongtogether(result.substr(0, out), result.substr(out + 1), rank);
}

// The number an --approx line denotes, read without cwrank's reader: the
// documented forms, with the terms written out at most maxitem digits long
// before they are reduced.
std::optional<mpq_class> exactnumber(const std::string& line)
{
    static const std::regex decimal(R"(^[ \t\v\f\r]*([0-9]*)\.?([0-9]*)(?:[eE]([+-]?[0-9]+))?[ \t\v\f\r]*$)");
    static const std::regex fraction(R"(^[ \t\v\f\r]*([0-9]+)[ \t\v\f\r]*/[ \t\v\f\r]*([0-9]+)[ \t\v\f\r]*$)");
    std::smatch m;
    if (std::regex_match(line, m, fraction)) {
        const mpz_class nom(m[1].str(), 10), denom(m[2].str(), 10);
        if (nom == 0 || denom == 0)
            return std::nullopt;
        mpq_class x(nom, denom);
        x.canonicalize();
        return x;
    }
    if (!std::regex_match(line, m, decimal) || m[1].length() + m[2].length() == 0)
        return std::nullopt;
    const std::string digits = m[1].str() + m[2].str();
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return std::nullopt;
    const std::string exponent = m[3].str();
    if (!exponent.empty()) {
        const std::string magnitude = exponent.substr(exponent.find_first_of("0123456789"));
        const auto nonzero = magnitude.find_first_not_of('0');
        if (nonzero != std::string::npos && magnitude.size() - nonzero > 7)
            return std::nullopt; // beyond any item's size
    }
    const long scale = (exponent.empty() ? 0 : std::stol(exponent)) - static_cast<long>(m[2].length());
    const auto written = scale >= 0 ? digits.size() - first + scale : static_cast<std::size_t>(1 - scale);
    if (written > mode.maxitem())
        return std::nullopt;
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(scale < 0 ? -scale : scale));
    mpq_class x = scale >= 0 ? mpq_class(mpz_class(digits, 10) * ten) : mpq_class(mpz_class(digits, 10), ten);
    x.canonicalize();
    return x;
}

constexpr unsigned long fuzzmaxdenominator = 1000;

// A node's depth: one less than the sum of its continued fraction's terms.
mpz_class depth(mpz_class p, mpz_class q)
{
    mpz_class sum = -1;
    while (q != 0) {
        sum += p / q;
        p %= q;
        swap(p, q);
    }
    return sum;
}

// One list: "p/q rank difference[, --info fields]" lines, by increasing
// denominator up to the limit, each strictly closer to x, the first the
// whole number nearest x, the last x when its denominator is within the
// limit.
void checklist(const std::vector<std::string_view>& list, const mpq_class& x)
{
    check(!list.empty(), "a number has a list");
    mpq_class previous;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string line(list[i]);
        const auto slash = line.find('/');
        const auto space = line.find(' ');
        const auto second = line.find(' ', space + 1);
        check(slash < space && space != std::string::npos && second != std::string::npos, "fraction rank difference",
            line);
        const mpz_class p(line.substr(0, slash), 10), q(line.substr(slash + 1, space - slash - 1), 10);
        check(q >= 1 && q <= fuzzmaxdenominator && gcd(p, q) == 1, "a reduced fraction within the limit", line);
        const mpq_class f(p, q);
        const std::string rank = line.substr(space + 1, second - space - 1);
        const bool deep = p != 0 && depth(p, q) > (mode.unbounded ? cli::unboundeddepth : cw::maxdepth);
        check((rank == "-") == (p == 0 || deep), "a rank for every node within the mode's depth", line);
        if (rank != "-")
            belongtogether(line.substr(0, slash), line.substr(slash + 1, space - slash - 1), rank);
        const char sign = line[second + 1];
        check(
            (f == x && sign == '0') || (f > x && sign == '+') || (f < x && sign == '-'), "the difference's sign", line);
        if (i == 0) {
            mpz_class whole = x.get_num() / x.get_den();
            if (x - mpq_class(whole) > mpq_class(1, 2))
                ++whole;
            check(p == whole && q == 1, "the nearest whole number first", line);
        } else {
            check(abs(f - x) < abs(previous - x) && q > previous.get_den(), "ever closer, ever larger denominators",
                line);
        }
        previous = f;
    }
    if (x.get_den() <= fuzzmaxdenominator)
        check(previous == x, "the list ends with the number", list.back());
}

// Under --unbounded a line of a few bytes (1/99999999, R×99999999, or 68547063 for
// --approx, whose first fraction is that whole number) names a node 10^8
// levels deep, whose rank is megabytes of digits: seconds under the
// sanitizers, four times over here. Such depths are the peer tests' and the
// round trips'; an input that reaches one is passed over, so that the search
// spends its time on the reading and writing of lines.
constexpr unsigned long fuzzdepth = 100000;

bool reachesdeep(std::string_view text)
{
    if (!mode.unbounded)
        return false;
    for (std::string_view line : lines(text)) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A rank is as deep as it is long; a path's runs, a fraction or a
        // number to approximate can be far deeper.
        if (!mode.approx && line.find('/') == std::string_view::npos) {
            if (const auto n = naming(line); n && n->names && n->depth > fuzzdepth)
                return true;
            continue;
        }
        const auto x = line.size() <= mode.maxitem() ? exactnumber(std::string(line)) : std::nullopt;
        if (x && x->get_num() != 0 && depth(x->get_num(), x->get_den()) > fuzzdepth)
            return true;
    }
    return false;
}

void checkapprox(std::string_view input, std::string_view output, std::string_view errors)
{
    const auto inlines = lines(input);
    const auto outlines = lines(output);
    std::size_t at = 0;
    std::size_t refused = 0;
    for (std::string_view item : inlines) {
        if (!item.empty() && item.back() == '\r')
            item.remove_suffix(1);
        std::vector<std::string_view> list;
        while (at < outlines.size() && !outlines[at].empty())
            list.push_back(outlines[at++]);
        check(at < outlines.size(), "an empty line ends each list");
        ++at;
        const auto x = item.size() <= mode.maxitem() ? exactnumber(std::string(item)) : std::nullopt;
        check(x.has_value() == !list.empty(), "a list exactly for a number", item);
        if (x)
            checklist(list, *x);
        else
            refused += !item.empty(); // an empty line is answered without a message
    }
    check(at == outlines.size(), "nothing after the last list");
    check(static_cast<std::size_t>(std::count(errors.begin(), errors.end(), '\n')) == refused,
        "one message per refused line", errors);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    mode.info = data[0] & 0x80;
    mode.unbounded = data[0] & 0x40;
    mode.order = data[0] & 0x20 ? cw::Order::sb : cw::Order::cw;
    mode.approx = data[0] & 0x10;
    mode.json = data[0] & 0x08;
    if (mode.approx)
        mode.maxdenominator = cw::big::lift(fuzzmaxdenominator); // keeps each list short
    else
        mode.maxdenominator.reset();
    const bool info = mode.info;
    // The second byte picks the instruction set of the scans and batch
    // conversions, any this machine has, and scales the chunks up to where
    // whole vectors of lines and items fit in one.
    const auto isas = cw::supportedisas();
    const cw::Isa isa = isas[data[1] % isas.size()];
    const std::size_t chunk = std::size_t {1u + (data[0] & 0x07u)} << ((data[1] >> 2) & 7);
    const std::string input(reinterpret_cast<const char*>(data) + 2, size - 2);
    // A byte-order mark at the very start belongs to no line.
    std::string_view text = input;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    if (reachesdeep(text))
        return 0;

    // One thread, then, for an input of more than one chunk, the threads
    // that the second byte's top bits pick: the same bytes must come out in the same
    // order, results and messages in one stream as on a terminal.
    const auto readall = [&](unsigned threads, bool together) {
        char* outdata = nullptr;
        std::size_t outsize = 0;
        char* errdata = nullptr;
        std::size_t errsize = 0;
        std::FILE* out = open_memstream(&outdata, &outsize);
        std::FILE* err = together ? out : open_memstream(&errdata, &errsize);
        check(out && err, "memory streams");
        if (!input.empty()) {
            std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
            check(in, "input stream");
            cli::ItemWriter writer(mode, out, err, isa);
            cli::readlines(in, writer, chunk, threads);
            writer.finish();
            std::fclose(in);
        }
        std::fclose(out);
        if (!together)
            std::fclose(err);
        std::pair<std::string, std::string> written {
            std::string(outdata, outsize), errdata ? std::string(errdata, errsize) : std::string()};
        std::free(outdata);
        std::free(errdata);
        return written;
    };
    const auto [output, errors] = readall(1, false);
    if (input.size() >= chunk) {
        const unsigned threads = 2 + (data[1] >> 5) % 3;
        check(readall(threads, false) == std::pair {output, errors}, "threads write what one thread writes");
        check(readall(threads, true) == readall(1, true), "threads keep results and messages in order");
    }

    if (mode.json) {
        checkjson(text, output, errors);
        return 0;
    }
    if (mode.approx) {
        checkapprox(text, output, errors);
        return 0;
    }
    const auto inlines = lines(text);
    check(output.empty() || output.back() == '\n', "output ends its last line");
    const auto outlines = lines(output);
    check(outlines.size() == inlines.size(), "one output line per input line",
        std::to_string(outlines.size()) + " for " + std::to_string(inlines.size()));
    std::size_t refused = 0;
    for (std::size_t i = 0; i < inlines.size(); ++i) {
        std::string_view item = inlines[i];
        if (!item.empty() && item.back() == '\r')
            item.remove_suffix(1);
        const std::string_view result = outlines[i];
        if (item.empty())
            check(result.empty(), "an empty line gives an empty line", result);
        const auto named = item.find('/') == std::string_view::npos ? naming(item) : std::nullopt;
        if (named) {
            checknaming(*named, item, result);
            refused += result.empty();
            continue;
        }
        if (result.empty()) {
            refused += !item.empty(); // an empty line is answered without a message
            continue;
        }
        if (info) {
            // "fraction a/b, rank r, ..."
            const auto slash = result.find('/');
            const auto comma = result.find(',');
            const auto rankend = result.find(',', comma + 1);
            belongtogether(result.substr(9, slash - 9), result.substr(slash + 1, comma - slash - 1),
                result.substr(comma + 7, rankend - comma - 7));
        } else if (const auto slash = item.find('/'); slash != std::string_view::npos) {
            belongtogether(item.substr(0, slash), item.substr(slash + 1), result);
        } else {
            const auto out = result.find('/');
            check(out != std::string_view::npos, "a rank gives a fraction", result);
            belongtogether(result.substr(0, out), result.substr(out + 1), item);
        }
    }
    check(static_cast<std::size_t>(std::count(errors.begin(), errors.end(), '\n')) == refused,
        "one message per refused line", errors);
    return 0;
}
