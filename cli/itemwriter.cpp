#include "itemwriter.h"

#include "approx.h"
#include "decimal.h"
#include "item.h"
#include "json.h"
#include "nodetext.h"
#include "numberwrite.h"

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
std::size_t wordsroom(const Refusal& why)
{
    return 3 + 4 * shownbytes + 3 + 3 + why.message.size() + 2 + why.reason.size() + 1;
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

// The words of a refusal after its place, at at, which has wordsroom(why)
// bytes: ": 'item': message: reason\n", the item shown, not too long.
// Returns their end.
char* refusalwords(char* at, std::string_view item, const Refusal& why)
{
    at = put(at, ": '");
    at = shown(at, item.substr(0, shownbytes));
    if (item.size() > shownbytes)
        at = put(at, "...");
    at = put(at, "': ");
    at = put(at, why.message);
    at = put(at, ": ");
    at = put(at, why.reason);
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

ItemWriter::ItemWriter(Mode mode, Steps steps)
    : ItemWriter(std::move(mode), nullptr, nullptr, steps)
{
}

void ItemWriter::take(HeldLines& into, std::size_t lines)
{
    out_.swap(into.text);
    out_.clear();
    into.refusals.swap(refusals_);
    into.messages.swap(messages_);
    into.lines = lines;
    into.refused = refused_;
    refused_ = false;
    refusals_.clear();
    messages_.clear();
}

void ItemWriter::write(const HeldLines& held, std::size_t& number)
{
    const std::string_view text = held.text.held();
    refused_ |= held.refused;
    // Without refusals the block goes out from where it lies; with them its
    // pieces are copied between the messages, which costs less than a write
    // for each.
    if (held.refusals.empty()) {
        out_.pass(text);
        number += held.lines;
        return;
    }
    std::size_t at = 0;
    std::size_t from = 0;
    for (const auto& r : held.refusals) {
        const std::string_view results = text.substr(at, r.at - at);
        const std::string_view words = held.messages.held().substr(from, r.end - from);
        at = r.at;
        from = r.end;
        // A few results before a message go with it, in one room.
        if (together_ && results.size() <= 4096) {
            char* to = put(out_.room(results.size() + placeroom + words.size()), results);
            to = refusalplace(to, "line", number + r.number);
            out_.advance(put(to, words));
            continue;
        }
        out_.write(results);
        refusal("line", number + r.number, words);
    }
    out_.write(text.substr(at));
    number += held.lines;
    passmessages();
}

void ItemWriter::line(std::string_view text, std::string_view where, std::size_t number)
{
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    answer(readitem(text, mode_, where == "argument" ? From::argument : From::line), text, where, number);
}

void ItemWriter::answer(const Item& item, std::string_view text, std::string_view where, std::size_t number)
{
    if (mode_.json) {
        refused_ |= item.refusal.has_value();
        json::writeitem(item, text, where, number, mode_, out_);
    } else if (item.refusal)
        refuse(text, *item.refusal, where, number);
    else if (item.kind == Item::Kind::number)
        writeapproximations(*item.number, mode_, out_);
    else if (item.kind != Item::Kind::blank)
        writenode(item.node, item.kind == Item::Kind::fraction, mode_, out_);
    out_.endline();
}

void ItemWriter::lines(const Lines& block, std::size_t& number)
{
    const std::size_t count = block.count;
    if (!mode_.batched()) {
        for (std::size_t i = 0; i < count; ++i)
            line(block.line(i), "line", ++number);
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
    std::size_t unranked = 0;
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
            answer(fractionitem(batch_.terms(fraction++), mode_), block.line(i), "line", number);
            break;
        case PlainBatch::Kind::unranked:
            out_.advance(at);
            answer(fractionitem(batch_.unranked(unranked++), mode_), block.line(i), "line", number);
            break;
        case PlainBatch::Kind::other:
            out_.advance(at);
            line(block.line(i), "line", number);
            break;
        }
        at = nullptr;
        left = 0;
    }
    if (at != nullptr)
        out_.advance(at);
    passmessages();
}

void ItemWriter::refuse(std::string_view item, const Refusal& why, std::string_view where, std::size_t number)
{
    // The message is worded where it goes, in room asked for once.
    const std::size_t room = wordsroom(why);
    if (witherr_) {
        Output& to = messages();
        char* at = refusalplace(to.room(placeroom + room), where, number);
        to.advance(refusalwords(at, item, why));
        return;
    }
    refused_ = true;
    messages_.advance(refusalwords(messages_.room(room), item, why));
    refusals_.push_back({out_.held().size(), number, messages_.held().size()});
}

char* ItemWriter::refusalplace(char* at, std::string_view where, std::size_t number)
{
    refused_ = true;
    at = put(at, "cwrank: ");
    at = put(at, where);
    *at++ = ' ';
    return decimal::write(at, number);
}

void ItemWriter::refusal(std::string_view where, std::size_t number, std::string_view words)
{
    Output& to = messages();
    char* at = refusalplace(to.room(placeroom + words.size()), where, number);
    to.advance(put(at, words));
}

} // namespace cli
