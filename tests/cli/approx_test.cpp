// cwrank --approx: the best fractions for a number, as the user sees them.
#include "cwrankrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>

namespace {

using cwranktest::Cwrank;

// Usage errors end with this text, leave standard output empty and exit with status 2. A refused
// number does not carry it and gives status 1 instead.
const std::string tryhelp = "\nTry 'cwrank --help'.\n";

// Each line holds a fraction, its rank in the chosen tree or '-' where it has none, and the
// fraction minus the number; an empty line closes each list. Every fraction is closer than the
// ones before it: 3/1 is 1.42e-1 below 3.14159265358979, then 13/4 is 1.08e-1 above it.
TEST_F(Cwrank, ApproximationsOfANumber)
{
    // Between 22/7 and 355/113 the first list runs through (3 + 22k)/(1 + 7k) for k = 8 to 15. At
    // k = 7, 157/50 is off by 1.59e-3, farther than 22/7, while at k = 8, 179/57 is off by
    // 1.24e-3. Nothing closer than 355/113 has a denominator up to 1000, so the list stops there
    // without an error of 0.
    expect({
        {{"--approx", "--max-denominator", "1000", "3.14159265358979"},
            "3/1 6 -1.42e-1\n"
            "13/4 70 +1.08e-1\n"
            "16/5 134 +5.84e-2\n"
            "19/6 262 +2.51e-2\n"
            "22/7 518 +1.26e-3\n"
            "179/57 261126 -1.24e-3\n"
            "201/64 523270 -9.68e-4\n"
            "223/71 1047558 -7.48e-4\n"
            "245/78 2096134 -5.67e-4\n"
            "267/85 4193286 -4.16e-4\n"
            "289/92 8387590 -2.88e-4\n"
            "311/99 16776198 -1.79e-4\n"
            "333/106 33553414 -8.32e-5\n"
            "355/113 67107846 +2.67e-7\n"
            "\n",
            "", 0},
        // 0.3333 is 1/3 less 1/30000: every fraction on the way from 1/3 is
        // closer, 1667/5002 to 3333/10000 in the default mode's "-".
        {{"--approx", "--max-denominator=10", "0.3333", "1/3"},
            "0/1 - -3.33e-1\n1/2 1 +1.67e-1\n1/3 3 +3.33e-5\n\n"
            "0/1 - -3.33e-1\n1/2 1 +1.67e-1\n1/3 3 0\n\n",
            "", 0},
        {{"--approx", "1/3", "6/18"},
            "0/1 - -3.33e-1\n1/2 1 +1.67e-1\n1/3 3 0\n\n"
            "0/1 - -3.33e-1\n1/2 1 +1.67e-1\n1/3 3 0\n\n",
            "", 0},
        // An exact fraction ends its list; a whole number is its own list.
        {{"--approx", "7/4", "2", "6.02E23", ".5", "5."},
            "2/1 2 +2.50e-1\n5/3 12 -8.33e-2\n7/4 28 0\n\n"
            "2/1 2 0\n\n"
            "602000000000000000000000/1 - 0\n\n"
            "0/1 - -5.00e-1\n1/2 1 0\n\n"
            "5/1 30 0\n\n",
            "", 0},
        // Halfway between two whole numbers the smaller comes first.
        {{"--approx", "2.5", "0.6"},
            "2/1 2 -5.00e-1\n5/2 10 0\n\n1/1 0 +4.00e-1\n1/2 1 -1.00e-1\n2/3 5 +6.67e-2\n3/5 9 0\n\n", "", 0},
        {{"--approx", "--tree=sb", "--info", "0.6"},
            "1/1 0 +4.00e-1, depth 0, parent -, left child 1/2, right child 2/1, path -, continued fraction [1]\n"
            "1/2 1 -1.00e-1, depth 1, parent 1/1, left child 1/3, right child 2/3, path L, continued fraction [0; 2]\n"
            "2/3 4 +6.67e-2, depth 2, parent 1/2, left child 3/5, right child 3/4, path LR, "
            "continued fraction [0; 1, 2]\n"
            "3/5 9 0, depth 3, parent 2/3, left child 4/7, right child 5/8, path LRL, "
            "continued fraction [0; 1, 1, 2]\n\n",
            "", 0},
        // Past the default mode's depth a line has no rank and goes on;
        // --unbounded ranks it.
        {{"--approx", "--info", "63.5"},
            "63/1 9223372036854775806 -5.00e-1, depth 62, parent 62/1, left child 63/64 (depth 63), "
            "right child 64/1 (depth 63), path "
                + std::string(62, 'R') + ", continued fraction [63]\n127/2 - 0, depth 64\n\n",
            "", 0},
        {{"--approx", "--unbounded", "--tree=sb", "63.5"},
            "63/1 9223372036854775806 -5.00e-1\n127/2 36893488147419103229 0\n\n", "", 0},
        {{"--approx", "--info", "1e-30", "--max-denominator", "3"}, "0/1 - -1.00e-30\n\n", "", 0},
    });
    // From 1/334 on each 1/q comes closer to 0.0015, to 1/667 on its far
    // side: 335 lines.
    const auto listed = run({"--approx", "--max-denominator", "700", "1.5e-3"});
    // 1/333 is missing because it lies more than 0.0015 above the number, farther off than 0/1.
    // The ranks are '-' since 1/334 is already at depth 333, past the limit of 62. The 40
    // characters are two whole lines of 15 and 17 and the first 8 of the third.
    EXPECT_EQ(listed.out.substr(0, 40), "0/1 - -1.50e-3\n1/334 - +1.49e-3\n1/335 - ");
    EXPECT_TRUE(listed.out.ends_with("\n1/666 - +1.50e-6\n1/667 - -7.50e-7\n\n")) << listed.out;
    // One line for 0/1, 334 for 1/334 to 1/667, and the empty line that ends the list.
    EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 336);
}

