// The tree window as a class meets it, offscreen, at the sizes it is opened
// at: the smallest text of the picture, the strip and the lines read from
// the pixels and held to the floor (the bit line's among them), in the first
// view and over every node of whole rows 0 to 5 and 0 to 10; a click on a
// fraction written in a row's line; the picture first, with the number panel
// on demand; nothing moving when a line changes; keys that zoom around the
// current node; the focus mark.
#include "bitline.h"
#include "documentedcolours.h"
#include "fonts.h"
#include "orderstrip.h"
#include "textheight.h"
#include "treecolors.h"
#include "windowpair.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

class ReadableTest : public QObject, WindowPair {
    Q_OBJECT

    template <typename T> T* control(const char* name) const { return tree().findChild<T*>(QString::fromLatin1(name)); }
    // The smallest line of text in the part of the window a widget covers.
    static void measure(
        std::optional<int>& smallest, const QImage& shot, const QWidget& widget, QRect area, QRgb ground, int& measured)
    {
        const QRect inwindow = area.translated(widget.mapTo(widget.window(), QPoint()));
        if (const auto line = textheight::smallestline(shot, inwindow, ground)) {
            smallest = std::min(smallest.value_or(*line), *line);
            ++measured;
        }
    }

private slots:
    void init() { start(); }
    void cleanup() { form.reset(); }

