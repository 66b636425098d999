#include "stream.h"

#include "item.h"

#include <vector>

namespace cli {

Output::Output(std::FILE* file)
    : file_(file)
{
    buffer_.reserve(1 << 17);
}

void Output::endline()
{
    buffer_ += '\n';
    if (buffer_.size() >= (1 << 16))
        flush();
}

void Output::flush()
{
    std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
    buffer_.clear();
}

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

} // namespace

ItemWriter::ItemWriter(bool info, std::FILE* out, std::FILE* err)
    : info_(info)
    , out_(out)
    , err_(err)
{
}

void ItemWriter::line(std::string_view item, std::string_view where, std::size_t number)
{
    if (!item.empty() && item.back() == '\r')
        item.remove_suffix(1);
    const auto c = convert(item);
    if (c.refusal == cw::Msg::none) {
        if (info_)
            appendinfo(out_.buffer(), c.node);
        else
            appendresult(out_.buffer(), c);
    } else {
        refused_ = true;
        out_.flush(); // keeps results and messages in order on a shared terminal
        const auto text = cw::message(c.refusal).text;
        std::fprintf(err_, "cwrank: %.*s %zu: '%s': %.*s\n", static_cast<int>(where.size()), where.data(), number,
            shown(item).c_str(), static_cast<int>(text.size()), text.data());
    }
    out_.endline();
}

void readlines(std::FILE* in, ItemWriter& writer, std::size_t chunk)
{
    std::vector<char> block(chunk);
    std::string partial;
    std::size_t number = 0;
    std::size_t got;
    while ((got = std::fread(block.data(), 1, block.size(), in)) > 0) {
        std::string_view rest(block.data(), got);
        for (auto newline = rest.find('\n'); newline != std::string_view::npos; newline = rest.find('\n')) {
            if (partial.empty()) {
                writer.line(rest.substr(0, newline), "line", ++number);
            } else {
                partial.append(rest.substr(0, newline));
                writer.line(partial, "line", ++number);
                partial.clear();
            }
            rest.remove_prefix(newline + 1);
        }
        partial.append(rest);
    }
    if (!partial.empty())
        writer.line(partial, "line", ++number);
}

} // namespace cli
