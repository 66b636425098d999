// The tree window as a user meets it, offscreen: opened and closed from the
// main window, the nodes it draws (read from the rendered pixels, their
// fractions checked against the breadth-first index), clicks and keys that
// drive the main window, the states of a fraction that is no node, export.
#include "bitline.h"
#include "chooseorder.h"
#include "documentedcolours.h"
#include "form1.h"
#include "oracle.h"
#include "orders.h"
#include "orderstrip.h"
#include "recordingopener.h"
#include "tedit.h"
#include "textheight.h"
#include "treecolors.h"
#include "treewindow.h"
#include "windowpair.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace {

bool near(QRgb a, QColor b, int tolerance = 24)
{
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue()) <= tolerance;
}

// The fill of a node's box, a little inside its rounded border.
QRgb fill(const QImage& image, QRectF box)
{
    return image.pixel((box.topLeft() + QPointF(5, 5)).toPoint());
}

// The node at a breadth-first index of the order, by Stern's diatomic
// sequence; the Stern-Brocot node is the Calkin-Wilf one of the path read
// backwards.
cw::Fraction oraclenode(std::uint64_t index, bool sternbrocot)
{
    if (sternbrocot) {
        const int depth = 63 - __builtin_clzll(index);
        std::uint64_t reversed = 1;
        for (int bit = 0; bit < depth; ++bit)
            reversed = reversed << 1 | ((index >> bit) & 1);
        index = reversed;
    }
    return {oracle::fusc(index), oracle::fusc(index + 1)};
}

QString text(cw::Fraction f)
{
    return QString::number(f.nom) + u'/' + QString::number(f.denom);
}

} // namespace

class TreeWindowTest : public QObject, WindowPair {
    Q_OBJECT

    // Opens the tree window in an order and types a fraction, or with empty
    // terms takes the highest rank, 63/1.
    void showinorder(const QString& nom, const QString& denom, bool sternbrocot)
    {
        open();
        tree().setorder(sternbrocot ? cw::Order::sb : cw::Order::cw);
        if (nom.isEmpty())
            QTest::keyClick(edit("nomedit"), Qt::Key_End, Qt::ControlModifier);
        else
            type(nom, denom);
        QCoreApplication::processEvents();
    }
    QImage picture()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tree.png"));
        if (!tree().exportto(path))
            return {};
        return QImage(path);
    }

    // A row for each fraction at each width of the window.
    static void fractionsatwidths(
        std::initializer_list<int> widths, std::initializer_list<std::pair<const char*, const char*>> fractions)
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("denom");
        QTest::addColumn<int>("width");
        for (const int width : widths)
            for (const auto& [nom, denom] : fractions)
                QTest::addRow("%s/%s at %d", nom, denom, width)
                    << QString::fromLatin1(nom) << QString::fromLatin1(denom) << width;
    }

    // The node's line under the picture, for the row's fraction typed in a
    // window of the row's width.
    QPlainTextEdit* showline()
    {
        QFETCH(QString, nom);
        QFETCH(QString, denom);
        QFETCH(int, width);
        open();
        tree().resize(width, 409);
        type(nom, denom);
        QCoreApplication::processEvents();
        return tree().findChild<QPlainTextEdit*>(QStringLiteral("info"));
    }

