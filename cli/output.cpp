#include "output.h"

#include "ioerror.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace cli {

Output::Output(std::FILE* file)
    : file_(file)
{
}

void Output::makeroom(std::size_t n)
{
    // With a file, what is held goes out first; without one it moves along.
    if (file_ != nullptr)
        write();
    if (capacity_ - used_ >= n)
        return;
    const std::size_t capacity = std::max({2 * blocksize, 2 * capacity_, used_ + n});
    std::unique_ptr<char[]> bigger(new char[capacity]);
    if (used_ > 0)
        std::memcpy(bigger.get(), buffer_.get(), used_);
    buffer_ = std::move(bigger);
    capacity_ = capacity;
}

void Output::append(std::string_view text)
{
    char* at = room(text.size());
    std::memcpy(at, text.data(), text.size());
    used_ += text.size();
}

void Output::pass(std::string_view text)
{
    write();
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size())
        throw IoError {"standard output", errno};
}

void Output::swap(Output& other)
{
    std::swap(buffer_, other.buffer_);
    std::swap(capacity_, other.capacity_);
    std::swap(used_, other.used_);
}

void Output::write()
{
    if (used_ > 0 && std::fwrite(buffer_.get(), 1, used_, file_) != used_)
        throw IoError {"standard output", errno};
    used_ = 0;
}

void Output::flush()
{
    write();
    if (std::fflush(file_) != 0)
        throw IoError {"standard output", errno};
}

} // namespace cli
