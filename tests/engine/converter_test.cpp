/*
 * Drives a converter between a fraction and its rank through a display that writes down the calls
 * it gets, and compares those calls, in order, and the state left behind. Small functions make
 * actions out of steps, tree moves, typed text and jumps; a case is some of these as setup and one
 * more under test, played on a fresh converter. The setup matters because a failed check can keep
 * the old rank and bar later commands. The last test sends numbers instead of codes, to tie each
 * control to its command.
 */
#include "converter.h"
#include "recordingdisplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using cw::Field;
using State = cw::Converter::State;
using Action = std::function<void(cw::Converter&, RecordingDisplay&)>;

Action step(cw::StepCode code)
{
    return [code](cw::Converter& c, RecordingDisplay&) { c.stepcommand(code); };
}
Action tree(cw::TreeCode code)
{
    return [code](cw::Converter& c, RecordingDisplay&) { c.treestep(code); };
}
// Typing alone tells the converter nothing: it reads the field only on commitedit, which is why
// the calls of these cases begin with a read.
Action typed(Field field, std::string text)
{
    return [field, text](cw::Converter& c, RecordingDisplay& d) {
        d.type(field, text);
        c.commitedit(field);
    };
}
// Gives both terms at once and reads no field, so 3/5 does not pass through 3/1 or 1/5 as it does
// when typed.
Action set(cw::Term nom, cw::Term denom)
{
    return [nom, denom](cw::Converter& c, RecordingDisplay&) { c.setfraction({nom, denom}); };
}
const Action first = [](cw::Converter& c, RecordingDisplay&) { c.firstrank(); };
const Action last = [](cw::Converter& c, RecordingDisplay&) { c.lastrank(); };

using enum cw::StepCode;
constexpr auto left = cw::TreeCode::leftchild, right = cw::TreeCode::rightchild, up = cw::TreeCode::parent;
// This is 2^63 - 2, the rank of 63/1: n/1 lies n - 1 right steps below the root and has rank 2^n -
// 2, so 63/1 is the last node at depth 62.
constexpr cw::Rank maxrank = cw::maxrank;
// This is 2^64 - 1, the largest term; it is divisible by 5, which the cases with a huge numerator
// rely on.
constexpr cw::Term top = 18446744073709551615u;

struct Case {
    const char* name;
    std::vector<Action> setup; // run after start, before recording
    Action action;
    // A message is its colour followed by its text; grey alone is the rank turning silver after a
    // failed check. An empty list means that the display must not be touched.
    std::vector<std::string> calls;
    State state;
};

// Each case starts a fresh converter, runs its setup, then checks the display
// calls of its action, in order, and the state it leaves.
void run(const std::vector<Case>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDisplay display;
        cw::Converter converter(display);
        converter.start();
        for (const auto& a : c.setup)
            a(converter, display);
        // Drops the calls of start and of the setup, so that a case lists only what its action
        // causes.
        display.calls.clear();
        c.action(converter, display);
        EXPECT_EQ(display.calls, c.calls);
        EXPECT_EQ(converter.state(), c.state);
    }
}

TEST(Converter, StartShowsTheRootInBlack)
{
    RecordingDisplay display;
    cw::Converter converter(display);
    converter.start();
    EXPECT_EQ(display.calls, (std::vector<std::string> {"fraction 1/1", "rank 0", "black welkom..."}));
    EXPECT_EQ(converter.state(), (State {1, 1, 0, true}));
    EXPECT_EQ(display.rankcolor, cw::clBlack);
}

