// A bare Qt window with as many widgets of the same kinds as the real one
// (three line edits, four labels, eleven buttons, one picture), shown and
// quit at its first paint: the yardstick for the real window's start-up.
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(630, 228);
    for (int i = 0; i < 3; ++i)
        (new QLineEdit(QStringLiteral("1"), &window))->setGeometry(8, 64 + 48 * i, 145, 27);
    for (int i = 0; i < 4; ++i)
        (new QLabel(QStringLiteral("label"), &window))->setGeometry(8 + 100 * i, 40, 50, 16);
    for (int i = 0; i < 11; ++i)
        (new QPushButton(QStringLiteral("b"), &window))->setGeometry(200 + 36 * i, 112, 33, 33);
    auto* picture = new QLabel(&window);
    picture->setPixmap(QPixmap(83, 20));
    picture->setGeometry(8, 8, 83, 20);
    FirstPaint firstpaint;
    window.installEventFilter(&firstpaint);
    window.show();
    return QApplication::exec();
}
