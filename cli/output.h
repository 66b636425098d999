#pragma once

#include <cstdio>
#include <memory>
#include <string_view>

namespace cli {

// Collects output and writes it to its file in large blocks; without a file
// it holds everything until taken. A failed write throws IoError. Its room is never cleared: only the bytes
// written are ever touched.
class Output {
public:
    // what names the file in a failure's message.
    explicit Output(std::FILE* file, std::string_view what = "standard output");
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Room for n more bytes, to be filled and handed back to advance(), which
    // writes out a full block.
    char* room(std::size_t n)
    {
        if (capacity_ - used_ < n)
            makeroom(n);
        return buffer_.get() + used_;
    }
    void advance(const char* end)
    {
        used_ = static_cast<std::size_t>(end - buffer_.get());
        if (used_ >= blocksize && file_ != nullptr)
            writeheld();
    }
    void append(std::string_view text);
    // Appends text and, like advance(), writes out a full block.
    void write(std::string_view text);
    void put(char c) { *room(1) = c, ++used_; }
    void endline()
    {
        char* at = room(1);
        *at = '\n';
        advance(at + 1);
    }
    // Writes out what is held and flushes the file.
    void flush();
    // Writes out what is held, then text, straight from where it lies.
    void pass(std::string_view text);
    // What is held, for an Output without a file.
    std::string_view held() const { return {buffer_.get(), used_}; }
    // Exchanges what two Outputs without files hold, and their room.
    void swap(Output& other);
    void clear() { used_ = 0; }

private:
    static constexpr std::size_t blocksize = 1 << 16;
    void makeroom(std::size_t n);
    void writeheld();

    std::FILE* file_;
    std::string_view what_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
};

} // namespace cli
