#include "itemwriter.h"

#include "approx.h"
#include "bits.h"
#include "decimal.h"
#include "englishreasons.h"
#include "fareymode.h"
#include "item.h"
#include "json.h"
#include "neighbour.h"
#include "nodetext.h"
#include "numberwrite.h"
#include "simplestfraction.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include <sys/stat.h>

namespace cli {

namespace {

// The most bytes of an item that a message shows, and how long its words
// after the place may be: each byte shown may take four, as \xHH.
constexpr std::size_t shownbytes = 60;
std::size_t wordsroom(const Refusal& why, std::string_view reason)
{
    return 3 + 4 * shownbytes + 3 + 3 + why.message.size() + 2 + reason.size() + 1;
}

char* put(char* at, std::string_view piece)
{
    std::memcpy(at, piece.data(), piece.size());
    return at + piece.size();
}

bool printable(char c)
{
    return c >= ' ' && c <= '~';
}

// The bytes of an item as a message shows them, at at: one that is not
// printable ASCII written as \xHH, so that it can be seen. Returns their end.
char* shown(char* at, std::string_view bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), printable))
        return put(at, bytes); // nearly every item: in one copy
    constexpr char hex[] = "0123456789ABCDEF";
    for (const char c : bytes) {
        if (printable(c)) {
            *at++ = c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        const char escape[] = {'\\', 'x', hex[byte >> 4], hex[byte & 0xF]};
        at = put(at, std::string_view(escape, 4));
    }
    return at;
}

// The words of a refusal after its place, at at, which has wordsroom(why,
// reason) bytes: ": 'item': message: reason\n", the item shown, not too
// long. Returns their end.
char* refusalwords(char* at, std::string_view item, const Refusal& why, std::string_view reason)
{
    at = put(at, ": '");
    at = shown(at, item.substr(0, shownbytes));
    if (item.size() > shownbytes)
        at = put(at, "...");
    at = put(at, "': ");
    at = put(at, why.message);
    at = put(at, ": ");
    at = put(at, reason);
    *at++ = '\n';
    return at;
}

// Whether two files are one: the same stream, or the same file or terminal
// behind two descriptors (as "> log 2>&1" gives).
bool samefile(std::FILE* a, std::FILE* b)
{
    if (a == b)
        return true;
    struct stat x {
    }, y {};
    const int fa = fileno(a), fb = fileno(b);
    return fa >= 0 && fb >= 0 && fstat(fa, &x) == 0 && fstat(fb, &y) == 0 && x.st_dev == y.st_dev
        && x.st_ino == y.st_ino;
}

} // namespace

ItemWriter::ItemWriter(Mode mode, std::FILE* out, std::FILE* err, Steps steps)
    : mode_(mode)
    , steps_(steps)
    , out_(out)
    , witherr_(err != nullptr)
    , err_(err, "standard error")
    , together_(witherr_ && samefile(out, err))
{
}

ItemWriter::ItemWriter(Mode mode, Steps steps, bool together)
    : ItemWriter(std::move(mode), nullptr, nullptr, steps)
{
    together_ = together;
}

void ItemWriter::finish()
{
    passmessages();
    out_.flush();
}

void ItemWriter::passmessages()
{
    if (witherr_ && !together_)
        err_.flush();
}

void ItemWriter::take(HeldLines& into)
{
    out_.swap(into.text);
    out_.clear();
    err_.swap(into.messages);
    err_.clear();
    into.refused = refused_;
    refused_ = false;
    base_ = nullptr;
    offset_ = 0;
}

void ItemWriter::write(const HeldLines& held)
{
    // The block goes out from where it lies, its messages already in place.
    refused_ |= held.refused;
    out_.pass(held.text.held());
    err_.write(held.messages.held());
    passmessages();
}

void ItemWriter::line(std::string_view text, From from, std::size_t number)
{
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    answer(stepped(readitem(text, mode_, from), mode_), text, from, number);
}

void ItemWriter::answer(const Item& item, std::string_view text, From from, std::size_t number)
{
    if (mode_.json) {
        refused_ |= item.refusal.has_value();
        json::writeitem(item, text, from, std::uint64_t {place(number)}, mode_, out_);
    } else if (item.refusal)
        refuse(text, *item.refusal, from, number);
    else
        answered(item);
    out_.endline();
}

