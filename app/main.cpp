#include "accessibility.h"
#include "form1.h"
#include "startupid.h"
#include "urlopener.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

namespace {

constexpr const char* usage = "Usage: rangorde [QT OPTION]...\n"
                              "Opens the window that converts between a fraction and its rank in the\n"
                              "Calkin-Wilf tree. Every argument goes to Qt (-platform, -style, ...).\n"
                              "Ctrl+B, or \"Boom tonen\" in the menu of a right click beside the fields,\n"
                              "opens the tree window: the tree around the fraction, in the Calkin-Wilf\n"
                              "or the Stern-Brocot order, and the ranks just before and after it;\n"
                              "its button \"oefenblad\" makes a worksheet of whole rows as a PDF,\n"
                              "and \"Farey-rij\" shows the Farey sequence F_N with its Ford circles.\n"
                              "F6 takes the keyboard into it and back.\n"
                              "\n"
                              "  -h, --help     print this help and exit\n"
                              "  -v, --version  print the version and exit\n"
                              "\n"
                              "In a Wayland session with XWayland the window runs on XWayland, where it\n"
                              "keeps its place and a title bar without a maximise button; -platform wayland\n"
                              "or QT_QPA_PLATFORM=wayland runs it on Wayland itself.\n";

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

// Where the user chose no platform, a Wayland session with XWayland runs the
// window on XWayland: the fixed position and the window manager's title bar
// without a maximise button hold there as on X11, while Qt's own Wayland
// title bar always offers to maximise.
void preferxwayland(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return;
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    qputenv("QT_QPA_PLATFORM", "xcb");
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
    const auto platform
        = qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? std::optional(qgetenv("QT_QPA_PLATFORM")) : std::nullopt;
    preferxwayland(argc, argv);
    const StartupId startupid;
    QApplication application(argc, argv);
    for (const auto& [name, value] : {std::pair {"NO_AT_BRIDGE", bridge}, std::pair {"QT_QPA_PLATFORM", platform}}) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // The desktop entry's name, so the desktop ties the window to its launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral(RANGORDE_APPID));

    // Qt's own texts (the fields' edit menus) in the system's language, as
    // the desktop's other programs have them; the window's texts stay Dutch.
    QTranslator qttexts;
    if (qttexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qttexts);

    installaccessibility();
    DesktopUrlOpener opener;
    TForm1 Form1(opener);
    startupid.mark(Form1); // before the window is mapped, where the window manager reads it
    Form1.show();
    return QApplication::exec();
}
