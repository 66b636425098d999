// A seeded random storm of real X events on the real window: every printable
// and control character, editing keys, clicks, holds and double clicks with
// all three buttons on every control, releases outside the window, and
// pastes of random text up to a megabyte through the fields' context menu.
// After every burst the window must still answer and show its state.
// SOAK_SEED picks the storm (it is printed), SOAK_BURSTS its length.
#include "form1.h"
#include "ink.h"
#include "recordingopener.h"
#include "vcl/colors.h"
#include "vcl/tedit.h"
#include "vcl/tspeedbutton.h"
#include "vcl/ttimer.h"

#include <QClipboard>
#include <QLabel>
#include <QProcess>
#include <QtTest>

#include <random>

namespace {

const char* const printables[] = {
    "space",
    "exclam",
    "quotedbl",
    "numbersign",
    "dollar",
    "percent",
    "ampersand",
    "apostrophe",
    "parenleft",
    "parenright",
    "asterisk",
    "plus",
    "comma",
    "minus",
    "period",
    "slash",
    "colon",
    "semicolon",
    "less",
    "equal",
    "greater",
    "question",
    "at",
    "bracketleft",
    "backslash",
    "bracketright",
    "asciicircum",
    "underscore",
    "grave",
    "braceleft",
    "bar",
    "braceright",
    "asciitilde",
};
const char* const editkeys[] = {
    "Delete", "BackSpace", "Tab", "ISO_Left_Tab", "Return", "Escape", "Home", "End", "Left", "Right", "shift+Insert"};
const char* const controls[]
    = {"nomedit", "denomedit", "rankedit", "nomplus", "nomminus", "denomplus", "denomminus", "rankplus", "rankminus",
        "firstrankbtn", "lastrankbtn", "parentbtn", "leftchildbtn", "rightchildbtn", "Image1", "msgtext", "Label2"};
const char* const fields[] = {"nomedit", "denomedit", "rankedit"};

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

    RecordingOpener opener;
    std::unique_ptr<TForm1> form;
    std::mt19937 random;
    long events = 0;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    template <typename T, std::size_t N> const T& pick(const T (&items)[N]) { return items[pick(int(N))]; }

    QStringList at(const char* name)
    {
        auto* widget = form->findChild<QWidget*>(QString::fromLatin1(name));
        const QPoint p = widget->mapToGlobal(QPoint(pick(widget->width()), pick(widget->height())));
        return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
    }
    QString button() { return QString::number(1 + pick(3)); }
    QString randomtext()
    {
        const int kind = pick(10);
        const int length = kind < 7 ? 1 + pick(8) : kind < 9 ? pick(100) : pick(1 << 20);
        QString text(length, u'0');
        for (auto& c : text) {
            const int r = pick(20);
            c = r < 12 ? QChar(u'0' + pick(10)) : r < 19 ? QChar(char16_t(32 + pick(95))) : QChar(char16_t(pick(32)));
        }
        return text;
    }

    // One burst: a chain of xdotool commands, broken where a paste needs the
    // clipboard set from here first.
    void burst()
    {
        QStringList chain;
        const int count = 60 + pick(30);
        for (int i = 0; i < count; ++i, ++events) {
            const int kind = pick(100);
            if (kind < 20) {
                chain << QStringLiteral("key") << QString::number(pick(10));
            } else if (kind < 30) {
                chain << QStringLiteral("key") << QString::fromLatin1(pick(printables));
            } else if (kind < 36) {
                chain << QStringLiteral("key") << QString(QChar(u'a' + pick(26)));
            } else if (kind < 42) {
                chain << QStringLiteral("key") << QStringLiteral("ctrl+") + QChar(u'a' + pick(26));
            } else if (kind < 55) {
                chain << QStringLiteral("key") << QString::fromLatin1(pick(editkeys));
            } else if (kind < 75) {
                const QString b = button();
                chain << at(pick(controls)) << QStringLiteral("mousedown") << b << QStringLiteral("mouseup") << b;
            } else if (kind < 83) {
                const QString b = button();
                chain << at(pick(controls)) << QStringLiteral("mousedown") << b << QStringLiteral("sleep")
                      << QString::number(pick(4) == 0 ? 0.5 + pick(6) / 10.0 : 0.05 + pick(4) / 20.0)
                      << QStringLiteral("mouseup") << b;
            } else if (kind < 90) {
                const QString b = button();
                chain << at(pick(controls)) << QStringLiteral("mousedown") << b << QStringLiteral("mouseup") << b
                      << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mousedown") << b
                      << QStringLiteral("mouseup") << b;
            } else if (kind < 94) {
                const QString b = button();
                chain << at(pick(controls)) << QStringLiteral("mousedown") << b << QStringLiteral("mousemove")
                      << QStringLiteral("1010") << QStringLiteral("750") << QStringLiteral("mouseup") << b;
            } else {
                run(chain);
                chain.clear();
                QGuiApplication::clipboard()->setText(randomtext());
                chain << at(pick(fields)) << QStringLiteral("mousedown") << QStringLiteral("3")
                      << QStringLiteral("mouseup") << QStringLiteral("3") << QStringLiteral("sleep")
                      << QStringLiteral("0.15") << QStringLiteral("key") << QStringLiteral("p");
            }
        }
        chain << QStringLiteral("key") << QStringLiteral("Escape"); // closes a context menu left open
        run(chain);
    }