// A failed check shows the new fraction but keeps the old rank. The two ways to fail here differ
// in the last member of the state: a common factor leaves validity as it was, so 4/6 keeps rank 14
// of 4/1 and stays valid, while a fraction at depth 63 makes it false. Both children of 63/1 are
// that deep, 64/1 and 63/64, and the parent step from 63/64 gives 63/(64 - 63) = 63/1, which is
// checked anew and valid again.
TEST(Converter, FractionCheck)
{
    run({
        {"4/6 has a common factor", {typed(Field::nom, "4")}, typed(Field::denom, "6"),
            {"read denom", "red gemeenschappelijke factor", "grey"}, {4, 6, 14, true}},
        {"3/5 denominator up gives 3/6", {typed(Field::denom, "5"), typed(Field::nom, "3")}, step(denomup),
            {"fraction 3/6", "red gemeenschappelijke factor", "grey"}, {3, 6, 9, true}},
        {"64/1 is too deep", {last}, tree(right), {"fraction 64/1", "red illegale breuk", "grey"},
            {64, 1, maxrank, false}},
        {"typed 27/1", {}, typed(Field::nom, "27"), {"read nom", "rank 134217726", "black nieuwe rank berekend"},
            {27, 1, 134217726, true}},
        {"left child of 63/1 is too deep", {last}, tree(left), {"fraction 63/64", "red illegale breuk", "grey"},
            {63, 64, maxrank, false}},
        {"its parent is 63/1 again", {last, tree(left)}, tree(up),
            {"fraction 63/1", "rank 9223372036854775806", "black nieuwe rank berekend"}, {63, 1, maxrank, true}},
    });
}

// The up steps of a term are refused while validity is false, whereas a down step goes ahead and
// may bring the fraction back into range, as from 64/1 to 63/1. After a common factor validity is
// still true, so 4/6 may step on to 5/6 or 4/7. Rank steps write the rank first and derive the
// fraction from it; term steps go the other way. At a limit there is a fuchsia message and nothing
// else changes.
TEST(Converter, StepsAndTheirLimits)
{
    run({
        {"numerator up after a failed check", {last, tree(right)}, step(nomup), {"red kan foute breuk niet verhogen"},
            {64, 1, maxrank, false}},
        {"denominator up after a failed check", {last, tree(right)}, step(denomup),
            {"red kan foute breuk niet verhogen"}, {64, 1, maxrank, false}},
        {"numerator down back into range", {last, tree(right)}, step(nomdown),
            {"fraction 63/1", "rank 9223372036854775806", "black nieuwe rank berekend"}, {63, 1, maxrank, true}},
        {"rank steps leave validity alone", {last, tree(right), typed(Field::rank, "1")}, step(rankdown),
            {"rank 0", "fraction 1/1", "black nieuwe breuk berekend"}, {1, 1, 0, false}},
        {"rank up at the highest rank", {last}, step(rankup), {"fuchsia maximale rank bereikt"},
            {63, 1, maxrank, true}},
        {"rank down at 0", {}, step(rankdown), {"fuchsia minimale rank bereikt"}, {1, 1, 0, true}},
        {"rank up to the highest", {typed(Field::rank, "9223372036854775805")}, step(rankup),
            {"rank 9223372036854775806", "fraction 63/1", "black nieuwe breuk berekend"}, {63, 1, maxrank, true}},
        {"numerator down at 1", {}, step(nomdown), {"fuchsia kleinste teller bereikt"}, {1, 1, 0, true}},
        {"denominator down at 1", {}, step(denomdown), {"fuchsia kleinste noemer bereikt"}, {1, 1, 0, true}},
        {"numerator up from 3/5", {typed(Field::rank, "9")}, step(nomup),
            {"fraction 4/5", "rank 29", "black nieuwe rank berekend"}, {4, 5, 29, true}},
        {"numerator up from 4/6", {typed(Field::nom, "4"), typed(Field::denom, "6")}, step(nomup),
            {"fraction 5/6", "rank 61", "black nieuwe rank berekend"}, {5, 6, 61, true}},
        {"denominator up from 4/6", {typed(Field::nom, "4"), typed(Field::denom, "6")}, step(denomup),
            {"fraction 4/7", "rank 17", "black nieuwe rank berekend"}, {4, 7, 17, true}},
    });
}