// Without a bound, 0.3333 = [0; 3, 3333] lists the second half of the run
// of 3333 steps from 1/3 towards it: j/(1 + 3j) for j = 1667 to 3333.
TEST_F(Cwrank, ApproximationsWithoutABound)
{
    const auto r = run({"--approx", "0.3333"});
    // 1/3 and 1667/5002 print the same size of error with opposite signs, but the second is
    // slightly closer. One step earlier, 1666/4999 is still farther from 0.3333 than 1/3 is, so it
    // must not appear.
    EXPECT_TRUE(r.out.starts_with("0/1 - -3.33e-1\n1/2 1 +1.67e-1\n1/3 3 +3.33e-5\n1667/5002 - -3.33e-5\n")) << r.out;
    EXPECT_TRUE(r.out.ends_with("\n3332/9997 - -1.00e-8\n3333/10000 - 0\n\n")) << r.out.substr(r.out.size() - 200);
    // The three lines up to 1/3, one for each j from 1667 to 3333, and the closing empty line.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3 + 1667 + 1);
    EXPECT_EQ(r.status, 0);
}

// The example in --help is what cwrank prints for it.
TEST_F(Cwrank, TheHelpsExampleIsTrue)
{
    const std::string help = run({"--help"}).out;
    const auto at = help.find("'cwrank --approx 0.6' lists");
    // Stops the test here, as the position is the base of the searches below.
    ASSERT_NE(at, std::string::npos) << help;
    std::istringstream lines(run({"--approx", "0.6"}).out);
    std::ostringstream listed; // its lines, after the help's indent, joined by commas
    // Padding an empty string to width 17 writes the indent alone.
    listed << std::setw(17) << "";
    const char* comma = "";
    // The empty line that closes the list ends the loop, and the comma is still empty for the
    // first line, so none leads or trails.
    for (std::string line; std::getline(lines, line) && !line.empty(); comma = ", ")
        listed << comma << line;
    const auto next = help.find('\n', at) + 1;
    // Only the single help line after the one with the command is compared, and exactly, so a
    // change to its indent or to the output format fails here.
    EXPECT_EQ(help.substr(next, help.find('\n', next) - next), listed.str());
}

