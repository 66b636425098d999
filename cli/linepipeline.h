#pragma once

#include "itemwriter.h"
#include "linescan.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace cli {

// Blocks of whole lines converted on worker threads, each by one worker into
// output it holds (HeldLines), and written out by the writer in the order
// they were read, by whichever worker holds the oldest block when it is done:
// a long input spread over the machine's cores. A worker that words a
// message learns the number of its block's first line once the blocks before
// it are scanned, so that it words its messages whole, in place among the
// results; a block without messages waits for no other. The reading thread
// is one of the workers: it converts a block whenever it would otherwise
// wait for room to read the next. Each result, each message and their order are the
// writer's own for the same lines read one block after another; only a fixed
// number of blocks is in flight, so the memory stays the same whatever the
// input's length. Not for a short input: it starts threads.
class LinePipeline {
public:
    // How many cores the process may run on; on fewer than two a pipeline is
    // no faster than the writer alone.
    static unsigned cores();
    // About what a thread's scan, batch and output take for blocks of chunk
    // bytes, besides its two blocks.
    static constexpr std::size_t heap(std::size_t chunk) { return 24 * chunk; }

    // Blocks of up to chunk bytes, converted as writer would convert them
    // and written to it, over cores threads, the caller's one of them; the
    // first block's first line is line before + 1.
    LinePipeline(ItemWriter& writer, std::size_t chunk, unsigned cores, std::size_t before = 0);
    LinePipeline(const LinePipeline&) = delete;
    LinePipeline& operator=(const LinePipeline&) = delete;
    // Stops the workers; blocks not written by then are dropped.
    ~LinePipeline();

    // Room for the next block's chunk bytes, with runlookback readable bytes
    // before it and runlookahead after; waits until a block is free.
    char* block();
    // Hands over the next block: the line begun in earlier blocks, when
    // begun is not null (taken: begun is left with other room), then the
    // whole lines of text, which lies in block(). A begun line longer than
    // the mode's longest number item, a long path, waits until the one
    // before it is written, so that one such is held in the blocks at a time.
    void submit(std::string* begun, std::string_view text);
    // Waits until every block is written; rethrows a worker's failure, such
    // as one to write.
    void finish();

private:
    struct Block {
        std::vector<char> room;
        bool hasbegun = false;
        std::string begun;
        std::string_view text;
        HeldLines held;
        std::size_t lines = 0; // once scanned
        bool scanned = false;
        std::size_t before = 0; // the lines before the block, once counted
        bool done = false;
    };
    struct Worker {
        ItemWriter converter;
        Lines lines; // room for the block's scan
        bool ready = false; // its heap (the reading thread's is ready before the pipeline starts)
    };
    void work();
    // Converts the oldest block not yet taken; called with the lock held,
    // which it lets go meanwhile.
    void convertnext(Worker& worker, std::unique_lock<std::mutex>& lock);
    // Block k, scanned, has so many lines: counts the blocks that are
    // scanned in order after the ones counted. Called with the lock held.
    void count(std::size_t k, std::size_t lines);
    // The number of the line before block k, once the blocks before it are
    // counted; called with the lock let go. Once the pipeline fails or stops
    // any number, as the block is then never written.
    std::size_t before(std::size_t k);
    // Writes out the oldest blocks while they are done, unless another
    // worker already does; called with the lock held.
    void writedone(std::unique_lock<std::mutex>& lock);
    // Whether a line is held past the mode's longest number item, as only a
    // long path is; its room is let go once it is converted.
    bool longline(const std::string& line) const;
    // Keeps the first failure, to be rethrown; called with the lock held.
    void fail();
    void stop();

    ItemWriter& writer_;
    std::size_t chunk_;
    Worker reader_; // the reading thread, as a worker
    std::vector<Block> blocks_; // a ring: block k in blocks_[k % size]
    std::size_t submitted_ = 0, taken_ = 0, written_ = 0; // counts of blocks
    std::size_t counted_ = 0, lines_ = 0; // the blocks whose lines are counted, and their lines
    std::size_t longpath_ = 0; // 1 + the last block handed a long path, 0 for none
    bool writing_ = false;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::mutex mutex_;
    std::condition_variable submitted_or_stopping_, written_or_failed_, counted_or_ended_;
    std::vector<std::thread> workers_;
};

} // namespace cli