// A left child is nom/(nom + denom) and a right child (nom + denom)/denom, so 3/5 leads to 3/8 and
// 8/5. The parent takes the smaller term from the larger: 3/5 goes to 3/2 and 5/3 to 2/3. In ranks
// that is 2r + 1, 2r + 2 and (r - 1)/2 rounded down: 9 gives 19, 20 and 4. Child moves do nothing
// after a failed check, without even a message; a jump still works then and makes the fraction
// valid.
TEST(Converter, TreeMovesAndJumps)
{
    run({
        {"parent of 3/5", {typed(Field::rank, "9")}, tree(up), {"fraction 3/2", "rank 4", "black nieuwe rank berekend"},
            {3, 2, 4, true}},
        {"left child of 3/5", {typed(Field::rank, "9")}, tree(left),
            {"fraction 3/8", "rank 19", "black nieuwe rank berekend"}, {3, 8, 19, true}},
        {"right child of 3/5", {typed(Field::rank, "9")}, tree(right),
            {"fraction 8/5", "rank 20", "black nieuwe rank berekend"}, {8, 5, 20, true}},
        {"parent of 5/3", {typed(Field::rank, "12")}, tree(up),
            {"fraction 2/3", "rank 5", "black nieuwe rank berekend"}, {2, 3, 5, true}},
        {"parent at the root", {}, tree(up), {}, {1, 1, 0, true}},
        {"left child after a failed check", {last, tree(right)}, tree(left), {}, {64, 1, maxrank, false}},
        {"right child after a failed check", {last, tree(right)}, tree(right), {}, {64, 1, maxrank, false}},
        {"lowest jump", {typed(Field::rank, "9")}, first, {"rank 0", "fraction 1/1", "blue laagste rangorde"},
            {1, 1, 0, true}},
        {"lowest jump makes a failed fraction valid", {last, tree(right)}, first,
            {"rank 0", "fraction 1/1", "blue laagste rangorde"}, {1, 1, 0, true}},
        {"highest jump", {}, last, {"rank 9223372036854775806", "fraction 63/1", "blue hoogste rangorde"},
            {63, 1, maxrank, true}},
    });
}

// A node picked in a picture of the tree: as if its terms had been typed.
TEST(Converter, SettingAFraction)
{
    // The zero term and the node that is too deep show the same message; only the state tells them
    // apart, as 0/5 leaves validity true and 64/1 makes it false.
    run({
        {"3/5", {}, set(3, 5), {"fraction 3/5", "rank 9", "black nieuwe rank berekend"}, {3, 5, 9, true}},
        {"64/1 is too deep", {set(3, 5)}, set(64, 1), {"fraction 64/1", "red illegale breuk", "grey"},
            {64, 1, 9, false}},
        {"a good fraction after a failed check", {set(64, 1)}, set(8, 5),
            {"fraction 8/5", "rank 20", "black nieuwe rank berekend"}, {8, 5, 20, true}},
        {"a common factor keeps rank and validity", {set(3, 5)}, set(4, 6),
            {"fraction 4/6", "red gemeenschappelijke factor", "grey"}, {4, 6, 9, true}},
        {"the highest node", {}, set(63, 1),
            {"fraction 63/1", "rank 9223372036854775806", "black nieuwe rank berekend"}, {63, 1, maxrank, true}},
        {"a zero term", {set(3, 5)}, set(0, 5), {"fraction 0/5", "red illegale breuk", "grey"}, {0, 5, 9, true}},
    });
}

