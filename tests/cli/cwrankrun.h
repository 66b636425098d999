/*
 * Tests derive from a fixture that gives each one a scratch directory, runs the program through a
 * shell and compares the results. Input goes to a file there and is redirected to standard input;
 * both output streams are redirected to files and read back once the command has ended. Those
 * files are overwritten by the next run in the same test, so results are returned as copies.
 */
#pragma once

// Runs the real cwrank executable and gives what it wrote and returned.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace cwranktest {

struct Outcome {
    std::string out;
    std::string err;
    // The exit code, or -1 if the shell that was started did not exit normally.
    int status;
};

inline std::string slurp(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream s;
    s << file.rdbuf();
    return s.str();
}

inline std::string shellquoted(const std::string& arg)
{
    std::string q(1, '\'');
    for (const char c : arg) {
        // A single quote cannot be escaped inside single quotes, so the string is closed, a quoted
        // one added and the string reopened: a'b becomes 'a'\''b'.
        if (c == '\'')
            q.append("'\\''");
        else
            q.push_back(c);
    }
    q.push_back('\'');
    return q;
}

// A shell command line with the program's path for each word CWRANK (not
// for the variable CWRANK_CORES).
inline std::string withprogram(const std::string& command)
{
    std::string with;
    for (std::size_t at = 0; at < command.size();) {
        const auto word = command.find("CWRANK", at);
        // After the last match word is npos, and append clips the huge count to the rest of the
        // command.
        with.append(command, at, word - at);
        if (word == std::string::npos)
            break;
        // At the end of the command this compares an empty string, so a final CWRANK is still
        // replaced.
        const bool variable = command.compare(word + 6, 1, "_") == 0;
        with.append(variable ? "CWRANK" : CWRANK);
        at = word + 6;
    }
    return with;
}

struct Case {
    std::vector<std::string> args;
    std::string out, err;
    int status;
};

class Cwrank : public ::testing::Test {
protected:
    void expect(const std::vector<Case>& cases)
    {
        for (const auto& c : cases) {
            std::string name;
            for (const auto& a : c.args)
                name += a.substr(0, 80) + ' ';
            SCOPED_TRACE(name);
            const auto r = run(c.args);
            EXPECT_EQ(r.out, c.out);
            EXPECT_EQ(r.err, c.err);
            EXPECT_EQ(r.status, c.status);
        }
    }

    // The process id and test name keep tests running in parallel out of each other's files.
    std::filesystem::path dir = std::filesystem::temp_directory_path()
        / ("cwrank_test_" + std::to_string(::getpid()) + "_"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    Outcome runfile(const std::vector<std::string>& args, const std::filesystem::path& input)
    {
        std::string command = CWRANK;
        for (const auto& a : args)
            command.append(" ").append(shellquoted(a));
        command.append(" < ").append(shellquoted(input)).append(" > ").append(shellquoted(dir / "out"));
        command.append(" 2> ").append(shellquoted(dir / "err"));
        const int raw = std::system(command.c_str());
        return {slurp(dir / "out"), slurp(dir / "err"), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
    }
    // Runs a shell command line with CWRANK standing for the program.
    Outcome shell(std::string command)
    {
        command = withprogram(command);
        // The braces make the redirections cover the whole command line, not just its last
        // command.
        command = "{ " + command + "; } > " + shellquoted(dir / "out") + " 2> " + shellquoted(dir / "err");
        const int raw = std::system(("bash -c " + shellquoted(command)).c_str());
        return {slurp(dir / "out"), slurp(dir / "err"), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
    }
    // Runs a shell command line with CWRANK standing for the program, and
    // gives its exit status and the peak resident memory, in kilobytes, of
    // the largest process it ran.
    std::pair<int, long> peak(std::string command)
    {
        command = withprogram(command);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::execl("/bin/bash", "bash", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int raw = 0;
        rusage usage {};
        // wait4 reports this child and the descendants it waited for, so earlier runs cannot raise
        // the peak.
        if (pid < 0 || ::wait4(pid, &raw, 0, &usage) != pid)
            return {-1, 0};
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, usage.ru_maxrss};
    }
    Outcome run(const std::vector<std::string>& args, const std::string& input = "")
    {
        // The temporary stream closes at the end of this statement, so the input is flushed before
        // the program starts.
        std::ofstream(dir / "in", std::ios::binary) << input;
        return runfile(args, dir / "in");
    }
};

} // namespace cwranktest
