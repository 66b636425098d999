#pragma once

#include <QObject>
#include <QTimer>

// A repeating timer with the rules the auto-repeat relies on: setting a new
// interval, or switching it on, restarts the countdown from that moment;
// setting the interval it already has, or switching it on while it runs,
// changes nothing (QTimer::setInterval would restart even then).
class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(const QString& name, QObject* parent);

    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool enabled() const { return timer_.isActive(); }
    void setEnabled(bool on);

signals:
    void timeout();

private:
    QTimer timer_;
    int interval_ = 1000;
};
