#include "itemwriter.h"

#include "approx.h"
#include "exactnumber.h"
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

constexpr std::string_view toolong = "te lange invoer";

// A refusal for size alone says how far --unbounded goes.
std::string sizereason(std::string reason, const Mode& mode)
{
    if (!mode.unbounded)
        reason += " (--unbounded reads up to " + std::to_string(Mode::unboundeditem) + ")";
    return reason;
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

void ItemWriter::line(std::string_view item, std::string_view where, std::size_t number)
{
    if (!item.empty() && item.back() == '\r')
        item.remove_suffix(1);
    if (item.size() > mode_.maxitem()) {
        refuse(item, {toolong, sizereason("more than " + std::to_string(mode_.maxitem()) + " characters", mode_)},
            where, number);
    } else if (mode_.approx) {
        if (const auto x = cw::big::readexact(item, mode_.maxitem()); x.value)
            writeapproximations(*x.value, mode_, out_);
        else
            refuse(item, {cw::big::notanumber, x.toolarge ? sizereason(x.reason, mode_) : x.reason}, where, number);
    } else if (const auto c = convert(item, mode_); c.refusal == cw::Msg::none) {
        writenode(c.node, c.wasfraction, mode_, out_);
    } else {
        refuse(item, {cw::message(c.refusal).text, c.reason}, where, number);
    }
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
    // The numbers of the results, each with what follows it, are written
    // many at once: up to the next item left to the single path, which also
    // words a refusal, and after the last.
    if (numbers_.size() < 2 * count) {
        numbers_.resize(2 * count);
        separators_.resize(2 * count);
    }
    std::uint64_t* const numbers = numbers_.data();
    char* const separators = separators_.data();
    std::size_t held = 0;
    const auto writeheld = [&] {
        char* const at = out_.room(held * (20 + 1) + writeslack);
        out_.advance(writenumbers(at, numbers, separators, held, isa_));
        held = 0;
    };
    for (std::size_t i = 0; i < count; ++i) {
        ++number;
        switch (batch_.kind(i)) {
        case PlainBatch::Kind::rank: {
            const auto f = batch_.fractionofnextrank();
            numbers[held] = f.nom;
            separators[held++] = '/';
            numbers[held] = f.denom;
            separators[held++] = '\n';
            continue;
        }
        case PlainBatch::Kind::fraction:
            if (const auto rank = batch_.rankofnextfraction(); rank != cw::norank) {
                numbers[held] = static_cast<std::uint64_t>(rank);
                separators[held++] = '\n';
                continue;
            }
            break;
        case PlainBatch::Kind::other:
            break;
        }
        writeheld();
        line(block.line(i), "line", number);
    }
    writeheld();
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
