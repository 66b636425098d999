#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// cwrank's streams: items in, one result line per item out, refusals to the
// error stream.
namespace cli {

// Collects output and writes it to its file in large blocks.
class Output {
public:
    explicit Output(std::FILE* file);
    ~Output() { flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    std::string& buffer() { return buffer_; }
    void endline();
    void flush();

private:
    std::FILE* file_;
    std::string buffer_;
};

// Converts items and writes one output line for each: the result, or an
// empty line and a message on err when the item is refused.
class ItemWriter {
public:
    ItemWriter(bool info, std::FILE* out, std::FILE* err);

    // where and number name the item in a message ("line 3", "argument 2").
    void line(std::string_view item, std::string_view where, std::size_t number);
    bool refused() const { return refused_; }

private:
    bool info_;
    bool refused_ = false;
    Output out_;
    std::FILE* err_;
};

// Feeds every line of in to the writer, reading chunk bytes at a time; only
// the longest line is ever held whole. A final line without a newline counts.
void readlines(std::FILE* in, ItemWriter& writer, std::size_t chunk = 1 << 16);

} // namespace cli
