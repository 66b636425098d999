// The line reader over several threads against one thread and against the
// items given one by one: results and messages, written to one stream as on
// a terminal, must be the same bytes in the same order, and written to two
// streams the same bytes in each, in every mode and on every instruction
// set: the fast path's contract with the one reading.
#include "isaname.h"
#include "itemwriter.h"
#include "linereader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

struct Written {
    std::string text; // the results, with the messages among them when not apart
    std::string messages; // when apart
    bool refused;
};

// A stream in memory, its text taken when it is closed.
class Memory {
public:
    Memory()
        : file_(open_memstream(&data_, &size_))
    {
        EXPECT_NE(file_, nullptr);
    }
    Memory(const Memory&) = delete;
    Memory& operator=(const Memory&) = delete;
    ~Memory() { std::free(data_); }
    std::FILE* file() const { return file_; }
    std::string close()
    {
        std::fclose(file_);
        return {data_, size_};
    }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_;
};

// apart: the messages on a stream of their own.
template <typename Feed> Written writeall(const cli::Mode& mode, cw::Isa isa, bool apart, Feed feed)
{
    Memory out, err;
    bool refused = false;
    {
        cli::ItemWriter writer(mode, out.file(), apart ? err.file() : out.file(), isa);
        feed(writer);
        writer.finish();
        refused = writer.refused();
    }
    return {out.close(), err.close(), refused};
}

Written read(
    const std::string& input, const cli::Mode& mode, cw::Isa isa, std::size_t chunk, unsigned threads, bool apart)
{
    return writeall(mode, isa, apart, [&](cli::ItemWriter& writer) {
        std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
        ASSERT_NE(in, nullptr);
        cli::readlines(in, writer, chunk, threads);
        std::fclose(in);
    });
}

// The input's lines handed over one at a time, its byte-order mark left out.
Written onebyone(std::string_view input, const cli::Mode& mode, bool apart)
{
    return writeall(mode, cw::Isa::portable, apart, [&](cli::ItemWriter& writer) {
        std::string_view rest = input.substr(input.starts_with("\xEF\xBB\xBF") ? 3 : 0);
        std::size_t number = 0;
        while (!rest.empty()) {
            const auto newline = rest.find('\n');
            writer.line(rest.substr(0, newline), cli::From::line, ++number);
            rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
        }
    });
}

// Over a megabyte of items, plain and odd, refused ones among them and long
// lines that cross a block's end, starting with a byte-order mark and ending
// without a newline.
std::string mixedinput()
{
    std::mt19937_64 random(26);
    const std::vector<std::string> odd {"", "\r", "4/6", "0/5", "5/0", "64/1", "1/64", "63/1", "9223372036854775806",
        "9223372036854775807", "18446744073709551616", "1/18446744073709551617", " 12", "3/5\r", "1/2/3", "/5", "5/",
        "x", "-3", "+5", "0", "007", "1.25", "10610209857723/6557470319842", "127/1", "128/1", "1/129", "130/2",
        "2/130", "12289/192", "12288/191", std::string(1001, '7'), std::string(5000, '9') + "/7",
        std::string(100001, '1'), "1267650600228229401496703205374"};
    std::string input = "\xEF\xBB\xBF";
    while (input.size() < 1200000) {
        const auto pick = random() % 16;
        const auto rank = random() >> (1 + random() % 63);
        if (pick < 7) {
            input += std::to_string(rank);
        } else if (pick < 14) {
            const auto nom = (rank >> 20) + 1;
            input += std::to_string(nom) + "/" + std::to_string(random() % (nom + 1000) + 1);
        } else {
            input += odd[random() % odd.size()];
        }
        input += '\n';
    }
    input += "3/5";
    return input;
}

// The first line where a stream differs from the one wanted, when it does.
void expectsame(const std::string& got, const std::string& want, const char* what)
{
    if (got == want)
        return;
    std::size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at])
        ++at;
    const auto start = want.rfind('\n', at);
    ADD_FAILURE() << what << " differ at byte " << at << ": '" << got.substr(start + 1, 120) << "' for '"
                  << want.substr(start + 1, 120) << "'";
}

struct Reading { // how the input is read
    std::size_t chunk;
    unsigned threads;
};

class LineReader : public OnEveryIsa { };

TEST_P(LineReader, ThreadsAnswerAsOneThreadAndLineByLine)
{
    static const std::string input = mixedinput();
    cli::Mode sb, unbounded, unboundedsb, info, unboundedinfo, approx;
    sb.order = unboundedsb.order = cw::Order::sb;
    unbounded.unbounded = unboundedsb.unbounded = unboundedinfo.unbounded = true;
    info.info = unboundedinfo.info = true;
    approx.approx = true;
    approx.maxdenominator = cw::big::lift(1000);
    const std::vector<std::pair<const char*, cli::Mode>> modes {{"default", {}}, {"--tree=sb", sb},
        {"--unbounded", unbounded}, {"--unbounded --tree=sb", unboundedsb}, {"--info", info},
        {"--unbounded --info", unboundedinfo}, {"--approx", approx}};
    // The block size of cwrank itself, and one that splits long lines and
    // the byte-order mark over many blocks; from two threads up to the eight
    // cwrank runs at most, whatever cores the machine has.
    const Reading runs[] = {{1 << 16, 2}, {1 << 16, 5}, {1 << 16, 8}, {4096, 2}, {4096, 3}, {4096, 8}};
    for (const auto& [name, mode] : modes) {
        SCOPED_TRACE(name);
        const std::string_view part
            = std::string_view(input).substr(0, mode.approx || mode.info ? 300000 : input.size());
        const std::string some(part);
        const Written single = onebyone(some, mode, false);
        ASSERT_TRUE(single.refused);
        for (const auto& run : runs) {
            SCOPED_TRACE("chunk " + std::to_string(run.chunk) + ", " + std::to_string(run.threads) + " threads");
            const Written one = read(some, mode, GetParam(), run.chunk, 1, false);
            const Written many = read(some, mode, GetParam(), run.chunk, run.threads, false);
            EXPECT_EQ(one.refused, single.refused);
            EXPECT_EQ(many.refused, single.refused);
            expectsame(one.text, single.text, "one thread");
            expectsame(many.text, single.text, "threads");
        }
    }
}

// With the messages on a stream of their own (standard error to a pipe or a
// log), each stream holds the same bytes as one by one.
TEST_P(LineReader, MessagesApartAsLineByLine)
{
    static const std::string input = mixedinput();
    cli::Mode unbounded;
    unbounded.unbounded = true;
    for (const auto& [name, mode] : {std::pair {"default", cli::Mode {}}, std::pair {"--unbounded", unbounded}}) {
        SCOPED_TRACE(name);
        const Written single = onebyone(input, mode, true);
        ASSERT_FALSE(single.messages.empty());
        for (const Reading run : {Reading {1 << 16, 1}, Reading {1 << 16, 2}, Reading {4096, 3}}) {
            SCOPED_TRACE("chunk " + std::to_string(run.chunk) + ", " + std::to_string(run.threads) + " threads");
            const Written got = read(input, mode, GetParam(), run.chunk, run.threads, true);
            EXPECT_EQ(got.refused, single.refused);
            expectsame(got.text, single.text, "results");
            expectsame(got.messages, single.messages, "messages");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryInstructionSet, LineReader, ::testing::ValuesIn(everyisa), isatestname);

} // namespace
