#include "linepipeline.h"

#include "numberruns.h"
#include "prefault.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>

#include <sched.h>

namespace cli {

namespace {

// CWRANK_CORES, a whole number from 1, stands for the cores found, so that a
// small machine runs the workers a larger one would (the tests do); any
// other value is ignored.
std::optional<unsigned> givencores()
{
    const char* given = std::getenv("CWRANK_CORES");
    if (given == nullptr)
        return std::nullopt;
    const std::string_view text(given);
    unsigned count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc {} || end != text.data() + text.size() || count == 0)
        return std::nullopt;
    return count;
}

} // namespace

unsigned LinePipeline::cores()
{
    // The cores this process may run on (taskset, a cpuset), not
    // all the machine has; more workers than eight only add blocks in flight.
    unsigned count = std::thread::hardware_concurrency();
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        count = static_cast<unsigned>(CPU_COUNT(&set));
    return std::min(givencores().value_or(count), 8U);
}

LinePipeline::LinePipeline(ItemWriter& writer, std::size_t chunk, unsigned cores, std::size_t before)
    : writer_(writer)
    , chunk_(chunk)
    , reader_ {ItemWriter(writer.mode(), writer.steps(), writer.together()), {}, true}
    , blocks_(2 * std::size_t {cores}) // one being converted and one waiting, for each thread
    , lines_(before)
{
    for (auto& b : blocks_)
        b.room.resize(runlookback + chunk + runlookahead);
    workers_.reserve(cores - 1);
    try {
        for (unsigned i = 1; i < cores; ++i)
            workers_.emplace_back([this] { work(); });
    } catch (...) {
        stop();
        throw;
    }
}

LinePipeline::~LinePipeline()
{
    stop();
}

void LinePipeline::stop()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    submitted_or_stopping_.notify_all();
    counted_or_ended_.notify_all();
    for (auto& w : workers_)
        if (w.joinable())
            w.join();
}

char* LinePipeline::block()
{
    std::unique_lock lock(mutex_);
    while (!failure_ && submitted_ - written_ == blocks_.size()) {
        if (taken_ < submitted_)
            convertnext(reader_, lock);
        else
            written_or_failed_.wait(lock);
    }
    if (failure_)
        std::rethrow_exception(failure_);
    return blocks_[submitted_ % blocks_.size()].room.data() + runlookback;
}

void LinePipeline::submit(std::string* begun, std::string_view text)
{
    {
        std::unique_lock lock(mutex_);
        if (begun != nullptr && longline(*begun)) {
            while (!failure_ && written_ < longpath_) {
                if (taken_ < submitted_)
                    convertnext(reader_, lock);
                else
                    written_or_failed_.wait(lock);
            }
            if (failure_)
                std::rethrow_exception(failure_);
            longpath_ = submitted_ + 1;
        }
        Block& b = blocks_[submitted_ % blocks_.size()];
        b.hasbegun = begun != nullptr;
        if (begun != nullptr)
            b.begun.swap(*begun);
        b.text = text;
        ++submitted_;
    }
    submitted_or_stopping_.notify_one();
}

void LinePipeline::finish()
{
    {
        std::unique_lock lock(mutex_);
        while (!failure_ && written_ < submitted_) {
            if (taken_ < submitted_)
                convertnext(reader_, lock);
            else
                written_or_failed_.wait(lock);
        }
    }
    stop();
    if (failure_)
        std::rethrow_exception(failure_);
}

void LinePipeline::work()
{
    // Each worker's own converter and scan, their room reused block after block.
    Worker worker {ItemWriter(writer_.mode(), writer_.steps(), writer_.together()), {}};
    std::unique_lock lock(mutex_);
    for (;;) {
        submitted_or_stopping_.wait(lock, [&] { return stopping_ || failure_ || taken_ < submitted_; });
        if (stopping_ || failure_)
            return;
        convertnext(worker, lock);
    }
}

void LinePipeline::convertnext(Worker& worker, std::unique_lock<std::mutex>& lock)
{
    const std::size_t k = taken_++;
    Block& b = blocks_[k % blocks_.size()];
    lock.unlock();
    try {
        if (!worker.ready && !b.text.empty()) {
            // Its own heap, once it has lines to convert: a worker that a
            // short input or one long line leaves idle takes none.
            prefaultheap(heap(chunk_));
            worker.ready = true;
        }
        if (!b.text.empty())
            scanlines(b.text, worker.lines, writer_.steps().scan);
        lock.lock();
        count(k, std::size_t {b.hasbegun} + (b.text.empty() ? 0 : worker.lines.count));
        lock.unlock();
        worker.converter.numberfrom([this, k] { return before(k); });
        std::size_t number = 0;
        if (b.hasbegun) {
            worker.converter.line(b.begun, From::line, ++number);
            if (longline(b.begun))
                std::string().swap(b.begun);
        }
        if (!b.text.empty())
            worker.converter.lines(worker.lines, number);
        worker.converter.take(b.held);
    } catch (...) {
        lock.lock();
        fail();
        return;
    }
    lock.lock();
    b.done = true;
    writedone(lock);
}

bool LinePipeline::longline(const std::string& line) const
{
    return line.size() > writer_.mode().maxitem() + 2;
}

void LinePipeline::count(std::size_t k, std::size_t lines)
{
    Block& b = blocks_[k % blocks_.size()];
    b.lines = lines;
    b.scanned = true;
    const std::size_t from = counted_;
    for (; counted_ < taken_ && blocks_[counted_ % blocks_.size()].scanned; ++counted_) {
        Block& next = blocks_[counted_ % blocks_.size()];
        next.scanned = false;
        next.before = lines_;
        lines_ += next.lines;
    }
    if (counted_ != from)
        counted_or_ended_.notify_all();
}

std::size_t LinePipeline::before(std::size_t k)
{
    // The blocks before k were taken before it, and a worker scans its block
    // before anything else, so the wait is short.
    std::unique_lock lock(mutex_);
    counted_or_ended_.wait(lock, [&] { return counted_ > k || failure_ || stopping_; });
    return blocks_[k % blocks_.size()].before;
}

void LinePipeline::writedone(std::unique_lock<std::mutex>& lock)
{
    if (writing_)
        return; // the worker writing now writes this block too when it comes to it
    writing_ = true;
    while (!failure_ && !stopping_ && written_ < taken_ && blocks_[written_ % blocks_.size()].done) {
        Block& b = blocks_[written_ % blocks_.size()];
        lock.unlock();
        try {
            writer_.write(b.held);
        } catch (...) {
            lock.lock();
            writing_ = false;
            fail();
            return;
        }
        lock.lock();
        b.done = false;
        ++written_;
        written_or_failed_.notify_all();
    }
    writing_ = false;
}

void LinePipeline::fail()
{
    if (!failure_)
        failure_ = std::current_exception();
    written_or_failed_.notify_all();
    counted_or_ended_.notify_all();
    submitted_or_stopping_.notify_all();
}

} // namespace cli
