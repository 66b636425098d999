/*
 * Builds the pieces of a JSON object directly in an Output, in whatever order the caller asks;
 * nothing here tracks nesting or closes an object. Where a bound on the length is known, room() is
 * asked for that many bytes, a pointer moves through them, and advance() is told where the writing
 * ended. Text of unknown content goes through string(), which splits it into plain runs, valid
 * UTF-8 sequences and escaped bytes. Both key() and terms() begin with a comma, so a field must
 * already stand before them.
 */
#include "jsontext.h"

#include "decimal.h"

#include <algorithm>
#include <cstring>

namespace cli::json {

namespace {

// The length of the valid UTF-8 sequence of more than one byte at the
// start of text, or 0: no overlong forms, no surrogates, nothing past
// U+10FFFF.
std::size_t sequence(std::string_view text)
{
    const auto at = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto follows = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return i < text.size() && at(i) >= low && at(i) <= high;
    };
    // Reads the first byte unchecked, so text must not be empty; string() calls this only with a
    // byte left.
    const unsigned char lead = at(0);
    if (lead >= 0xC2 && lead <= 0xDF)
        return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After E0 a second byte below A0 would be overlong, and after ED one above 9F a
        // surrogate: ED A0 80 would be U+D800, so it gives 0.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return follows(1, low, high) && follows(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return follows(1, low, high) && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

bool plain(unsigned char byte)
{
    return byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\';
}

char* put(char* at, std::string_view text)
{
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

} // namespace

void string(Output& out, std::string_view text)
{
    constexpr char hex[] = "0123456789abcdef";
    out.put('"');
    std::size_t i = 0;
    while (i < text.size()) {
        // A run of bytes that stand for themselves goes out at once.
        std::size_t end = i;
        while (end < text.size() && plain(static_cast<unsigned char>(text[end])))
            ++end;
        if (end > i) {
            out.append(text.substr(i, end - i));
            i = end;
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '"' || byte == '\\') {
            const char escape[] = {'\\', static_cast<char>(byte)};
            out.append(std::string_view(escape, 2));
            ++i;
        } else if (const std::size_t n = byte >= 0x80 ? sequence(text.substr(i)) : 0; n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            const char escape[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
            out.append(std::string_view(escape, 6));
            ++i;
        }
    }
    out.put('"');
}

void number(Output& out, std::uint64_t n)
{
    out.advance(decimal::write(out.room(24), n));
}

void number(Output& out, const cw::big::Int& n)
{
    // A negative number does not fit either, so it takes the string path, which keeps its sign.
    if (n.fits_ulong_p()) {
        number(out, std::uint64_t {n.get_ui()});
        return;
    }
    out.append(n.get_str());
}

void terms(Output& out, std::uint64_t rank, std::uint64_t numerator, std::uint64_t denominator)
{
    // The three labels take 8 + 13 + 15 = 36 bytes, within the 40, and each number has its own 24.
    char* at = out.room(3 * 24 + 40);
    at = put(at, R"(,"rank":)");
    at = decimal::write(at, rank);
    at = put(at, R"(,"numerator":)");
    at = decimal::write(at, numerator);
    at = put(at, R"(,"denominator":)");
    at = decimal::write(at, denominator);
    out.advance(at);
}

void digits(Output& out, std::string_view decimal)
{
    out.append(decimal);
}

void key(Output& out, std::string_view name)
{
    // The 4 are the comma, two quotes and colon. The name is copied unescaped, so it must be
    // plain.
    char* at = out.room(name.size() + 4);
    *at++ = ',';
    *at++ = '"';
    at = std::copy(name.begin(), name.end(), at);
    *at++ = '"';
    *at++ = ':';
    out.advance(at);
}

void head(Output& out, const Head& h)
{
    // An item of plain bytes, the common case, goes out in one piece of room.
    if (!h.cut
        && std::all_of(h.item.begin(), h.item.end(), [](char c) { return plain(static_cast<unsigned char>(c)); })) {
        // The fixed text is 45 bytes and the number at most 24, which the 96 covers.
        char* at = out.room(h.source.size() + h.item.size() + h.readas.size() + 96);
        at = put(at, R"({"source":")");
        at = put(at, h.source);
        at = put(at, R"(","number":)");
        at = decimal::write(at, h.number);
        at = put(at, R"(,"item":")");
        at = put(at, h.item);
        at = put(at, R"(","read_as":")");
        at = put(at, h.readas);
        *at++ = '"';
        out.advance(at);
        return;
    }
    out.append(R"({"source":")");
    out.append(h.source);
    out.append(R"(","number":)");
    number(out, h.number);
    key(out, "item");
    string(out, h.item);
    if (h.cut)
        out.append(R"(,"item_cut":true)");
    key(out, "read_as");
    out.put('"');
    out.append(h.readas);
    out.put('"');
}

} // namespace cli::json
