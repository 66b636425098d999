#include "output.h"

#include "ioerror.h"

#include <cerrno>
#include <cstring>

namespace cli {

Output::Output(std::FILE* file)
    : file_(file)
    , buffer_(2 * blocksize)
{
}

void Output::makeroom(std::size_t n)
{
    write();
    if (buffer_.size() < n)
        buffer_.resize(n);
}

void Output::append(std::string_view text)
{
    char* at = room(text.size());
    std::memcpy(at, text.data(), text.size());
    used_ += text.size();
}

void Output::write()
{
    if (used_ > 0 && std::fwrite(buffer_.data(), 1, used_, file_) != used_)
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
