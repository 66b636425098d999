// The stand-in timer's one rule, on the real clock: a new interval restarts
// the countdown, while the interval it already has, or switching it on while
// it runs, changes nothing. A loaded machine can only put a tick off, never
// bring it forward: a tick no sooner than the touch plus the new interval
// shows a restart, and a tick before the touch plus the interval shows that
// the countdown went on. A run in which the tick came before the touch (the
// machine too slow to touch in time) says nothing and is made again, as is,
// for the second, a run whose tick was put off past that bound.
#include "ttimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <optional>

class TTimerTest : public QObject {
    Q_OBJECT

    static constexpr int interval = 400;
    static constexpr int runs = 10;

    struct Times {
        qint64 touched; // ms after the timer was switched on
        qint64 ticked;
    };

    // Switches a 400 ms timer on, does `touch` 300 ms later, and gives the
    // times of the touch and of the first tick; nothing when the tick came
    // first.
    static std::optional<Times> firsttick(const std::function<void(TTimer&)>& touch)
    {
        TTimer timer(QStringLiteral("Timer1"), nullptr);
        QSignalSpy ticks(&timer, &TTimer::timeout);
        QElapsedTimer clock;
        clock.start(); // before the timer, so that no tick can seem early
        timer.setInterval(interval);
        timer.setEnabled(true);
        QTest::qWait(300);
        if (!ticks.isEmpty())
            return std::nullopt;
        const qint64 touched = clock.elapsed();
        touch(timer);
        if (!ticks.wait(60000))
            return Times {touched, -1};
        return Times {touched, clock.elapsed()};
    }

    // Whether the countdown went on through the touch, in one of the runs.
    static void wenton(const std::function<void(TTimer&)>& touch)
    {
        QStringList seen;
        for (int run = 0; run < runs; ++run) {
            const auto times = firsttick(touch);
            if (!times)
                continue;
            QVERIFY2(times->ticked >= interval, qPrintable(QString::number(times->ticked)));
            if (times->ticked < times->touched + interval)
                return;
            seen << QStringLiteral("touched at %1 ms, ticked at %2 ms").arg(times->touched).arg(times->ticked);
        }
        QFAIL(qPrintable(QStringLiteral("restarted in every run: ") + seen.join(QStringLiteral("; "))));
    }

private slots:
    void theSameIntervalAgainChangesNothing()
    {
        wenton([](TTimer& t) { t.setInterval(interval); });
    }

    void switchingOnWhileRunningChangesNothing()
    {
        wenton([](TTimer& t) { t.setEnabled(true); });
    }

    void aNewIntervalRestartsTheCountdown()
    {
        for (int run = 0; run < runs; ++run) {
            const auto times = firsttick([](TTimer& t) { t.setInterval(450); });
            if (!times)
                continue;
            QVERIFY2(times->ticked >= times->touched + 450,
                qPrintable(QStringLiteral("touched at %1 ms, ticked at %2 ms").arg(times->touched).arg(times->ticked)));
            return;
        }
        QFAIL("the tick came before the touch in every run");
    }

    void switchedOffItTicksNoMore()
    {
        TTimer timer(QStringLiteral("Timer1"), nullptr);
        QSignalSpy ticks(&timer, &TTimer::timeout);
        timer.setInterval(50);
        timer.setEnabled(true);
        QVERIFY(ticks.wait(60000));
        timer.setEnabled(false);
        QVERIFY(!timer.enabled());
        const auto seen = ticks.count();
        // A timer of the same interval started now ticks three times: had the
        // first gone on, it would have ticked in that time as well.
        QTimer beside;
        beside.setTimerType(Qt::PreciseTimer);
        QSignalSpy besides(&beside, &QTimer::timeout);
        beside.start(50);
        QTRY_VERIFY_WITH_TIMEOUT(besides.count() >= 3, 60000);
        QCOMPARE(ticks.count(), seen);
    }
};

QTEST_GUILESS_MAIN(TTimerTest)
#include "ttimer_test.moc"
