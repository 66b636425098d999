#include "linereader.h"

#include "ioerror.h"
#include "linescan.h"
#include "numberruns.h"
#include "prefault.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace cli {

void readlines(std::FILE* in, ItemWriter& writer, std::size_t chunk, unsigned threads)
{
    // Enough of a line to tell an item from one too long (and its CR).
    const std::size_t keep = writer.mode().maxitem() + 2;
    constexpr std::string_view mark = "\xEF\xBB\xBF"; // the byte-order mark
    // Around the block, room for the fast path's reads of whole words.
    std::vector<char> room(runlookback + std::max(chunk, mark.size()) + runlookahead);
    char* block = room.data() + runlookback;
    Lines whole; // the lines that lie within the block
    std::string partial, begun;
    std::size_t number = 0;
    // An input longer than one block goes through workers on the other
    // cores when there are any; a shorter one never starts them.
    std::optional<LinePipeline> pipeline;
    const auto hold
        = [&](std::string_view piece) { partial.append(piece.substr(0, keep - std::min(keep, partial.size()))); };
    // The line begun in earlier blocks, when there is one, then the whole
    // lines of text.
    const auto convert = [&](const std::string* ending, std::string_view text) {
        if (pipeline) {
            pipeline->submit(ending, text);
            return;
        }
        if (ending != nullptr)
            writer.line(*ending, "line", ++number);
        if (!text.empty()) {
            scanlines(text, whole, writer.isa());
            writer.lines(whole, number);
        }
    };
    // A byte-order mark at the very start of the input, as editors write it,
    // is no part of the first line; the bytes read to look for it, when they
    // are none, begin the first block.
    std::size_t got = std::fread(block, 1, mark.size(), in);
    if (std::string_view(block, got) == mark)
        got = 0;
    for (bool first = true;; first = false) {
        got += std::fread(block + got, 1, chunk - std::min(chunk, got), in);
        if (got == 0)
            break;
        if (first && got == chunk) {
            // About what each thread's blocks, scan, batch and output take.
            prefaultheap(std::min(std::size_t {threads} * 24 * chunk, std::size_t {8} << 20));
            // --json numbers its lines as it writes them, so it stays on one thread.
            if (threads > 1 && !writer.mode().json) {
                pipeline.emplace(writer, chunk, threads);
                char* const to = pipeline->block();
                std::memcpy(to, block, got);
                block = to;
            }
        }
        std::string_view rest(block, got);
        got = 0;
        const std::string* ended = nullptr;
        if (!partial.empty()) {
            const auto newline = rest.find('\n');
            hold(rest.substr(0, newline));
            if (newline == std::string_view::npos)
                continue;
            begun.swap(partial);
            partial.clear();
            ended = &begun;
            rest.remove_prefix(newline + 1);
        }
        const auto last = rest.rfind('\n');
        const std::size_t lines = last == std::string_view::npos ? 0 : last + 1;
        hold(rest.substr(lines));
        convert(ended, rest.substr(0, lines));
        if (pipeline)
            block = pipeline->block();
    }
    if (std::ferror(in))
        throw IoError {"standard input", errno};
    if (!partial.empty())
        convert(&partial, {});
    if (pipeline)
        pipeline->finish();
}

} // namespace cli
