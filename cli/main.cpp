// cwrank: the window's conversions for scripts and pipelines.
#include "stream.h"

#include <cstdio>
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
    cli::ItemWriter writer(info, stdout, stderr);
    if (items.empty()) {
        cli::readlines(stdin, writer);
    } else {
        std::size_t number = 0;
        for (const auto item : items)
            writer.line(item, "argument", ++number);
    }
    return writer.refused() ? 1 : 0;
}