// Each refusal keeps the other numbers' lists, an empty line in its place.
TEST_F(Cwrank, ApproximationRefusals)
{
    const std::string limits = " (--unbounded reads up to 42000000)";
    // The "--" lets '-1' through as an item instead of an unknown option. Eleven refusals leave
    // eleven empty lines before the list of 2. The long argument has 1001 characters, one over the
    // limit, and its message quotes the first 60.
    expect({
        {{"--approx", "--", "0", "-1", "1/0", "x", "3/5/7", "", "0.0", "1e", ".", "3/-5", "1.2.3", "2"},
            std::string(11, '\n') + "2/1 2 0\n\n",
            "cwrank: argument 1: '0': ongeldig getal: zero\n"
            "cwrank: argument 2: '-1': ongeldig getal: a negative sign\n"
            "cwrank: argument 3: '1/0': ongeldig getal: a zero denominator\n"
            "cwrank: argument 4: 'x': ongeldig getal: not a number\n"
            "cwrank: argument 5: '3/5/7': ongeldig getal: more than one slash\n"
            "cwrank: argument 6: '': ongeldig getal: empty\n"
            "cwrank: argument 7: '0.0': ongeldig getal: zero\n"
            "cwrank: argument 8: '1e': ongeldig getal: not a number\n"
            "cwrank: argument 9: '.': ongeldig getal: not a number\n"
            "cwrank: argument 10: '3/-5': ongeldig getal: a negative sign\n"
            "cwrank: argument 11: '1.2.3': ongeldig getal: not a number\n",
            1},
        {{"--approx", std::string("1").append(1000, '0')}, "\n",
            "cwrank: argument 1: '" + std::string("1").append(59, '0')
                + "...': te lange invoer: more than 1000 characters" + limits + "\n",
            1},
        {{"--approx", "--max-denominator", "0", "2"}, "",
            "cwrank: --max-denominator needs a whole number of at least 1, not '0'" + tryhelp, 2},
        {{"--approx", "--max-denominator=-3", "2"}, "",
            "cwrank: --max-denominator needs a whole number of at least 1, not '-3'" + tryhelp, 2},
        {{"--max-denominator", "5", "2"}, "", "cwrank: --max-denominator goes with --approx" + tryhelp, 2},
        {{"--approx", "--range", "1..2"}, "", "cwrank: --range and --approx do not go together" + tryhelp, 2},
    });
    // 1e999 has exactly 1000 digits written out and is accepted, while 1e1000 has one more. The
    // last exponent is too large for 64 bits and must still be refused for its size. A largest
    // denominator of 1 keeps the list of 1e-998 to 0/1.
    const auto sizes
        = run({"--approx", "--max-denominator", "1", "1e999", "1e1000", "1e-998", "1e-1000", "1e99999999999999999999"});
    EXPECT_EQ(sizes.out, std::string("1").append(999, '0') + "/1 - 0\n\n\n0/1 - -1.00e-998\n\n\n\n");
    EXPECT_EQ(sizes.err,
        "cwrank: argument 2: '1e1000': ongeldig getal: more than 1000 digits written out" + limits
            + "\n"
              "cwrank: argument 4: '1e-1000': ongeldig getal: more than 1000 digits written out"
            + limits
            + "\n"
              "cwrank: argument 5: '1e99999999999999999999': ongeldig getal: more than 1000 digits written out"
            + limits + "\n");
    EXPECT_EQ(sizes.status, 1);
}

// One number a line on standard input, each list ended by an empty line.
TEST_F(Cwrank, ApproximationsOfEachLine)
{
    // The byte-order mark is a literal of its own because the 3 after it would otherwise be read
    // as part of the last hex escape. The input also covers a CRLF ending, an empty line, blanks
    // around a number and a last line without a newline.
    const auto r = run({"--approx", "--max-denominator", "7"},
        "\xEF\xBB\xBF"
        "3.14159\r\n\nx\n 0.5 \n22/7");
    // The two empty lines after the first list answer the empty line and the refused 'x'. The
    // error of 22/7 is +1.27e-3 against 3.14159 but 0 against itself.
    EXPECT_EQ(r.out,
        "3/1 6 -1.42e-1\n13/4 70 +1.08e-1\n16/5 134 +5.84e-2\n19/6 262 +2.51e-2\n22/7 518 +1.27e-3\n\n"
        "\n\n"
        "0/1 - -5.00e-1\n1/2 1 0\n\n"
        "3/1 6 -1.43e-1\n13/4 70 +1.07e-1\n16/5 134 +5.71e-2\n19/6 262 +2.38e-2\n22/7 518 0\n\n");
    EXPECT_EQ(r.err, "cwrank: line 3: 'x': ongeldig getal: not a number\n");
    EXPECT_EQ(r.status, 1);
}

} // namespace
