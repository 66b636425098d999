// Feeds arbitrary input through cwrank's line reader and item writer, under
// options and in chunks of a size the input picks, and checks that every
// input line yields exactly one output line and that every accepted line
// converts back.
#include "bigoracle.h"
#include "oracle.h"
#include "itemwriter.h"
#include "linereader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool ok, const char* what, std::string_view detail = {})
{
    if (!ok) {
        std::fprintf(stderr, "invariant broken: %s (%.*s)\n", what, static_cast<int>(detail.size()), detail.data());
        std::abort();
    }
}

std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        out.push_back(text.substr(0, newline));
        if (newline == std::string_view::npos)
            break;
        text.remove_prefix(newline + 1);
    }
    return out;
}

std::uint64_t number(std::string_view text)
{
    bool toolarge = false;
    const auto value = oracle::number(text, toolarge);
    check(value.has_value(), "an accepted item reads as a number", text);
    return *value;
}

cli::Mode mode;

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    mode.info = data[0] & 0x80;
    mode.unbounded = data[0] & 0x40;
    mode.order = data[0] & 0x20 ? cw::Order::sb : cw::Order::cw;
    const bool info = mode.info;
    const std::size_t chunk = 1 + (data[0] & 0x1F);
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);

    char* outdata = nullptr;
    std::size_t outsize = 0;
    char* errdata = nullptr;
    std::size_t errsize = 0;
    std::FILE* out = open_memstream(&outdata, &outsize);
    std::FILE* err = open_memstream(&errdata, &errsize);
    check(out && err, "memory streams");
    if (!input.empty()) {
        std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
        check(in, "input stream");
        cli::ItemWriter writer(mode, out, err);
        cli::readlines(in, writer, chunk);
        writer.finish();
        std::fclose(in);
    }
    std::fclose(out);
    std::fclose(err);
    const std::string output(outdata, outsize);
    const std::string errors(errdata, errsize);
    std::free(outdata);
    std::free(errdata);

    // A byte-order mark at the very start belongs to no line.
    std::string_view text = input;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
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
        if (result.empty()) {
            ++refused;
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
