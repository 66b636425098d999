// cwrank: the window's conversions for scripts and pipelines.
#include "args.h"
#include "fareymode.h"
#include "ioerror.h"
#include "itemwriter.h"
#include "linereader.h"
#include "range.h"
#include "runsign.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void write(std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        throw cli::IoError {"standard output", errno};
}

int run(int argc, char* argv[])
{
    cli::Command command = cli::parse(argc, argv);
    if (command.help) {
        write(cli::usage());
        return 0;
    }
    if (command.version) {
        write("cwrank " RANGORDE_VERSION "\n");
        return 0;
    }
    command.mode.runsign = cli::localrunsign();
    cli::ItemWriter writer(command.mode, stdout, stderr, cw::bestisa());
    if (command.mode.count) {
        cli::writecount(command.mode, writer.output());
    } else if (command.range) {
        const auto range = cli::readrange(*command.range, command.mode);
        if (!range.range)
            throw cli::UsageError {"bad range '" + std::string(*command.range) + "': " + range.why};
        cli::writerange(*range.range, command.mode, writer.output());
    } else if (command.items.empty()) {
        cli::readlines(stdin, writer);
    } else {
        std::size_t number = 0;
        for (const auto item : command.items) {
            ++number;
            if (item == cli::standardinput)
                cli::readlines(stdin, writer);
            else
                writer.line(item, cli::From::argument, number);
        }
    }
    writer.finish();
    return writer.refused() ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Output gathers what cwrank writes into large blocks itself; a buffer
    // of the C library's as well would split each block into two writes.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    int status = 0;
    try {
        status = run(argc, argv);
        // Output that reaches no file is a failure, also when found only now.
        if (std::fclose(stdout) != 0)
            throw cli::IoError {"standard output", errno};
    } catch (const cli::UsageError& e) {
        std::fprintf(stderr, "cwrank: %s\nTry 'cwrank --help'.\n", e.message.c_str());
        return 2;
    } catch (const cli::IoError& e) {
        std::fprintf(stderr, "cwrank: %s: %s\n", e.what.c_str(), std::strerror(e.error));
        return 3;
    }
    return status;
}
