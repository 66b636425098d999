#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QtTest>

// Real X input reaches the window when its event loop gets to it, which a
// loaded machine may put off for seconds; a fixed wait after xdotool is a
// guess. X delivers a client's events in order, and so does Qt: a key that
// no control uses, pressed after the input, arrives after it. Once the
// application has seen that key's release, everything sent before it has
// been handled. The marker's own events are taken here and reach no window;
// its press ends the X server's repeat of a key held down.
class InputMarker : public QObject {
public:
    InputMarker() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputMarker() override { QCoreApplication::instance()->removeEventFilter(this); }
    InputMarker(const InputMarker&) = delete;
    InputMarker& operator=(const InputMarker&) = delete;

    // The xdotool command that sends the marker, to append to a chain.
    static QStringList key() { return {QStringLiteral("key"), QStringLiteral("Pause")}; }

    bool arrived() const { return seen > 0; }

    // Waits until a marker sent since the last wait has arrived, and then
    // until what the input's handlers queued (the window's work after a
    // command, its repaints) has run: a call queued now runs after those.
    bool wait(int milliseconds = 120000)
    {
        const bool arrived = QTest::qWaitFor([this] { return seen > 0; }, milliseconds);
        seen = 0;
        bool ran = false;
        QMetaObject::invokeMethod(
            this, [&ran] { ran = true; }, Qt::QueuedConnection);
        return arrived && QTest::qWaitFor([&ran] { return ran; }, milliseconds);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Pause)
            return false;
        if (type == QEvent::KeyRelease)
            ++seen;
        return true;
    }

private:
    int seen = 0;
};
