#pragma once

#include "numbertext.h"

#include <algorithm>
#include <string>
#include <string_view>

// The words cwrank gives after a refusal's message, saying why.
namespace cli {

// The pieces of a reason, one after the other. (Appending, not operator+,
// which GCC 12 warns of wrongly when a piece is a string_view's copy.)
template <typename... Piece> std::string words(const Piece&... pieces)
{
    std::string out;
    out.reserve((std::string_view(pieces).size() + ...));
    (out.append(pieces), ...);
    return out;
}

// A refusal's reason: held in place when it is short, as nearly all are, so
// that a refusal asks for no memory; a longer one (a factor of many digits)
// in a string.
class Reason {
public:
    // The pieces one after the other, as words() gives them.
    template <typename... Piece> static Reason of(const Piece&... pieces)
    {
        Reason out((std::string_view(pieces).size() + ...));
        char* at = out.data();
        ((at = std::copy_n(std::string_view(pieces).data(), std::string_view(pieces).size(), at)), ...);
        return out;
    }
    operator std::string_view() const
    {
        return size_ > inplace ? std::string_view(long_) : std::string_view(short_, size_);
    }
    std::size_t size() const { return size_; }

private:
    static constexpr std::size_t inplace = 120;
    explicit Reason(std::size_t size)
        : size_(size)
    {
        if (size > inplace)
            long_.resize(size);
    }
    char* data() { return size_ > inplace ? long_.data() : short_; }
    std::size_t size_;
    char short_[inplace];
    std::string long_;
};

// After a limit of the default mode, and then, only where --unbounded
// would answer the item, the hint.
inline constexpr std::string_view defaultlimit = " of the default mode";
inline constexpr std::string_view unboundedhint = " (--unbounded has no such limit)";

inline std::string_view hintif(bool unboundedanswers)
{
    return unboundedanswers ? unboundedhint : std::string_view {};
}

using cw::negativenumber;

} // namespace cli
