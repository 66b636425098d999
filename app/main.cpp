#include "form1.h"
#include "urlopener.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

constexpr const char* usage = "Usage: rangorde [QT OPTION]...\n"
                              "Opens the window that converts between a fraction and its rank in the\n"
                              "Calkin-Wilf tree. Every argument goes to Qt (-platform, -style, ...).\n"
                              "\n"
                              "  -h, --help     print this help and exit\n"
                              "  -v, --version  print the version and exit\n";

// --help and --version answer before Qt looks for a display. Any other
// argument is Qt's.
std::optional<int> answered(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool help = std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0;
        const bool version = std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0;
        if (help || version) {
            const bool written = std::fputs(help ? usage : "rangorde " RANGORDE_VERSION "\n", stdout) >= 0;
            return written && std::fclose(stdout) == 0 ? 0 : 1;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    if (const auto status = answered(argc, argv))
        return *status;

    // A GTK platform theme would also load GTK's own accessibility bridge,
    // which lists an empty second application beside the window. The theme
    // loads while the application object is made; programs started later
    // (the browser) get the environment back as it was.
    const auto bridge
        = qEnvironmentVariableIsSet("NO_AT_BRIDGE") ? std::optional(qgetenv("NO_AT_BRIDGE")) : std::nullopt;
    qputenv("NO_AT_BRIDGE", "1");
    QApplication application(argc, argv);
    if (bridge)
        qputenv("NO_AT_BRIDGE", *bridge);
    else
        qunsetenv("NO_AT_BRIDGE");

    DesktopUrlOpener opener;
    TForm1 Form1(opener);
    Form1.show();
    return QApplication::exec();
}
