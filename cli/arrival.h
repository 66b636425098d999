#pragma once

#include <cstddef>
#include <cstdio>

namespace cli {

// How the bytes of an input arrive: a file (or a stream without a
// descriptor) has them all, read as the C library reads; a terminal, a pipe
// or a socket gives them as someone types or a program writes them, so a
// read there stops at a pause (no more bytes ready), after which the lines
// read so far are to be answered and the output flushed: a coprocess that
// writes a line and waits for its answer gets it. At a terminal in its usual
// line mode a read that ends without a newline was ended by Ctrl+D, which
// ends the input there and then, its last line with it.
class Arrival {
public:
    explicit Arrival(std::FILE* in);

    struct Got {
        std::size_t bytes = 0;
        bool paused = false; // nothing more was ready: answer what came
        bool ended = false; // the input has ended
    };
    // Reads up to n bytes to at: until n, the end or a pause, whichever comes
    // first; waits only while none has come. Throws IoError.
    Got read(char* at, std::size_t n);

private:
    std::FILE* in_;
    int fd_ = -1; // a descriptor read as it arrives, or -1 for a file
    bool lines_ = false; // a terminal in line mode
};

} // namespace cli
