// A seeded random storm of real X events on the real window: every printable
// and control character, editing keys, clicks, holds and double clicks with
// all three buttons on every control, releases outside the window, and
// pastes of random text up to a megabyte through the fields' context menu.
// After every burst the window must still answer and show its state. A
// second storm does the same with the tree window open beside it, on its
// picture and controls too: clicks, wheel, drags, zoom, switches of order
// and way of drawing, rows typed, the number panel shown and hidden, numbers
// entered (with a point or a comma) and their best fractions
// chosen, Ctrl+B and F6, the picture saved with Ctrl+S in each file type and
// resolution and printed to a PDF file with Ctrl+P; after a first burst and
// one save of each kind, its heap may grow in only one of two equal halves
// of the storm by more than half of what Qt's cache of drawn controls may
// keep.
// SOAK_SEED picks the storm (it is printed), SOAK_BURSTS its length.
#include "accessibility.h"
#include "colors.h"
#include "form1.h"
#include "ink.h"
#include "inputmarker.h"
#include "recordingopener.h"
#include "tedit.h"
#include "treewindow.h"
#include "tspeedbutton.h"
#include "ttimer.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPrintDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <malloc.h>
#include <optional>
#include <random>
#ifdef __SANITIZE_ADDRESS__
// The sanitizer runtime's own count; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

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
const char* const treecontrols[]
    = {"treeview", "treeview", "treeview", "orderstrip", "order", "ranks", "rows", "lastrow", "fit", "info", "state",
        "message", "showpanel", "number", "number", "maxdenominator", "bestfractions", "listfractions"};
const char* const treekeys[]
    = {"Up", "Left", "Right", "Home", "Prior", "Next", "ctrl+plus", "ctrl+minus", "F6", "ctrl+b", "ctrl+g", "Tab",
        "space", "1", "0", "period", "comma", "e", "slash", "minus", "Return", "Down", "BackSpace"};

// Bytes the allocator has handed out and not had back. Not the resident
// size: that also counts what the allocator keeps for reuse, an arena for
// each thread that allocated at the same time, and so follows the number of
// cores and the load rather than what the program holds; under the address
// sanitizer it counts its quarantine too.
long long inuse()
{
#ifdef __SANITIZE_ADDRESS__
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long long>(heap.uordblks + heap.hblkhd);
#endif
}

