#include "itemwriter.h"

#include "approx.h"
#include "decimal.h"
#include "item.h"
#include "json.h"
#include "nodetext.h"
#include "numberwrite.h"

#include <algorithm>
#include <string>
#include <utility>

#include <sys/stat.h>

namespace cli {

namespace {

// The words of a refusal after its place, handed to add piece by piece:
// ": 'item': message: reason\n", the item as it may be shown in a message,
// not too long, and a byte that is not printable ASCII written as \xHH, so
// that it can be seen.
template <typename Add> void refusalwords(std::string_view item, const Refusal& why, Add add)
{
    constexpr char hex[] = "0123456789ABCDEF";
    add(": '");
    const std::string_view shown = item.substr(0, 60);
    std::size_t plain = 0; // where the run of printable bytes began
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto byte = static_cast<unsigned char>(shown[i]);
        if (byte >= ' ' && byte <= '~')
            continue;
        add(shown.substr(plain, i - plain));
        const char escape[] = {'\\', 'x', hex[byte >> 4], hex[byte & 0xF]};
        add(std::string_view(escape, 4));
        plain = i + 1;
    }
    add(shown.substr(plain));
    if (item.size() > 60)
        add("...");
    add("': ");
    add(why.message);
    add(": ");
    add(why.reason);
    add("\n");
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
        out_.write(text.substr(at, r.at - at));
        at = r.at;
        refusal("line", number + r.number, std::string_view(held.messages).substr(from, r.end - from));
        from = r.end;
    }
    out_.write(text.substr(at));
    number += held.lines;
    passmessages();
}

void ItemWriter::line(std::string_view text, std::string_view where, std::size_t number)
{
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    const Item item = readitem(text, mode_, where == "argument" ? From::argument : From::line);
    if (mode_.json) {
        refused_ |= item.refusal.has_value();
        json::writeitem(item, text, where, number, mode_, out_);
    } else if (item.refusal)
        refuse(text, *item.refusal, where, number);
    else if (item.kind == Item::Kind::number)
        writeapproximations(item.number, mode_, out_);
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
            ++fraction;
            break;
        case PlainBatch::Kind::other:
            break;
        }
        out_.advance(at);
        line(block.line(i), "line", number);
        at = nullptr;
        left = 0;
    }
    if (at != nullptr)
        out_.advance(at);
    passmessages();
}

void ItemWriter::refuse(std::string_view item, const Refusal& why, std::string_view where, std::size_t number)
{
    if (witherr_) {
        Output& to = messages();
        refusalplace(to, where, number);
        refusalwords(item, why, [&](std::string_view piece) { to.append(piece); });
        return;
    }
    refusalwords(item, why, [&](std::string_view piece) { messages_.append(piece); });
    refusals_.push_back({out_.held().size(), number, messages_.size()});
}

void ItemWriter::refusalplace(Output& to, std::string_view where, std::size_t number)
{
    refused_ = true;
    to.append("cwrank: ");
    to.append(where);
    to.put(' ');
    to.advance(decimal::write(to.room(24), number));
}

void ItemWriter::refusal(std::string_view where, std::size_t number, std::string_view words)
{
    Output& to = messages();
    refusalplace(to, where, number);
    to.append(words);
}

} // namespace cli