TEST(Converter, TakingOverTypedText)
{
    // An empty field counts as its lowest value and is written back, hence the set calls; 007 is
    // accepted and left as typed. Text that is no number, or one beyond 64 bits, never reaches the
    // state: 3/5 and rank 9 stay.
    run({
        {"empty numerator becomes 1", {typed(Field::rank, "9")}, typed(Field::nom, ""),
            {"read nom", "set nom 1", "rank 15", "black nieuwe rank berekend"}, {1, 5, 15, true}},
        {"empty denominator becomes 1", {typed(Field::rank, "9")}, typed(Field::denom, ""),
            {"read denom", "set denom 1", "rank 6", "black nieuwe rank berekend"}, {3, 1, 6, true}},
        {"empty rank becomes 0", {typed(Field::rank, "9")}, typed(Field::rank, ""),
            {"read rank", "set rank 0", "fraction 1/1", "black nieuwe breuk berekend"}, {1, 1, 0, true}},
        {"rank 007", {}, typed(Field::rank, "007"), {"read rank", "fraction 1/4", "black nieuwe breuk berekend"},
            {1, 4, 7, true}},
        {"numerator 0005", {}, typed(Field::nom, "0005"), {"read nom", "rank 30", "black nieuwe rank berekend"},
            {5, 1, 30, true}},
        {"highest typed rank that fits", {}, typed(Field::rank, "9223372036854775807"),
            {"read rank", "red te hoge rangorde"}, {1, 1, 9223372036854775807, true}},
        {"rank beyond 64 bits", {typed(Field::rank, "9")}, typed(Field::rank, "99999999999999999999"),
            {"read rank", "red te hoge rangorde"}, {3, 5, 9, true}},
        {"rank beyond signed 64 bits", {typed(Field::rank, "9")}, typed(Field::rank, "9223372036854775808"),
            {"read rank", "red te hoge rangorde"}, {3, 5, 9, true}},
        {"rank with letters", {typed(Field::rank, "9")}, typed(Field::rank, "12a"),
            {"read rank", "red ongeldige rangorde"}, {3, 5, 9, true}},
        {"negative rank", {typed(Field::rank, "9")}, typed(Field::rank, "-5"), {"read rank", "red ongeldige rangorde"},
            {3, 5, 9, true}},
        {"pasted blanks around a numerator", {}, typed(Field::nom, " 5\n"),
            {"read nom", "rank 30", "black nieuwe rank berekend"}, {5, 1, 30, true}},
        {"numerator with letters", {typed(Field::rank, "9")}, typed(Field::nom, "x3"),
            {"read nom", "red illegale breuk", "grey"}, {3, 5, 9, true}},
        {"numerator beyond 64 bits", {typed(Field::rank, "9")}, typed(Field::denom, "18446744073709551616"),
            {"read denom", "red illegale breuk", "grey"}, {3, 5, 9, true}},
    });
}

TEST(Converter, ATypedRankKeepsTheTextAndColourOfItsField)
{
    RecordingDisplay display;
    cw::Converter converter(display);
    converter.start();
    // The order matters: 1/2 is valid, and only the 2 over 2 that follows has a common factor and
    // turns the rank silver.
    typed(Field::denom, "2")(converter, display);
    typed(Field::nom, "2")(converter, display);
    ASSERT_EQ(display.rankcolor, cw::clSilver);
    typed(Field::rank, "012")(converter, display);
    EXPECT_EQ(converter.state(), (State {5, 3, 12, true}));
    // Rank 12 is shown as 5/3, but the field is not rewritten to 12.
    EXPECT_EQ(display.fields[Field::rank], "012");
    EXPECT_EQ(display.rankcolor, cw::clSilver);
    EXPECT_EQ(display.msgtext, "nieuwe breuk berekend");
}

TEST(Converter, ZeroTermsAndTermsBeyond64BitsAreRefused)
{
    // A huge numerator over 5: it has the common factor 5, so the fraction
    // stays valid and its up commands are allowed, but cannot grow.
    const Action huge = typed(Field::nom, "18446744073709551615");
    // A typed zero does enter the state, unlike letters, and rank and validity stay. In the cases
    // at the top the 5 goes in first, so rank 15 is that of 1/5, the last fraction that passed.
    // Adding 1 or 5 to 2^64 - 1 would wrap, so the command stops before it writes a fraction:
    // there is only the message, and no grey.
    run({
        {"typed numerator 0", {typed(Field::rank, "9")}, typed(Field::nom, "0"),
            {"read nom", "red illegale breuk", "grey"}, {0, 5, 9, true}},
        {"typed denominator 0", {typed(Field::rank, "9")}, typed(Field::denom, "0"),
            {"read denom", "red illegale breuk", "grey"}, {3, 0, 9, true}},
        {"parent of 2/2 leaves 2/0", {typed(Field::rank, "1"), step(nomup)}, tree(up),
            {"fraction 2/0", "red illegale breuk", "grey"}, {2, 0, 1, true}},
        {"numerator up at the top", {typed(Field::denom, "5"), huge}, step(nomup), {"red illegale breuk"},
            {top, 5, 15, true}},
        {"right child at the top", {typed(Field::denom, "5"), huge}, tree(right), {"red illegale breuk"},
            {top, 5, 15, true}},
        {"left child at the top", {typed(Field::denom, "5"), huge}, tree(left), {"red illegale breuk"},
            {top, 5, 15, true}},
        {"numerator down from 0", {typed(Field::nom, "0")}, step(nomdown), {"fuchsia kleinste teller bereikt"},
            {0, 1, 0, true}},
    });
}

