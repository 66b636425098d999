#include "linereader.h"

#include "arrival.h"
#include "item.h"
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
        : arrival_(in)
        , writer_(writer)
        , chunk_(chunk)
        , threads_(threads)
        , keep_(writer.mode().maxitem() + 2) // enough of a line to tell an item from one too long (and its CR)
        , linekeep_(keep_)
        , room_(runlookback + std::max(chunk, bytemark.size()) + runlookahead) // and the fast path's reads of words
        , block_(room_.data() + runlookback)
    {
    }

    void run()
    {
        for (bool first = true;; first = false) {
            Arrival::Got got = arrival_.read(block_, chunk_);
            std::string_view text(block_, got.bytes);
            if (first)
                text = skipbytemark(got);
            if (!started_ && got.bytes == chunk_)
                text = startthreads(text);
            feed(text);
            // Room for what comes next, the last line's too: a block is
            // handed over only after block() has made it free.
            if (pipeline_)
                block_ = pipeline_->block();
            if (got.ended)
                break;
            if (got.paused)
                answerheld();
        }
        if (!partial_.empty())
            convert(&partial_, {});
        if (pipeline_)
            pipeline_->finish();
    }

private:
    // A byte-order mark at the very start of the input, as editors write it,
    // is no part of the first line. Reads on while what came may be the
    // start of one. Returns the first block's text after it.
    std::string_view skipbytemark(Arrival::Got& got)
    {
        while (!got.ended && got.bytes < bytemark.size()
            && bytemark.substr(0, got.bytes) == std::string_view(block_, got.bytes)) {
            const auto more = arrival_.read(block_ + got.bytes, std::max(chunk_, bytemark.size()) - got.bytes);
            got.bytes += more.bytes;
            got.ended = more.ended;
            got.paused = more.paused;
        }
        const std::string_view text(block_, got.bytes);
        return text.substr(0, bytemark.size()) == bytemark ? text.substr(bytemark.size()) : text;
    }

    // An input that fills a block goes through workers on the other
    // cores when there are any; a shorter one never starts them.
    // Returns where the block's text lies now.
    std::string_view startthreads(std::string_view text)
    {
        started_ = true;
        // This thread's own heap; each worker readies its own.
        const bool pipelined = threads_ >= 2 && !writer_.mode().json;
        prefaultheap(LinePipeline::heap(chunk_) + (pipelined ? 2 * threads_ * chunk_ : 0));
        if (!pipelined)
            return text;
        pipeline_.emplace(writer_, chunk_, threads_, number_);
        char* const to = pipeline_->block();
        std::memcpy(to, text.data(), text.size());
        block_ = to;
        return {to, text.size()};
    }

    // At a pause every whole line read so far is answered and out, so that
    // whoever waits for an answer gets it. The workers write each block as
    // soon as it and those before it are converted; only the writer's own
    // output waits to fill a block.
    void answerheld()
    {
        if (!pipeline_)
            writer_.finish();
    }

    // The line begun in earlier blocks ends at the first newline, when there
    // is one; the whole lines go on together, and what follows the last
    // newline begins the next line.
    void feed(std::string_view rest)
    {
        std::string* ended = nullptr;
        if (!partial_.empty()) {
            const auto newline = rest.find('\n');
            hold(rest.substr(0, newline));
            if (newline == std::string_view::npos)
                return;
            begun_.swap(partial_);
            partial_.clear();
            linekeep_ = keep_;
            ended = &begun_;
            rest.remove_prefix(newline + 1);
        }
        const auto last = rest.rfind('\n');
        const std::size_t lines = last == std::string_view::npos ? 0 : last + 1;
        hold(rest.substr(lines));
        convert(ended, rest.substr(0, lines));
    }

    // A line is held only up to keep_ bytes, so a longer one is refused
    // without being held whole; past them, one that names a node up to the
    // longest path, which its first keep_ bytes show.
    void hold(std::string_view piece)
    {
        const std::size_t had = partial_.size();
        partial_.append(piece.substr(0, linekeep_ - std::min(linekeep_, had)));
        if (had < keep_ && partial_.size() >= keep_) {
            linekeep_ = longestitem(partial_, writer_.mode()) + 2;
            if (linekeep_ > keep_)
                partial_.reserve(linekeep_); // the room a long path may take, once, not a copy a doubling
            partial_.append(piece.substr(partial_.size() - had, linekeep_ - std::min(linekeep_, partial_.size())));
        }
    }

    // The line begun in earlier blocks, when there is one, then the whole
    // lines of text.
    void convert(std::string* ending, std::string_view text)
    {
        if (pipeline_) {
            pipeline_->submit(ending, text);
            return;
        }
        if (ending != nullptr) {
            writer_.line(*ending, From::line, ++number_);
            // A long path's room is let go, not kept for the next line.
            if (ending->size() > keep_)
                std::string().swap(*ending);
        }
        if (!text.empty()) {
            scanlines(text, whole_, writer_.steps().scan);
            writer_.lines(whole_, number_);
        }
    }

    Arrival arrival_;
    ItemWriter& writer_;
    std::size_t chunk_;
    unsigned threads_;
    std::size_t keep_;
    std::size_t linekeep_; // how much of the line begun is held
    std::vector<char> room_;
    char* block_;
    Lines whole_; // the lines that lie within the block
    std::string partial_, begun_;
    std::size_t number_ = 0;
    bool started_ = false;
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
