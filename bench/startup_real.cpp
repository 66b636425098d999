// Starts the real window and quits at its first paint.
#include "form1.h"
#include "urlopener.h"

#include <QApplication>
#include <QTimer>

namespace {

class FirstPaint final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

} // namespace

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
