#pragma once

// Runs the real cwrank executable and gives what it wrote and returned.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace cwranktest {

struct Outcome {
    std::string out;
    std::string err;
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
        if (c == '\'')
            q.append("'\\''");
        else
            q.push_back(c);
    }
    q.push_back('\'');
    return q;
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
        for (auto at = command.find("CWRANK"); at != std::string::npos; at = command.find("CWRANK"))
            command.replace(at, 6, CWRANK);
        command = "{ " + command + "; } > " + shellquoted(dir / "out") + " 2> " + shellquoted(dir / "err");
        const int raw = std::system(("bash -c " + shellquoted(command)).c_str());
        return {slurp(dir / "out"), slurp(dir / "err"), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
    }
    Outcome run(const std::vector<std::string>& args, const std::string& input = "")
    {
        std::ofstream(dir / "in", std::ios::binary) << input;
        return runfile(args, dir / "in");
    }
};

} // namespace cwranktest