    void noTextBelowTheFloor_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("denom");
        QTest::addColumn<bool>("ranks");
        QTest::addColumn<int>("rows"); // 0: the neighbourhood
        for (const QSize size : {QSize(800, 409), QSize(800, 600), QSize(1280, 800)}) {
            const QByteArray at = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
            QTest::addRow("%s 3/5", at.data()) << size << "3"
                                               << "5" << false << 0;
            QTest::addRow("%s 64/1 ranks", at.data()) << size << "64"
                                                      << "1" << true << 0;
            QTest::addRow("%s rows 5", at.data()) << size << "3"
                                                  << "5" << false << 5;
            QTest::addRow("%s rows 10", at.data()) << size << "3"
                                                   << "5" << false << 10;
        }
    }

    // Every line of text drawn in the first view, in every node's box that
    // is wholly in view, every entry of the strip and its caption, the
    // picture's hint and the node's line, is at least as tall as digits at
    // the floor's size; and the current node with its parent and children
    // is in view (their labels drawn).
    void noTextBelowTheFloor()
    {
        QFETCH(QSize, size);
        QFETCH(QString, nom);
        QFETCH(QString, denom);
        QFETCH(bool, ranks);
        QFETCH(int, rows);
        open();
        tree().resize(size);
        control<QCheckBox>("ranks")->setChecked(ranks);
        if (rows > 0) {
            control<QCheckBox>("rows")->setChecked(true);
            control<QSpinBox>("lastrow")->setValue(rows);
        }
        type(nom, denom);
        QCOMPARE(tree().size(), size);
        const QImage shot = tree().grab().toImage();
        const int floor = textheight::digits(floorpoints, view().logicalDpiY());
        QVERIFY(floor >= 7); // 8 points at 96 dots an inch: digits some 8 pixels high
        std::optional<int> smallest;
        int nodes = 0;
        int measured = 0;
        const auto& scene = view().scene();
        const QRect clear(0, 0, view().width(), view().height() - (view().hint().isEmpty() ? 0 : 24));
        for (int i = 0; i < int(scene.nodes.size()); ++i) {
            const QRect box = view().noderect(i).toRect();
            if (!clear.contains(box))
                continue;
            ++nodes;
            const auto kind = scene.nodes[static_cast<std::size_t>(i)].kind;
            // Clear of the border and its rounded corners, which grow with the zoom.
            const int aside = box.width() / 6;
            const int below = box.height() / 12;
            measure(smallest, shot, view(), box.adjusted(aside, below, -aside, -below), documented::fill(kind).rgb(),
                measured);
        }
        const auto& marked = scene.nodes.at(static_cast<std::size_t>(*scene.marked));
        QVERIFY(clear.contains(view().noderect(*scene.marked).toRect()));
        if (rows == 0) // the parent and children in whole rows lie rows' widths away
            for (int i = 0; i < int(scene.nodes.size()); ++i)
                if (scene.nodes[static_cast<std::size_t>(i)].parent == scene.marked || marked.parent == i)
                    QVERIFY2(clear.contains(view().noderect(i).toRect()), qPrintable(QString::number(i)));
        const OrderStrip& strip = tree().strip();
        for (std::size_t e = 0; e < strip.entries().size(); ++e)
            if (strip.drawn(e))
                measure(smallest, shot, strip, strip.entryrect(e).toRect().adjusted(3, 3, -3, -3),
                    documented::fill(strip.current() == e ? tree::Kind::current : tree::Kind::sibling).rgb(), measured);
        const int captionbottom
            = strip.entries().empty() ? strip.height() : int(strip.entryrect(*strip.current()).top()) - 2;
        measure(smallest, shot, strip, QRect(0, 0, strip.width(), captionbottom), treecolors::ground.rgb(), measured);
        if (!view().hint().isEmpty())
            measure(smallest, shot, view(), QRect(0, view().height() - 19, view().width(), 19),
                treecolors::ground.rgb(), measured);
        const auto* info = control<QPlainTextEdit>("info");
        const QRect inside = info->rect().adjusted(2, 2, -2, -2);
        measure(smallest, shot, *info, inside, shot.pixel(info->mapTo(&tree(), inside.bottomRight() - QPoint(1, 1))),
            measured);
        const QWidget& bits = *tree().bitline().viewport();
        measure(
            smallest, shot, bits, bits.rect(), shot.pixel(bits.mapTo(&tree(), bits.rect().bottomRight())), measured);
        QVERIFY(nodes >= (rows == 0 ? 3 : 1)); // the current node's neighbours in whole rows lie far apart
        QVERIFY(measured >= nodes);
        QVERIFY(smallest);
        qInfo("smallest text %d px (floor %d px) in %d nodes and %d areas", *smallest, floor, nodes, measured - nodes);
        QVERIFY2(*smallest >= floor, qPrintable(QStringLiteral("%1 < %2").arg(*smallest).arg(floor)));
    }

    void everyNodeOfWholeRowsIsReadable_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("rows");
        for (const QSize size : {QSize(800, 409), QSize(800, 600), QSize(1280, 800)})
            for (const int rows : {5, 10})
                QTest::addRow("%dx%d rows %d", size.width(), size.height(), rows) << size << rows;
    }

    // Whole rows 0 to N, wrapped to the view's width: every node lies within
    // the view's width, and the whole picture drawn at the view's scale (as
    // scrolling up and down shows it) has every node's terms and every
    // row's heading at least as tall as the floor.
    void everyNodeOfWholeRowsIsReadable()
    {
        QFETCH(QSize, size);
        QFETCH(int, rows);
        open();
        tree().resize(size);
        control<QCheckBox>("rows")->setChecked(true);
        control<QSpinBox>("lastrow")->setValue(rows);
        type(QStringLiteral("3"), QStringLiteral("5"));
        const auto& scene = view().scene();
        QCOMPARE(int(scene.nodes.size()), (2 << rows) - 1);
        for (int i = 0; i < int(scene.nodes.size()); ++i) {
            const QRectF box = view().noderect(i);
            QVERIFY2(box.left() >= 0 && box.right() <= view().width(), qPrintable(QString::number(i)));
        }
        const double scale = view().noderect(0).width() / view().scenerect(0).width();
        QVERIFY(scale >= view().readablescale() - 1e-9);
        const QRectF all = view().bounds();
        QImage picture((all.size() * scale).toSize(), QImage::Format_RGB32);
        picture.fill(treecolors::ground);
        QPainter painter(&picture);
        painter.scale(scale, scale);
        painter.translate(-all.topLeft());
        view().picture().draw(painter, all, scale);
        painter.end();
        const auto onpicture
            = [&](QRectF r) { return QRectF((r.topLeft() - all.topLeft()) * scale, r.size() * scale).toRect(); };
        const int floor = textheight::digits(floorpoints, view().logicalDpiY());
        int smallest = 1000;
        for (int i = 0; i < int(scene.nodes.size()); ++i) {
            const QRect box = onpicture(view().scenerect(i));
            const auto kind = scene.nodes[static_cast<std::size_t>(i)].kind;
            // Inside the border, clear of the rounded corners: wide enough
            // that the bars of "44" are not taken for the fraction's bar.
            const auto line = textheight::smallestline(
                picture, box.adjusted(3, box.height() / 12, -3, -box.height() / 12), documented::fill(kind).rgb());
            QVERIFY2(line, qPrintable(QStringLiteral("node %1 has no text").arg(i)));
            smallest = std::min(smallest, *line);
        }
        for (int h = 0; h < int(scene.headings.size()); ++h) {
            const auto line = textheight::smallestline(
                picture, onpicture(view().picture().layout().headingrect(scene, h)), treecolors::ground.rgb());
            QVERIFY2(line, qPrintable(view().picture().layout().headingtext(scene, h)));
            smallest = std::min(smallest, *line);
        }
        qInfo("smallest text %d px (floor %d px) in %d nodes and %d headings", smallest, floor, int(scene.nodes.size()),
            int(scene.headings.size()));
        QVERIFY2(smallest >= floor, qPrintable(QStringLiteral("%1 < %2").arg(smallest).arg(floor)));
    }

    // In whole rows 0 to 10 a fraction of a line scrolled into view is picked
    // by a click, as a node of the tree is, and the path is marked in the lines.
    void aClickOnAFractionInALinePicksIt()
    {
        open();
        tree().resize(800, 600);
        control<QCheckBox>("rows")->setChecked(true);
        control<QSpinBox>("lastrow")->setValue(10);
        type(QStringLiteral("3"), QStringLiteral("5"));
        const auto& scene = view().scene();
        const auto node = std::find_if(scene.nodes.begin(), scene.nodes.end(), [](const tree::Node& n) {
            return n.listed && n.fraction == cw::Fraction {34, 55};
        });
        QVERIFY(node != scene.nodes.end());
        const int at = int(node - scene.nodes.begin());
        while (view().noderect(at).bottom() > view().height() - 30) {
            const QPoint middle = view().rect().center();
            QWheelEvent down(middle, view().mapToGlobal(middle), {}, QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
            QApplication::sendEvent(&view(), &down);
        }
        QTest::mouseClick(&view(), Qt::LeftButton, {}, view().noderect(at).center().toPoint());
        QCOMPARE(fields(), QStringLiteral("34/55 %1").arg(*node->rank));
        QTRY_COMPARE(view().scene().nodes.at(static_cast<std::size_t>(*view().scene().marked)).fraction,
            (cw::Fraction {34, 55}));
        int path = 0;
        for (const auto& n : view().scene().nodes)
            path += n.listed && n.kind == tree::Kind::ancestor;
        QCOMPARE(view().scene().headings.front().row, 5); // at 800 wide
        QCOMPARE(path, 8 - 5); // 34/55 lies on row 8: rows 5, 6 and 7 hold an ancestor each
    }

    // The number panel is not there until it is asked for, by its button or
    // Ctrl+G, and the picture has the room until then.
    void theNumberPanelComesOnDemand()
    {
        open();
        tree().resize(800, 409);
        QCoreApplication::processEvents();
        ApproxPanel& panel = tree().approximations();
        auto* button = control<QPushButton>("showpanel");
        QVERIFY(!panel.isVisible());
        QVERIFY(!button->isChecked());
        const int wide = view().width();
        QVERIFY(view().width() * view().height() > tree().width() * tree().height() / 2);
        view().setFocus();
        QTest::keyClick(&view(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(panel.isVisible());
        QVERIFY(button->isChecked());
        QCOMPARE(QApplication::focusWidget(), &panel.field());
        QTRY_VERIFY(view().width() < wide);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!panel.isVisible());
        QTRY_COMPARE(view().width(), wide);
        QCOMPARE(QApplication::focusWidget(), button); // not lost with the panel
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(panel.isVisible());
    }

    // The panel used at the size the window opens at below the main window
    // on a 1024x768 screen: a number listed, its simplest fraction shown,
    // the window no taller than it was, so it stays on the screen.
    void theWindowKeepsItsHeightWithThePanel()
    {
        open();
        tree().resize(800, 409);
        QCoreApplication::processEvents();
        view().setFocus();
        QTest::keyClick(&view(), Qt::Key_G, Qt::ControlModifier);
        ApproxPanel& panel = tree().approximations();
        QTest::keyClicks(&panel.field(), QStringLiteral("3,14159"));
        QTest::keyClick(&panel.field(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(panel.simplest().isVisible());
        QTest::qWait(50); // a layout's growth takes a pass of the event loop
        QCOMPARE(tree().height(), 409);
        QVERIFY(tree().minimumSizeHint().height() <= 409);
    }

    // A message, a state line and their going leave every part where it was.
    void nothingMovesWhenALineChanges()
    {
        open();
        tree().resize(800, 409);
        QCoreApplication::processEvents();
        const auto places = [this] {
            QList<QRect> all;
            for (const QWidget* part : std::initializer_list<const QWidget*> {&view(), &tree().strip(),
                     control<QPlainTextEdit>("info"), control<QWidget>("state"), control<QWidget>("message")})
                all << QRect(part->mapTo(&tree(), QPoint()), part->size());
            return all;
        };
        const QList<QRect> before = places();
        QVERIFY(!tree().exportto(QStringLiteral("/tmp/tree.gif"))); // refused: a message
        QCoreApplication::processEvents();
        QVERIFY(!tree().message().isEmpty());
        QCOMPARE(places(), before);
        type(QStringLiteral("4"), QStringLiteral("6")); // a state line
        QVERIFY(!control<QLabel>("state")->text().isEmpty());
        QCOMPARE(places(), before);
        type(QStringLiteral("999999"), QStringLiteral("1")); // a long line, a long state
        QCOMPARE(places(), before);
        tree().hide();
        tree().show();
        QCoreApplication::processEvents();
        QCOMPARE(places(), before);
    }

    // Ctrl+plus and Ctrl+minus keep the current node where it is.
    void keysZoomAroundTheCurrentNode()
    {
        open();
        type(QStringLiteral("3"), QStringLiteral("5"));
        view().setFocus();
        const QPointF centre = view().noderect(*view().scene().marked).center();
        const double width = view().noderect(*view().scene().marked).width();
        QVERIFY(centre.x() != view().width() / 2.0 || centre.y() != view().height() / 2.0);
        for (const auto key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus}) {
            QTest::keyClick(&view(), key, Qt::ControlModifier);
            const QPointF now = view().noderect(*view().scene().marked).center();
            QVERIFY2(
                (now - centre).manhattanLength() < 1, qPrintable(QStringLiteral("%1,%2").arg(now.x()).arg(now.y())));
        }
        QVERIFY(view().noderect(*view().scene().marked).width() > width * 1.2);
    }

    // With the keyboard focus in the picture the current node carries a
    // mark around its box, which goes with the focus.
    void theFocusIsMarkedOnTheCurrentNode()
    {
        open();
        type(QStringLiteral("3"), QStringLiteral("5"));
        control<QWidget>("order")->setFocus();
        QTRY_VERIFY(!view().hasFocus());
        const QImage without = view().grab().toImage();
        view().setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), &view());
        const QImage with = view().grab().toImage();
        QCOMPARE(with.size(), without.size());
        const QRect box = view().noderect(*view().scene().marked).toRect();
        const QRect around = box.adjusted(-8, -8, 8, 8);
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    ++(around.contains(x, y) && !box.adjusted(1, 1, -1, -1).contains(x, y) ? inside : outside);
        QVERIFY2(inside > 2 * (box.width() + box.height()) / 2, qPrintable(QString::number(inside)));
        QCOMPARE(outside, 0);
        control<QWidget>("order")->setFocus();
        QTRY_VERIFY(!view().hasFocus());
        QCOMPARE(view().grab().toImage(), without);
    }
};

QTEST_MAIN(ReadableTest)
#include "readable_test.moc"
