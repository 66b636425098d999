#include "itemwriter.h"

#include "approx.h"
#include "decimal.h"
#include "exactnumber.h"
#include "item.h"
#include "nodetext.h"

#include <string>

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
constexpr std::string_view notanumber = "ongeldig getal"; // an --approx item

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

void ItemWriter::line(std::string_view item, std::string_view where, std::size_t number)
{
    if (!item.empty() && item.back() == '\r')
        item.remove_suffix(1);
    if (item.size() > mode_.maxitem()) {
        refuse(item, {toolong, sizereason("more than " + std::to_string(mode_.maxitem()) + " characters", mode_)},
            where, number);
    } else if (mode_.approx) {
        if (const auto x = readexact(item, mode_.maxitem()); x.value)
            writeapproximations(*x.value, mode_, out_);
        else
            refuse(item, {notanumber, x.toolarge ? sizereason(x.reason, mode_) : x.reason}, where, number);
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
    // Results go straight into room for the whole block, through a local
    // pointer: stores through a char pointer could alias the buffer's own
    // fields, which would then be read again after every digit written.
    constexpr std::size_t longest = resultroom + 1; // with its newline
    char* at = out_.room(count * longest);
    for (std::size_t i = 0; i < count; ++i) {
        ++number;
        const auto single = [&] { // the single path, which also words a refusal
            out_.advance(at);
            line(block.line(i), "line", number);
            at = out_.room((count - i) * longest);
        };
        switch (batch_.kind(i)) {
        case PlainBatch::Kind::rank:
            at = writefraction(at, batch_.fractionofnextrank());
            *at++ = '\n';
            break;
        case PlainBatch::Kind::fraction:
            if (const auto rank = batch_.rankofnextfraction(); rank != cw::norank) {
                at = decimal::write(at, static_cast<std::uint64_t>(rank));
                *at++ = '\n';
            } else {
                single();
            }
            break;
        case PlainBatch::Kind::other:
            single();
            break;
        }
    }
    out_.advance(at);
}

void ItemWriter::refuse(std::string_view item, const Refusal& why, std::string_view where, std::size_t number)
{
    refused_ = true;
    out_.flush(); // keeps results and messages in order on a shared terminal
    std::fprintf(err_, "cwrank: %.*s %zu: '%s': %.*s: %s\n", static_cast<int>(where.size()), where.data(), number,
        shown(item).c_str(), static_cast<int>(why.message.size()), why.message.data(), why.reason.c_str());
}

} // namespace cli