// The window gives a command by the Tag of the control that was used: each
// number of a family is the command its control names, as the user sees it
// from 3/5 (rank 9) with 2, 7 and 12 typed in the fields and not yet taken
// over; a number that is no code of its family does nothing.
TEST(CommandCodes, EachTagGivesItsControlsCommand)
{
    using Calls = std::vector<std::string>;
    const Calls none;
    // The command of the number n, given as the window gives it: only if n is a code.
    const auto family = [](auto code, auto command) {
        // Here code turns a number into a command of its family or into nothing; n is looked up
        // when the action runs, and a number without a command leaves the display alone.
        return [code, command](int n) -> Action {
            return [code, command, n](cw::Converter& c, RecordingDisplay&) {
                if (const auto known = code(n))
                    command(c, *known);
            };
        };
    };
    const auto steps = family(cw::stepcode, [](cw::Converter& c, cw::StepCode code) { c.stepcommand(code); });
    const auto moves = family(cw::treecode, [](cw::Converter& c, cw::TreeCode code) { c.treestep(code); });
    const auto edits = family(cw::fieldcode, [](cw::Converter& c, Field field) { c.commitedit(field); });
    // Ten entries, for n from -1 to 8: the entry for n is at n + 1, so the first two are for -1
    // and 0.
    const std::vector<Calls> stepcalls {none, none,
        {"fraction 4/5", "rank 29", "black nieuwe rank berekend"}, // 1 nomplus
        {"fraction 2/5", "rank 11", "black nieuwe rank berekend"}, // 2 nomminus
        {"fraction 3/6", "red gemeenschappelijke factor", "grey"}, // 3 denomplus
        {"fraction 3/4", "rank 13", "black nieuwe rank berekend"}, // 4 denomminus
        {"rank 10", "fraction 5/2", "black nieuwe breuk berekend"}, // 5 rankplus
        {"rank 8", "fraction 4/3", "black nieuwe breuk berekend"}, // 6 rankminus
        none, none};
    const std::vector<Calls> movecalls {none, none,
        {"fraction 3/8", "rank 19", "black nieuwe rank berekend"}, // 1 leftchildbtn
        {"fraction 8/5", "rank 20", "black nieuwe rank berekend"}, // 2 rightchildbtn
        {"fraction 3/2", "rank 4", "black nieuwe rank berekend"}, // 3 parentbtn
        none, none, none, none, none};
    // Each edit takes over its own field alone: the 2 in the numerator gives 2/5, not 2/7, with
    // the 7 still waiting.
    const std::vector<Calls> editcalls {none, none,
        {"read nom", "rank 11", "black nieuwe rank berekend"}, // 1 nomedit: 2/5
        {"read denom", "rank 27", "black nieuwe rank berekend"}, // 2 denomedit: 3/7
        {"read rank", "fraction 5/3", "black nieuwe breuk berekend"}, // 3 rankedit
        none, none, none, none, none};
    const struct {
        const char* family;
        std::function<Action(int)> command;
        const std::vector<Calls>& calls; // by n, from -1 up
    } families[]
        = {{"stepcommand", steps, stepcalls}, {"treestep", moves, movecalls}, {"commitedit", edits, editcalls}};
    for (const auto& f : families)
        for (int n = -1; n <= 8; ++n) {
            SCOPED_TRACE(std::string(f.family) + " " + std::to_string(n));
            RecordingDisplay display;
            cw::Converter converter(display);
            converter.start();
            converter.setfraction({3, 5});
            // Typed without commitedit, so the converter still holds 3/5 when the command comes.
            display.type(Field::nom, "2");
            display.type(Field::denom, "7");
            display.type(Field::rank, "12");
            display.calls.clear();
            f.command(n)(converter, display);
            EXPECT_EQ(display.calls, f.calls[static_cast<std::size_t>(n + 1)]);
        }
}

} // namespace