void ItemWriter::answered(const Item& item)
{
    switch (item.kind) {
    case Item::Kind::blank:
    case Item::Kind::unread: // always refused
        return;
    case Item::Kind::number:
        writeapproximations(*item.number, mode_, out_);
        return;
    case Item::Kind::interval:
        writesimplest(*item.interval, mode_, out_);
        return;
    case Item::Kind::rank:
    case Item::Kind::fraction:
    case Item::Kind::path:
    case Item::Kind::bits:
        if (item.farey) {
            writefarey(*item.farey, item.kind == Item::Kind::fraction, mode_, out_);
            return;
        }
        writenode(item.node, answeredbyrank(item, mode_), mode_, out_);
        if (mode_.bits)
            writebits(item.node, mode_, out_);
        return;
    }
}

void ItemWriter::lines(const Lines& block, std::size_t& number)
{
    const std::size_t count = block.count;
    if (!mode_.batched()) {
        for (std::size_t i = 0; i < count; ++i)
            line(block.line(i), From::line, ++number);
        passmessages();
        return;
    }
    batch_.convert(block, mode_.order, steps_);
    // The text of every result first, then the lines copied out in order,
    // up to the next item left to the single path, which also words a
    // refusal, and after the last.
    noms_.fill(batch_.noms(), batch_.rankitems(), steps_.digits);
    denoms_.fill(batch_.denoms(), batch_.rankitems(), steps_.digits);
    ranks_.fill(reinterpret_cast<const std::uint64_t*>(batch_.ranks()), batch_.fractionitems(), steps_.digits);
    const cw::Rank* const ranks = batch_.ranks();
    // The longest result line: two terms below 10^16, '/' and '\n'. Room is
    // asked for a bounded run of lines at a time, so that it is always there
    // without a write: a block's output is written out only when it is full.
    constexpr std::size_t longest = 2 * 16 + 2;
    constexpr std::size_t run = 1024;
    std::size_t left = 0;
    char* at = nullptr;
    std::size_t rank = 0;
    std::size_t fraction = 0;
    for (std::size_t i = 0; i < count; ++i) {
        ++number;
        if (left == 0) {
            if (at != nullptr)
                out_.advance(at);
            left = std::min(run, count - i);
            at = out_.room(left * longest + copyslack);
        }
        --left;
        switch (batch_.kind(i)) {
        case PlainBatch::Kind::rank:
            at = noms_.copy(at, rank);
            *at++ = '/';
            at = denoms_.copy(at, rank++);
            *at++ = '\n';
            continue;
        case PlainBatch::Kind::fraction:
            if (cw::batchrank(ranks[fraction])) {
                at = ranks_.copy(at, fraction++);
                *at++ = '\n';
                continue;
            }
            // No rank: decided from the terms the batch read, not read again.
            out_.advance(at);
            answer(fractionitem(batch_.terms(fraction++), mode_), block.line(i), From::line, number);
            break;
        case PlainBatch::Kind::other:
            out_.advance(at);
            line(block.line(i), From::line, number);
            break;
        }
        at = nullptr;
        left = 0;
    }
    if (at != nullptr)
        out_.advance(at);
    passmessages();
}

void ItemWriter::refuse(std::string_view item, const Refusal& why, From from, std::size_t number)
{
    // The message is worded where it goes, in room asked for once.
    reasonwords_.clear();
    cw::big::english(why.reason, reasonwords_);
    Output& to = messages();
    char* at = refusalplace(to.room(placeroom + wordsroom(why, reasonwords_)), from, number);
    to.advance(refusalwords(at, item, why, reasonwords_));
}

char* ItemWriter::refusalplace(char* at, From from, std::size_t number)
{
    static_assert(std::ranges::all_of(fromwords, [](std::string_view w) { return w.size() <= 8; }),
        "placeroom holds 8 bytes of the word");
    refused_ = true;
    at = put(at, "cwrank: ");
    at = put(at, word(from));
    *at++ = ' ';
    return decimal::write(at, place(number));
}

std::size_t ItemWriter::place(std::size_t number)
{
    if (base_) {
        offset_ = base_();
        base_ = nullptr;
    }
    return offset_ + number;
}

} // namespace cli
