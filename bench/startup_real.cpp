// Starts the real window and quits at its first paint.
#include "firstpaint.h"
#include "form1.h"
#include "urlopener.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    DesktopUrlOpener opener;
    TForm1 form(opener);
    FirstPaint firstpaint;
    form.installEventFilter(&firstpaint);
    form.show();
    return QApplication::exec();
}
