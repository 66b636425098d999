#include "form1.h"
#include "urlopener.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    DesktopUrlOpener opener;
    TForm1 Form1(opener);
    Form1.show();
    return QApplication::exec();
}
