// Drives the real window on an X display with real X events from xdotool,
// then checks the window's state in-process.
#include "colors.h"
#include "documentedcolours.h"
#include "form1.h"
#include "ink.h"
#include "inputmarker.h"
#include "orderstrip.h"
#include "recordingopener.h"
#include "tedit.h"
#include "treecolors.h"
#include "treewindow.h"
#include "tspeedbutton.h"
#include "ttimer.h"
#include "withtree.h"

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QStyleHints>
#include <QtTest>

class RealInputTest : public QObject {
    Q_OBJECT

    RecordingOpener opener;
    InputMarker marker;
    std::unique_ptr<TForm1> form;

    TEdit* edit(const char* name) const { return form->findChild<TEdit*>(QString::fromLatin1(name)); }
    TSpeedButton* button(const char* name) const { return form->findChild<TSpeedButton*>(QString::fromLatin1(name)); }
    QString fields() const
    {
        return edit("nomedit")->text() + u'/' + edit("denomedit")->text() + u' ' + edit("rankedit")->text();
    }
    QString message() const { return form->findChild<QLabel*>(QStringLiteral("msgtext"))->text(); }

    // Runs xdotool and waits until the window has handled what it sent.
    void xdotool(const QStringList& arguments)
    {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
        // On its own: xdotool's type would take the marker for text.
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), InputMarker::key()), 0);
        QVERIFY2(marker.wait(), "the input was not all handled");
    }
    // Waits while the event loop runs through `ticks` intervals of a timer
    // of `interval` ms: had a step of the window's timer still been due, it
    // would have come meanwhile.
    static void intervals(int ticks, int interval)
    {
        QTimer beside;
        beside.setTimerType(Qt::PreciseTimer);
        QSignalSpy besides(&beside, &QTimer::timeout);
        beside.start(interval);
        QVERIFY(QTest::qWaitFor([&] { return besides.count() >= ticks; }, 120000));
    }
    QStringList at(QWidget* widget) const
    {
        const QPoint p = widget->mapToGlobal(widget->rect().center());
        return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
    }
    // The ink of a control as the X server shows it on the screen.
    static std::optional<QColor> screenink(QWidget* control, int inset = 0)
    {
        const QPoint at = control->mapToGlobal(QPoint(0, 0));
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, at.x(), at.y(), control->width(), control->height())
                                .toImage();
        const QRect area = shot.rect().adjusted(inset, inset, -inset, -inset);
        return ink::of(shot, area, shot.pixel(area.bottomRight()));
    }
    void type(const QString& text)
    {
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    }
    void key(const QString& name) { xdotool({QStringLiteral("key"), name}); }

