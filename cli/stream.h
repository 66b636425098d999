#pragma once

#include "linescan.h"
#include "mode.h"
#include "plainbatch.h"

#include <cstdio>
#include <string_view>
#include <vector>

// cwrank's streams: items in, one result line per item out, refusals to the
// error stream. A failed read or write throws IoError.
namespace cli {

// Collects output and writes it to its file in large blocks.
class Output {
public:
    explicit Output(std::FILE* file);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Room for n more bytes, to be filled and handed back to advance(), which
    // writes out a full block.
    char* room(std::size_t n)
    {
        if (buffer_.size() - used_ < n)
            makeroom(n);
        return buffer_.data() + used_;
    }
    void advance(const char* end)
    {
        used_ = static_cast<std::size_t>(end - buffer_.data());
        if (used_ >= blocksize)
            write();
    }
    void append(std::string_view text);
    void put(char c) { *room(1) = c, ++used_; }
    void endline()
    {
        char* at = room(1);
        *at = '\n';
        advance(at + 1);
    }
    // Writes out what is held and flushes the file.
    void flush();

private:
    static constexpr std::size_t blocksize = 1 << 16;
    void makeroom(std::size_t n);
    void write();

    std::FILE* file_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

// Converts items and writes one output line for each: the result, or an
// empty line and a message on err when the item is refused.
class ItemWriter {
public:
    ItemWriter(Mode mode, std::FILE* out, std::FILE* err);

    const Mode& mode() const { return mode_; }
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
    void refuse(std::string_view item, std::string_view why, std::string_view where, std::size_t number);

    Mode mode_;
    PlainBatch batch_;
    bool refused_ = false;
    Output out_;
    std::FILE* err_;
};

// Feeds every line of in to the writer, reading chunk bytes at a time. A line
// is held only up to a little over the longest item the mode reads, so a
// longer one is refused without being held whole. A final line without a
// newline counts.
void readlines(std::FILE* in, ItemWriter& writer, std::size_t chunk = 1 << 17);

} // namespace cli
