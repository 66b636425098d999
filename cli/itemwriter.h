#pragma once

#include "linescan.h"
#include "mode.h"
#include "output.h"
#include "plainbatch.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Converts items and writes one output line for each: the result, or an
// empty line and a message on err when the item is refused.
class ItemWriter {
public:
    // isa, one of cw::supportedisas(), is the one that the scans of the
    // input and the batch conversions use.
    ItemWriter(Mode mode, std::FILE* out, std::FILE* err, cw::Isa isa);

    const Mode& mode() const { return mode_; }
    cw::Isa isa() const { return isa_; }
    // where and number name the item in a message ("line 3", "argument 2").
    void line(std::string_view item, std::string_view where, std::size_t number);
    // Lines number+1, number+2, ... at once, as line() would answer them one
    // by one; number ends at the last.
    void lines(const Lines& block, std::size_t& number);
    bool refused() const { return refused_; }
    Output& output() { return out_; }
    // Writes out every result held; call before the file is closed.
    void finish() { out_.flush(); }

private:
    // A refusal's message, the window's words, and its reason.
    struct Refusal {
        std::string_view message;
        std::string reason;
    };
    void refuse(std::string_view item, const Refusal& why, std::string_view where, std::size_t number);

    Mode mode_;
    cw::Isa isa_;
    PlainBatch batch_;
    std::vector<std::uint64_t> numbers_; // of the batch's results, to be written
    std::vector<char> separators_;
    bool refused_ = false;
    Output out_;
    std::FILE* err_;
};

} // namespace cli
