#include "linepipeline.h"

#include "numberruns.h"

#include <algorithm>

#include <sched.h>

namespace cli {

unsigned LinePipeline::cores()
{
    // The cores this process may run on (taskset, a cpuset), not
    // all the machine has; more workers than eight only add blocks in flight.
    unsigned count = std::thread::hardware_concurrency();
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        count = static_cast<unsigned>(CPU_COUNT(&set));
    return std::min(count, 8U);
}

LinePipeline::LinePipeline(ItemWriter& writer, std::size_t chunk, unsigned cores, std::size_t before)
    : writer_(writer)
    , reader_ {ItemWriter(writer.mode(), writer.steps(), writer.together()), {}}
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

void LinePipeline::submit(const std::string* begun, std::string_view text)
{
    {
        const std::lock_guard lock(mutex_);
        Block& b = blocks_[submitted_ % blocks_.size()];
        b.hasbegun = begun != nullptr;
        if (begun != nullptr)
            b.begun = *begun;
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
        if (!b.text.empty())
            scanlines(b.text, worker.lines, writer_.steps().scan);
        auto number = count(k, std::size_t {b.hasbegun} + (b.text.empty() ? 0 : worker.lines.count), lock);
        if (!number) {
            lock.lock();
            return; // failed or stopping: the block is dropped
        }
        if (b.hasbegun)
            worker.converter.line(b.begun, "line", ++*number);
        if (!b.text.empty())
            worker.converter.lines(worker.lines, *number);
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

std::optional<std::size_t> LinePipeline::count(std::size_t k, std::size_t lines, std::unique_lock<std::mutex>& lock)
{
    // The blocks before k were taken before it and are scanned first, so
    // the wait is short.
    lock.lock();
    counted_or_ended_.wait(lock, [&] { return counted_ == k || failure_ || stopping_; });
    std::optional<std::size_t> before;
    if (counted_ == k) {
        before = lines_;
        lines_ += lines;
        ++counted_;
    }
    lock.unlock();
    counted_or_ended_.notify_all();
    return before;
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
