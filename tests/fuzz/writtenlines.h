#pragma once

// What cwrank writes for an input in a mode, read as the line reader reads
// standard input, with its messages kept apart; and the input's items, as
// the reader splits them, to set beside the lines written.
#include "fuzzcheck.h"
#include "itemwriter.h"
#include "linereader.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

inline std::string written(const cli::Mode& mode, const std::string& input)
{
    char* outdata = nullptr;
    std::size_t outsize = 0;
    char* errdata = nullptr;
    std::size_t errsize = 0;
    std::FILE* out = open_memstream(&outdata, &outsize);
    std::FILE* err = open_memstream(&errdata, &errsize);
    check(out && err, "memory streams");
    if (!input.empty()) {
        std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
        check(in, "input stream");
        cli::ItemWriter writer(mode, out, err, cw::Isa::portable);
        cli::readlines(in, writer);
        writer.finish();
        std::fclose(in);
    }
    std::fclose(out);
    std::fclose(err);
    std::string output(outdata, outsize);
    std::free(outdata);
    std::free(errdata);
    return output;
}

// The input's lines after a byte-order mark, which is no part of an item.
inline std::vector<std::string_view> items(std::string_view input)
{
    if (input.substr(0, 3) == "\xEF\xBB\xBF")
        input.remove_prefix(3);
    return lines(input);
}

} // namespace fuzz