private slots:
    void init() { start(); }
    void cleanup() { form.reset(); }

    void ctrlBOpensAndClosesItAndTheMainWindowIsUnchanged()
    {
        QVERIFY(!form->treewindow());
        open();
        QCOMPARE(tree().windowTitle(), QStringLiteral("Calkin-Wilf-boom"));
        // Beside the main window where the screen has room, else at its full size.
        QVERIFY(!tree().frameGeometry().intersects(form->frameGeometry()) || tree().size() == QSize(800, 600));
        QCOMPARE(fields(), QStringLiteral("1/1 0"));
        QCOMPARE(form->editcode(), 0);
        form->activateWindow(); // the offscreen platform activates every window it shows
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        chooseorder(tree(), cw::Order::sb);
        QCOMPARE(tree().windowTitle(), QStringLiteral("Stern-Brocot-boom"));
        QTest::keyClick(edit("nomedit"), Qt::Key_B, Qt::ControlModifier);
        QVERIFY(!tree().isVisible());
        QCOMPARE(fields(), QStringLiteral("1/1 0"));
        QCOMPARE(message(), QStringLiteral("welkom..."));
    }

    // F6 takes the focus into the tree window's picture, opening it if need
    // be, and F6 there brings it back to the field it left.
    void f6MovesTheFocusBetweenTheWindows()
    {
        edit("denomedit")->setFocus();
        QTest::keyClick(edit("denomedit"), Qt::Key_F6);
        QVERIFY(form->treewindow() && tree().isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), &view());
        QCOMPARE(QApplication::activeWindow(), &tree());
        QCOMPARE(form->editcode(), 0);
        QTest::keyClick(&view(), Qt::Key_F6);
        QTRY_COMPARE(QApplication::focusWidget(), edit("denomedit"));
        QCOMPARE(QApplication::activeWindow(), form.get());
        QCOMPARE(fields(), QStringLiteral("1/1 0"));
        // Again, with the window already open.
        QTest::keyClick(edit("denomedit"), Qt::Key_F6);
        QTRY_COMPARE(QApplication::focusWidget(), &view());
    }

    void theFreeAreaMenuShowsTheTree()
    {
        QString item;
        QTimer::singleShot(200, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            item = menu->actions().value(0)->text();
            menu->actions().value(0)->trigger();
            menu->close();
        });
        const QPoint free(600, 20); // right of the logo, above the tree buttons
        QVERIFY(!form->childAt(free));
        QContextMenuEvent event(QContextMenuEvent::Mouse, free, form->mapToGlobal(free));
        QApplication::sendEvent(form.get(), &event);
        QCOMPARE(item, QStringLiteral("Boom tonen"));
        QVERIFY(form->treewindow() && tree().isVisible());
    }

    void drawsTheNeighbourhood_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("denom");
        QTest::addColumn<bool>("sternbrocot");
        QTest::addColumn<int>("depth");
        QTest::newRow("3/5 Calkin-Wilf") << "3"
                                         << "5" << false << 3;
        QTest::newRow("3/5 Stern-Brocot") << "3"
                                          << "5" << true << 3;
        QTest::newRow("832040/514229 Calkin-Wilf") << "832040"
                                                   << "514229" << false << 28;
        QTest::newRow("832040/514229 Stern-Brocot") << "832040"
                                                    << "514229" << true << 28;
        QTest::newRow("63/1 Calkin-Wilf") << ""
                                          << "" << false << 62;
        QTest::newRow("63/1 Stern-Brocot") << ""
                                           << "" << true << 62;
    }

    // Every node where the breadth-first index puts it: the ancestor at depth
    // k has the index i >> (depth - k), its other child that one's other bit,
    // a descendant g levels down an index that is i after g shifts.
    // What one change costs the engine: one survey for a new fraction, order
    // or rows shown, none for what only changes the drawing; a second
    // question for the strip, the line or the picture shows up here.
    void oneQuestionToTheEngineAChange()
    {
        struct Counting : cw::Surveyor {
            mutable int asked = 0;
            cw::Survey operator()(cw::Fraction f, cw::Order order, cw::Sight sight) const override
            {
                ++asked;
                return cw::Surveyor::operator()(f, order, sight);
            }
        } engine;
        TreeWindow window(nullptr, engine);
        QCOMPARE(engine.asked, 1); // 1/1 when it opens
        const auto after = [&](auto change) {
            const int before = engine.asked;
            change();
            return engine.asked - before;
        };
        QCOMPARE(after([&] { window.follow({4, 3}); }), 1);
        QCOMPARE(window.strip().entries().size(), std::size_t(2 * cw::reach + 1));
        QVERIFY(window.infoline().startsWith(QStringLiteral("breuk 4/3, rangorde 8,")));
        QCOMPARE(after([&] { window.follow({4, 3}); }), 0); // the same fraction again
        QCOMPARE(after([&] { window.findChild<QCheckBox*>(QStringLiteral("ranks"))->click(); }), 0);
        QCOMPARE(after([&] { chooseorder(window, cw::Order::sb); }), 1);
        QVERIFY(window.infoline().startsWith(QStringLiteral("breuk 4/3, rangorde 11,")));
        QCOMPARE(after([&] { window.findChild<QCheckBox*>(QStringLiteral("rows"))->click(); }), 1);
        QCOMPARE(after([&] { window.follow({4, 6}); }), 1);
    }

    void drawsTheNeighbourhood()
    {
        QFETCH(QString, nom);
        QFETCH(QString, denom);
        QFETCH(bool, sternbrocot);
        QFETCH(int, depth);
        showinorder(nom, denom, sternbrocot);
        const auto& scene = view().scene();
        const auto& marked = scene.nodes.at(static_cast<std::size_t>(*scene.marked));
        QCOMPARE(QString::number(marked.fraction.nom) + u'/' + QString::number(marked.fraction.denom),
            nom.isEmpty() ? QStringLiteral("63/1") : nom + u'/' + denom);
        QCOMPARE(marked.depth, std::uint64_t(depth));
        const std::uint64_t index = static_cast<std::uint64_t>(*marked.rank) + 1;
        const QImage image = picture();
        QVERIFY(!image.isNull());
        const QPointF origin = view().bounds().topLeft();
        int counts[7] = {};
        for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i) {
            const auto& node = scene.nodes[static_cast<std::size_t>(i)];
            ++counts[static_cast<int>(node.kind)];
            const QRectF box = view().scenerect(i).translated(-origin);
            QVERIFY2(near(fill(image, box), documented::fill(node.kind)),
                qPrintable(QStringLiteral("node %1/%2").arg(node.fraction.nom).arg(node.fraction.denom)));
            if (!node.rank)
                continue;
            const std::uint64_t at = static_cast<std::uint64_t>(*node.rank) + 1;
            const int up = depth - static_cast<int>(node.depth);
            switch (node.kind) {
            case tree::Kind::current:
            case tree::Kind::reduced:
                QCOMPARE(at, index);
                break;
            case tree::Kind::ancestor:
                QCOMPARE(at, index >> up);
                break;
            case tree::Kind::sibling:
                QCOMPARE(at, (index >> up) ^ 1);
                break;
            case tree::Kind::descendant:
                QCOMPARE(at >> -up, index);
                break;
            case tree::Kind::member:
            case tree::Kind::lowest:
                QFAIL("a kind of whole rows in the neighbourhood");
            }
        }
        // A long path's middle folded out: the levels the gap names and the
        // ones drawn make the whole path.
        const int folded = scene.gap ? int(scene.gap->levels) : 0;
        QCOMPARE(counts[static_cast<int>(tree::Kind::current)], 1);
        QCOMPARE(counts[static_cast<int>(tree::Kind::ancestor)] + folded, depth);
        QCOMPARE(counts[static_cast<int>(tree::Kind::sibling)] + folded, depth);
        QCOMPARE(counts[static_cast<int>(tree::Kind::descendant)], 14);
        // On the screen the marked node is in view, in its own colour.
        const QRectF shown = view().noderect(*scene.marked);
        QVERIFY(view().rect().contains(shown.toRect()));
        QVERIFY(near(fill(view().grab().toImage(), shown), documented::fill(tree::Kind::current)));
    }

    // Whole rows, switched on and given their last row from the keyboard.
    void showrows(int last)
    {
        auto* rows = tree().findChild<QCheckBox*>(QStringLiteral("rows"));
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_Space);
        QVERIFY(rows->isChecked());
        auto* lastrow = tree().findChild<QSpinBox*>(QStringLiteral("lastrow"));
        lastrow->setFocus();
        QTest::keyClick(lastrow, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(lastrow, QString::number(last));
        QTest::keyClick(lastrow, Qt::Key_Return);
        QCOMPARE(lastrow->value(), last);
        QCoreApplication::processEvents();
    }

    void drawsWholeRows_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("sternbrocot");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("denom");
        for (const bool sb : {false, true}) {
            const char* order = sb ? "Stern-Brocot" : "Calkin-Wilf";
            // 3/5 lies at depth 3: below row 1, within rows 4 and 10; 5/1 at depth 4, on row 4.
            QTest::addRow("1 %s, 3/5 below", order) << 1 << sb << "3"
                                                    << "5";
            QTest::addRow("4 %s, 5/1 on the last row", order) << 4 << sb << "5"
                                                              << "1";
            QTest::addRow("4 %s, 6/10 reduced", order) << 4 << sb << "6"
                                                       << "10";
            QTest::addRow("10 %s, 3/5", order) << 10 << sb << "3"
                                               << "5";
        }
    }

    // Every node of rows 0 to N where its breadth-first index i puts it: on
    // row floor(log2 i), after the nodes of smaller index, centred over its
    // children 2i and 2i + 1; its fraction the oracle's; in the picture its
    // box in the colour of its part: the path to the fraction marked, down to
    // its node or its ancestor on the last row.
    void drawsWholeRows()
    {
        QFETCH(int, last);
        QFETCH(bool, sternbrocot);
        QFETCH(QString, nom);
        QFETCH(QString, denom);
        showinorder(nom, denom, sternbrocot);
        showrows(last);
        const auto& scene = view().scene();
        const std::size_t count = (std::size_t {2} << last) - 1;
        QCOMPARE(scene.nodes.size(), count);
        const cw::Fraction reduced {nom.toULongLong() / std::gcd(nom.toULongLong(), denom.toULongLong()),
            denom.toULongLong() / std::gcd(nom.toULongLong(), denom.toULongLong())};
        const auto rank = oracle::rank(reduced.nom, reduced.denom);
        const std::uint64_t target = sternbrocot ? 0 : std::uint64_t(*rank) + 1; // set below for Stern-Brocot
        std::uint64_t index = target;
        for (std::uint64_t i = 1; !index; ++i) // the Stern-Brocot index: the oracle's node that is the fraction
            if (oraclenode(i, true) == reduced)
                index = i;
        const int depth = 63 - __builtin_clzll(index);
        const int lowest = std::min(depth, last);
        const std::uint64_t marked = index >> (depth - lowest);
        const QImage image = picture();
        QVERIFY(!image.isNull());
        const QRectF all = view().bounds();
        const double scale = image.width() / all.width();
        for (std::size_t r = 0; r < count; ++r) {
            const std::uint64_t i = r + 1;
            const auto& node = scene.nodes[r];
            const QString name = QStringLiteral("index %1").arg(i);
            QVERIFY2(node.fraction == oraclenode(i, sternbrocot), qPrintable(name));
            QCOMPARE(node.rank, std::optional<cw::Rank>(cw::Rank(r)));
            const int row = 63 - __builtin_clzll(i);
            QCOMPARE(node.depth, std::uint64_t(row));
            const QRectF box = view().scenerect(int(r));
            if (i > 1 && i != (std::uint64_t {1} << row)) { // after its left neighbour in the same row
                const QRectF before = view().scenerect(int(r - 1));
                if (node.listed && box.center().y() != before.center().y()) { // or the next line of its row
                    QVERIFY2(box.top() > before.bottom(), qPrintable(name));
                } else {
                    QCOMPARE(box.center().y(), before.center().y());
                    QVERIFY2(box.left() > before.right(), qPrintable(name));
                }
            }
            // Drawn as a tree where its children are, the rest as lines.
            if (row < last && !scene.nodes[std::size_t(2 * i - 1)].listed) {
                const double below
                    = (view().scenerect(int(2 * i - 1)).center().x() + view().scenerect(int(2 * i)).center().x()) / 2;
                QVERIFY2(std::abs(box.center().x() - below) < 0.01, qPrintable(name));
                QVERIFY(view().scenerect(int(2 * i - 1)).top() > box.bottom());
            }
            const bool onpath = row <= lowest && (marked >> (lowest - row)) == i;
            const tree::Kind kind = !onpath        ? tree::Kind::member
                : row < lowest                     ? tree::Kind::ancestor
                : depth > last                     ? tree::Kind::lowest
                : reduced.nom == nom.toULongLong() ? tree::Kind::current
                                                   : tree::Kind::reduced;
            QCOMPARE(int(node.kind), int(kind));
            // The box's fill inside its border, or a tiny box's one colour.
            const QRectF shown((box.topLeft() - all.topLeft()) * scale, box.size() * scale);
            const auto look = documented::look(kind);
            const QRgb pixel = shown.width() >= 12 ? fill(image, shown) : image.pixel(shown.center().toPoint());
            QVERIFY2(near(pixel, shown.width() < 4 && kind == tree::Kind::member ? look.border : look.fill),
                qPrintable(name + QStringLiteral(" at ") + QString::number(shown.width())));
        }
        QCOMPARE(scene.marked, std::optional(int(marked - 1)));
        const QString state = tree().findChild<QLabel*>(QStringLiteral("state"))->text();
        QCOMPARE(state.contains(QStringLiteral("onder rij")), depth > last);
        if (depth > last)
            QVERIFY(state.startsWith(
                nom + u'/' + denom + QStringLiteral(" ligt op diepte %1, onder rij %2").arg(depth).arg(last)));
        // Fitted as "passend" fits it: every node in view where all fit at a
        // readable size, else the marked node in view with its parent and
        // children, and the line that says how to reach the rest.
        bool everyinview = true;
        for (std::size_t r = 0; r < count; ++r)
            everyinview = everyinview && view().rect().contains(view().noderect(int(r)).toAlignedRect());
        QCOMPARE(view().hint().isEmpty(), everyinview);
        if (!everyinview) {
            QCOMPARE(view().hint(),
                QStringLiteral("niet alles past leesbaar: slepen of scrollen toont de rest, "
                               "Ctrl+min zoomt uit rond de huidige knoop"));
            QVERIFY(view().rect().contains(view().noderect(*scene.marked).toAlignedRect()));
        }
        const QImage shown = view().grab().toImage();
        tree().findChild<QPushButton*>(QStringLiteral("fit"))->click();
        QCOMPARE(view().grab().toImage(), shown);
    }

    // In whole rows a click on a node types it, the keys move as in the
    // neighbourhood, and going back to the neighbourhood shows it again.
    void wholeRowsTakeClicksAndKeys()
    {
        open();
        showrows(4);
        view().setFocus();
        QTest::mouseClick(&view(), Qt::LeftButton, {}, view().noderect(20).center().toPoint());
        QCoreApplication::processEvents();
        const cw::Fraction picked = oraclenode(21, false);
        QCOMPARE(fields(), QString::number(picked.nom) + u'/' + QString::number(picked.denom) + QStringLiteral(" 20"));
        QCOMPARE(view().scene().marked, std::optional(20));
        QTest::keyClick(&view(), Qt::Key_Up);
        QTest::keyClick(&view(), Qt::Key_PageDown);
        QCoreApplication::processEvents();
        QCOMPARE(view().scene().marked, std::optional(10));
        QCOMPARE(fields().section(u' ', 1), QStringLiteral("10"));
        QTest::keyClick(&view(), Qt::Key_Right);
        QTest::keyClick(&view(), Qt::Key_Right);
        QCoreApplication::processEvents();
        // Below the last row: its ancestor on row 4 is marked.
        QCOMPARE(view().scene().nodes.at(std::size_t(*view().scene().marked)).kind, tree::Kind::lowest);
        QCOMPARE(view().scene().marked, std::optional(22)); // index 23, the right child of 11
        tree().findChild<QCheckBox*>(QStringLiteral("rows"))->click();
        QVERIFY(!view().scene().rows);
        QCOMPARE(view().scene().nodes.at(std::size_t(*view().scene().marked)).kind, tree::Kind::current);
    }

    // 999999/1 lies 999998 levels down: the picture shows its nearest 80
    // ancestors, each node below one of them a child of it.
    void aVeryDeepNodeShowsItsNearestAncestors_data()
    {
        QTest::addColumn<bool>("sternbrocot");
        QTest::newRow("Calkin-Wilf") << false;
        QTest::newRow("Stern-Brocot") << true;
    }

    void aVeryDeepNodeShowsItsNearestAncestors()
    {
        QFETCH(bool, sternbrocot);
        open();
        tree().setorder(sternbrocot ? cw::Order::sb : cw::Order::cw);
        type(QStringLiteral("999999"), QStringLiteral("1"));
        const auto& scene = view().picture().given(); // as the engine drew it, before a fold
        QCOMPARE(scene.nodes.at(static_cast<std::size_t>(*scene.marked)).fraction, (cw::Fraction {999999, 1}));
        QCOMPARE(scene.nodes.at(static_cast<std::size_t>(*scene.marked)).depth, std::uint64_t(999998));
        QCOMPARE(scene.hidden, std::uint64_t(999998 - tree::maxancestors));
        QVERIFY(tree()
                    .findChild<QLabel*>(QStringLiteral("state"))
                    ->text()
                    .endsWith(QStringLiteral("999918 hogere voorouders niet getekend")));
        int ancestors = 0;
        for (const auto& node : scene.nodes) {
            ancestors += node.kind == tree::Kind::ancestor;
            if (!node.parent)
                continue;
            const auto up = scene.nodes.at(static_cast<std::size_t>(*node.parent)).fraction;
            QCOMPARE(node.depth, scene.nodes.at(static_cast<std::size_t>(*node.parent)).depth + 1);
            if (!sternbrocot) {
                QVERIFY(node.fraction == cw::leftchild(up) || node.fraction == cw::rightchild(up));
                continue;
            }
            // A Stern-Brocot child is its parent's neighbour: their cross product is 1.
            const auto cross = static_cast<long double>(node.fraction.nom) * up.denom
                - static_cast<long double>(up.nom) * node.fraction.denom;
            QVERIFY(cross == 1 || cross == -1);
            QVERIFY(node.fraction.nom + node.fraction.denom > up.nom + up.denom);
        }
        QCOMPARE(ancestors, int(tree::maxancestors));
    }

    void theLineBreaksBetweenWords_data()
    {
        fractionsatwidths({800, 1024, 1280},
            {{"3", "5"}, {"1", "63"}, {"64", "1"}, {"832040", "514229"}, {"999999", "1"}, {"355", "113"}});
    }

    // Each of the node's lines, as laid out in the window, breaks after a
    // space, or inside a word only where that word is longer than a line.
    void theLineBreaksBetweenWords()
    {
        const QPlainTextEdit* box = showline();
        const QString text = box->toPlainText();
        const QTextBlock block = box->document()->firstBlock();
        const QTextLayout* layout = block.layout();
        QVERIFY(layout->lineCount() >= 1);
        const double linewidth = layout->lineAt(0).width();
        const QFontMetricsF metrics(box->font());
        for (int l = 1; l < layout->lineCount(); ++l) {
            const int at = layout->lineAt(l).textStart();
            if (text.at(at - 1) == u' ')
                continue;
            // Inside a word: it does not fit a line of its own.
            const qsizetype start = text.lastIndexOf(u' ', at - 1) + 1;
            const qsizetype end = text.indexOf(u' ', at);
            const QString word = text.mid(start, end < 0 ? -1 : end - start);
            QVERIFY2(metrics.horizontalAdvance(word) > linewidth,
                qPrintable(QStringLiteral("line %1 starts inside \"%2\"").arg(l).arg(word)));
        }
    }

    void theLineShowsWholeLines_data()
    {
        // From one line to many, at the width the window opens at on a
        // 1024x768 screen, narrower and wider.
        fractionsatwidths({500, 800, 1280},
            {{"1", "1"}, {"3", "5"}, {"1", "63"}, {"64", "1"}, {"832040", "514229"}, {"999999", "1"}});
    }

    // The node's line under the picture, two lines high whatever its text,
    // shows every line it holds whole and none in part: the lines'
    // rectangles as the box lays them out against its viewport, with the ink
    // of any line partly inside it, at the top and scrolled a line, halfway
    // and to the end. A text of up to two lines shows at once; a longer one
    // shows two and scrolls to its last line.
    void theLineShowsWholeLines()
    {
        QPlainTextEdit* box = showline();
        const QTextBlock block = box->document()->firstBlock();
        const QTextLayout* layout = block.layout();
        const int lines = layout->lineCount();
        QVERIFY(lines >= 1);
        const QRect inside = box->viewport()->rect();
        QVERIFY(box->mapTo(&tree(), QPoint(0, box->height())).y() <= tree().height());
        // Cut: partly inside, with ink in the part that shows.
        const auto shown = [&](bool full) { // whether two lines show, or the last
            const QImage shot = box->viewport()->grab().toImage();
            const QRgb ground = shot.pixel(1, shot.height() / 2); // in the margin left of every line
            const auto inked = [&](QRect part) {
                for (int y = part.top(); y <= part.bottom(); ++y)
                    for (int x = part.left(); x <= part.right(); ++x)
                        if (textheight::ink(shot.pixel(x, y), ground))
                            return true;
                return false;
            };
            int whole = 0;
            bool lastwhole = false;
            for (int l = 0; l < lines; ++l) {
                QTextCursor at(box->document());
                at.setPosition(block.position() + layout->lineAt(l).textStart());
                const QRect line = box->cursorRect(at);
                const QRect part = QRect(0, line.top(), inside.width(), line.height()).intersected(inside);
                const bool cut = !part.isEmpty() && !inside.contains(line) && inked(part);
                QVERIFY2(!cut,
                    qPrintable(QStringLiteral("line %1 of %2 at %3..%4 in a box %5 high")
                                   .arg(l + 1)
                                   .arg(lines)
                                   .arg(line.top())
                                   .arg(line.bottom())
                                   .arg(inside.height())));
                whole += inside.contains(line);
                lastwhole = inside.contains(line);
            }
            if (full)
                QCOMPARE(whole, std::min(lines, 2));
            else
                QVERIFY(lastwhole);
        };
        shown(true);
        if (lines > 2) {
            QScrollBar* scroll = box->verticalScrollBar();
            for (const int to : {1, scroll->maximum() / 2, scroll->maximum()}) {
                scroll->setValue(to);
                QCoreApplication::processEvents();
                shown(to < scroll->maximum());
            }
        }
        qInfo("%d lines, box %d px high", lines, inside.height());
    }

    void theLineIsCwranksInfoInDutch_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("denom");
        QTest::addColumn<bool>("sternbrocot");
        for (const bool sb : {false, true}) {
            const char* order = sb ? " Stern-Brocot" : " Calkin-Wilf";
            // 1/63 at depth 62: both children past the limit, marked with their
            // depth; 64/1 below the limit; 4/6 described as its reduced 2/3.
            for (const auto& [nom, denom] :
                {std::pair {"1", "1"}, std::pair {"3", "5"}, std::pair {"63", "1"}, std::pair {"1", "63"},
                    std::pair {"64", "1"}, std::pair {"4", "6"}, std::pair {"355", "113"}, std::pair {"999999", "1"}})
                QTest::addRow("%s/%s%s", nom, denom, order)
                    << QString::fromLatin1(nom) << QString::fromLatin1(denom) << sb;
        }
    }

    // The line under the picture is what cwrank --info writes of the node,
    // field by field in Dutch words: the same numbers in the same places. A
    // node past the window's depth limit is refused by cwrank's default
    // mode, so it is held to --unbounded --info, whose rank the window's
    // 64-bit line gives as "-", and whose million letters it cuts short; a
    // fraction with a common factor is described as its reduced fraction.
    // Within the window the line wraps, whole, in a box a screen reader
    // reads as text.
    void theLineIsCwranksInfoInDutch()
    {
        QFETCH(QString, nom);
        QFETCH(QString, denom);
        QFETCH(bool, sternbrocot);
        open();
        tree().resize(800, 409); // as it is placed below the main window on a 1024x768 screen
        tree().setorder(sternbrocot ? cw::Order::sb : cw::Order::cw);
        type(nom, denom);
        const QString line = tree().infoline();
        // Wrapped, not cut at the window's edge, and read as text.
        auto* box = tree().findChild<QPlainTextEdit*>(QStringLiteral("info"));
        QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), line);
        const bool deep = nom == QStringLiteral("999999") || nom == QStringLiteral("64");
        const auto divisor = std::gcd(nom.toULongLong(), denom.toULongLong());
        QProcess cwrank;
        QStringList arguments {QStringLiteral("--info")};
        if (sternbrocot)
            arguments << QStringLiteral("--tree=sb");
        if (deep)
            arguments << QStringLiteral("--unbounded");
        cwrank.start(QStringLiteral(CWRANK),
            arguments << QString::number(nom.toULongLong() / divisor) + u'/'
                    + QString::number(denom.toULongLong() / divisor));
        QVERIFY(cwrank.waitForFinished(60000));
        QCOMPARE(cwrank.exitCode(), 0);
        QString english = QString::fromUtf8(cwrank.readAllStandardOutput()).trimmed();
        if (deep) {
            static const QRegularExpression rank(QStringLiteral(", rank [0-9]+,"));
            english.replace(rank, QStringLiteral(", rank -,"));
        }
        // Each field's name in Dutch, its value as it is.
        static const std::pair<const char*, const char*> names[]
            = {{", continued fraction [", ", kettingbreuk ["}, {"fraction ", "breuk "}, {", rank ", ", rangorde "},
                {", depth ", ", diepte "}, {", parent ", ", ouder "}, {", left child ", ", linkerkind "},
                {", right child ", ", rechterkind "}, {", path ", ", pad "}, {" (depth ", " (diepte "}};
        QString expected = english;
        for (const auto& [from, to] : names) {
            QVERIFY2(english.contains(QString::fromLatin1(from)) || !std::strcmp(from, " (depth "), from);
            expected.replace(QString::fromLatin1(from), QString::fromLatin1(to));
        }
        QVERIFY(!expected.contains(QStringLiteral("child")) && !expected.contains(QStringLiteral("depth")));
        if (nom == QStringLiteral("999999")) {
            QVERIFY(line.startsWith(expected.left(10000)));
            QCOMPARE(line.mid(10000), QStringLiteral("… (nog %1 tekens)").arg(expected.size() - 10000));
            return;
        }
        QCOMPARE(line, expected);
    }

    void everyOrderAsCwrankHasIt_data()
    {
        QTest::addColumn<int>("order");
        for (const cw::OrderEntry& e : cw::orders)
            QTest::addRow("%s", e.key.data()) << static_cast<int>(e.order);
    }

    // Chosen in the order control with its keys, each of the seven orders
    // names the window, its strip and its worksheet's tree; whole rows hold
    // the fractions of cwrank --range in that order where their index puts
    // them, the strip the ranks around the fraction's, the line and the bit
    // line what cwrank --info --bits writes of it; the main window keeps its
    // Calkin-Wilf rank, which the state line gives beside the order's.
    void everyOrderAsCwrankHasIt()
    {
        QFETCH(int, order);
        const cw::OrderEntry& e = cw::entry(static_cast<cw::Order>(order));
        const QString key = QString::fromLatin1(e.key.data(), qsizetype(e.key.size()));
        const QString name = QString::fromUtf8(e.name.data(), qsizetype(e.name.size()));
        open();
        type(QStringLiteral("3"), QStringLiteral("5"));
        chooseorder(tree(), e.order);
        QCOMPARE(tree().order(), e.order);
        QCOMPARE(tree().windowTitle(), name + QStringLiteral("-boom"));
        QCOMPARE(fields(), QStringLiteral("3/5 9")); // the main window's Calkin-Wilf rank
        const auto run = [&key](QStringList arguments) {
            QProcess cwrank;
            cwrank.start(QStringLiteral(CWRANK), QStringList {QStringLiteral("--tree=") + key} + arguments);
            cwrank.waitForFinished(60000);
            return QString::fromUtf8(cwrank.readAllStandardOutput()).trimmed();
        };
        const QStringList info = run({QStringLiteral("--info"), QStringLiteral("--bits"), QStringLiteral("3/5")})
                                     .split(QStringLiteral(", "));
        QVERIFY(info.size() > 8);
        const QString rank = info[1].mid(5); // "rank 9"
        QVERIFY(tree().infoline().startsWith(
            QStringLiteral("breuk 3/5, rangorde %1, diepte 3, ouder %2, linkerkind %3, rechterkind %4, pad %5,")
                .arg(rank, info[3].mid(7), info[4].mid(11), info[5].mid(12), info[6].mid(5))));
        QCOMPARE(tree().bitline().top().mid(1, 4).join(QString()), info.last().mid(5)); // "bits 1..."
        const QString state = tree().findChild<QLabel*>(QStringLiteral("state"))->text();
        if (e.calkinwilf())
            QVERIFY(!state.contains(QStringLiteral("hoofdvenster")));
        else
            QVERIFY2(
                state.contains(QStringLiteral("3/5 heeft rangorde %1 in de %2-volgorde en 9 in de Calkin-Wilf-volgorde")
                                   .arg(rank, name)),
                qPrintable(state));
        const OrderStrip& strip = tree().strip();
        QVERIFY(strip.caption().startsWith(QStringLiteral("de rangordes ervoor en erna in de %1-volgorde").arg(name)));
        const qlonglong first = strip.entries().front().rank;
        const QStringList around
            = run({QStringLiteral("--range"),
                      QStringLiteral("%1..%2").arg(first).arg(first + qlonglong(strip.entries().size()) - 1)})
                  .split(u'\n');
        QCOMPARE(around.size(), qsizetype(strip.entries().size()));
        for (std::size_t i = 0; i < strip.entries().size(); ++i)
            QCOMPARE(text(strip.entries()[i].fraction), around[qsizetype(i)]);
        showrows(4);
        const QStringList rows = run({QStringLiteral("--range"), QStringLiteral("0..30")}).split(u'\n');
        const auto& scene = view().scene();
        QCOMPARE(scene.nodes.size(), std::size_t(31));
        for (std::size_t r = 0; r < scene.nodes.size(); ++r)
            QCOMPARE(text(scene.nodes[r].fraction), rows[qsizetype(r)]);
        QCOMPARE(cw::fractionat(cw::Rank(*scene.marked), e.order), (cw::Fraction {3, 5}));
    }

    void theStripShowsTheOrderAroundTheFraction_data()
    {
        QTest::addColumn<bool>("sternbrocot");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("denom");
        QTest::addColumn<qlonglong>("first"); // the strip's first rank
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("breaks"); // entries that begin a row
        for (const bool sb : {false, true}) {
            const char* order = sb ? " Stern-Brocot" : " Calkin-Wilf";
            // 3/5 has rank 9 in both orders: ranks 4 to 14, row 3 beginning at rank 7.
            QTest::addRow("3/5%s", order) << sb << "3"
                                          << "5" << 4LL << 11 << QList<int> {3};
            // Rank 0: nothing before it, rows beginning at ranks 1 and 3.
            QTest::addRow("1/1%s", order) << sb << "1"
                                          << "1" << 0LL << 6 << QList<int> {1, 3};
            // The highest rank: nothing after it.
            QTest::addRow("63/1%s", order) << sb << ""
                                           << "" << 9223372036854775801LL << 6 << QList<int> {};
        }
    }

    // Each entry where the breadth-first order puts it, read from the
    // rendered pixels: the current one in the current node's fill, the others
    // in the sibling's, a row's end a vertical line in the path's blue, each
    // rank in blue in the lower part of its box.
    void theStripShowsTheOrderAroundTheFraction()
    {
        QFETCH(bool, sternbrocot);
        QFETCH(QString, nom);
        QFETCH(QString, denom);
        QFETCH(qlonglong, first);
        QFETCH(int, count);
        QFETCH(QList<int>, breaks);
        showinorder(nom, denom, sternbrocot);
        const OrderStrip& strip = tree().strip();
        QCOMPARE(int(strip.entries().size()), count);
        const QImage shot = const_cast<OrderStrip&>(strip).grab().toImage();
        // Those that fit at the strip's size are drawn, around the current
        // one; the caption says how to reach the others.
        int drawn = 0;
        for (int i = 0; i < count; ++i)
            drawn += strip.drawn(static_cast<std::size_t>(i));
        QVERIFY(strip.current() && strip.drawn(*strip.current()));
        QCOMPARE(strip.caption().endsWith(QStringLiteral("meer met Page Up en Page Down")), drawn < count);
        QVERIFY(strip.caption().startsWith(
            QStringLiteral("de rangordes ervoor en erna in de %1-volgorde")
                .arg(sternbrocot ? QStringLiteral("Stern-Brocot") : QStringLiteral("Calkin-Wilf"))));
        for (int i = 0; i < count; ++i) {
            const auto& e = strip.entries()[static_cast<std::size_t>(i)];
            QCOMPARE(e.rank, first + i);
            QCOMPARE(e.fraction, oraclenode(static_cast<std::uint64_t>(first + i) + 1, sternbrocot));
            if (!strip.drawn(static_cast<std::size_t>(i)))
                continue;
            const QRectF box = strip.entryrect(static_cast<std::size_t>(i));
            QVERIFY(shot.rect().contains(box.toRect()));
            const bool current = strip.current() == static_cast<std::size_t>(i);
            const auto& state = form->converter().state();
            QCOMPARE(current, (e.fraction == cw::Fraction {state.nom, state.denom}));
            QVERIFY(near(fill(shot, box), documented::fill(current ? tree::Kind::current : tree::Kind::sibling)));
            int blue = 0;
            for (int y = int(box.top() + box.height() / 2); y < int(box.bottom()) - 1; ++y)
                for (int x = int(box.left()) + 2; x < int(box.right()) - 2; ++x)
                    blue += near(shot.pixel(x, y), treecolors::rank, 120);
            QVERIFY2(blue > 3, qPrintable(QStringLiteral("rank %1").arg(e.rank)));
            const auto at = strip.breakbefore(static_cast<std::size_t>(i));
            QCOMPARE(bool(at), breaks.contains(i));
            if (at)
                QVERIFY(near(shot.pixel(int(*at), int(box.center().y())), treecolors::pathedge, 60));
        }
    }

    void theStripSaysWhyAFractionHasNoRank_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("denom");
        QTest::addColumn<QString>("why");
        QTest::newRow("deep 64/1") << "64"
                                   << "1"
                                   << "geen rangorde: 64/1 ligt dieper dan 62";
        QTest::newRow("common factor 4/6") << "4"
                                           << "6"
                                           << "geen rangorde: 4/6 heeft de gemeenschappelijke factor 2";
        QTest::newRow("zero term 0/5") << "0"
                                       << "5"
                                       << "geen rangorde: 0/5 heeft een term nul";
    }

    void theStripSaysWhyAFractionHasNoRank()
    {
        QFETCH(QString, nom);
        QFETCH(QString, denom);
        QFETCH(QString, why);
        open();
        type(nom, denom);
        QCOMPARE(tree().strip().why(), why);
        QVERIFY(tree().strip().entries().empty());
        // Written in red on the strip.
        const QImage shot = tree().strip().grab().toImage();
        int red = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width() / 2; ++x)
                red += near(shot.pixel(x, y), treecolors::outofrange, 90);
        QVERIFY(red > 20);
    }

    // A click on an entry types its fraction; Page Up and Page Down step
    // through the order shown.
    void theStripAndPageKeysMoveThroughTheOrder()
    {
        open();
        tree().setorder(cw::Order::sb);
        type(QStringLiteral("3"), QStringLiteral("5"));
        QCoreApplication::processEvents();
        const OrderStrip& strip = tree().strip();
        QTest::mouseClick(&tree().strip(), Qt::LeftButton, {}, strip.entryrect(7).center().toPoint());
        QCoreApplication::processEvents();
        const cw::Fraction picked = oraclenode(4 + 7 + 1, true); // Stern-Brocot rank 11
        QCOMPARE(fields(),
            QString::number(picked.nom) + u'/' + QString::number(picked.denom) + u' '
                + QString::number(*oracle::rank(picked.nom, picked.denom)));
        view().setFocus();
        QTest::keyClick(&view(), Qt::Key_PageDown);
        QCoreApplication::processEvents();
        QCOMPARE(tree().strip().entries().at(*tree().strip().current()).rank, 12);
        QTest::keyClick(&view(), Qt::Key_PageUp);
        QTest::keyClick(&view(), Qt::Key_PageUp);
        QCoreApplication::processEvents();
        QCOMPARE(tree().strip().entries().at(*tree().strip().current()).rank, 10);
        QCOMPARE(message(), QStringLiteral("nieuwe rank berekend"));
        // Nothing before rank 0.
        QTest::keyClick(&view(), Qt::Key_Home);
        QTest::keyClick(&view(), Qt::Key_PageUp);
        QCoreApplication::processEvents();
        QCOMPARE(fields(), QStringLiteral("1/1 0"));
    }

    // Tab from the picture reaches the strip, which then marks its current
    // entry, and where Left and Right (or Page Up and Page Down) pick the
    // rank before or after.
    void theStripIsATabStop()
    {
        open();
        type(QStringLiteral("3"), QStringLiteral("5"));
        view().setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), &view());
        OrderStrip& strip = const_cast<OrderStrip&>(tree().strip());
        const QImage without = strip.grab().toImage();
        QTest::keyClick(&view(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), &strip);
        const QImage with = strip.grab().toImage();
        const QRect box = strip.entryrect(*strip.current()).toRect();
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    ++(box.adjusted(-4, -4, 4, 4).contains(x, y) && !box.adjusted(1, 1, -1, -1).contains(x, y)
                            ? inside
                            : outside);
        QVERIFY2(inside > box.width() + box.height(), qPrintable(QString::number(inside)));
        QCOMPARE(outside, 0);
        const struct {
            Qt::Key key;
            const char* shown; // the main window's fraction and rank after it
        } steps[] = {{Qt::Key_Right, "5/2 10"}, {Qt::Key_PageDown, "2/5 11"}, {Qt::Key_Left, "5/2 10"},
            {Qt::Key_PageUp, "3/5 9"}};
        for (const auto& step : steps) {
            QTest::keyClick(&strip, step.key);
            QCoreApplication::processEvents();
            QCOMPARE(fields(), QString::fromLatin1(step.shown));
            QCOMPARE(QApplication::focusWidget(), &strip);
        }
        QTest::keyClick(&strip, Qt::Key_Home); // not the strip's: nothing moves
        QCOMPARE(fields(), QStringLiteral("3/5 9"));
    }

    // On a small screen the window is made 800x409; opened at 1/1 and then
    // following a typed 3/5, it shows the root over 3/5 and its children,
    // the path between them folded, as "passend" does, with no line about
    // the rest; a zoom of the user's is kept.
    void theViewFitsTheNeighbourhoodUnlessTheUserZoomed()
    {
        open();
        tree().resize(800, 409);
        QCoreApplication::processEvents();
        type(QStringLiteral("3"), QStringLiteral("5"));
        const auto inview = [this] {
            const auto& scene = view().scene();
            const QRectF above(0, 0, view().width(), view().height() - (view().hint().isEmpty() ? 0 : 20));
            for (int i = 0; i < int(scene.nodes.size()); ++i)
                if ((i == 0 || i == *scene.marked || scene.nodes[static_cast<std::size_t>(i)].parent == scene.marked)
                    && !above.contains(view().noderect(i)))
                    return false;
            return true;
        };
        QVERIFY(inview());
        QVERIFY2(view().hint().isEmpty(), qPrintable(view().hint()));
        QVERIFY(view().scene().gap);
        const QImage shot = view().grab().toImage();
        const auto& nodes = view().scene().nodes;
        const auto child = std::find_if(nodes.begin(), nodes.end(), [](const tree::Node& n) {
            return n.fraction == cw::Fraction {3, 8};
        });
        QVERIFY(child != nodes.end());
        QVERIFY(
            near(fill(shot, view().noderect(int(child - nodes.begin()))), documented::fill(tree::Kind::descendant)));
        // Zoomed in by the user: the next fraction keeps the zoom, in view.
        view().setFocus();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(&view(), Qt::Key_Plus, Qt::ControlModifier);
        type(QStringLiteral("8"), QStringLiteral("5"));
        QVERIFY(!inview());
        QVERIFY(QRectF(view().rect()).contains(view().noderect(*view().scene().marked)));
        tree().findChild<QPushButton*>(QStringLiteral("fit"))->click();
        QVERIFY(inview());
        type(QStringLiteral("5"), QStringLiteral("8"));
        QVERIFY(inview());
    }

    void clickingANodeTypesItIntoTheMainWindow()
    {
        open();
        type(QStringLiteral("3"), QStringLiteral("5"));
        const auto& nodes = view().scene().nodes;
        const auto sibling = std::find_if(nodes.begin(), nodes.end(), [](const tree::Node& n) {
            return n.kind == tree::Kind::sibling && n.fraction == cw::Fraction {5, 2};
        });
        QVERIFY(sibling != nodes.end());
        QTest::mouseClick(
            &view(), Qt::LeftButton, {}, view().noderect(int(sibling - nodes.begin())).center().toPoint());
        QCoreApplication::processEvents();
        QCOMPARE(fields(), QStringLiteral("5/2 10"));
        QCOMPARE(message(), QStringLiteral("nieuwe rank berekend"));
        QCOMPARE(view().scene().shown, (cw::Fraction {5, 2}));
    }

    void keysMoveInTheOrderShown_data()
    {
        QTest::addColumn<bool>("sternbrocot");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("fields");
        QTest::newRow("Calkin-Wilf Left") << false << int(Qt::Key_Left) << "3/8 19";
        QTest::newRow("Calkin-Wilf Right") << false << int(Qt::Key_Right) << "8/5 20";
        QTest::newRow("Calkin-Wilf Up") << false << int(Qt::Key_Up) << "3/2 4";
        QTest::newRow("Calkin-Wilf Home") << false << int(Qt::Key_Home) << "1/1 0";
        QTest::newRow("Stern-Brocot Left") << true << int(Qt::Key_Left) << "4/7 17";
        QTest::newRow("Stern-Brocot Right") << true << int(Qt::Key_Right) << "5/8 25";
        QTest::newRow("Stern-Brocot Up") << true << int(Qt::Key_Up) << "2/3 5";
    }

    void keysMoveInTheOrderShown()
    {
        QFETCH(bool, sternbrocot);
        QFETCH(int, key);
        QFETCH(QString, fields);
        open();
        tree().setorder(sternbrocot ? cw::Order::sb : cw::Order::cw);
        type(QStringLiteral("3"), QStringLiteral("5"));
        view().setFocus();
        QTest::keyClick(&view(), Qt::Key(key));
        QCoreApplication::processEvents();
        QCOMPARE(this->fields(), fields); // the main window's rank is Calkin-Wilf's
        QCOMPARE(message(), QStringLiteral("nieuwe rank berekend"));
    }

    // The same move by the two rules the two windows follow: the main
    // window's Alt+arrows take the terms' own steps (a common factor moves,
    // equal terms have a zero-term parent); the tree window's keys move only
    // nodes. Each row: the fraction, the move, what each window gives.
    void theTwoMoveRules_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("denom");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("mainwindow");
        QTest::addColumn<QString>("treewindow");
        QTest::newRow("4/6 right child") << "4"
                                         << "6" << int(Qt::Key_Right) << "10/6"
                                         << "4/6";
        QTest::newRow("4/6 left child") << "4"
                                        << "6" << int(Qt::Key_Left) << "4/10"
                                        << "4/6";
        QTest::newRow("4/6 parent") << "4"
                                    << "6" << int(Qt::Key_Up) << "4/2"
                                    << "4/2";
        QTest::newRow("2/2 parent") << "2"
                                    << "2" << int(Qt::Key_Up) << "2/0"
                                    << "2/2";
        QTest::newRow("64/1 right child") << "64"
                                          << "1" << int(Qt::Key_Right) << "64/1"
                                          << "64/1";
        QTest::newRow("64/1 parent") << "64"
                                     << "1" << int(Qt::Key_Up) << "63/1"
                                     << "63/1";
        QTest::newRow("1/1 parent") << "1"
                                    << "1" << int(Qt::Key_Up) << "1/1"
                                    << "1/1";
        QTest::newRow("1/1 left child") << "1"
                                        << "1" << int(Qt::Key_Left) << "1/2"
                                        << "1/2";
    }

    void theTwoMoveRules()
    {
        QFETCH(QString, nom);
        QFETCH(QString, denom);
        QFETCH(int, key);
        QFETCH(QString, mainwindow);
        QFETCH(QString, treewindow);
        const auto fraction = [this] { return edit("nomedit")->text() + u'/' + edit("denomedit")->text(); };
        open();
        type(nom, denom);
        QTest::keyClick(edit("denomedit"), Qt::Key(key), Qt::AltModifier);
        QCoreApplication::processEvents();
        QCOMPARE(fraction(), mainwindow);
        type(nom, denom);
        view().setFocus();
        QTest::keyClick(&view(), Qt::Key(key));
        QCoreApplication::processEvents();
        QCOMPARE(fraction(), treewindow);
    }

    // In both orders a child move needs a node within the depth limit; before
    // one rule held for both, the Stern-Brocot order went from 64/1 to 127/2
    // and the Calkin-Wilf order from 4/6 to 10/6.
    void aChildMoveOnAnIllegalFractionIsRefusedSilently_data()
    {
        QTest::addColumn<bool>("sternbrocot");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("denom");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("message");
        for (const bool sb : {false, true}) {
            const char* order = sb ? " Stern-Brocot" : " Calkin-Wilf";
            QTest::addRow("64/1%s", order) << sb << ""
                                           << ""
                                           << "64/1 9223372036854775806"
                                           << "illegale breuk";
            QTest::addRow("4/6%s", order) << sb << "4"
                                          << "6"
                                          << "4/6 14" // the rank of 4/1, greyed
                                          << "gemeenschappelijke factor";
        }
    }

    void aChildMoveOnAnIllegalFractionIsRefusedSilently()
    {
        QFETCH(bool, sternbrocot);
        QFETCH(QString, nom);
        QFETCH(QString, denom);
        QFETCH(QString, fields);
        QFETCH(QString, message);
        open();
        tree().setorder(sternbrocot ? cw::Order::sb : cw::Order::cw);
        if (nom.isEmpty()) {
            QTest::keyClick(edit("nomedit"), Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(edit("nomedit"), Qt::Key_Right, Qt::AltModifier);
        } else {
            type(nom, denom);
        }
        QCOMPARE(this->message(), message);
        view().setFocus();
        for (const auto key : {Qt::Key_Left, Qt::Key_Right}) {
            QTest::keyClick(&view(), key);
            QCoreApplication::processEvents();
            QCOMPARE(this->fields(), fields);
            QCOMPARE(this->message(), message);
        }
    }

    void aFractionThatIsNoNode_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("denom");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("nodes");
        QTest::newRow("common factor 4/6")
            << "4"
            << "6"
            << "4/6 heeft een gemeenschappelijke factor en is geen knoop; gemarkeerd is 2/3" << 2 + 2 + 1 + 14;
        QTest::newRow("zero term 0/5") << "0"
                                       << "5"
                                       << "0/5 staat niet in de boom: een term is nul" << 0;
    }

    void aFractionThatIsNoNode()
    {
        QFETCH(QString, nom);
        QFETCH(QString, denom);
        QFETCH(QString, state);
        QFETCH(int, nodes);
        open();
        type(nom, denom);
        QCOMPARE(tree().findChild<QLabel*>(QStringLiteral("state"))->text(), state);
        const auto& scene = view().scene();
        QCOMPARE(int(scene.nodes.size()), nodes);
        if (nodes == 0)
            return;
        const auto& marked = scene.nodes.at(static_cast<std::size_t>(*scene.marked));
        QCOMPARE(marked.kind, tree::Kind::reduced);
        QCOMPARE(marked.fraction, (cw::Fraction {2, 3}));
        QVERIFY(
            near(fill(view().grab().toImage(), view().noderect(*scene.marked)), documented::fill(tree::Kind::reduced)));
    }

    void aNodeBelowTheLimitIsDrawnWithItsRankOutOfRange()
    {
        open();
        tree().findChild<QCheckBox*>(QStringLiteral("ranks"))->setChecked(true);
        QTest::keyClick(edit("nomedit"), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(edit("nomedit"), Qt::Key_Right, Qt::AltModifier);
        QCoreApplication::processEvents();
        const auto& scene = view().scene();
        const auto& marked = scene.nodes.at(static_cast<std::size_t>(*scene.marked));
        QCOMPARE(marked.fraction, (cw::Fraction {64, 1}));
        QCOMPARE(marked.kind, tree::Kind::current);
        QVERIFY(!marked.rank);
        QVERIFY(tree().findChild<QLabel*>(QStringLiteral("state"))->text().contains(QStringLiteral("dieper dan 62")));
        // The rank line of the node is written in red: fitted into view, the
        // neighbourhood of 19-digit ranks is drawn small, so its ink is red
        // blended with the yellow fill, not pure red, and the black terms
        // above it have no red at all.
        const QImage shot = view().grab().toImage();
        const QRect box = view().noderect(*scene.marked).toRect();
        const QColor yellow = documented::fill(tree::Kind::current);
        int red = 0;
        for (int y = box.center().y(); y < box.bottom(); ++y)
            for (int x = box.left(); x < box.right(); ++x) {
                const QRgb p = shot.pixel(x, y);
                red += qRed(p) > 200 && qGreen(p) < yellow.green() - 60 && qBlue(p) < yellow.blue() - 20;
            }
        QVERIFY2(red > 10, qPrintable(QStringLiteral("%1 red, box %2x%3").arg(red).arg(box.width()).arg(box.height())));
    }

    // Glyphs rasterised apart differ at their edges, a pixel over: a
    // picture of a few boxes differs in more of its pixels, so it is drawn
    // tall enough to show 3/5's whole path.
    void anSvgExportShowsWhatThePngShows()
    {
        open();
        tree().resize(800, 600);
        type(QStringLiteral("3"), QStringLiteral("5"));
        QTemporaryDir dir;
        QVERIFY(tree().exportto(dir.filePath(QStringLiteral("tree.svg"))));
        QVERIFY(tree().message().startsWith(QStringLiteral("opgeslagen: ")));
        QVERIFY(tree().exportto(dir.filePath(QStringLiteral("tree.png"))));
        const QImage png(dir.filePath(QStringLiteral("tree.png")));
        QSvgRenderer svg(dir.filePath(QStringLiteral("tree.svg")));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBoxF().size().toSize(), png.size());
        QImage drawn(png.size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        // A glyph's edge may fall a pixel over: a pixel differs where none
        // of the other picture's within a pixel of it is near it.
        const auto matched = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (drawn.rect().contains(x + dx, y + dy)
                        && near(png.pixel(x, y), QColor(drawn.pixel(x + dx, y + dy)), 96))
                        return true;
            return false;
        };
        int differ = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                differ += !matched(x, y);
        QVERIFY2(differ < png.width() * png.height() / 100,
            qPrintable(QStringLiteral("%1 of %2x%3").arg(differ).arg(png.width()).arg(png.height())));
    }

    void aFailedExportIsReportedAndLeavesNothing()
    {
        open();
        // Even root cannot make a file here.
        const QString path = QStringLiteral("/proc/rangorde-tree.svg");
        QVERIFY(!tree().exportto(path));
        QVERIFY(tree().message().startsWith(QStringLiteral("niet opgeslagen: /proc/rangorde-tree.svg: ")));
        QVERIFY(tree().message().size() > QStringLiteral("niet opgeslagen: /proc/rangorde-tree.svg: ").size());
        QVERIFY(!QFile::exists(path));
        QVERIFY(QDir(QStringLiteral("/proc")).entryList({QStringLiteral("rangorde-tree*")}).isEmpty());
        QVERIFY(!tree().exportto(QStringLiteral("/tmp/tree.gif")));
        QVERIFY(tree().message().startsWith(QStringLiteral("niet opgeslagen: kies")));
    }
};

QTEST_MAIN(TreeWindowTest)
#include "treewindow_test.moc"
