#pragma once

// What the fuzz targets share: an invariant that aborts with its name when
// broken, and the lines of a text.
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace fuzz {

inline void check(bool ok, const char* what, std::string_view detail = {})
{
    if (!ok) {
        std::fprintf(stderr, "invariant broken: %s (%.*s)\n", what, static_cast<int>(detail.size()), detail.data());
        std::abort();
    }
}

inline std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        out.push_back(text.substr(0, newline));
        if (newline == std::string_view::npos)
            break;
        text.remove_prefix(newline + 1);
    }
    return out;
}

} // namespace fuzz