constexpr int filetypes = 5; // in the tree window's save dialog: SVG, PNG at three sizes, PDF

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

    RecordingOpener opener;
    InputMarker marker;
    std::unique_ptr<TForm1> form;
    QTemporaryDir saved; // where the storm's saves and prints go
    int treebursts = 0;
    QStringList written; // the files' names, for the log
    std::mt19937 random;
    long events = 0;
    QStringList heaplog; // kB in use after each burst, and its seconds

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    template <typename T, std::size_t N> const T& pick(const T (&items)[N]) { return items[pick(int(N))]; }

    QStringList at(const char* name)
    {
        auto* widget = form->findChild<QWidget*>(QString::fromLatin1(name));
        if (!widget && form->treewindow())
            widget = form->treewindow()->findChild<QWidget*>(QString::fromLatin1(name));
        // A hidden control may have no size yet: its corner, then.
        const QPoint p
            = widget->mapToGlobal(QPoint(pick(std::max(1, widget->width())), pick(std::max(1, widget->height()))));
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

    // A burst with the tree window open: the main window's events and the
    // tree window's, mixed.
    void treeburst()
    {
        if (!form->treewindow() || !form->treewindow()->isVisible())
            form->toggletree();
        QStringList chain;
        const int count = 60 + pick(30);
        for (int i = 0; i < count; ++i, ++events) {
            const int kind = pick(100);
            if (kind < 15) {
                chain << at(pick(controls)) << QStringLiteral("click") << button();
            } else if (kind < 25) {
                chain << QStringLiteral("key") << QString::number(pick(10));
            } else if (kind < 45) {
                chain << QStringLiteral("key") << QString::fromLatin1(pick(treekeys));
            } else if (kind < 70) {
                chain << at(pick(treecontrols)) << QStringLiteral("click")
                      << (pick(4) ? QStringLiteral("1") : button());
            } else if (kind < 80) { // wheel, Ctrl+wheel
                const bool zoom = pick(2);
                chain << at("treeview");
                if (zoom)
                    chain << QStringLiteral("keydown") << QStringLiteral("ctrl");
                chain << QStringLiteral("click") << QStringLiteral("--repeat") << QString::number(1 + pick(5))
                      << QString::number(4 + pick(4));
                if (zoom)
                    chain << QStringLiteral("keyup") << QStringLiteral("ctrl");
            } else if (kind < 90) { // a drag across the picture
                chain << at("treeview") << QStringLiteral("mousedown") << QStringLiteral("1") << at("treeview")
                      << QStringLiteral("mouseup") << QStringLiteral("1");
            } else {
                chain << at(pick(fields)) << QStringLiteral("click") << QStringLiteral("1") << QStringLiteral("key")
                      << QString::number(1 + pick(9));
            }
        }
        chain << QStringLiteral("key") << QStringLiteral("Escape");
        run(chain);
        if (++treebursts % 3 == 0) // every third: saved, then printed
            writeout(treebursts % 6 == 0);
    }

    // Ctrl+S or Ctrl+P pressed on the picture, the dialog answered as a user
    // answers it: a file type picked (the given one or any, and so a
    // resolution) and a name in the storm's folder, or the printer that
    // writes a PDF file. The window must say that it wrote the file, and the
    // file must be there.
    void writeout(bool print, std::optional<int> type = std::nullopt)
    {
        if (!form->treewindow() || !form->treewindow()->isVisible())
            form->toggletree();
        QVERIFY(QTest::qWaitForWindowExposed(form->treewindow()));
        const QString path = saved.filePath(QStringLiteral("uit%1").arg(written.size() + 1));
        QString file;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                types->setFocus();
                for (int down = type.value_or(pick(types->count())) % types->count(); down > 0; --down)
                    QTest::keyClick(types, Qt::Key_Down); // as a user picks it, so the dialog follows
                dialog->setDirectory(saved.path());
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                name->setText(path);
                file = path + u'.' + dialog->defaultSuffix();
                QTest::keyClick(name, Qt::Key_Return);
                answer.stop();
            } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
                auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
                printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
                file = path + QStringLiteral(".pdf");
                dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(file);
                QTest::keyClick(dialog, Qt::Key_Return);
                answer.stop();
            }
        });
        answer.start(100);
        // The key goes to the window that has the keyboard when xdotool sends
        // it, and a click alone does not move the keyboard on a display
        // without a window manager: the tree window is made active first,
        // and its activation waited for.
        run(at("treeview") << QStringLiteral("click") << QStringLiteral("1"));
        form->treewindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form->treewindow(), 60000));
        // What follows the key is the dialog, whose end is waited for: a
        // marker sent now would reach the window behind it, which takes no
        // keys while the dialog is open.
        send({QStringLiteral("key"), print ? QStringLiteral("ctrl+p") : QStringLiteral("ctrl+s")});
        QVERIFY2(QTest::qWaitFor([&] { return !answer.isActive() && !QApplication::activeModalWidget(); }, 60000),
            qPrintable(QStringLiteral("no dialog came and went; active: ") + classof(QApplication::activeWindow())
                + QStringLiteral(", modal: ") + classof(QApplication::activeModalWidget())));
        const QString said = form->treewindow()->message();
        QVERIFY2(said.endsWith(file) && QFile::exists(file), qPrintable(said + QStringLiteral(" / ") + file));
        QFile::remove(file);
        written << QFileInfo(file).fileName();
    }

    static QString classof(const QWidget* widget)
    {
        return widget ? QString::fromLatin1(widget->metaObject()->className()) : QStringLiteral("none");
    }

    // Plays a chain and waits until the window has handled all of it.
    void run(const QStringList& chain)
    {
        if (chain.isEmpty())
            return;
        send(chain);
        // Sent on its own, to a window of the program: the chain may have
        // left the keyboard nowhere (in a window it closed), where a key
        // reaches no one. The program hears of that too, and then the
        // window is activated and the marker sent again.
        for (int sent = 1;; ++sent) {
            if (!QGuiApplication::focusWindow()) {
                form->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(form.get(), 60000));
            }
            send(InputMarker::key());
            const bool told
                = QTest::qWaitFor([&] { return marker.arrived() || !QGuiApplication::focusWindow(); }, 120000);
            if (!told || marker.arrived() || sent == 5)
                break;
        }
        QVERIFY2(marker.wait(),
            qPrintable(QStringLiteral("the input was not all handled; active: ") + classof(QApplication::activeWindow())
                + QStringLiteral(", modal: ") + classof(QApplication::activeModalWidget()) + QStringLiteral(", popup: ")
                + classof(QApplication::activePopupWidget())));
    }

    // Plays a chain; the window keeps handling events meanwhile.
    static void send(const QStringList& chain)
    {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), chain);
        QVERIFY(QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 120000));
        QCOMPARE(xdotool.exitCode(), 0);
    }

    static int bursts()
    {
        return qEnvironmentVariableIsSet("SOAK_BURSTS") ? qEnvironmentVariableIntValue("SOAK_BURSTS") : 40;
    }

    // Plays n bursts of a kind, checking the window after each; false once a check failed.
    bool play(int n, void (SoakTest::*kind)())
    {
        for (int b = 1; b <= n; ++b) {
            QElapsedTimer clock;
            clock.start();
            (this->*kind)();
            if (QTest::currentTestFailed())
                return false;
            checkstate(b);
            heaplog << QStringLiteral("%1/%2s").arg(inuse() / 1024).arg(clock.elapsed() / 1000.0, 0, 'f', 1);
            if (QTest::currentTestFailed())
                return false;
        }
        return true;
    }

    void checkstate(int burstnumber)
    {
        const QString where = QStringLiteral("burst %1").arg(burstnumber);
        bool answered = false;
        QTimer::singleShot(0, this, [&] { answered = true; });
        QVERIFY2(QTest::qWaitFor([&] { return answered; }, 60000), qPrintable(where + QStringLiteral(": no answer")));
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
    void initTestCase() { installaccessibility(); } // as the program does: the tree picture's nodes as items

    void storm()
    {
        const unsigned seed = qEnvironmentVariableIsSet("SOAK_SEED") ? qEnvironmentVariableIntValue("SOAK_SEED") : 1;
        qInfo("seed %u, %d bursts", seed, bursts());
        random.seed(seed);
        form = std::make_unique<TForm1>(opener);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        if (!play(bursts(), &SoakTest::burst))
            return;
        qInfo("%ld events, %lld logo clicks; after each burst, kB in use and seconds: %s", events,
            qlonglong(opener.urls.size()), qPrintable(heaplog.join(u' ')));
        QVERIFY(form->isVisible());
        form.reset(); // the whole life: start, input, close
    }

    void stormWithTheTreeWindow()
    {
        const unsigned seed = qEnvironmentVariableIsSet("SOAK_SEED") ? qEnvironmentVariableIntValue("SOAK_SEED") : 1;
        random.seed(seed + 1);
        form = std::make_unique<TForm1>(opener);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->toggletree();
        QVERIFY(QTest::qWaitForWindowExposed(form->treewindow()));
        if (!play(1, &SoakTest::treeburst))
            return;
        // Each file type saved and a print once before memory is first
        // measured: what their first use keeps (caches of glyphs at print
        // sizes, the print system's) is no growth.
        for (int type = 0; type < filetypes; ++type)
            writeout(false, type);
        writeout(true);
        if (QTest::currentTestFailed())
            return;
        // The same storm goes on, in two halves with as many saves and
        // prints each. What the program loses or piles up, it piles up in
        // both halves alike; what Qt keeps once (its cache of drawn controls
        // as it fills up to its limit, or a step that comes once and then
        // stays, as one print in a loaded run added 17 MB) grows one half at
        // most. So the half that grew least may have grown by half the
        // cache's limit, and no more.
        const int half = std::max(6, bursts() / 3 / 6 * 6);
        heaplog.clear();
        const long long first = inuse();
        if (!play(half, &SoakTest::treeburst))
            return;
        const long long middle = inuse();
        if (!play(half, &SoakTest::treeburst))
            return;
        const long long last = inuse();
        qInfo("%ld events, saved or printed %s; heap in use after the warm-up %lld kB, after %d bursts %lld kB, "
              "after %d %lld kB; after each burst, kB in use and seconds: %s",
            events, qPrintable(written.join(QStringLiteral(", "))), first / 1024, half, middle / 1024, 2 * half,
            last / 1024, qPrintable(heaplog.join(u' ')));
        const long long least = std::min(middle - first, last - middle);
        QVERIFY2(2 * least <= QPixmapCache::cacheLimit() * 1024LL,
            qPrintable(QStringLiteral("%1 kB, %2 kB and %3 kB: both halves grew by %4 kB or more")
                           .arg(first / 1024)
                           .arg(middle / 1024)
                           .arg(last / 1024)
                           .arg(least / 1024)));
        form.reset();
    }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
