#include "linereader.h"

#include "ioerror.h"
#include "linescan.h"
#include "numberruns.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace cli {

void readlines(std::FILE* in, ItemWriter& writer, std::size_t chunk)
{
    // Enough of a line to tell an item from one too long (and its CR).
    const std::size_t keep = writer.mode().maxitem() + 2;
    constexpr std::string_view mark = "\xEF\xBB\xBF"; // the byte-order mark
    // Around the block, room for the fast path's reads of whole words.
    std::vector<char> room(runlookback + std::max(chunk, mark.size()) + runlookahead);
    char* const block = room.data() + runlookback;
    Lines whole; // the lines that lie within the block
    std::string partial;
    std::size_t number = 0;
    const auto hold
        = [&](std::string_view piece) { partial.append(piece.substr(0, keep - std::min(keep, partial.size()))); };
    // A byte-order mark at the very start of the input, as editors write it,
    // is no part of the first line; the bytes read to look for it, when they
    // are none, begin the first block.
    std::size_t carried = std::fread(block, 1, mark.size(), in);
    if (std::string_view(block, carried) == mark)
        carried = 0;
    std::size_t got;
    while ((got = carried + std::fread(block + carried, 1, chunk - std::min(chunk, carried), in)) > 0) {
        carried = 0;
        std::string_view rest(block, got);
        if (!partial.empty()) {
            const auto newline = rest.find('\n');
            hold(rest.substr(0, newline));
            if (newline == std::string_view::npos)
                continue;
            writer.line(partial, "line", ++number);
            partial.clear();
            rest.remove_prefix(newline + 1);
        }
        rest.remove_prefix(scanlines(rest, whole, writer.isa()));
        writer.lines(whole, number);
        hold(rest);
    }
    if (std::ferror(in))
        throw IoError {"standard input", errno};
    if (!partial.empty())
        writer.line(partial, "line", ++number);
}

} // namespace cli
