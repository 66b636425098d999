// The tree window's first view on a real X display, at the size the window
// opens at on the screen it is on: the root's box and the current node's
// with its parent and its children inside the picture, every box drawn
// whole or not at all at the picture's foot, the digits in the root's, the
// parent's and the current node's boxes no smaller than the floor, and a
// fold's words clear of every line, read from the pixels; the bit on the
// edge into the current node clear of its focus mark. With
// FIRSTVIEW_SHOTS set to a folder, each first view is saved there as PNG.
#include "bitclear.h"
#include "documentedcolours.h"
#include "fonts.h"
#include "textheight.h"
#include "treecolors.h"
#include "windowpair.h"

#include <QCheckBox>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QtTest>

namespace {

// The pixels of the picture in and just around a fold's words, outside
// every box and its border, that differ from the words drawn alone there
// on the ground as the view scales and moves them: any line that runs
// through them or up to them.
int inkbesidewords(const QImage& shot, QPoint at, const TreeView& view)
{
    const Picture& picture = view.picture();
    const QRectF words = view.viewport().toview(picture.layout().gaprect(picture.scene()));
    const QRect around = words.toAlignedRect().adjusted(-2, -2, 2, 2);
    const auto inbox = [&view](QPoint p) {
        for (int i = 0; i < int(view.scene().nodes.size()); ++i)
            if (view.noderect(i).adjusted(-2, -2, 2, 2).contains(QPointF(p) + QPointF(0.5, 0.5)))
                return true;
        return false;
    };
    QImage alone(around.size(), QImage::Format_RGB32);
    alone.fill(treecolors::ground);
    QPainter painter(&alone);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-view.viewport().offset() - QPointF(around.topLeft()));
    painter.scale(view.viewport().scale(), view.viewport().scale());
    painter.setFont(picture.layout().font());
    painter.setPen(treecolors::text);
    painter.drawText(
        picture.layout().gaprect(picture.scene()), Qt::AlignCenter, picture.layout().gaptext(picture.scene()));
    painter.end();
    int differ = 0;
    for (int y = 0; y < around.height(); ++y)
        for (int x = 0; x < around.width(); ++x)
            differ += !inbox(around.topLeft() + QPoint(x, y))
                && textheight::ink(shot.pixel(around.topLeft() + at + QPoint(x, y)), alone.pixel(x, y));
    return differ;
}

} // namespace

class FirstViewTest : public QObject, WindowPair {
    Q_OBJECT

private slots:
    void init() { start(); }
    void cleanup() { form.reset(); }

    void rootInTheFirstView_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("denom");
        QTest::addColumn<bool>("ranks");
        QTest::newRow("3/5") << "3"
                             << "5" << false;
        QTest::newRow("1/63") << "1"
                              << "63" << false;
        QTest::newRow("64/1 ranks") << "64"
                                    << "1" << true;
    }

    void rootInTheFirstView()
    {
        QFETCH(QString, nom);
        QFETCH(QString, denom);
        QFETCH(bool, ranks);
        open();
        const QSize opened = tree().size();
        tree().findChild<QCheckBox*>(QStringLiteral("ranks"))->setChecked(ranks);
        type(nom, denom);
        QCOMPARE(tree().size(), opened);
        const QSize screen = tree().screen()->size();
        QVERIFY2(tree().frameGeometry().height() <= screen.height(), "the window runs off its screen");
        const QImage shot = tree().grab().toImage();
        if (const QString dir = qEnvironmentVariable("FIRSTVIEW_SHOTS"); !dir.isEmpty()) {
            const QString name = QStringLiteral("%1x%2-%3.png")
                                     .arg(screen.width())
                                     .arg(screen.height())
                                     .arg(QString::fromLatin1(QTest::currentDataTag()).replace(u'/', u'-'));
            QVERIFY(shot.save(QDir(dir).filePath(name)));
        }
        const auto& scene = view().scene();
        const int marked = *scene.marked;
        qInfo("window %dx%d, picture %dx%d at scale %.3f (readable %.3f), box %.1fx%.1f, %s", opened.width(),
            opened.height(), view().width(), view().height(), view().viewport().scale(), view().readablescale(),
            view().picture().layout().box().width(), view().picture().layout().box().height(),
            scene.gap ? qPrintable(QStringLiteral("%1 levels folded").arg(scene.gap->levels)) : "nothing folded");
        QVERIFY2(view().hint().isEmpty(), qPrintable(view().hint()));
        QVERIFY(view().viewport().scale() >= view().leastscale() - 1e-9);
        const QRectF picture(QPointF(), QSizeF(view().size()));
        QCOMPARE(scene.nodes.front().depth, std::uint64_t(0));
        QVERIFY2(picture.contains(view().noderect(0)), "the root is out of view");
        QVERIFY2(picture.contains(view().noderect(marked)), "the current node is out of view");
        // Its parent drawn, not the node over a fold that its edge would run to.
        const int parent = *scene.nodes[std::size_t(marked)].parent;
        QVERIFY2(scene.nodes[std::size_t(parent)].depth + 1 == scene.nodes[std::size_t(marked)].depth,
            "the current node's parent is folded away");
        QVERIFY2(picture.contains(view().noderect(parent)), "the current node's parent is out of view");
        int children = 0;
        for (int i = 0; i < int(scene.nodes.size()); ++i) {
            const QRectF box = view().noderect(i);
            if (scene.nodes[std::size_t(i)].parent == marked) {
                ++children;
                QVERIFY2(picture.contains(box), "a child of the current node is out of view");
            }
            // A box's border is drawn a pixel and a half outside it.
            const QRectF drawn = box.adjusted(0, -1.5, 0, 1.5);
            QVERIFY2(drawn.bottom() <= picture.bottom() || drawn.top() >= picture.bottom(),
                qPrintable(QStringLiteral("a row cut at the foot: %1 to %2 of %3")
                               .arg(drawn.top())
                               .arg(drawn.bottom())
                               .arg(picture.bottom())));
        }
        QCOMPARE(children, 2);
        const QString clash = bitclash(view());
        QVERIFY2(clash.isEmpty(), qPrintable(clash));
        const int floor = textheight::digits(floorpoints, view().logicalDpiY());
        for (const int node : {0, parent, marked}) {
            const QRect box = view().noderect(node).toRect();
            const QRect inside = box.adjusted(box.width() / 6, box.height() / 12, -box.width() / 6, -box.height() / 12)
                                     .translated(view().mapTo(&tree(), QPoint()));
            const auto line
                = textheight::smallestline(shot, inside, documented::fill(scene.nodes[std::size_t(node)].kind).rgb());
            QVERIFY2(line, "no text in the box");
            QVERIFY2(*line >= floor, qPrintable(QStringLiteral("digits %1 px < %2 px").arg(*line).arg(floor)));
        }
        // The words of a fold stand clear of its edges: what is drawn
        // around them is the words alone.
        if (scene.gap) {
            const QPoint at = view().mapTo(&tree(), QPoint());
            QCOMPARE(inkbesidewords(shot, at, view()), 0);
        }
    }
};

QTEST_MAIN(FirstViewTest)
#include "firstview_test.moc"
