#pragma once

#include "itemwriter.h"
#include "linepipeline.h"

#include <cstdio>

namespace cli {

// Feeds every line of in to the writer, reading chunk bytes at a time. A line
// is held only up to a little over the longest item the mode reads, so a
// longer one is refused without being held whole. A final line without a
// newline counts. Where the input pauses (a terminal, a pipe: Arrival), the
// lines read by then are answered and the output flushed before it waits. From
// the first read that fills a chunk the input is converted on up to threads
// threads (LinePipeline), with the same output in the same order as on one,
// each thread's buffers on its own heap made ready at once (prefaultheap); a
// shorter input never starts one, and neither does --json.
void readlines(std::FILE* in, ItemWriter& writer, std::size_t chunk, unsigned threads);
// In blocks of the mode's size, over the cores this process may run on.
void readlines(std::FILE* in, ItemWriter& writer);

} // namespace cli
