#pragma once

#include "display.h"

#include <cstdint>
#include <optional>

// The converter's command codes, numbered as the Tag numbers of the controls
// that give them; the number fields' codes are Field's.
namespace cw {

enum class StepCode : std::uint8_t { nomup = 1, nomdown, denomup, denomdown, rankup, rankdown };
enum class TreeCode : std::uint8_t { leftchild = 1, rightchild, parent };

// The code of a number, or nothing for a number that is no code of its family.
constexpr std::optional<StepCode> stepcode(int n)
{
    if (n < 1 || n > 6)
        return std::nullopt;
    return static_cast<StepCode>(n);
}
constexpr std::optional<TreeCode> treecode(int n)
{
    if (n < 1 || n > 3)
        return std::nullopt;
    return static_cast<TreeCode>(n);
}
constexpr std::optional<Field> fieldcode(int n)
{
    if (n < 1 || n > 3)
        return std::nullopt;
    return static_cast<Field>(n);
}

} // namespace cw
