/*
 * Keeps an interval beside a QTimer, whose active flag is the enabled state.
 */
#include "ttimer.h"

TTimer::TTimer(const QString& name, QObject* parent)
    : QObject(parent)
{
    setObjectName(name);
    // Qt's default coarse type may be 5% off.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TTimer::timeout);
}

void TTimer::setInterval(int milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    // While stopped, the stored value waits for setEnabled(true).
    if (timer_.isActive())
        timer_.start(interval_);
}

void TTimer::setEnabled(bool on)
{
    if (on == timer_.isActive())
        return;
    if (on)
        timer_.start(interval_);
    else
        timer_.stop();
}
