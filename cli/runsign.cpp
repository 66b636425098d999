/*
 * Finds the user's spelling of × once, through the locale's character set and iconv, with x as the
 * fallback. appendruns then puts the chosen sign in place of each × while copying text to the
 * output.
 */
#include "runsign.h"

#include "description.h"

#include <clocale>
#include <string>

#include <iconv.h>
#include <langinfo.h>

namespace cli {

namespace {

// × in codeset, when it has one.
std::string converted(const char* codeset)
{
    const iconv_t to = iconv_open(codeset, "UTF-8");
    if (to == reinterpret_cast<iconv_t>(-1))
        return {};
    std::string from(cw::runsign);
    char out[8];
    char* in = from.data();
    char* at = out;
    std::size_t inleft = from.size(), outleft = sizeof out;
    // Counts as converted only if iconv reports no error and has used up all the input.
    const bool ok = iconv(to, &in, &inleft, &at, &outleft) != static_cast<std::size_t>(-1) && inleft == 0;
    iconv_close(to);
    return ok ? std::string(out, at) : std::string {};
}

} // namespace

std::string_view localrunsign()
{
    // The locale is asked only for its character set; cwrank reads and
    // writes everything else as in the C locale.
    static const std::string sign = [] {
        std::string found = "x";
        if (std::setlocale(LC_CTYPE, "") != nullptr) {
            const std::string codeset = nl_langinfo(CODESET);
            if (auto local = converted(codeset.c_str()); !local.empty())
                found = local;
        }
        std::setlocale(LC_CTYPE, "C");
        return found;
    }();
    return sign;
}

void appendruns(Output& out, std::string_view text, std::string_view sign)
{
    if (sign == cw::runsign) {
        out.append(text);
        return;
    }
    // text shrinks past each sign found: "R×3 L×7" goes out as "R", sign, "3 L", sign, and the
    // rest "7" after the loop.
    for (auto at = text.find(cw::runsign); at != std::string_view::npos; at = text.find(cw::runsign)) {
        out.append(text.substr(0, at));
        out.append(sign);
        text.remove_prefix(at + cw::runsign.size());
    }
    out.append(text);
}

} // namespace cli
