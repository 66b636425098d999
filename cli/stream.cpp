#include "stream.h"

#include "ioerror.h"
#include "item.h"
#include "richitem.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace cli {

namespace {

constexpr std::size_t blocksize = 1 << 16;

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

char* Output::room(std::size_t n)
{
    if (buffer_.size() - used_ < n) {
        write();
        if (buffer_.size() < n)
            buffer_.resize(n);
    }
    return buffer_.data() + used_;
}

void Output::append(std::string_view text)
{
    char* at = room(text.size());
    std::memcpy(at, text.data(), text.size());
    used_ += text.size();
}

void Output::endline()
{
    put('\n');
    if (used_ >= blocksize)
        write();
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
            out_.advance(writeresult(out_.room(maxresult), c));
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
    std::vector<char> block(chunk);
    std::string partial;
    std::size_t number = 0;
    const auto hold
        = [&](std::string_view piece) { partial.append(piece.substr(0, keep - std::min(keep, partial.size()))); };
    std::size_t got;
    while ((got = std::fread(block.data(), 1, block.size(), in)) > 0) {
        std::string_view rest(block.data(), got);
        for (auto newline = rest.find('\n'); newline != std::string_view::npos; newline = rest.find('\n')) {
            if (partial.empty()) {
                writer.line(rest.substr(0, newline), "line", ++number);
            } else {
                hold(rest.substr(0, newline));
                writer.line(partial, "line", ++number);
                partial.clear();
            }
            rest.remove_prefix(newline + 1);
        }
        hold(rest);
    }
    if (std::ferror(in))
        throw IoError {"standard input", errno};
    if (!partial.empty())
        writer.line(partial, "line", ++number);
}

} // namespace cli
