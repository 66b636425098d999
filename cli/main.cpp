// cwrank: the window's conversions for scripts and pipelines.
#include "item.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view usage
    = "Usage: cwrank [--info] [ITEM]...\n"
      "Converts between fractions and their ranks in the Calkin-Wilf tree.\n"
      "A fraction a/b gives its rank; a plain number gives the fraction at that rank.\n"
      "Without items, reads one item per line from standard input.\n"
      "\n"
      "  --info     print fraction, rank, depth, parent and children of each item\n"
      "  --help     print this help and exit\n"
      "  --version  print the version and exit\n"
      "\n"
      "A refused item gives an empty output line and a message on standard error.\n"
      "Exit status: 0 when every item converted, 1 when some were refused, 2 for a usage error.\n";

// Collects output and writes it in large blocks.
class Output {
public:
    explicit Output(std::FILE* file)
        : file_(file)
    {
        buffer_.reserve(1 << 17);
    }
    ~Output() { flush(); }
    std::string& buffer() { return buffer_; }
    void endline()
    {
        buffer_ += '\n';
        if (buffer_.size() >= (1 << 16))
            flush();
    }
    void flush()
    {
        std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
        buffer_.clear();
    }

private:
    std::FILE* file_;
    std::string buffer_;
};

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

class ItemWriter {
public:
    explicit ItemWriter(bool info)
        : info_(info)
    {
    }

    void line(std::string_view item, std::string_view where, std::size_t number)
    {
        if (!item.empty() && item.back() == '\r')
            item.remove_suffix(1);
        const auto c = cli::convert(item);
        if (c.refusal == cw::Msg::none) {
            if (info_)
                cli::appendinfo(out_.buffer(), c.node);
            else
                cli::appendresult(out_.buffer(), c);
        } else {
            refused_ = true;
            out_.flush();
            std::fprintf(stderr, "cwrank: %.*s %zu: '%s': %.*s\n", static_cast<int>(where.size()), where.data(), number,
                shown(item).c_str(), static_cast<int>(cw::message(c.refusal).text.size()),
                cw::message(c.refusal).text.data());
        }
        out_.endline();
    }
    bool refused() const { return refused_; }

private:
    bool info_;
    bool refused_ = false;
    Output out_ {stdout};
};

// Streams standard input line by line; only the longest line is held at once.
void readlines(ItemWriter& writer)
{
    std::vector<char> chunk(1 << 16);
    std::string partial;
    std::size_t number = 0;
    std::size_t got;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), stdin)) > 0) {
        std::string_view rest(chunk.data(), got);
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

} // namespace

int main(int argc, char* argv[])
{
    bool info = false;
    std::vector<std::string_view> items;
    bool optionsdone = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsdone && arg == "--") {
            optionsdone = true;
        } else if (!optionsdone && arg == "--help") {
            std::fwrite(usage.data(), 1, usage.size(), stdout);
            return 0;
        } else if (!optionsdone && arg == "--version") {
            std::puts("cwrank " RANGORDE_VERSION);
            return 0;
        } else if (!optionsdone && arg == "--info") {
            info = true;
        } else if (!optionsdone && arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            std::fprintf(stderr, "cwrank: unknown option '%s'\nTry 'cwrank --help'.\n", argv[i]);
            return 2;
        } else {
            items.push_back(arg);
        }
    }
    ItemWriter writer(info);
    if (items.empty()) {
        readlines(writer);
    } else {
        std::size_t number = 0;
        for (const auto item : items)
            writer.line(item, "argument", ++number);
    }
    return writer.refused() ? 1 : 0;
}
