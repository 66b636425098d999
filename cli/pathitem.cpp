#include "pathitem.h"

#include "messages.h"
#include "numbertext.h"
#include "reasons.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace cli {

namespace {

namespace big = cw::big;

using big::Hint;
using big::Why;

constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();

// What a naming reads: the two marks of its steps, what its reason calls
// another mark, its prefix, and whether its first mark is the index's
// leading one rather than a step. In Naming's order.
struct Marks {
    Item::Kind kind;
    char left;
    char right;
    Why other; // a mark that is neither
    std::string_view prefix;
    std::uint64_t leading;
};

constexpr std::array<Marks, 2> namings {{
    {Item::Kind::path, 'L', 'R', Why::notastep, "", 0},
    {Item::Kind::bits, '0', '1', Why::notabit, "0b", 1},
}};

constexpr std::string_view blanks = " \t\r\n\v\f";

bool blank(char c)
{
    return blanks.find(c) != std::string_view::npos;
}

// A reason that names the character at text[at], counted from 1.
big::Reason atchar(Why code, std::size_t at)
{
    return {code, {std::uint64_t {at + 1}}};
}

// The length of the run sign at text[at]: ×, x, or the locale's × (which
// cwrank writes in place of ×); 0 where there is none.
std::size_t signat(std::string_view text, std::size_t at, std::string_view local)
{
    const auto rest = text.substr(at);
    for (const std::string_view sign : {cw::runsign, std::string_view("x"), local})
        if (!sign.empty() && rest.starts_with(sign))
            return sign.size();
    return 0;
}

// Each run of text's steps from at on, in order, as run(right, length),
// the length none for a count past 64 bits; the reason where text is not steps and
// runs. A step alone is a run of one; blanks may stand between them.
template <typename Run>
std::optional<big::Reason> eachrun(
    std::string_view text, std::size_t at, const Marks& marks, std::string_view local, Run run)
{
    bool first = true;
    while (at < text.size()) {
        const char mark = text[at];
        if (!first && blank(mark)) {
            ++at;
            continue;
        }
        if (mark != marks.left && mark != marks.right)
            return atchar(marks.other, at);
        const std::size_t markat = at++;
        first = false;
        std::optional<std::uint64_t> length = 1;
        if (const std::size_t sign = signat(text, at, local); sign != 0) {
            at += sign;
            const auto count = cw::readnumber(cw::digitsat(text.substr(at)));
            if (count.digits.empty())
                return atchar(Why::runwithoutcount, at);
            at += count.digits.size();
            length.reset();
            if (count.status == cw::NumberStatus::ok)
                length = count.value;
            if (length == 0)
                return atchar(Why::zerorun, markat);
        }
        run(mark == marks.right, length);
    }
    return std::nullopt;
}

// The index's bits below its leading one, set a run at a time from the
// top: a number of depth + 1 bits made in one pass, however many its runs.
class IndexBits {
public:
    explicit IndexBits(std::uint64_t depth)
        : words_(depth / 64 + 1)
        , below_(depth)
    {
        set(depth, 1);
    }
    void run(bool right, std::uint64_t length)
    {
        below_ -= length;
        if (right)
            set(below_, length);
    }
    big::Int index() const
    {
        big::Int out;
        mpz_import(out.get_mpz_t(), words_.size(), -1, sizeof(std::uint64_t), 0, 0, words_.data());
        return out;
    }

private:
    // Bits from..from+length-1 set, a word at a time.
    void set(std::uint64_t from, std::uint64_t length)
    {
        while (length > 0) {
            const std::uint64_t bit = from % 64;
            const std::uint64_t count = std::min<std::uint64_t>(length, 64 - bit);
            const std::uint64_t ones = count == 64 ? most : ((std::uint64_t {1} << count) - 1);
            words_[from / 64] |= ones << bit;
            from += count;
            length -= count;
        }
    }
    std::vector<std::uint64_t> words_;
    std::uint64_t below_; // the bits still to come
};

Item refused(Item::Kind kind, cw::Msg why, big::Reason reason)
{
    Item item(kind);
    item.refusal = Refusal {cw::message(why).text, std::move(reason)};
    return item;
}

} // namespace

std::optional<Naming> namingof(std::string_view text)
{
    text = cw::trimblanks(text);
    if (text == "-" || text.starts_with('L') || text.starts_with('R'))
        return Naming::path;
    if (text.starts_with(namings[static_cast<std::size_t>(Naming::bits)].prefix))
        return Naming::bits;
    return std::nullopt;
}

Item readpath(std::string_view text, Naming naming, const Mode& mode)
{
    const Marks& marks = namings[static_cast<std::size_t>(naming)];
    const auto kind = marks.kind;
    if (cw::trimblanks(text) == "-")
        return refused(kind, cw::Msg::invalidrank, {Why::rootpath});
    // namingof found the prefix or a mark: only bits can lack their first.
    const std::size_t from = text.find_first_not_of(blanks) + marks.prefix.size();
    if (from >= text.size() || blank(text[from]))
        return refused(kind, cw::Msg::invalidrank, {Why::nobinarydigits});
    if (marks.leading != 0 && text[from] == marks.left)
        return refused(kind, cw::Msg::invalidrank, atchar(Why::leadingzero, from));
    // First the depth, so that a path past the limit is refused before any
    // number of its size is made.
    std::uint64_t steps = 0;
    bool over = false;
    if (auto why = eachrun(text, from, marks, mode.runsign, [&](bool, std::optional<std::uint64_t> length) {
            over |= !length || *length > most - steps;
            steps = over ? most : steps + *length;
        }))
        return refused(kind, cw::Msg::invalidrank, std::move(*why));
    // Bits hold the leading one, which is no step.
    const std::uint64_t depth = steps - marks.leading;
    const std::uint64_t limit = mode.unbounded ? unboundeddepth : cw::maxdepth;
    if (over || depth > limit) {
        // Past 64 bits the depth is known only to be above the largest.
        const std::uint64_t shown = over ? most - marks.leading : depth;
        const Why code = over ? (mode.unbounded ? Why::depthaboveunbounded : Why::depthabove)
                              : (mode.unbounded ? Why::toodeepunbounded : Why::toodeep);
        const Hint hint = mode.unbounded ? Hint::none : hintif(!over && depth <= unboundeddepth);
        return refused(kind, cw::Msg::ranktoohigh, {code, {shown, limit}, hint});
    }
    // The bits' first run begins with the leading one.
    std::uint64_t lead = marks.leading;
    if (depth <= static_cast<std::uint64_t>(cw::maxdepth)) {
        std::uint64_t index = 1;
        eachrun(text, from, marks, mode.runsign, [&](bool right, std::optional<std::uint64_t> count) {
            const std::uint64_t length = *count - std::exchange(lead, 0);
            index = (index << length) | (right ? (std::uint64_t {1} << length) - 1 : 0);
        });
        return rankitem(Number {index - 1}, mode, kind);
    }
    IndexBits index(depth);
    eachrun(text, from, marks, mode.runsign,
        [&](bool right, std::optional<std::uint64_t> count) { index.run(right, *count - std::exchange(lead, 0)); });
    return rankitem(Number {big::Int(index.index() - 1)}, mode, kind);
}

} // namespace cli
