// The readers of many runs of digits on every instruction set this machine
// has, against the engine's one reader of a number: runs of every length from
// empty to past 19 digits, spoilt by a byte that is no digit at any place,
// next to one another as in a block of lines, in counts that leave a part
// to the one-by-one reader; and the texts at the edges of a number's syntax.
#include "isaname.h"
#include "numberruns.h"
#include "numbertext.h"
#include "numbertexts.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// A run the fast path takes is 1 to 19 digits with nothing around them,
// and has the one reader's value; it leaves every other run to the one
// reading.
std::uint64_t expected(std::string_view run)
{
    const auto read = cw::readnumber(run);
    if (read.status != cw::NumberStatus::ok || read.digits.size() != run.size() || run.size() > 19)
        return cli::notanumber;
    return read.value;
}

class NumberRuns : public OnEveryIsa { };

TEST_P(NumberRuns, ReadAsTheStandardReaderDoes)
{
    std::mt19937_64 random(41);
    std::string text(cli::runlookback, '7'); // digits before the first run must not count
    std::vector<std::int64_t> ends, lengths;
    for (int i = 0; i < 5000; ++i) {
        const auto length = static_cast<std::size_t>(random() % 23);
        std::string run;
        for (std::size_t k = 0; k < length; ++k)
            run += static_cast<char>('0' + random() % 10);
        if (length > 0 && random() % 4 == 0)
            run[random() % length] = "/:\n \r\x80\xff.a"[random() % 9];
        if (random() % 8 == 0)
            run = std::string(length, i % 2 == 0 ? '9' : '0'); // the largest and zeros
        text += run;
        ends.push_back(static_cast<std::int64_t>(text.size()));
        lengths.push_back(static_cast<std::int64_t>(length));
        text += "\n/"[random() % 2];
    }
    text += std::string(cli::runlookahead, '7');
    for (const std::size_t count : {ends.size(), std::size_t {1}, std::size_t {7}, std::size_t {13}}) {
        std::vector<std::uint64_t> values(count);
        cli::readruns(text.data(), ends.data(), lengths.data(), values.data(), count, GetParam());
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view run(text.data() + ends[i] - lengths[i], static_cast<std::size_t>(lengths[i]));
            ASSERT_EQ(values[i], expected(run)) << "'" << run << "'";
        }
    }
}

TEST_P(NumberRuns, EdgeTextsAsTheOneReader)
{
    const auto texts = numbertexts();
    std::string text(cli::runlookback, '7');
    std::vector<std::int64_t> ends, lengths;
    for (const auto& run : texts) {
        text += run;
        ends.push_back(static_cast<std::int64_t>(text.size()));
        lengths.push_back(static_cast<std::int64_t>(run.size()));
        text += '\n';
    }
    text += std::string(cli::runlookahead, '7');
    std::vector<std::uint64_t> values(texts.size());
    cli::readruns(text.data(), ends.data(), lengths.data(), values.data(), texts.size(), GetParam());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(values[i], expected(texts[i])) << "'" << texts[i] << "'";
}

INSTANTIATE_TEST_SUITE_P(EveryInstructionSet, NumberRuns, ::testing::ValuesIn(everyisa), isatestname);

} // namespace
