// Starts the real window and quits at its first paint.
#include "accessibility.h"
#include "firstpaint.h"
#include "form1.h"
#include "urlopener.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    installaccessibility();
    DesktopUrlOpener opener;
    TForm1 form(opener);
    FirstPaint firstpaint;
    form.installEventFilter(&firstpaint);
    form.show();
    return QApplication::exec();
}
