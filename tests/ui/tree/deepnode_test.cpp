// The tree window on fractions whose nodes lie billions of levels down, or
// whose terms are next to 2^64, in both orders: each shown by a child
// process (deepnode_child) whose processor time and peak memory are
// measured against the same window showing 3/5, and whose lines must say
// what the window cannot show in full.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <ostream>
#include <spawn.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Shown {
    std::map<std::string, std::string> lines;
    long peakkb = 0;
    double seconds = 0; // of processor time, the child's own
    int status = -1;
};

Shown show(const std::string& nom, const std::string& denom, const std::string& order)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string child = DEEPNODE_CHILD;
    std::vector<char*> argv {child.data(), const_cast<char*>(nom.c_str()), const_cast<char*>(denom.c_str()),
        const_cast<char*>(order.c_str()), nullptr};
    pid_t pid;
    Shown run;
    if (posix_spawn(&pid, child.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        return run;
    close(out[1]);
    std::string text;
    char buffer[65536];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    rusage usage {};
    wait4(pid, &run.status, 0, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    run.seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.peakkb = usage.ru_maxrss;
    for (std::size_t at = 0; at < text.size();) {
        const auto end = text.find('\n', at);
        const std::string row = text.substr(at, end - at);
        const auto colon = row.find(": ");
        if (colon != std::string::npos)
            run.lines[row.substr(0, colon)] = row.substr(colon + 2);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

struct Case {
    const char* name;
    const char* nom;
    const char* denom;
    const char* order;
    const char* info; // what the description line holds, a part of it
    const char* state; // a part of the state line
    const char* up; // where Up goes; Left and Right go nowhere
};

const Case cases[] = {
    {"7111623405/1 Calkin-Wilf", "7111623405", "1", "cw",
        "breuk 7111623405/1, rangorde -, diepte 7111623404, ouder 7111623404/1, linkerkind 7111623405/7111623406, "
        "rechterkind 7111623406/1, pad R\u00d77111623404, kettingbreuk [7111623405]",
        "7111623405/1 ligt dieper dan 62", "7111623404/1"},
    {"7111623405/1 Stern-Brocot", "7111623405", "1", "sb",
        "breuk 7111623405/1, rangorde -, diepte 7111623404, ouder 7111623404/1, linkerkind 14223246809/2, "
        "rechterkind 7111623406/1, pad R\u00d77111623404, kettingbreuk [7111623405]",
        "7111623324 hogere voorouders niet getekend", "7111623404/1"},
    {"1/7111623405 Calkin-Wilf", "1", "7111623405", "cw", "pad L\u00d77111623404, kettingbreuk [0; 7111623405]",
        "ligt dieper dan 62", "1/7111623404"},
    {"1/7111623405 Stern-Brocot", "1", "7111623405", "sb", "linkerkind 1/7111623406, rechterkind 2/14223246809",
        "ligt dieper dan 62", "1/7111623404"},
    {"18446744073709551615/1 Calkin-Wilf", "18446744073709551615", "1", "cw",
        "rangorde -, diepte 18446744073709551614, ouder 18446744073709551614/1, linkerkind -, rechterkind -, "
        "pad R\u00d718446744073709551614, kettingbreuk [18446744073709551615]",
        "18446744073709551534 hogere voorouders", "18446744073709551614/1"},
    {"18446744073709551615/1 Stern-Brocot", "18446744073709551615", "1", "sb",
        "ouder 18446744073709551614/1, linkerkind -, rechterkind -", "ligt dieper dan 62", "18446744073709551614/1"},
    {"18446744073709551615/18446744073709551614 Calkin-Wilf", "18446744073709551615", "18446744073709551614", "cw",
        "diepte 18446744073709551614, ouder 1/18446744073709551614, linkerkind -, rechterkind -, "
        "pad L\u00d718446744073709551613 R\u00d71, kettingbreuk [1; 18446744073709551614]",
        "ligt dieper dan 62", "1/18446744073709551614"},
    {"18446744073709551615/18446744073709551614 Stern-Brocot", "18446744073709551615", "18446744073709551614", "sb",
        "pad R\u00d71 L\u00d718446744073709551613, kettingbreuk [1; 18446744073709551614]", "ligt dieper dan 62",
        "18446744073709551614/18446744073709551613"},
    {"14223246810/2 Calkin-Wilf", "14223246810", "2", "cw", "breuk 7111623405/1, rangorde -, diepte 7111623404",
        "14223246810/2 heeft een gemeenschappelijke factor en is geen knoop; gemarkeerd is 7111623405/1",
        "14223246808/2"},
    {"14223246810/2 Stern-Brocot", "14223246810", "2", "sb", "pad R\u00d77111623404", "gemarkeerd is 7111623405/1",
        "14223246808/2"},
    // [1; 2000000, 3000000, 2000000]: four long runs of large terms.
    {"12000006000004000001/12000000000004000000 Calkin-Wilf", "12000006000004000001", "12000000000004000000", "cw",
        "diepte 7000000, ouder 6000000000001/12000000000004000000, linkerkind -, rechterkind -, "
        "pad L\u00d71999999 R\u00d73000000 L\u00d72000000 R\u00d71, "
        "kettingbreuk [1; 2000000, 3000000, 2000000]",
        "ligt dieper dan 62", "6000000000001/12000000000004000000"},
    {"12000006000004000001/12000000000004000000 Stern-Brocot", "12000006000004000001", "12000000000004000000", "sb",
        "pad R\u00d71 L\u00d72000000 R\u00d73000000 L\u00d71999999, kettingbreuk [1; 2000000, 3000000, 2000000]",
        "6999920 hogere voorouders niet getekend", nullptr},
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// What showing 3/5 takes: the process's size with a window and its picture.
const Shown& baseline()
{
    static const Shown run = show("3", "5", "cw");
    return run;
}

class DeepNode : public testing::TestWithParam<Case> { };

TEST_P(DeepNode, IsShownInBoundedTimeAndMemoryAndSaysWhatItLeavesOut)
{
    const Case& c = GetParam();
    ASSERT_EQ(baseline().status, 0);
    const Shown run = show(c.nom, c.denom, c.order);
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << "status " << run.status;
    // Processor time, which a loaded machine stretches far less than the
    // clock's, against the window's own start at 3/5 in the same run: a walk
    // down the levels one by one would take seconds at the least.
    EXPECT_LT(run.seconds, 4 * baseline().seconds) << "baseline " << baseline().seconds << " s";
    EXPECT_LT(run.peakkb, baseline().peakkb + 16 * 1024) << "baseline " << baseline().peakkb << " kB";
    EXPECT_NE(run.lines.at("info").find(c.info), std::string::npos) << run.lines.at("info");
    EXPECT_LT(run.lines.at("info").size(), 1000u);
    EXPECT_NE(run.lines.at("state").find(c.state), std::string::npos) << run.lines.at("state");
    // The picture: the lowest 80 ancestors, their other children and three levels below.
    EXPECT_EQ(run.lines.at("items"), run.lines.at("nodes"));
    EXPECT_LE(std::stoi(run.lines.at("nodes")), 80 + 80 + 1 + 14);
    EXPECT_NE(run.lines.at("marked").find(", rangorde buiten bereik"), std::string::npos);
    if (c.up) {
        EXPECT_EQ(run.lines.at("up"), c.up);
    }
    EXPECT_EQ(run.lines.at("left"), "-");
    EXPECT_EQ(run.lines.at("right"), "-");
}

INSTANTIATE_TEST_SUITE_P(Table, DeepNode, testing::ValuesIn(cases), [](const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

} // namespace
