// The stand-in timer's one rule, on the real clock: a new interval restarts
// the countdown, while the interval it already has, or switching it on while
// it runs, changes nothing. The times are far apart (a restart would be
// 300 ms late), so that a loaded machine does not blur them.
#include "ttimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

class TTimerTest : public QObject {
    Q_OBJECT

    // Starts a 400 ms timer, does `touch` at 300 ms, and gives the time of
    // the first tick.
    static qint64 firsttick(const std::function<void(TTimer&)>& touch)
    {
        TTimer timer(QStringLiteral("Timer1"), nullptr);
        QSignalSpy ticks(&timer, &TTimer::timeout);
        QElapsedTimer clock;
        timer.setInterval(400);
        timer.setEnabled(true);
        clock.start();
        QTest::qWait(300);
        touch(timer);
        if (!ticks.wait(2000))
            return -1;
        return clock.elapsed();
    }

private slots:
    void theSameIntervalAgainChangesNothing()
    {
        const qint64 at = firsttick([](TTimer& t) { t.setInterval(400); });
        QVERIFY2(at >= 390 && at < 600, qPrintable(QString::number(at)));
    }

    void switchingOnWhileRunningChangesNothing()
    {
        const qint64 at = firsttick([](TTimer& t) { t.setEnabled(true); });
        QVERIFY2(at >= 390 && at < 600, qPrintable(QString::number(at)));
    }

    void aNewIntervalRestartsTheCountdown()
    {
        const qint64 at = firsttick([](TTimer& t) { t.setInterval(450); });
        QVERIFY2(at >= 740, qPrintable(QString::number(at)));
    }

    void switchedOffItTicksNoMore()
    {
        TTimer timer(QStringLiteral("Timer1"), nullptr);
        QSignalSpy ticks(&timer, &TTimer::timeout);
        timer.setInterval(50);
        timer.setEnabled(true);
        QVERIFY(ticks.wait(1000));
        timer.setEnabled(false);
        QVERIFY(!timer.enabled());
        const auto seen = ticks.count();
        QTest::qWait(200);
        QCOMPARE(ticks.count(), seen);
    }
};

QTEST_GUILESS_MAIN(TTimerTest)
#include "ttimer_test.moc"
