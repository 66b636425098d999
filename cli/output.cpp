/*
 * Gathers text in one growing buffer that goes to the file when a block fills, when room runs
 * short or on flush; without a file it keeps growing until cleared or swapped.
 */
#include "output.h"

#include "ioerror.h"
#include "prefault.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace cli {

Output::Output(std::FILE* file, std::string_view what)
    : file_(file)
    , what_(what)
{
}

void Output::makeroom(std::size_t n)
{
    // With a file, what is held goes out first; without one it moves along.
    if (file_ != nullptr)
        writeheld();
    if (capacity_ - used_ >= n)
        return;
    // Doubling keeps repeated growth cheap: without a file, 131000 bytes held of 131072 and 100
    // more wanted gives 262144.
    const std::size_t capacity = std::max({2 * blocksize, 2 * capacity_, used_ + n});
    std::unique_ptr<char[]> bigger(new char[capacity]);
    prefault(bigger.get(), capacity);
    if (used_ > 0)
        std::memcpy(bigger.get(), buffer_.get(), used_);
    buffer_ = std::move(bigger);
    capacity_ = capacity;
}

void Output::append(std::string_view text)
{
    if (text.empty())
        return; // an Output not yet given room has no buffer to copy to
    char* at = room(text.size());
    std::memcpy(at, text.data(), text.size());
    // Unlike write(), no check for a full block, so held text may pass blocksize until a later
    // call writes it out.
    used_ += text.size();
}

void Output::write(std::string_view text)
{
    if (text.empty())
        return;
    char* at = room(text.size());
    std::memcpy(at, text.data(), text.size());
    advance(at + text.size());
}

void Output::pass(std::string_view text)
{
    // Held text was added earlier, so it must reach the file first.
    writeheld();
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size())
        throw IoError {std::string(what_), errno};
}

void Output::swap(Output& other)
{
    // file_ and what_ stay with their own Output.
    std::swap(buffer_, other.buffer_);
    std::swap(capacity_, other.capacity_);
    std::swap(used_, other.used_);
}

void Output::writeheld()
{
    if (used_ > 0 && std::fwrite(buffer_.get(), 1, used_, file_) != used_)
        throw IoError {std::string(what_), errno};
    // Reached only after a complete write; a throw leaves used_ as it was.
    used_ = 0;
}

void Output::flush()
{
    writeheld();
    if (std::fflush(file_) != 0)
        throw IoError {std::string(what_), errno};
}

} // namespace cli