    void run(const QStringList& chain)
    {
        if (chain.isEmpty())
            return;
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), chain);
        // The window keeps handling events while the chain plays.
        QVERIFY(QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 60000));
        QCOMPARE(xdotool.exitCode(), 0);
    }

    void checkstate(int burstnumber)
    {
        const QString where = QStringLiteral("burst %1").arg(burstnumber);
        bool answered = false;
        QTimer::singleShot(0, this, [&] { answered = true; });
        QVERIFY2(QTest::qWaitFor([&] { return answered; }, 5000), qPrintable(where + QStringLiteral(": no answer")));
        QTest::qWait(100);
        QVERIFY2(!form->timer().enabled() && form->repeatcode() == 0,
            qPrintable(where + QStringLiteral(": repeat still on")));
        const auto& state = form->converter().state();
        auto* nomedit = form->findChild<TEdit*>(QStringLiteral("nomedit"));
        auto* denomedit = form->findChild<TEdit*>(QStringLiteral("denomedit"));
        auto* rankedit = form->findChild<TEdit*>(QStringLiteral("rankedit"));
        // A field the user has not edited since the program wrote it shows the state.
        if (!nomedit->isModified())
            QCOMPARE(nomedit->text(), QString::number(state.nom));
        if (!denomedit->isModified())
            QCOMPARE(denomedit->text(), QString::number(state.denom));
        QVERIFY(state.rank >= 0);
        if (!rankedit->isModified() && rankedit->fontColor() == QColor(Qt::black)) {
            QCOMPARE(rankedit->text(), QString::number(state.rank));
            const auto f = cw::rank2fraction(state.rank);
            QVERIFY2(f.nom == state.nom && f.denom == state.denom,
                qPrintable(where
                    + QStringLiteral(": black rank %1 is not %2/%3").arg(state.rank).arg(state.nom).arg(state.denom)));
        }
        auto* msgtext = form->findChild<QLabel*>(QStringLiteral("msgtext"));
        const QString message = msgtext->text();
        const auto entry = std::find_if(cw::msgtable.begin() + 1, cw::msgtable.end(), [&](const cw::TallMsg& m) {
            return message == QString::fromUtf8(m.text.data(), qsizetype(m.text.size()));
        });
        QVERIFY2(entry != cw::msgtable.end(), qPrintable(where + QStringLiteral(": message ") + message));
        QVERIFY2(ink::of(*msgtext) == qcolor(entry->color), qPrintable(where + QStringLiteral(": ink of ") + message));
    }

private slots:
    void storm()
    {
        const unsigned seed = qEnvironmentVariableIsSet("SOAK_SEED") ? qEnvironmentVariableIntValue("SOAK_SEED") : 1;
        const int bursts = qEnvironmentVariableIsSet("SOAK_BURSTS") ? qEnvironmentVariableIntValue("SOAK_BURSTS") : 40;
        qInfo("seed %u, %d bursts", seed, bursts);
        random.seed(seed);
        form = std::make_unique<TForm1>(opener);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        for (int b = 1; b <= bursts; ++b) {
            burst();
            if (QTest::currentTestFailed())
                return;
            checkstate(b);
            if (QTest::currentTestFailed())
                return;
        }
        qInfo("%ld events, %lld logo clicks", events, qlonglong(opener.urls.size()));
        QVERIFY(form->isVisible());
        form.reset(); // the whole life: start, input, close
    }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
