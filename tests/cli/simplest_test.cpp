// cwrank --simplest and --bits as the user sees them: the bytes on standard
// output and standard error and the exit status of the real program.
#include "bigoracle.h"
#include "cwrankrun.h"

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <string>
#include <vector>

namespace {

using cwranktest::Cwrank;

// Ends the expected text of a command-line refusal. It opens with the newline that closes the
// message's own line, so the message is joined to it without one.
const std::string tryhelp = "\nTry 'cwrank --help'.\n";

// The worked values: the number typed, its simplest fraction, the interval
// it stands for, and the fraction's ranks in both orders by the oracle's
// walk ("-" past the default mode's depth 62).
struct Worked {
    // Handed to the program unchanged as one argument, blanks around ".." included.
    const char* typed;
    // In lowest terms: its text is compared with the first field printed, and the expected rank is
    // worked out from it.
    bigoracle::Fraction simplest;
    // A decimal stands for half a unit of its last place either way: 0.17 gives 0.165..0.175,
    // written 33/200..7/40. A fraction stands for itself alone, and a typed interval keeps its
    // ends.
    const char* interval;
    // True when the depth is above 62. 1215/17 is [71; 2, 8], whose terms add up to 81, so it lies
    // at depth 80.
    bool deep = false;
};
const Worked worked[] = {
    {"0.1667", {1, 6}, "3333/20000..667/4000"},
    {"0.17", {1, 6}, "33/200..7/40"},
    {"0.3333", {1, 3}, "1333/4000..6667/20000"},
    {"3.14159", {355, 113}, "628317/200000..628319/200000"},
    {"3.1416", {355, 113}, "62831/20000..62833/20000"},
    {"2.718", {106, 39}, "1087/400..5437/2000"},
    {"1.414", {41, 29}, "2827/2000..2829/2000"},
    {"0.618", {21, 34}, "247/400..1237/2000"},
    {"0.1", {1, 7}, "1/20..3/20"},
    {"0.125", {1, 8}, "249/2000..251/2000"},
    {"71.47058824", {1215, 17}, "14294117647/200000000..14294117649/200000000", true},
    {"3", {3, 1}, "5/2..7/2"},
    {"355/113", {355, 113}, "355/113..355/113"},
    {"0.3..0.4", {1, 3}, "3/10..2/5"},
    {"1/3 .. 1/2", {1, 2}, "1/3..1/2"},
};

TEST_F(Cwrank, SimplestFractionsOfTheWorkedValues)
{
    for (const char* tree : {"--tree=cw", "--tree=sb"}) {
        // All values go to one run, so this also checks that the answers come in the order of the
        // arguments.
        std::vector<std::string> args {"--simplest", tree};
        std::string expected;
        for (const auto& w : worked) {
            args.push_back(w.typed);
            // Only the rank depends on the tree; the fraction and its interval are expected to be
            // the same in both orders.
            const auto rank
                = std::string(tree) == "--tree=sb" ? bigoracle::sbrank(w.simplest) : bigoracle::cwrank(w.simplest);
            expected += w.simplest.text() + " " + (w.deep ? "-" : rank.get_str()) + " " + w.interval + "\n";
        }
        expect({{args, expected, "", 0}});
    }
    // With --unbounded the deep row gets its rank instead of "-". No tree is named here, and the
    // rank wanted is the one in the cw order.
    const auto deep = run({"--simplest", "--unbounded", "71.47058824"});
    EXPECT_EQ(deep.out, "1215/17 " + bigoracle::cwrank({1215, 17}).get_str() + " " + worked[10].interval + "\n");
}

TEST_F(Cwrank, SimplestWithInfoAndAsJson)
{
    // Ranks count from 0, level by level, so 1/6, the leftmost at depth 5, has rank 2^5 - 1 = 31.
    // For 1e-30 the interval is 0.5e-30..1.5e-30, and the smallest n with 1/n inside is 2e30/3
    // rounded up, which ends in 7; its depth is n - 1. With --json the refusal of 2..1 is an
    // object on standard output: standard error stays empty, yet the status is 1.
    expect({
        {{"--simplest", "--info", "--tree=sb", "0.1667", "3.14159", "1", "2.5"},
            "1/6 31 3333/20000..667/4000, depth 5, descent L\u00d75\n"
            "355/113 62947326 628317/200000..628319/200000, depth 25, descent R\u00d73 L\u00d77 R\u00d715\n"
            "1/1 0 1/2..3/2, depth 0, descent -\n"
            "5/2 13 49/20..51/20, depth 3, descent R\u00d72 L\u00d71\n",
            "", 0},
        {{"--simplest", "--json", "--info", "0.1667", "1e-30", "2..1"},
            R"({"source":"argument","number":1,"item":"0.1667","read_as":"number","rank":31,"numerator":1,)"
            R"("denominator":6,"low":{"numerator":3333,"denominator":20000},)"
            R"("high":{"numerator":667,"denominator":4000},"depth":5,"descent":[{"step":"L","length":5}]})"
            "\n"
            // Past the depth limit no rank; every integer a number, however large.
            R"({"source":"argument","number":2,"item":"1e-30","read_as":"number","numerator":1,)"
            R"("denominator":666666666666666666666666666667,)"
            R"("low":{"numerator":1,"denominator":2000000000000000000000000000000},)"
            R"("high":{"numerator":3,"denominator":2000000000000000000000000000000},)"
            R"("depth":666666666666666666666666666666,"descent":[{"step":"L","length":666666666666666666666666666666}]})"
            "\n"
            R"({"source":"argument","number":3,"item":"2..1","read_as":"interval","message":"ongeldig getal",)"
            R"("reason":"a first end above the second"})"
            "\n",
            "", 1},
    });
}

// The example in --help is what cwrank prints for it.
TEST_F(Cwrank, TheHelpsSimplestExampleIsTrue)
{
    const std::string help = run({"--help"}).out;
    const std::string example = "'cwrank --simplest 0.1667' prints ";
    const auto at = help.find(example);
    // Without this stop, a missing example would leave the offset below meaningless.
    ASSERT_NE(at, std::string::npos) << help;
    const auto from = at + example.size();
    // The + 1 takes in the newline, since the program's output ends with one too.
    EXPECT_EQ(help.substr(from, help.find('\n', from) + 1 - from), run({"--simplest", "0.1667"}).out);
}

TEST_F(Cwrank, SimplestRefusals)
{
    const std::string limits = " (--unbounded reads up to 42000000)";
    // A refused item still gives an empty line, so results stay in step with the items: eleven
    // newlines, then the answer for 2. The "--" lets -1 be read as an item, not an option. The
    // length limit holds for the text typed (1001 characters, of which 60 are quoted) and also for
    // the digits written out, as 1e1000 is only six characters. Options that do not go together
    // give status 2 and no results at all.
    expect({
        {{"--simplest", "--", "0", "-1", "1/0", "x", "3/5/7", "", "0.0", "2..1", "1..2..3", "0..1", "1..", "2"},
            std::string(11, '\n') + "2/1 2 3/2..5/2\n",
            "cwrank: argument 1: '0': ongeldig getal: zero\n"
            "cwrank: argument 2: '-1': ongeldig getal: a negative sign\n"
            "cwrank: argument 3: '1/0': ongeldig getal: a zero denominator\n"
            "cwrank: argument 4: 'x': ongeldig getal: not a number\n"
            "cwrank: argument 5: '3/5/7': ongeldig getal: more than one slash\n"
            "cwrank: argument 6: '': ongeldig getal: empty\n"
            "cwrank: argument 7: '0.0': ongeldig getal: zero\n"
            "cwrank: argument 8: '2..1': ongeldig getal: a first end above the second\n"
            "cwrank: argument 9: '1..2..3': ongeldig getal: more than one \"..\"\n"
            "cwrank: argument 10: '0..1': ongeldig getal: zero\n"
            "cwrank: argument 11: '1..': ongeldig getal: empty\n",
            1},
        {{"--simplest", std::string("1").append(1000, '0')}, "\n",
            "cwrank: argument 1: '" + std::string("1").append(59, '0')
                + "...': te lange invoer: more than 1000 characters" + limits + "\n",
            1},
        {{"--simplest", "1e1000"}, "\n",
            "cwrank: argument 1: '1e1000': ongeldig getal: more than 1000 digits written out" + limits + "\n", 1},
        {{"--simplest", "--approx", "2"}, "", "cwrank: --simplest goes with neither --approx nor --range" + tryhelp, 2},
        {{"--simplest", "--range", "1..2"}, "", "cwrank: --simplest goes with neither --approx nor --range" + tryhelp,
            2},
        {{"--simplest", "--max-denominator", "5", "2"}, "", "cwrank: --max-denominator goes with --approx" + tryhelp,
            2},
    });
}

// p/q with q of fewer than half of n digits, typed rounded to n places, is
// its own simplest fraction: no other with a denominator up to q lies
// within 10^-n of it. A thousand digits need --unbounded's item length.
TEST_F(Cwrank, SimplestOfAHundredAndAThousandDigits)
{
    // A fixed seed, so that a failure can be repeated.
    gmp_randclass random(gmp_randinit_default);
    random.seed(36);
    for (const unsigned long places : {100UL, 1000UL}) {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, places / 2 - 1);
        // The + 1 keeps q from being zero. For 100 places q is at most 10^49, so two different
        // fractions with such denominators are at least 10^-98 apart, far more than the 10^-100
        // the typed number spans.
        const mpz_class q = random.get_z_range(power) + 1;
        const mpz_class p = random.get_z_range(q) + 1;
        // p and q may share a factor, while the answer is expected in lowest terms.
        const mpz_class factor = gcd(p, q);
        mpz_ui_pow_ui(power.get_mpz_t(), 10, places);
        // Rounds p/q to the nearest in whole numbers, as the floor of p * power / q + 1/2. For 1/6
        // at 4 places: (20000 + 6) / 12 = 1667.
        const mpz_class rounded = (2 * p * power + q) / (2 * q);
        // Adding the power keeps leading zeros: 45 at 4 places becomes 10045, and without its
        // first digit 0045.
        const std::string digits = mpz_class(rounded + power).get_str(); // a 1, then the places
        const std::string typed = "0." + digits.substr(1);
        const bigoracle::Fraction simplest {p / factor, q / factor};
        const auto r = run({"--simplest", "--unbounded", typed});
        SCOPED_TRACE(typed);
        EXPECT_EQ(r.out.substr(0, r.out.find(' ')), simplest.text());
        // The rank is what stands between the first and the last blank; the interval after it is
        // not compared here.
        EXPECT_EQ(r.out.substr(r.out.find(' ') + 1, r.out.rfind(' ') - r.out.find(' ') - 1),
            bigoracle::cwrank(simplest).get_str());
        EXPECT_EQ(r.status, 0);
    }
}

