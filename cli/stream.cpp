#include "stream.h"

#include "decimal.h"
#include "ioerror.h"
#include "item.h"
#include "richitem.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace cli {

namespace {

// The item as it may be shown in a message: printable, and not too long.
std::string shown(std::string_view item)
{
    std::string s;
    for (const char c : item.substr(0, 60))
        s += (c >= ' ' && c <= '~') ? c : '?';
    if (item.size() > 60)
        s += "...";
    return s;
}

constexpr std::string_view toolong = "te lange invoer";

} // namespace

Output::Output(std::FILE* file)
    : file_(file)
    , buffer_(2 * blocksize)
{
}

void Output::makeroom(std::size_t n)
{
    write();
    if (buffer_.size() < n)
        buffer_.resize(n);
}

void Output::append(std::string_view text)
{
    char* at = room(text.size());
    std::memcpy(at, text.data(), text.size());
    used_ += text.size();
}

void Output::write()
{
    if (used_ > 0 && std::fwrite(buffer_.data(), 1, used_, file_) != used_)
        throw IoError {"standard output", errno};
    used_ = 0;
}

void Output::flush()
{
    write();
    if (std::fflush(file_) != 0)
        throw IoError {"standard output", errno};
}

ItemWriter::ItemWriter(Mode mode, std::FILE* out, std::FILE* err)
    : mode_(mode)
    , out_(out)
    , err_(err)
{
}

void ItemWriter::line(std::string_view item, std::string_view where, std::size_t number)
{
    if (!item.empty() && item.back() == '\r')
        item.remove_suffix(1);
    if (item.size() > mode_.maxitem()) {
        refuse(item, toolong, where, number);
    } else if (mode_.plain()) {
        const auto c = convert(item);
        if (c.refusal == cw::Msg::none)
            out_.advance(writeresult(out_.room(resultroom), c));
        else
            refuse(item, cw::message(c.refusal).text, where, number);
    } else {
        std::string result;
        const auto refusal = convertrich(item, mode_, result);
        if (refusal == cw::Msg::none)
            out_.append(result);
        else
            refuse(item, cw::message(refusal).text, where, number);
    }
    out_.endline();
}

void ItemWriter::lines(const Lines& block, std::size_t& number)
{
    const auto& items = block.lines;
    if (!mode_.plain()) {
        for (const auto item : items)
            line(item, "line", ++number);
        return;
    }
    batch_.convert(items, block.slashes);
    // Results go straight into room for the whole block, through a local
    // pointer: stores through a char pointer could alias the buffer's own
    // fields, which would then be read again after every digit written.
    constexpr std::size_t longest = resultroom + 1; // with its newline
    char* at = out_.room(items.size() * longest);
    for (std::size_t i = 0; i < items.size(); ++i) {
        ++number;
        const auto single = [&] { // the single path, which also words a refusal
            out_.advance(at);
            line(items[i], "line", number);
            at = out_.room((items.size() - i) * longest);
        };
        switch (batch_.kind(i)) {
        case PlainBatch::Kind::rank:
            at = writefraction(at, batch_.nextfraction());
            *at++ = '\n';
            break;
        case PlainBatch::Kind::fraction:
            if (const auto rank = batch_.nextrank(); rank != cw::norank) {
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

void ItemWriter::refuse(std::string_view item, std::string_view why, std::string_view where, std::size_t number)
{
    refused_ = true;
    out_.flush(); // keeps results and messages in order on a shared terminal
    std::fprintf(err_, "cwrank: %.*s %zu: '%s': %.*s\n", static_cast<int>(where.size()), where.data(), number,
        shown(item).c_str(), static_cast<int>(why.size()), why.data());
}

void readlines(std::FILE* in, ItemWriter& writer, std::size_t chunk)
{
    // Enough of a line to tell an item from one too long (and its CR).
    const std::size_t keep = writer.mode().maxitem() + 2;
    // Past the block's end, room for the fast path's reads of whole words.
    std::vector<char> block(chunk + decimal::slack);
    Lines whole; // the lines that lie within the block
    std::string partial;
    std::size_t number = 0;
    const auto hold
        = [&](std::string_view piece) { partial.append(piece.substr(0, keep - std::min(keep, partial.size()))); };
    std::size_t got;
    while ((got = std::fread(block.data(), 1, chunk, in)) > 0) {
        std::string_view rest(block.data(), got);
        if (!partial.empty()) {
            const auto newline = rest.find('\n');
            hold(rest.substr(0, newline));
            if (newline == std::string_view::npos)
                continue;
            writer.line(partial, "line", ++number);
            partial.clear();
            rest.remove_prefix(newline + 1);
        }
        rest.remove_prefix(scanlines(rest, whole));
        writer.lines(whole, number);
        hold(rest);
    }
    if (std::ferror(in))
        throw IoError {"standard input", errno};
    if (!partial.empty())
        writer.line(partial, "line", ++number);
}

} // namespace cli
