// Runs the real cwrank executable and checks what it writes and returns.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    std::string out;
    std::string err;
    int status;
};

std::string slurp(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream s;
    s << file.rdbuf();
    return s.str();
}

std::string quoted(const std::string& arg)
{
    std::string q(1, '\'');
    for (const char c : arg) {
        if (c == '\'')
            q.append("'\\''");
        else
            q.push_back(c);
    }
    q.push_back('\'');
    return q;
}

class Cwrank : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path()
        / ("cwrank_test_" + std::to_string(::getpid()) + "_"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    Outcome runfile(const std::vector<std::string>& args, const std::filesystem::path& input)
    {
        std::string command = CWRANK;
        for (const auto& a : args)
            command.append(" ").append(quoted(a));
        command.append(" < ").append(quoted(input)).append(" > ").append(quoted(dir / "out"));
        command.append(" 2> ").append(quoted(dir / "err"));
        const int raw = std::system(command.c_str());
        return {slurp(dir / "out"), slurp(dir / "err"), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
    }
    Outcome run(const std::vector<std::string>& args, const std::string& input = "")
    {
        std::ofstream(dir / "in", std::ios::binary) << input;
        return runfile(args, dir / "in");
    }
};

TEST_F(Cwrank, ConvertsEachArgumentOnItsOwnLine)
{
    struct Case {
        std::string item, out, err;
        int status;
    };
    const Case cases[] = {
        {"3/5", "9\n", "", 0},
        {"9", "3/5\n", "", 0},
        {"0", "1/1\n", "", 0},
        {"9223372036854775806", "63/1\n", "", 0},
        {"63/1", "9223372036854775806\n", "", 0},
        {"6", "3/1\n", "", 0},
        {"007", "1/4\n", "", 0},
        {"75025/28657", "11184810\n", "", 0},
        {"4/6", "\n", "cwrank: argument 1: '4/6': gemeenschappelijke factor\n", 1},
        {"63/64", "\n", "cwrank: argument 1: '63/64': illegale breuk\n", 1},
        {"0/1", "\n", "cwrank: argument 1: '0/1': illegale breuk\n", 1},
        {"5/0", "\n", "cwrank: argument 1: '5/0': illegale breuk\n", 1},
        {"1/x", "\n", "cwrank: argument 1: '1/x': illegale breuk\n", 1},
        {"9223372036854775807", "\n", "cwrank: argument 1: '9223372036854775807': te hoge rangorde\n", 1},
        {std::string(100, '9'), "\n", "cwrank: argument 1: '" + std::string(60, '9') + "...': te hoge rangorde\n", 1},
        {"-3", "\n", "cwrank: argument 1: '-3': ongeldige rangorde\n", 1},
        {"twelve", "\n", "cwrank: argument 1: 'twelve': ongeldige rangorde\n", 1},
        {"", "\n", "cwrank: argument 1: '': ongeldige rangorde\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const auto r = run({c.item});
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

TEST_F(Cwrank, OptionsAndUsageErrors)
{
    const auto info = run({"--info", "3/5", "0"});
    EXPECT_EQ(info.out,
        "fraction 3/5, rank 9, depth 3, parent 3/2, left child 3/8, right child 8/5\n"
        "fraction 1/1, rank 0, depth 0, parent -, left child 1/2, right child 2/1\n");
    EXPECT_EQ(info.status, 0);
    const auto help = run({"--help"});
    EXPECT_NE(help.out.find("Usage: cwrank"), std::string::npos);
    EXPECT_EQ(help.status, 0);
    const auto version = run({"--version"});
    EXPECT_EQ(version.out.rfind("cwrank ", 0), 0u);
    EXPECT_EQ(version.status, 0);
    const auto bad = run({"--frobnicate", "3/5"});
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("unknown option"), std::string::npos);
    EXPECT_EQ(bad.status, 2);
    const auto dashes = run({"--", "--info"});
    EXPECT_EQ(dashes.err, "cwrank: argument 1: '--info': ongeldige rangorde\n");
}

TEST_F(Cwrank, StandardInputStaysAlignedWithItsLines)
{
    const std::string input
        = std::string("1/2\r\n\n5\n-3\nx\0y\n   12  \n", 23) + std::string(1 << 20, '7') + "\n75025/28657";
    const auto r = run({}, input);
    EXPECT_EQ(r.out, "1\n\n2/3\n\n\n5/3\n\n11184810\n");
    EXPECT_EQ(r.err,
        "cwrank: line 2: '': ongeldige rangorde\n"
        "cwrank: line 4: '-3': ongeldige rangorde\n"
        "cwrank: line 5: 'x?y': ongeldige rangorde\n"
        "cwrank: line 7: '"
            + std::string(60, '7') + "...': te hoge rangorde\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(run({}, "").out, "");
    EXPECT_EQ(run({}, "").status, 0);
}

TEST_F(Cwrank, LargeInputRunsInConstantMemory)
{
    // Peak memory of a small and a large run, each measured as the growth of
    // the children's high-water mark, must not differ by more than a little.
    const auto peak = [] {
        rusage usage {};
        getrusage(RUSAGE_CHILDREN, &usage);
        return usage.ru_maxrss; // kilobytes
    };
    const auto small = run({}, "3/5\n9\n");
    ASSERT_EQ(small.status, 0);
    const long before = peak();
    {
        std::ofstream big(dir / "big", std::ios::binary);
        for (int i = 0; i < 2000000; ++i)
            big << i << '\n' << (i % 977 + 1) << '/' << (i % 983 + 1000) << '\n';
    }
    std::string command = CWRANK;
    command.append(" < ").append(quoted(dir / "big")).append(" | wc -l > ").append(quoted(dir / "count"));
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(slurp(dir / "count"), "4000000\n");
    const long after = peak();
    EXPECT_LT(after, std::max(before, 1L) + 16 * 1024) << "peak " << after << " kB after " << before << " kB";
}

} // namespace
