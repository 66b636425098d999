#include "itemwriter.h"

#include "approx.h"
#include "item.h"
#include "nodetext.h"
#include "numberwrite.h"

#include <string>
#include <utility>

namespace cli {

namespace {

// The item as it may be shown in a message: not too long, and a byte that
// is not printable ASCII written as \xHH, so that it can be seen.
std::string shown(std::string_view item)
{
    constexpr char hex[] = "0123456789ABCDEF";
    std::string s;
    for (const char c : item.substr(0, 60)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= ' ' && byte <= '~') {
            s += c;
        } else {
            s += "\\x";
            s += hex[byte >> 4];
            s += hex[byte & 0xF];
        }
    }
    if (item.size() > 60)
        s += "...";
    return s;
}

} // namespace

ItemWriter::ItemWriter(Mode mode, std::FILE* out, std::FILE* err, cw::Isa isa)
    : mode_(mode)
    , isa_(isa)
    , out_(out)
    , err_(err)
{
}

ItemWriter::ItemWriter(Mode mode, cw::Isa isa)
    : ItemWriter(std::move(mode), nullptr, nullptr, isa)
{
}

void ItemWriter::take(HeldLines& into, std::size_t lines)
{
    out_.swap(into.text);
    out_.clear();
    into.refusals.swap(refusals_);
    into.messages.swap(messages_);
    into.lines = lines;
    refusals_.clear();
    messages_.clear();
}

void ItemWriter::write(const HeldLines& held, std::size_t& number)
{
    const std::string_view text = held.text.held();
    std::size_t at = 0;
    std::size_t from = 0;
    for (const auto& r : held.refusals) {
        out_.pass(text.substr(at, r.at - at));
        at = r.at;
        refusal("line", number + r.number, std::string_view(held.messages).substr(from, r.end - from));
        from = r.end;
    }
    out_.pass(text.substr(at));
    number += held.lines;
}

void ItemWriter::line(std::string_view text, std::string_view where, std::size_t number)
{
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    const Item item = readitem(text, mode_);
    if (item.refusal)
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
        return;
    }
    batch_.convert(block, mode_.order, isa_);
    // The text of every result first, then the lines copied out in order,
    // up to the next item left to the single path, which also words a
    // refusal, and after the last.
    noms_.fill(batch_.noms(), batch_.rankitems(), isa_);
    denoms_.fill(batch_.denoms(), batch_.rankitems(), isa_);
    ranks_.fill(reinterpret_cast<const std::uint64_t*>(batch_.ranks()), batch_.fractionitems(), isa_);
    const cw::Rank* const ranks = batch_.ranks();
    // The longest result line: two terms below 10^16, '/' and '\n'.
    constexpr std::size_t longest = 2 * 16 + 2;
    const auto room = [&](std::size_t lines) { return out_.room(lines * longest + copyslack); };
    char* at = room(count);
    std::size_t rank = 0;
    std::size_t fraction = 0;
    for (std::size_t i = 0; i < count; ++i) {
        ++number;
        switch (batch_.kind(i)) {
        case PlainBatch::Kind::rank:
            at = noms_.copy(at, rank);
            *at++ = '/';
            at = denoms_.copy(at, rank++);
            *at++ = '\n';
            continue;
        case PlainBatch::Kind::fraction:
            if (ranks[fraction] != cw::norank) {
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
        at = room(count - i);
    }
    out_.advance(at);
}

void ItemWriter::refuse(std::string_view item, const Refusal& why, std::string_view where, std::size_t number)
{
    std::string words = ": '" + shown(item) + "': ";
    words.append(why.message).append(": ").append(why.reason).append("\n");
    if (err_ != nullptr) {
        refusal(where, number, words);
        return;
    }
    messages_ += words;
    refusals_.push_back({out_.held().size(), number, messages_.size()});
}

void ItemWriter::refusal(std::string_view where, std::size_t number, std::string_view words)
{
    refused_ = true;
    out_.flush(); // keeps results and messages in order on a shared terminal
    std::fprintf(err_, "cwrank: %.*s %zu%.*s", static_cast<int>(where.size()), where.data(), number,
        static_cast<int>(words.size()), words.data());
}

} // namespace cli
