#include "form1.h"
#include "urlopener.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[])
{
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
