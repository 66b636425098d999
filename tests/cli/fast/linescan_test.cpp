// The line scan on every instruction set this machine has, against lines
// split and slashes found (and counted before each newline) one byte at a
// time: newlines and slashes at every
// offset within the 64-byte words and across them, words full of them, long
// lines, and text that ends mid-line.
#include "isaname.h"
#include "linescan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct Found {
    std::vector<std::string_view> lines;
    std::vector<std::uint32_t> slashes;
    std::vector<std::uint32_t> slashesbefore; // for each line's newline
    std::size_t done = 0;
    friend bool operator==(const Found&, const Found&) = default;
};

Found bytebybyte(std::string_view text)
{
    Found e;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '/')
            e.slashes.push_back(static_cast<std::uint32_t>(i));
        if (text[i] != '\n')
            continue;
        e.lines.push_back(text.substr(start, i - start));
        e.slashesbefore.push_back(static_cast<std::uint32_t>(e.slashes.size()));
        start = i + 1;
    }
    e.done = start;
    return e;
}

Found scanned(std::string_view text, cw::Isa isa)
{
    cli::Lines lines;
    Found f;
    f.done = cli::scanlines(text, lines, isa);
    for (std::size_t i = 0; i < lines.count; ++i) {
        f.lines.push_back(lines.line(i));
        f.slashesbefore.push_back(lines.slashesbefore[i]);
    }
    for (std::size_t i = 0; lines.slashes[i] != cli::Lines::noslash; ++i)
        f.slashes.push_back(lines.slashes[i]);
    return f;
}

class LineScan : public OnEveryIsa { };

TEST_P(LineScan, FindsTheLinesAndSlashesAsAByteLoopDoes)
{
    std::mt19937_64 random(31);
    // Texts of newlines, slashes and digits in several densities, with the
    // bytes next to '\n' and '/' in value ('\t', '\v', '.', '0') and bytes
    // with the top bit set, which a word-wise compare must not confuse.
    const std::string alphabets[] = {"\n/0123", "\n////\n", "\n0123456789/", "\n\t\v./0\x8A\xAF\xFF",
        std::string("0123456789") + std::string(1, '\n')};
    for (const auto& alphabet : alphabets) {
        for (const std::size_t length : {0, 1, 63, 64, 65, 127, 128, 1000, 5000}) {
            std::string text;
            for (std::size_t i = 0; i < length; ++i)
                text += alphabet[random() % alphabet.size()];
            ASSERT_EQ(scanned(text, GetParam()), bytebybyte(text)) << length << " bytes of " << alphabet;
        }
    }
    // A line longer than a word, and every offset of a newline and slash in one.
    for (std::size_t at = 0; at < 130; ++at) {
        std::string text(200, '7');
        text[at] = '/';
        text[at + 1 + at % 5] = '\n';
        text[199] = '\n';
        ASSERT_EQ(scanned(text, GetParam()), bytebybyte(text)) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryInstructionSet, LineScan, ::testing::ValuesIn(everyisa), isatestname);

} // namespace
