#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

// Ends the application once the window it watches has been painted for the first time.
class FirstPaint final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        return false;
    }
};
