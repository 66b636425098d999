// The tree window as a presentation on a real X display, driven by key
// events through the window system: full screen on its screen, the picture's
// digits, read from the pixels, at least a thirtieth of the screen's height
// with the root in view and the bit on the edge into the current node clear
// of its focus mark, Ctrl+plus and Ctrl+minus changing that size for the
// rest of the run, and the window given back as it was. With
// PRESENTATION_SHOTS set to a folder, each first view is saved there as PNG.
#include "bitclear.h"
#include "documentedcolours.h"
#include "fonts.h"
#include "orderstrip.h"
#include "textheight.h"
#include "windowpair.h"

#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <set>

class PresentationTest : public QObject, WindowPair {
    Q_OBJECT

private slots:
    void init() { start(); }
    void cleanup() { form.reset(); }

    // "Fits" is what the presentation promises its size for: the root, the
    // path (folded where it is long), the current node and its children all
    // inside the picture at digits a thirtieth of the screen's height. 3/5
    // and 1/63 fit on every screen here, so their digits must reach that
    // height. 64/1 with ranks does not: its boxes are as wide as the path's
    // 19-digit ranks, and the children's row, scaled to those digits, is
    // wider than the screen (asserted from the pixels); there the size gives
    // way, as large as the first view fits, never below the floor. Either
    // way the first view is whole, with no line saying the rest must be
    // reached by scrolling.
    void firstView_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("denom");
        QTest::addColumn<bool>("ranks");
        QTest::addColumn<bool>("fits");
        QTest::newRow("3/5") << "3"
                             << "5" << false << true;
        QTest::newRow("1/63") << "1"
                              << "63" << false << true;
        QTest::newRow("64/1 ranks") << "64"
                                    << "1" << true << false;
    }

    void firstView()
    {
        QFETCH(QString, nom);
        QFETCH(QString, denom);
        QFETCH(bool, ranks);
        QFETCH(bool, fits);
        open();
        tree().findChild<QCheckBox*>(QStringLiteral("ranks"))->setChecked(ranks);
        type(nom, denom);
        present(Qt::Key_F11);
        const QImage shot = tree().grab().toImage();
        const QSize screen = tree().screen()->geometry().size();
        if (const QString dir = qEnvironmentVariable("PRESENTATION_SHOTS"); !dir.isEmpty())
            QVERIFY(shot.save(QDir(dir).filePath(
                QStringLiteral("%1x%2-%3.png")
                    .arg(screen.width())
                    .arg(screen.height())
                    .arg(QString::fromLatin1(QTest::currentDataTag()).replace(u'/', u'-').replace(u' ', u'-')))));
        const auto& scene = view().scene();
        const int marked = *scene.marked;
        qInfo("picture %dx%d at scale %.3f, %s", view().width(), view().height(), view().viewport().scale(),
            scene.gap ? qPrintable(QStringLiteral("%1 levels folded").arg(scene.gap->levels)) : "nothing folded");
        QVERIFY2(view().hint().isEmpty(), qPrintable(view().hint()));
        const QRectF picture(QPointF(), QSizeF(view().size()));
        QCOMPARE(scene.nodes.front().depth, std::uint64_t(0));
        QVERIFY2(picture.contains(view().noderect(0)), "the root is out of view");
        QVERIFY2(picture.contains(view().noderect(marked)), "the current node is out of view");
        QRectF children;
        int count = 0;
        for (int i = 0; i < int(scene.nodes.size()); ++i)
            if (scene.nodes[std::size_t(i)].parent == marked) {
                ++count;
                QVERIFY2(picture.contains(view().noderect(i)), "a child of the current node is out of view");
                children = children.united(view().noderect(i));
            }
        QCOMPARE(count, 2);
        const QString clash = bitclash(view());
        QVERIFY2(clash.isEmpty(), qPrintable(clash));
        // The focus mark as drawn: what the picture shows with the focus and
        // not without, a pixel or more from the bit.
        if (const QRectF bit = view().bitrect(marked); !bit.isEmpty()) {
            QVERIFY(view().hasFocus());
            const QImage focused = view().grab().toImage();
            view().clearFocus();
            const QImage plain = view().grab().toImage();
            QRect mark;
            for (int y = 0; y < focused.height(); ++y)
                for (int x = 0; x < focused.width(); ++x)
                    if (focused.pixel(x, y) != plain.pixel(x, y))
                        mark = mark.united(QRect(x, y, 1, 1));
            QVERIFY2(!mark.isEmpty(), "no focus mark drawn");
            const QRect near = bit.toAlignedRect().adjusted(-1, -1, 1, 1);
            qInfo("bit %d,%d to %d,%d; focus mark from row %d", near.left() + 1, near.top() + 1, near.right() - 1,
                near.bottom() - 1, mark.top());
            for (int y = near.top(); y <= near.bottom(); ++y)
                for (int x = near.left(); x <= near.right(); ++x)
                    QVERIFY2(focused.pixel(x, y) == plain.pixel(x, y),
                        qPrintable(QStringLiteral("the focus mark at %1,%2 touches the bit").arg(x).arg(y)));
        }
        const double share = screen.height() / 30.0;
        const int floor = textheight::digits(floorpoints, view().logicalDpiY());
        for (const int node : {0, marked}) {
            const int height = digits(shot, node);
            qInfo("digits %d px, a thirtieth of the screen %.1f px", height, share);
            QVERIFY2(height >= floor, qPrintable(QStringLiteral("digits %1 px < %2 px").arg(height).arg(floor)));
            if (fits)
                QVERIFY2(height >= share,
                    qPrintable(QStringLiteral("digits %1 px < %2 / 30").arg(height).arg(screen.height())));
            else
                QVERIFY2(height < share && children.width() * share / height > picture.width(),
                    qPrintable(QStringLiteral("digits %1 px; the children %2 px wide, at a thirtieth %3 px")
                                   .arg(height)
                                   .arg(children.width())
                                   .arg(children.width() * share / height)));
        }
    }

    // Started by F11 or the button, ended by Esc or F11, all as keys through
    // the window system: the window covers its screen with the picture and
    // the two lines alone, and is then as it was, in place, size and what
    // it shows.
    void endsAsItWas_data()
    {
        QTest::addColumn<bool>("button");
        QTest::addColumn<int>("endkey");
        QTest::newRow("F11, Esc") << false << int(Qt::Key_Escape);
        QTest::newRow("F11, F11") << false << int(Qt::Key_F11);
        QTest::newRow("button, Esc") << true << int(Qt::Key_Escape);
    }

    void endsAsItWas()
    {
        QFETCH(bool, button);
        QFETCH(int, endkey);
        open();
        type(QStringLiteral("3"), QStringLiteral("5"));
        const QRect geometry = tree().geometry();
        const QSize picture = view().size();
        const std::set<QWidget*> shown = visible();
        QVERIFY(shown.count(&tree().strip()));
        if (button) {
            auto* control = tree().findChild<QPushButton*>(QStringLiteral("presentation"));
            QVERIFY(control && control->isVisible());
            QTest::mouseClick(control, Qt::LeftButton);
            covers();
        } else {
            present(Qt::Key_F11);
        }
        QVERIFY(!tree().strip().isVisible());
        QVERIFY(!tree().findChild<QCheckBox*>(QStringLiteral("ranks"))->isVisible());
        QVERIFY(view().height() > tree().height() * 8 / 10);
        activate();
        QTest::keyClick(tree().windowHandle(), Qt::Key(endkey));
        QTRY_COMPARE(tree().geometry(), geometry);
        QTRY_COMPARE(view().size(), picture);
        QVERIFY(visible() == shown);
    }

    // Ctrl+plus makes the digits larger, Ctrl+minus smaller again; the size
    // chosen holds in the next presentation of the run.
    void ctrlPlusGrowsTheDigits()
    {
        open();
        type(QStringLiteral("3"), QStringLiteral("5"));
        present(Qt::Key_F11);
        const int before = digits(tree().grab().toImage(), *view().scene().marked);
        QTest::keyClick(tree().windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
        const int grown = digits(tree().grab().toImage(), *view().scene().marked);
        QVERIFY2(grown > before * 11 / 10, qPrintable(QStringLiteral("%1 px to %2 px").arg(before).arg(grown)));
        QTest::keyClick(tree().windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(tree().strip().isVisible());
        present(Qt::Key_F11);
        QCOMPARE(digits(tree().grab().toImage(), *view().scene().marked), grown);
        QTest::keyClick(tree().windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(digits(tree().grab().toImage(), *view().scene().marked), before);
    }

    // The fraction's line and the message line follow the size Ctrl+plus
    // and Ctrl+minus choose, read from the pixels: taller after Ctrl+plus,
    // smaller after Ctrl+minus (never below the floor), one whole line each
    // where their text fits, and the size chosen holds in the next
    // presentation of the run. Ends where it started, for the tests after it.
    void ctrlPlusGrowsTheLines()
    {
        open();
        type(QStringLiteral("3"), QStringLiteral("5"));
        QVERIFY(!tree().exportto(QStringLiteral("/tmp/tree.gif"))); // refused: a short message
        present(Qt::Key_F11);
        const std::pair<int, int> screen = lines();
        QVERIFY(!QTest::currentTestFailed());
        QTest::keyClick(tree().windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
        const std::pair<int, int> grown = lines();
        QVERIFY(!QTest::currentTestFailed());
        qInfo("fraction's line %d px, message line %d px; after Ctrl+plus %d px, %d px", screen.first, screen.second,
            grown.first, grown.second);
        QVERIFY2(grown.first > screen.first && grown.second > screen.second, "not taller after Ctrl+plus");
        QTest::keyClick(tree().windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(tree().strip().isVisible());
        present(Qt::Key_F11);
        QCOMPARE(lines(), grown);
        QTest::keyClick(tree().windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(lines(), screen);
        QTest::keyClick(tree().windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
        const std::pair<int, int> shrunk = lines();
        QVERIFY(!QTest::currentTestFailed());
        qInfo("after Ctrl+minus %d px, %d px", shrunk.first, shrunk.second);
        QVERIFY2(shrunk.first < screen.first && shrunk.second < screen.second, "not smaller after Ctrl+minus");
        // Down to the floor, which lines() holds them to, and back.
        std::pair<int, int> last = shrunk;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(tree().windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
            const std::pair<int, int> now = lines();
            QVERIFY(!QTest::currentTestFailed());
            QVERIFY(now.first <= last.first && now.second <= last.second);
            last = now;
        }
        qInfo("at the smallest %d px, %d px", last.first, last.second);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(tree().windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(lines(), screen);
    }

    // The main window keeps driving it: a fraction typed there is drawn, and
    // F6 goes back and forth, the presentation still on.
    void theMainWindowDrivesIt()
    {
        open();
        present(Qt::Key_F11);
        QTest::keyClick(tree().windowHandle(), Qt::Key_F6);
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        type(QStringLiteral("3"), QStringLiteral("5"));
        QCOMPARE(view().scene().nodes[std::size_t(*view().scene().marked)].fraction, (cw::Fraction {3, 5}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QTRY_COMPARE(QApplication::focusWidget(), &view());
        QCOMPARE(tree().geometry(), tree().screen()->geometry());
        QVERIFY(!tree().strip().isVisible());
    }

private:
    void activate()
    {
        tree().activateWindow(); // on an X display without a window manager, which activates none
        // The window system's focus, where the keys go; the widget says it is active before.
        QTRY_COMPARE(QGuiApplication::focusWindow(), tree().windowHandle());
    }

    // The presentation started by a key in the tree window's picture.
    void present(Qt::Key key)
    {
        activate();
        view().setFocus();
        QTest::keyClick(tree().windowHandle(), key);
        covers();
    }

    // The window covers its screen, and the window system has told so.
    void covers()
    {
        QTRY_COMPARE(tree().geometry(), tree().screen()->geometry());
        QTRY_COMPARE(tree().frameGeometry(), tree().screen()->geometry());
        QCoreApplication::processEvents();
    }

    std::set<QWidget*> visible() const
    {
        std::set<QWidget*> shown;
        for (QWidget* w : tree().findChildren<QWidget*>())
            if (w->isVisible())
                shown.insert(w);
        return shown;
    }

    // The height of the text of the fraction's line and of the message line
    // in a shot of the window, each checked to be one whole line, at least
    // as tall as digits at the floor.
    std::pair<int, int> lines()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        const QImage shot = tree().grab().toImage();
        const int floor = textheight::digits(floorpoints, tree().logicalDpiY());
        const auto height = [&](const QWidget& line, bool edges) {
            const QRect area = line.rect().translated(line.mapTo(&tree(), QPoint()));
            const QRgb ground = shot.pixel(area.bottomRight());
            const std::vector<int> found = textheight::lines(shot, area, ground);
            [&] {
                QVERIFY2(found.size() == 1,
                    qPrintable(QStringLiteral("%1: %2 lines").arg(line.objectName()).arg(found.size())));
                for (const int y : {area.top(), area.bottom()})
                    for (int x = area.left(); x <= area.right() && edges; ++x)
                        QVERIFY2(!textheight::ink(shot.pixel(x, y), ground),
                            qPrintable(QStringLiteral("%1 cut at row %2").arg(line.objectName()).arg(y)));
                QVERIFY2(found.front() >= floor,
                    qPrintable(
                        QStringLiteral("%1: %2 px < %3 px").arg(line.objectName()).arg(found.front()).arg(floor)));
            }();
            return found.empty() ? 0 : found.front();
        };
        const auto& info = *tree().findChild<QPlainTextEdit*>(QStringLiteral("info"));
        const auto& message = *tree().findChild<QLabel*>(QStringLiteral("message"));
        [&] { QVERIFY(info.isVisible() && message.isVisible()); }();
        return {height(*info.viewport(), true), height(message, false)};
    }

    // The smallest line of text in a node's box, read from the shot.
    int digits(const QImage& shot, int node) const
    {
        const QRect box = view().noderect(node).toRect();
        const QRect inside = box.adjusted(box.width() / 6, box.height() / 12, -box.width() / 6, -box.height() / 12)
                                 .translated(view().mapTo(&tree(), QPoint()));
        const auto line = textheight::smallestline(
            shot, inside, documented::fill(view().scene().nodes[std::size_t(node)].kind).rgb());
        return line.value_or(0);
    }
};

QTEST_MAIN(PresentationTest)
#include "presentation_test.moc"
