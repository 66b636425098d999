#include "arrival.h"

#include "ioerror.h"

#include <cerrno>

#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace cli {

namespace {

bool ready(int fd)
{
    pollfd p {fd, POLLIN, 0};
    while (poll(&p, 1, 0) < 0)
        if (errno != EINTR)
            return true; // let the read itself tell what is wrong
    return p.revents != 0; // bytes, or the end, or a failure: read at once
}

} // namespace

Arrival::Arrival(std::FILE* in)
    : in_(in)
{
    const int fd = fileno(in);
    struct stat s { };
    if (fd < 0 || fstat(fd, &s) != 0)
        return;
    termios terminal {};
    const bool isterminal = isatty(fd) != 0;
    if (!isterminal && !S_ISFIFO(s.st_mode) && !S_ISSOCK(s.st_mode))
        return;
    fd_ = fd;
    lines_ = isterminal && tcgetattr(fd, &terminal) == 0 && (terminal.c_lflag & ICANON) != 0;
}

Arrival::Got Arrival::read(char* at, std::size_t n)
{
    Got got;
    if (fd_ < 0) {
        got.bytes = std::fread(at, 1, n, in_);
        if (std::ferror(in_))
            throw IoError {"standard input", errno};
        got.ended = got.bytes < n;
        return got;
    }
    while (got.bytes < n) {
        if (got.bytes > 0 && !ready(fd_)) {
            got.paused = true;
            break;
        }
        const std::size_t room = n - got.bytes;
        const ssize_t r = ::read(fd_, at + got.bytes, room);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            throw IoError {"standard input", errno};
        if (r == 0) {
            got.ended = true;
            break;
        }
        got.bytes += static_cast<std::size_t>(r);
        // A terminal's line that fits ends in a newline; without one,
        // Ctrl+D ended it.
        if (lines_ && static_cast<std::size_t>(r) < room && at[got.bytes - 1] != '\n') {
            got.ended = true;
            break;
        }
    }
    return got;
}

} // namespace cli
