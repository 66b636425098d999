#pragma once

#include <QString>

#include <cstdint>

// How the name F_n of a Farey sequence is written where a user meets it.
enum class Writing : std::uint8_t {
    page, // a PDF's or a worksheet's title: F and n's subscript digits (₀ … ₉), from the fallback font
    label, // a line of the window, rich text: n a subscript of 8 points under the 9 of the line
    speech, // a screen reader's: "F 5", which Orca speaks as the letter and the number
};

QString fareyname(std::uint64_t n, Writing writing);
