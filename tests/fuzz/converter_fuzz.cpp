// Drives the converter with an arbitrary sequence of commands and field texts
// and checks every outcome against a model of the commands built on the
// oracle, which shares no code with the engine.
#include "converter.h"
#include "oracle.h"
#include "recordingdisplay.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

using State = cw::Converter::State;
using cw::Msg;

// Aborting makes the fuzzer count the input as a crash and keep it for replay.
[[noreturn]] void fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "invariant broken: %s (%s)\n", what, detail.c_str());
    std::abort();
}

// Unlike assert, this stays active in builds with NDEBUG. The detail is an ordinary argument, so
// the caller builds it even when the check holds.
void check(bool ok, const char* what, const std::string& detail = {})
{
    if (!ok)
        fail(what, detail);
}

// What a command should do: the state it leaves and the message it shows
// (Msg::none for a silent one).
struct Expected {
    // Model's methods start this as a copy of the state before the command, so whatever they leave
    // alone is expected to stay unchanged.
    State state;
    Msg msg = Msg::none;
    bool greyed = false; // the rank field turns grey
};

// Holds the state before a command. The methods are const and return what should follow; the fuzz
// loop moves the model on, once the converter's state has been compared.
struct Model {
    State s;

    // The terms are stored before they are judged, so a refused fraction stays in the state beside
    // the old rank, with the rank field grey. Only a fraction that has a rank replaces the rank
    // and clears the grey.
    void fraction(Expected& e, std::uint64_t nom, std::uint64_t denom) const
    {
        e.state.nom = nom;
        e.state.denom = denom;
        e.greyed = true;
        // Zero has to be tested before the common factor: the gcd of 0 and 5 is 5, which would
        // pass for a common factor. Neither of these two outcomes touches validfraction.
        if (nom == 0 || denom == 0) {
            e.msg = Msg::illegalfraction;
        } else if (std::gcd(nom, denom) > 1) {
            e.msg = Msg::commonfactor;
        } else if (const auto r = oracle::rank(nom, denom)) {
            e.state.rank = *r;
            e.state.validfraction = true;
            e.msg = Msg::newrank;
            e.greyed = false;
        } else {
            // In lowest terms but without a rank, as 64/1 is. The false flag then blocks raising a
            // term and stepping to a child.
            e.state.validfraction = false;
            e.msg = Msg::illegalfraction;
        }
    }
    // Consecutive values of fusc are the fraction's terms: rank 9 has index 10, and fusc(10) = 3
    // and fusc(11) = 5 give 3/5. The validfraction flag is carried over as it was.
    static void atrank(Expected& e, std::int64_t rank)
    {
        const auto index = static_cast<std::uint64_t>(rank) + 1;
        e.state.rank = rank;
        e.state.nom = oracle::fusc(index);
        e.state.denom = oracle::fusc(index + 1);
        e.msg = Msg::newfraction;
    }

    // Codes 1 and 2 raise and lower the numerator, 3 and 4 the denominator, 5 and 6 the rank.
    // Other codes leave the state alone and show nothing.
    Expected step(int code) const
    {
        Expected e {s};
        constexpr auto top = std::numeric_limits<std::uint64_t>::max();
        switch (code) {
        case 1:
        case 3: {
            // Just the term to be raised can overflow. An invalid fraction is refused before that
            // is looked at, so it gives cannotraise even with a term at the top.
            const auto term = code == 1 ? s.nom : s.denom;
            if (!s.validfraction)
                e.msg = Msg::cannotraise;
            else if (term == top)
                e.msg = Msg::illegalfraction;
            else
                fraction(e, s.nom + (code == 1), s.denom + (code == 3));
            break;
        }
        case 2:
            // Lowering does not ask for a valid fraction, so it can lead back from 64/1 to 63/1.
            // The comparison also covers a term of 0, which would otherwise wrap.
            if (s.nom <= 1)
                e.msg = Msg::smallestnom;
            else
                fraction(e, s.nom - 1, s.denom);
            break;
        case 4:
            if (s.denom <= 1)
                e.msg = Msg::smallestdenom;
            else
                fraction(e, s.nom, s.denom - 1);
            break;
        case 5:
            // commit can leave a rank above the highest in the state, so this compares by order
            // and not for equality.
            if (s.rank < oracle::maxrank)
                atrank(e, s.rank + 1);
            else
                e.msg = Msg::maxrank;
            break;
        case 6:
            if (s.rank > 0)
                atrank(e, s.rank - 1);
            else
                e.msg = Msg::minrank;
            break;
        default:
            break;
        }
        return e;
    }