TEST_F(Cwrank, SimplestOfEachLine)
{
    const auto r = run({"--simplest"}, "0.5\r\n\n 1/3..0.5 \nx\n0.1667");
    EXPECT_EQ(r.out, "1/2 1 9/20..11/20\n\n1/2 1 1/3..1/2\n\n1/6 31 3333/20000..667/4000\n");
    EXPECT_EQ(r.err, "cwrank: line 4: 'x': ongeldig getal: not a number\n");
    EXPECT_EQ(r.status, 1);
}

TEST_F(Cwrank, BitsAfterEachAnswer)
{
    // The bits are rank + 1 in binary: 9 gives 10, or 1010. After the leading 1 each digit is a
    // step down from the root, 0 for left and 1 for right, as in LRL for 3/5. So 63/1, all steps
    // right, is 63 ones. The refused 4/6 leaves an empty line without bits.
    expect({
        {{"--bits", "3/5", "9", "1/1", "0", "63/1", "4/6"},
            "9 1010\n3/5 1010\n0 1\n1/1 1\n9223372036854775806 " + std::string(63, '1') + "\n\n",
            "cwrank: argument 6: '4/6': gemeenschappelijke factor: both terms are divisible by 2\n", 1},
        {{"--bits", "--tree=sb", "4/3", "11"}, "11 1100\n4/3 1100\n", "", 0},
        {{"--bits", "--info", "3/5"},
            "fraction 3/5, rank 9, depth 3, parent 3/2, left child 3/8, right child 8/5, path LRL, "
            "continued fraction [0; 1, 1, 2], bits 1010\n",
            "", 0},
        {{"--bits", "--info", "--tree=sb", "--unbounded", "4/3"},
            "fraction 4/3, rank 11, depth 3, parent 3/2, left child 5/4, right child 7/5, path RLL, "
            "continued fraction [1; 3], bits 1100\n",
            "", 0},
        {{"--bits", "--unbounded", "100/1"}, "1267650600228229401496703205374 " + std::string(100, '1') + "\n", "", 0},
        {{"--bits", "--json", "3/5", "9"},
            R"({"source":"argument","number":1,"item":"3/5","read_as":"fraction","rank":9,"numerator":3,)"
            R"("denominator":5,"bits":"1010"})"
            "\n"
            R"({"source":"argument","number":2,"item":"9","read_as":"rank","rank":9,"numerator":3,"denominator":5,)"
            R"("bits":"1010"})"
            "\n",
            "", 0},
        {{"--bits", "--range", "7..9"}, "1/4 1000\n4/3 1001\n3/5 1010\n", "", 0},
        {{"--bits", "--tree=sb", "--range", "7..9"}, "1/4 1000\n2/5 1001\n3/5 1010\n", "", 0},
        {{"--bits", "--json", "--range", "9..9"},
            R"({"source":"range","number":1,"item":"9","read_as":"rank","rank":9,"numerator":3,"denominator":5,)"
            R"("bits":"1010"})"
            "\n",
            "", 0},
        {{"--bits", "--approx", "2"}, "",
            "cwrank: --bits goes with ranks and fractions, not with --approx or --simplest" + tryhelp, 2},
        {{"--bits", "--simplest", "2"}, "",
            "cwrank: --bits goes with ranks and fractions, not with --approx or --simplest" + tryhelp, 2},
    });
    // Lines of input, which the plain batch would answer without the bits.
    const auto r = run({"--bits"}, "3/5\n9\n\n1/2\n");
    // The empty third line stays empty, with no bits added; 1/2 has rank 1, so its bits are those
    // of 2.
    EXPECT_EQ(r.out, "9 1010\n3/5 1010\n\n1 10\n");
}

} // namespace
