#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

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

} // namespace cli
