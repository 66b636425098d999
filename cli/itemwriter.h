#pragma once

#include "item.h"
#include "linescan.h"
#include "mode.h"
#include "numberwrite.h"
#include "output.h"
#include "plainbatch.h"
#include "steps.h"

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace cli {

// What an ItemWriter without files held of a block of lines: the results,
// with the messages among them where both streams reach one file, else apart.
struct HeldLines {
    Output text {nullptr};
    Output messages {nullptr};
    bool refused = false; // also where no message was written (--json)
};

// Converts items and writes the answer of each: its result line (with
// --approx the list and an empty line after it), or an empty line and a
// message on err when the item is refused (an empty line for an empty item);
// with --json one object a line for every item, refused or not.
class ItemWriter {
public:
    // steps are the instruction sets that the scans of the input and the
    // batch's steps use.
    ItemWriter(Mode mode, std::FILE* out, std::FILE* err, Steps steps);
    ItemWriter(Mode mode, std::FILE* out, std::FILE* err, cw::Isa isa)
        : ItemWriter(std::move(mode), out, err, Steps::all(isa))
    {
    }
    // Without files: the output and the messages are held, to be taken;
    // together puts the messages among the results, as for one file.
    ItemWriter(Mode mode, Steps steps, bool together);

    const Mode& mode() const { return mode_; }
    const Steps& steps() const { return steps_; }
    // from and number name the item in a message ("line 3", "argument 2").
    void line(std::string_view item, From from, std::size_t number);
    // Lines number+1, number+2, ... at once, as line() would answer them one
    // by one; number ends at the last.
    void lines(const Lines& block, std::size_t& number);
    bool refused() const { return refused_; }
    // The numbers given to the calls that follow count from a line whose
    // number is not known yet: base gives it, called once when a message
    // first names a line, so that a block without messages never waits for
    // it. Until take().
    void numberfrom(std::function<std::size_t()> base) { base_ = std::move(base); }
    // Without files: hands over what is held; the writer begins anew.
    void take(HeldLines& into);
    // With files: writes what another writer held, the messages among the
    // results where both streams reach one file, as that writer was told.
    void write(const HeldLines& held);
    bool together() const { return together_; }
    Output& output() { return out_; }
    // Writes out every result and message held; call before the files are
    // closed.
    void finish();

private:
    // Writes the line of an item read from text.
    void answer(const Item& item, std::string_view text, From from, std::size_t number);
    // The line of an answered item, but its end.
    void answered(const Item& item);
    void refuse(std::string_view item, const Refusal& why, From from, std::size_t number);
    // "cwrank: line 3" at at, which has placeroom bytes; returns its end.
    static constexpr std::size_t placeroom = 8 + 8 + 1 + 24; // from's word, then decimal::write's 24
    char* refusalplace(char* at, From from, std::size_t number);
    // The number of a line as a message names it.
    std::size_t place(std::size_t number);

    Mode mode_;
    Steps steps_;
    PlainBatch batch_;
    // The text of the batch's results: the fractions' terms, and the ranks.
    DecimalSlots<16> noms_, denoms_;
    DecimalSlots<24> ranks_;
    bool refused_ = false;
    std::function<std::size_t()> base_;
    std::size_t offset_ = 0; // what base_ gave
    Output out_;
    bool witherr_; // whether there are files
    // The messages, gathered as the results are; where both streams reach
    // one file or terminal, into the results' own output, which keeps them
    // in order at no cost of a write each.
    Output err_;
    Output& messages() { return together_ ? out_ : err_; }
    // Writes out the messages gathered apart from the results.
    void passmessages();
    bool together_;
    std::string reasonwords_; // a refusal's reason worded, its room kept for the next
};

} // namespace cli
