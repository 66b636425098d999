#pragma once

#include <string>
#include <vector>

// Texts at the edges of a number's syntax, for holding every reader of a
// number (the engine's widths, the fast path's word-wise and vector forms)
// to the one reader: lengths about 64 bits and 19 digits, white space
// around and inside, signs, prefixes, points, exponents, bytes next to
// '0' and '9', digits of other scripts, a NUL.
inline std::vector<std::string> numbertexts()
{
    std::vector<std::string> texts {"0", "00", "007", "1", "9", "10", "9999999999999999999", "10000000000000000000",
        "18446744073709551615", "18446744073709551616", "99999999999999999999", "0000000000000000000001",
        std::string(100, '0') + "1", std::string(100, '9'), "", " ", " 7 ", "\t12\r", "\v5\f", "7\n", "1 2", "-1", "+1",
        "-0", "--1", "0x1F", "1e3", "1E3", "1.0", "1.", ".5", ".", "e5", "1/2", "12a", "a12", "1_000", "1,000", "1'000",
        "/", ":", "0/", "9:", "\xb0", "\xb9", "\xd9\xa3", "\xef\xbc\x91",
        std::string("1\0"
                    "2",
            3),
        std::string("7\0", 2)};
    for (int length = 1; length <= 21; ++length) {
        std::string digits;
        for (int k = 0; k < length; ++k)
            digits += static_cast<char>('1' + (k * 7) % 9);
        texts.push_back(digits);
        texts.push_back(" " + digits);
    }
    return texts;
}
