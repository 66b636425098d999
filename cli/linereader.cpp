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

namespace {

constexpr std::string_view bytemark = "\xEF\xBB\xBF";

// The state of one reading: the block read into, the line begun in earlier
// blocks, and the workers once the input has proved long.
class Reader {
public:
    Reader(std::FILE* in, ItemWriter& writer, std::size_t chunk, unsigned threads)
        : in_(in)
        , writer_(writer)
        , chunk_(chunk)
        , threads_(threads)
        , keep_(writer.mode().maxitem() + 2) // enough of a line to tell an item from one too long (and its CR)
        , room_(runlookback + std::max(chunk, bytemark.size()) + runlookahead) // and the fast path's reads of words
        , block_(room_.data() + runlookback)
    {
    }

    void run()
    {
        std::size_t got = skipbytemark();
        for (bool first = true;; first = false) {
            got += std::fread(block_ + got, 1, chunk_ - std::min(chunk_, got), in_);
            if (got == 0)
                break;
            if (first && got == chunk_)
                startthreads(got);
            feed(std::string_view(block_, got));
            got = 0;
            if (pipeline_)
                block_ = pipeline_->block();
        }
        if (std::ferror(in_))
            throw IoError {"standard input", errno};
        if (!partial_.empty())
            convert(&partial_, {});
        if (pipeline_)
            pipeline_->finish();
    }

private:
    // A byte-order mark at the very start of the input, as editors write it,
    // is no part of the first line; the bytes read to look for it, when they
    // are none, begin the first block. Returns how many of those there are.
    std::size_t skipbytemark()
    {
        const std::size_t got = std::fread(block_, 1, bytemark.size(), in_);
        return std::string_view(block_, got) == bytemark ? 0 : got;
    }

    // An input longer than one block goes through workers on the other
    // cores when there are any; a shorter one never starts them. --json
    // numbers its lines as it writes them, so it stays on one thread.
    void startthreads(std::size_t got)
    {
        // This thread's own heap; each worker readies its own.
        const bool pipelined = threads_ >= 2 && !writer_.mode().json;
        prefaultheap(LinePipeline::heap(chunk_) + (pipelined ? 2 * threads_ * chunk_ : 0));
        if (!pipelined)
            return;
        pipeline_.emplace(writer_, chunk_, threads_);
        char* const to = pipeline_->block();
        std::memcpy(to, block_, got);
        block_ = to;
    }

    // The line begun in earlier blocks ends at the first newline, when there
    // is one; the whole lines go on together, and what follows the last
    // newline begins the next line.
    void feed(std::string_view rest)
    {
        const std::string* ended = nullptr;
        if (!partial_.empty()) {
            const auto newline = rest.find('\n');
            hold(rest.substr(0, newline));
            if (newline == std::string_view::npos)
                return;
            begun_.swap(partial_);
            partial_.clear();
            ended = &begun_;
            rest.remove_prefix(newline + 1);
        }
        const auto last = rest.rfind('\n');
        const std::size_t lines = last == std::string_view::npos ? 0 : last + 1;
        hold(rest.substr(lines));
        convert(ended, rest.substr(0, lines));
    }

    // A line is held only up to keep_ bytes, so a longer one is refused
    // without being held whole.
    void hold(std::string_view piece) { partial_.append(piece.substr(0, keep_ - std::min(keep_, partial_.size()))); }

    // The line begun in earlier blocks, when there is one, then the whole
    // lines of text.
    void convert(const std::string* ending, std::string_view text)
    {
        if (pipeline_) {
            pipeline_->submit(ending, text);
            return;
        }
        if (ending != nullptr)
            writer_.line(*ending, "line", ++number_);
        if (!text.empty()) {
            scanlines(text, whole_, writer_.steps().scan);
            writer_.lines(whole_, number_);
        }
    }

    std::FILE* in_;
    ItemWriter& writer_;
    std::size_t chunk_;
    unsigned threads_;
    std::size_t keep_;
    std::vector<char> room_;
    char* block_;
    Lines whole_; // the lines that lie within the block
    std::string partial_, begun_;
    std::size_t number_ = 0;
    std::optional<LinePipeline> pipeline_;
};

} // namespace

void readlines(std::FILE* in, ItemWriter& writer, std::size_t chunk, unsigned threads)
{
    Reader(in, writer, chunk, threads).run();
}

void readlines(std::FILE* in, ItemWriter& writer)
{
    readlines(in, writer, writer.mode().block(), LinePipeline::cores());
}

} // namespace cli