    Expected tree(int code) const
    {
        Expected e {s};
        std::uint64_t sum;
        // An invalid fraction has no children to go to: codes 1 and 2 then match neither branch,
        // and the step is silent.
        if ((code == 1 || code == 2) && s.validfraction) {
            // The builtin returns true when the sum does not fit 64 bits, and the terms then stay
            // as they were.
            if (__builtin_add_overflow(s.nom, s.denom, &sum))
                e.msg = Msg::illegalfraction;
            else
                fraction(e, code == 2 ? sum : s.nom, code == 1 ? sum : s.denom);
        } else if (code == 3 && (s.nom > 1 || s.denom > 1)) {
            // The parent comes from taking the smaller term off the larger: 5/3 goes to 2/3. Equal
            // terms take the second branch, so 2/2 becomes 2/0, which fraction() then refuses as
            // illegal.
            if (s.denom < s.nom)
                fraction(e, s.nom - s.denom, s.denom);
            else
                fraction(e, s.nom, s.denom - s.nom);
        }
        return e;
    }

    Expected commit(int code, const std::string& text) const
    {
        Expected e {s};
        bool toolarge = false;
        if (code == 1 || code == 2) {
            // An empty field stands for the root's value: 1 for a term, and 0 for the rank below.
            const auto value = oracle::number(text.empty() ? "1" : text, toolarge);
            if (!value) {
                e.msg = Msg::illegalfraction;
                // Set here because fraction() is not reached; the terms and the rank in the state
                // stay as they were.
                e.greyed = true;
            } else
                fraction(e, code == 1 ? *value : s.nom, code == 2 ? *value : s.denom);
        } else if (code == 3) {
            // When there is no value, toolarge separates a number that is too big from text that
            // is no number, and so picks the message.
            const auto value = oracle::number(text.empty() ? "0" : text, toolarge);
            if (!value)
                e.msg = toolarge ? Msg::ranktoohigh : Msg::invalidrank;
            else if (*value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                e.msg = Msg::ranktoohigh;
            else if (static_cast<std::int64_t>(*value) > oracle::maxrank) {
                // The refused rank is still stored, while the terms stay. With 63/1 at rank 2^63 -
                // 2, the one number that gets here is 2^63 - 1; larger ones are refused above
                // without a change.
                e.state.rank = static_cast<std::int64_t>(*value);
                e.msg = Msg::ranktoohigh;
            } else
                atrank(e, static_cast<std::int64_t>(*value));
        }
        return e;
    }
};

std::string describe(const State& s)
{
    return std::to_string(s.nom) + "/" + std::to_string(s.denom) + " rank " + std::to_string(s.rank)
        + (s.validfraction ? " valid" : " invalid");
}

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    {
    }
    bool done() const { return at_ >= size_; }
    // Past the end this gives 0 without moving on, so a command cut short by the end of the input
    // still runs, with zeros for what is absent.
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Mostly digits, so that numbers of every length come up, but any byte can.
    std::string text()
    {
        // Up to 47 characters, well beyond the 20 digits of the largest 64-bit number, so overflow
        // comes up too.
        const std::size_t length = byte() % 48;
        std::string t;
        for (std::size_t i = 0; i < length && !done(); ++i) {
            const auto b = byte();
            t += b < 200 ? static_cast<char>('0' + b % 10) : static_cast<char>(b);
        }
        return t;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// In the order of the codes 1 to 3 that Model::commit uses, since command() looks a field up by
// code - 1.
const cw::Field fields[] = {cw::Field::nom, cw::Field::denom, cw::Field::rank};

// Gives the converter the next command read from the input, and returns what
// the model says it should do.
Expected command(int op, Input& in, cw::Converter& converter, RecordingDisplay& display, const Model& model)
{
    switch (op) {
    case 0: {
        // The remainder also gives 0 and 7, which are no commands in the model: it then expects
        // silence and an unchanged state.
        const int code = in.byte() % 8;
        if (const auto step = cw::stepcode(code))
            converter.stepcommand(*step);
        return model.step(code);
    }
    case 1: {
        const int code = in.byte() % 5;
        if (const auto move = cw::treecode(code))
            converter.treestep(*move);
        return model.tree(code);
    }
    case 2:
        converter.firstrank();
        return {{1, 1, 0, true}, Msg::lowest};
    case 3:
        converter.lastrank();
        return {{63, 1, oracle::maxrank, true}, Msg::highest};
    case 4:
    case 5: {
        // The text is read even for a code that names no field, so the input is used up in the
        // same way whatever the code.
        const int code = in.byte() % 5;
        const std::string text = in.text();
        if (code >= 1 && code <= 3)
            display.type(fields[code - 1], text);
        if (const auto field = cw::fieldcode(code))
            converter.commitedit(*field);
        return model.commit(code, text);
    }
    case 6:
        // Back to the root, but with validfraction as it was, unlike firstrank, which sets it.
        converter.start();
        return {{1, 1, 0, model.s.validfraction}, Msg::welcome};
    case 7: // typed but never taken over
        display.type(fields[in.byte() % 3], in.text());
        break;
    }
    return {model.s};
}

// Exactly one message, the one the outcome calls for, or none at all.
void checkmessage(const Expected& expected, const RecordingDisplay& display, const std::string& msgbefore)
{
    // A message is recognised by the colour its recorded call begins with; rfind with position 0
    // tests for a prefix.
    int shown = 0;
    for (const auto& call : display.calls)
        shown += call.rfind("black ", 0) == 0 || call.rfind("red ", 0) == 0 || call.rfind("blue ", 0) == 0
            || call.rfind("fuchsia ", 0) == 0;
    if (expected.msg == Msg::none) {
        check(shown == 0 && display.msgtext == msgbefore, "a silent command showed something");
    } else {
        check(shown == 1, "one message per command", std::to_string(shown));
        check(display.msgtext == cw::message(expected.msg).text, "message", display.msgtext);
    }
}

// Whatever is shown is the decimal form of the state it leaves; taken: a
// field keeps the text taken over, leading zeros and all.
void checkshown(const Expected& expected, const State& got, RecordingDisplay& display, bool taken)
{
    const std::string fraction = "fraction " + std::to_string(got.nom) + "/" + std::to_string(got.denom);
    for (const auto& call : display.calls) {
        if (call.rfind("fraction ", 0) == 0)
            check(call == fraction, "shown fraction", call + " for " + describe(got));
        if (call.rfind("rank ", 0) == 0)
            check(call == "rank " + std::to_string(got.rank), "shown rank", call + " for " + describe(got));
    }
    // Grey counts only as the last call, so a field greyed and then written again is not taken for
    // grey.
    const bool greyed = !display.calls.empty() && display.calls.back() == "grey";
    check(greyed == expected.greyed, "rank greyed", describe(got));
    if (expected.msg == Msg::newrank || expected.msg == Msg::newfraction || expected.msg == Msg::lowest
        || expected.msg == Msg::highest) {
        check(taken
                || (display.fields[cw::Field::nom] == std::to_string(got.nom)
                    && display.fields[cw::Field::denom] == std::to_string(got.denom)),
            "fraction fields", describe(got));
        // Checked from the state itself and not from the model: these four messages promise that
        // rank and fraction name the same node.
        const auto index = static_cast<std::uint64_t>(got.rank) + 1;
        check(oracle::fusc(index) == got.nom && oracle::fusc(index + 1) == got.denom,
            "the rank belongs to the fraction", describe(got));
    }
    if (expected.msg == Msg::newrank || expected.msg == Msg::lowest || expected.msg == Msg::highest)
        check(display.fields[cw::Field::rank] == std::to_string(got.rank) && display.rankcolor == cw::clBlack,
            "rank shown in black", display.fields[cw::Field::rank]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RecordingDisplay display;
    cw::Converter converter(display);
    converter.start();
    // Seeded from the converter after start(), so the model assumes nothing about the first state.
    Model model {converter.state()};
    Input in(data, size);
    while (!in.done()) {
        // Emptied before the command, so that the checks below see its calls alone. The message
        // text is copied for the same reason: a silent command must leave it as it was.
        display.calls.clear();
        const std::string msgbefore = display.msgtext;
        const int op = in.byte() % 8;
        const Expected expected = command(op, in, converter, display, model);
        const State& got = converter.state();
        // The state comes first, since the display checks after it measure what is shown against
        // this state.
        check(got == expected.state, "state", describe(got) + " instead of " + describe(expected.state));
        model.s = got;
        checkmessage(expected, display, msgbefore);
        checkshown(expected, got, display, op == 4 || op == 5);
    }
    return 0;
}