private slots:
    void init()
    {
        form = std::make_unique<TForm1>(opener);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        opentreeifasked(*form);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        xdotool(at(edit("rankedit"))
            + QStringList {QStringLiteral("mousemove_relative"), QStringLiteral("0"), QStringLiteral("40")});
        QCOMPARE(QApplication::focusWidget(), edit("nomedit"));
    }
    void cleanup() { form.reset(); }

    void typingDigitsLettersDeleteAndBackspace()
    {
        type(QStringLiteral("2a7"));
        QCOMPARE(fields(), QStringLiteral("27/1 134217726"));
        key(QStringLiteral("BackSpace"));
        QCOMPARE(fields(), QStringLiteral("2/1 2"));
        key(QStringLiteral("Tab"));
        key(QStringLiteral("Tab"));
        QCOMPARE(QApplication::focusWidget(), edit("rankedit"));
        type(QStringLiteral("15"));
        key(QStringLiteral("Home"));
        key(QStringLiteral("Delete"));
        QCOMPARE(fields(), QStringLiteral("2/3 5"));
        QCOMPARE(message(), QStringLiteral("nieuwe breuk berekend"));
    }

    void messageAndRankColoursOnTheScreen()
    {
        // The X server shows a change once the window has painted it, which
        // a loaded machine may put off: each colour is waited for.
        auto* msgtext = form->findChild<QLabel*>(QStringLiteral("msgtext"));
        auto* rankedit = edit("rankedit");
        xdotool(at(button("lastrankbtn")) + QStringList {QStringLiteral("click"), QStringLiteral("1")});
        QCOMPARE(message(), QStringLiteral("hoogste rangorde"));
        QTRY_COMPARE_WITH_TIMEOUT(screenink(msgtext), qcolor(cw::clBlue), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(screenink(rankedit, 3), qcolor(cw::clBlack), 30000);
        xdotool(at(button("rightchildbtn")) + QStringList {QStringLiteral("click"), QStringLiteral("1")});
        QCOMPARE(message(), QStringLiteral("illegale breuk"));
        QTRY_COMPARE_WITH_TIMEOUT(screenink(msgtext), qcolor(cw::clRed), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(screenink(rankedit, 3), qcolor(cw::clSilver), 30000);
    }

    // The fraction of a typed rank, its denominator then typed over with 1:
    // 7111623405/1, about 7.1 billion levels down. The tree window shows it
    // at once and the process stays the size it was.
    void aDeepFractionLeavesTheTreeWindowQuickAndSmall()
    {
        if (!form->treewindow() || !form->treewindow()->isVisible())
            form->toggletree();
        QVERIFY(QTest::qWaitForWindowExposed(form->treewindow()));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        const auto resident = [] { // kB, as the kernel counts the process
            QFile status(QStringLiteral("/proc/self/status"));
            if (!status.open(QIODevice::ReadOnly))
                return -1L;
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:"))
                    return line.mid(6).trimmed().split(' ').value(0).toLong();
            return -1L;
        };
        const long before = resident();
        QVERIFY(before > 0);
        key(QStringLiteral("Tab"));
        key(QStringLiteral("Tab"));
        type(QStringLiteral("838843897687780869"));
        QCOMPARE(fields(), QStringLiteral("7111623405/10405144829 838843897687780869"));
        QCOMPARE(message(), QStringLiteral("nieuwe breuk berekend"));
        key(QStringLiteral("shift+Tab"));
        QCOMPARE(QApplication::focusWidget(), edit("denomedit"));
        type(QStringLiteral("1"));
        QCOMPARE(message(), QStringLiteral("illegale breuk"));
        QCOMPARE(fields(), QStringLiteral("7111623405/1 838843897687780869"));
        QVERIFY(form->treewindow()
                    ->findChild<QLabel*>(QStringLiteral("state"))
                    ->text()
                    .contains(QStringLiteral("7111623405/1 ligt dieper dan 62")));
        QVERIFY(form->treewindow()->infoline().contains(QStringLiteral("pad R×7111623404")));
        const long after = resident();
        QVERIFY2(after - before < 32 * 1024, qPrintable(QStringLiteral("%1 kB, then %2 kB").arg(before).arg(after)));
    }

    // On a display without a window manager, F6 takes the keyboard into the
    // tree window's picture and back, and the keys there drive the window.
    void f6MovesTheKeyboardBetweenTheWindows()
    {
        key(QStringLiteral("F6"));
        QTRY_VERIFY(form->treewindow() && QApplication::focusWidget() == &form->treewindow()->view());
        key(QStringLiteral("Left"));
        QCOMPARE(fields(), QStringLiteral("1/2 1"));
        key(QStringLiteral("F6"));
        QTRY_COMPARE(QApplication::focusWidget(), edit("nomedit"));
        type(QStringLiteral("3")); // after the 1, where the caret was left
        QCOMPARE(edit("nomedit")->text() + u'/' + edit("denomedit")->text(), QStringLiteral("13/2"));
        QCOMPARE(message(), QStringLiteral("nieuwe rank berekend"));
    }

    void aLongNumeratorCanBeShortened()
    {
        key(QStringLiteral("Tab"));
        key(QStringLiteral("Tab"));
        type(QStringLiteral("58640620148052"));
        QCOMPARE(fields(), QStringLiteral("2971215073/1836311903 58640620148052"));
        key(QStringLiteral("Tab"));
        key(QStringLiteral("End"));
        key(QStringLiteral("BackSpace"));
        QCOMPARE(fields(), QStringLiteral("297121507/1836311903 58640620148052"));
        QCOMPARE(form->converter().state().nom, 297121507u);
        QCOMPARE(message(), QStringLiteral("illegale breuk"));
    }

    void keyboardCommands()
    {
        key(QStringLiteral("Tab"));
        key(QStringLiteral("Tab"));
        key(QStringLiteral("Up"));
        QCOMPARE(fields(), QStringLiteral("1/2 1"));
        key(QStringLiteral("ctrl+End"));
        QCOMPARE(fields(), QStringLiteral("63/1 9223372036854775806"));
        key(QStringLiteral("alt+Up"));
        QCOMPARE(fields(), QStringLiteral("62/1 4611686018427387902"));
        key(QStringLiteral("ctrl+Home"));
        key(QStringLiteral("alt+Right"));
        key(QStringLiteral("alt+Left"));
        QCOMPARE(fields(), QStringLiteral("2/3 5"));
        QCOMPARE(QApplication::focusWidget(), edit("rankedit"));
        // Held, the key repeats the step at the keyboard's own rate, down to
        // the first rank and once more, which is refused. No marker meanwhile:
        // its key would end the repeat.
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("Down")}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(message(), QStringLiteral("minimale rank bereikt"), 60000);
        xdotool({QStringLiteral("keyup"), QStringLiteral("Down")});
        QCOMPARE(fields(), QStringLiteral("1/1 0"));
        QCOMPARE(message(), QStringLiteral("minimale rank bereikt"));
    }

    void controlKeysAreSwallowed()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        key(QStringLiteral("ctrl+v"));
        key(QStringLiteral("Escape"));
        key(QStringLiteral("Return"));
        QCOMPARE(fields(), QStringLiteral("1/1 0"));
        QCOMPARE(message(), QStringLiteral("welkom..."));
    }

    void holdingASpinButtonRepeatsUntilRelease_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("left") << QStringLiteral("1");
        QTest::newRow("right") << QStringLiteral("3");
    }

    void holdingASpinButtonRepeatsUntilRelease()
    {
        QFETCH(QString, button);
        xdotool(at(this->button("rankplus")) + QStringList {QStringLiteral("mousedown"), button});
        // The press's own step, then repeats.
        QTRY_VERIFY_WITH_TIMEOUT(form->converter().state().rank >= 3, 60000);
        // A step may still come before the release reaches the window; none
        // after it.
        xdotool({QStringLiteral("mouseup"), button});
        QVERIFY(!form->timer().enabled());
        const auto held = form->converter().state().rank;
        intervals(2, 500); // the repeat's longest interval
        QCOMPARE(form->converter().state().rank, held);
        QCOMPARE(QApplication::focusWidget(), edit("nomedit"));
    }

    void releasingOutsideTheWindowEndsTheRepeat()
    {
        xdotool(at(button("nomplus")) + QStringList {QStringLiteral("mousedown"), QStringLiteral("1")});
        QVERIFY(form->timer().enabled());
        xdotool({QStringLiteral("mousemove"), QStringLiteral("1000"), QStringLiteral("740"), QStringLiteral("mouseup"),
            QStringLiteral("1")});
        QVERIFY(!form->timer().enabled());
        QCOMPARE(form->repeatcode(), 0);
    }

    // A right click opens the field's edit menu; each item shows its label
    // and nothing beside it, no shortcut the window would swallow.
    void theEditMenuShowsNoShortcut()
    {
        // As on desktops whose theme shows shortcuts in context menus.
        QGuiApplication::styleHints()->setShowShortcutsInContextMenus(true);
        xdotool(at(edit("nomedit")) + QStringList {QStringLiteral("click"), QStringLiteral("3")});
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu*>(QApplication::activePopupWidget()), 60000);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QImage shot = menu->grab().toImage();
        int items = 0;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            ++items;
            // Inside the menu's frame, which is drawn along its edges.
            const QRect row = menu->actionGeometry(action).adjusted(3, 2, -3, -2);
            const QRgb ground = shot.pixel(row.left() + 1, row.top());
            int left = row.right();
            int right = row.left();
            for (int y = row.top(); y <= row.bottom(); ++y)
                for (int x = row.left(); x <= row.right(); ++x)
                    if (ink::distance(shot.pixel(x, y), ground) > 96) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            const QString label = action->text().remove(u'&');
            QVERIFY2(right - left <= menu->fontMetrics().horizontalAdvance(label) + 2,
                qPrintable(QStringLiteral("'%1' is drawn %2 pixels wide").arg(label).arg(right - left)));
        }
        QCOMPARE(items, 7);
        menu->close();
    }

    // A real click on a node of the tree window types it into the main window.
    void clickingATreeNodeOnTheScreen()
    {
        if (!form->treewindow())
            form->toggletree();
        TreeWindow& tree = *form->treewindow();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        if (tree.view().scene().rows) {
            clickingANodeOfWholeRows(tree);
            return;
        }
        key(QStringLiteral("ctrl+End"));
        const auto& nodes = tree.view().scene().nodes;
        const auto child = std::find_if(nodes.begin(), nodes.end(), [](const tree::Node& n) {
            return n.kind == tree::Kind::descendant && n.fraction == cw::Fraction {63, 64};
        });
        QVERIFY(child != nodes.end());
        const QPoint centre
            = tree.view().mapToGlobal(tree.view().noderect(int(child - nodes.begin())).center().toPoint());
        xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
            QStringLiteral("click"), QStringLiteral("1")});
        QCOMPARE(fields(), QStringLiteral("63/64 9223372036854775806"));
        QCOMPARE(message(), QStringLiteral("illegale breuk"));
        QCOMPARE(*ink::of(*edit("rankedit"), 4), qcolor(cw::clSilver));
        QCOMPARE(tree.view().scene().shown, (cw::Fraction {63, 64}));
    }

    // All 2,047 nodes fitted are too small to aim at: zoomed in with the
    // keys, the node under the view's centre takes a click.
    void clickingANodeOfWholeRows(TreeWindow& tree)
    {
        TreeView& view = tree.view();
        xdotool(at(&view) + QStringList {QStringLiteral("click"), QStringLiteral("1")});
        QTRY_COMPARE(QApplication::focusWidget(), &view);
        for (int step = 0; step < 30 && view.noderect(0).width() < 12; ++step)
            key(QStringLiteral("ctrl+plus"));
        std::optional<int> target; // the node nearest the centre
        const QPointF middle(view.width() / 2.0, view.height() / 2.0);
        for (int i = 0; i < view.nodecount(); ++i)
            if (!target
                || (view.noderect(i).center() - middle).manhattanLength()
                    < (view.noderect(*target).center() - middle).manhattanLength())
                target = i;
        QVERIFY(target && view.rect().contains(view.noderect(*target).toAlignedRect()));
        QVERIFY2(view.noderect(*target).width() >= 8, qPrintable(QString::number(view.noderect(*target).width())));
        const cw::Fraction f = view.scene().nodes.at(std::size_t(*target)).fraction;
        const QPoint centre = view.mapToGlobal(view.noderect(*target).center().toPoint());
        xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
            QStringLiteral("click"), QStringLiteral("1")});
        QCOMPARE(fields(), QString::number(f.nom) + u'/' + QString::number(f.denom) + u' ' + QString::number(*target));
        QCOMPARE(view.scene().marked, *target);
    }

    // On a small screen the tree window is 800x409: opened at 1/1, then
    // following a typed 3/5, the screen shows the root and 3/5's children in
    // their colour inside the picture, and its grandchildren wherever the
    // picture has room for them; a long line wraps onto more lines of the
    // box instead of being cut.
    void theFirstViewAndTheLineOnTheScreen()
    {
        if (!form->treewindow())
            form->toggletree();
        TreeWindow& tree = *form->treewindow();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        if (tree.view().scene().rows)
            return; // whole rows are fitted whole; their own test checks them
        tree.resize(800, 409);
        QTRY_COMPARE(tree.size(), QSize(800, 409));
        type(QStringLiteral("3"));
        key(QStringLiteral("Tab"));
        type(QStringLiteral("5"));
        // The screen shows the picture once the window has painted it, which a
        // loaded machine may put off: what is wrong on the screen, until nothing is.
        const auto wrongnodes = [&tree] {
            const QImage screen = tree.screen()->grabWindow(0).toImage();
            const QRect window(tree.mapToGlobal(QPoint(0, 0)), tree.size());
            const QRect picture(tree.view().mapToGlobal(QPoint(0, 0)), tree.view().size());
            const auto& nodes = tree.view().scene().nodes;
            QStringList wrong;
            int children = 0;
            for (int i = 0; i < int(nodes.size()); ++i) {
                const tree::Kind kind = nodes[std::size_t(i)].kind;
                const int depth = nodes[std::size_t(i)].depth;
                const bool child = kind == tree::Kind::descendant && depth == 4;
                const bool grandchild = kind == tree::Kind::descendant && depth == 5;
                const QRect box = tree.view().nodeonscreen(i);
                if (depth != 0 && !child && !(grandchild && picture.contains(box)))
                    continue;
                children += child;
                const QRgb fill = screen.pixel(box.topLeft() + QPoint(4, 4));
                if (!window.contains(box) || !picture.contains(box))
                    wrong << QStringLiteral("node %1 off the picture").arg(i);
                else if (ink::distance(fill, documented::fill(kind).rgb()) >= 24)
                    wrong << QStringLiteral("node %1 shows %2").arg(i).arg(fill, 0, 16);
            }
            if (children != 2)
                wrong << QStringLiteral("%1 children of 3/5").arg(children);
            return wrong.join(QStringLiteral("; "));
        };
        QTRY_COMPARE_WITH_TIMEOUT(wrongnodes(), QString(), 60000);
        // 355/113, at depth 25: its line is longer than the window is wide.
        key(QStringLiteral("shift+Tab"));
        type(QStringLiteral("355"));
        key(QStringLiteral("Tab"));
        type(QStringLiteral("113"));
        auto* info = tree.findChild<QPlainTextEdit*>(QStringLiteral("info"));
        const auto lines = [&tree, info] { // of text in the box, on the screen
            const QImage shot = tree.screen()->grabWindow(0).toImage().copy(
                QRect(info->viewport()->mapToGlobal(QPoint(0, 0)), info->viewport()->size()));
            const QRgb ground = shot.pixel(shot.width() - 1, shot.height() - 1);
            int count = 0;
            bool inked = false;
            for (int y = 0; y < shot.height(); ++y) {
                bool row = false;
                for (int x = 0; x < shot.width() && !row; ++x)
                    row = ink::distance(shot.pixel(x, y), ground) > 200;
                count += row && !inked;
                inked = row;
            }
            return count;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(lines() >= 2, qPrintable(QStringLiteral("%1 lines of text").arg(lines())), 60000);
        QVERIFY(tree.infoline().startsWith(QStringLiteral("breuk 355/113, rangorde ")));
        QVERIFY(tree.infoline().endsWith(QStringLiteral("kettingbreuk [3; 7, 16]")));
    }

    // A real click on an entry of the order strip types its fraction.
    void clickingAStripEntryOnTheScreen()
    {
        if (!form->treewindow())
            form->toggletree();
        TreeWindow& tree = *form->treewindow();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        type(QStringLiteral("3"));
        key(QStringLiteral("Tab"));
        type(QStringLiteral("5"));
        QCOMPARE(fields(), QStringLiteral("3/5 9"));
        const OrderStrip& strip = tree.strip();
        QCOMPARE(strip.entries().at(0).rank, 4);
        const QPoint centre = strip.mapToGlobal(strip.entryrect(0).center().toPoint());
        xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
            QStringLiteral("click"), QStringLiteral("1")});
        QCOMPARE(fields(), QStringLiteral("3/2 4"));
        QCOMPARE(message(), QStringLiteral("nieuwe rank berekend"));
    }

    void doubleClickOnParentMovesUpTwice()
    {
        key(QStringLiteral("Tab"));
        key(QStringLiteral("Tab"));
        type(QStringLiteral("9")); // 3/5
        xdotool(at(button("parentbtn"))
            + QStringList {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
        QCOMPARE(fields(), QStringLiteral("1/2 1"));
    }
};

QTEST_MAIN(RealInputTest)
#include "realinput_test.moc"
