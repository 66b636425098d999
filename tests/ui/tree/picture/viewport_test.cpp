// The viewport on its own, without a widget: the first view of a
// neighbourhood (the root, the path, folded where long, the current node's
// children), the fallback where even that does not fit readably, and the
// user's zoom and pan.
#include "picture.h"
#include "survey.h"
#include "viewport.h"

#include <QGuiApplication>
#include <QTest>

namespace {

constexpr double readable = 12.0 / 13; // an 8-point floor at 96 dots an inch, a pixel above it
constexpr double least = 11.0 / 13; // the floor's own pixel
constexpr double band = 21; // the hint's line

struct Shown {
    Picture picture;
    Viewport viewport;
};

// What the view does with a scene: folded for its height, then fitted.
void show(Shown& s, cw::Fraction f, bool ranks, QSizeF size)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    s.picture.setscene(tree::scene(cw::survey(f, cw::Order::cw, {})), ranks, font);
    s.picture.setfloor(11);
    s.viewport.resize(size);
    s.viewport.setreadable(readable, least, band);
    const Viewport::Fold fold = s.viewport.fold(s.picture.given(), s.picture.layout());
    s.picture.setdrawn(tree::fold(s.picture.given(), fold.top, fold.levels));
    s.viewport.fit(s.picture);
}

QRectF inview(const Shown& s, int node)
{
    return s.viewport.toview(s.picture.layout().noderect(s.picture.scene(), node));
}

} // namespace

class ViewportTest : public QObject {
    Q_OBJECT
private slots:
    void firstViewFromTheRoot_data()
    {
        QTest::addColumn<int>("nom");
        QTest::addColumn<int>("denom");
        QTest::addColumn<bool>("ranks");
        QTest::addColumn<QSizeF>("size");
        // The first two: the picture of the window as it opens on a 1024x768 screen, and as it opens larger.
        for (const QSizeF size : {QSizeF(788, 227), QSizeF(780, 420), QSizeF(1260, 560), QSizeF(1900, 860)})
            for (const auto& [nom, denom, ranks] : {std::tuple(3, 5, false), std::tuple(1, 63, false),
                     std::tuple(64, 1, true), std::tuple(832040, 514229, true)})
                QTest::addRow("%d/%d %s %gx%g", nom, denom, ranks ? "ranks" : "plain", size.width(), size.height())
                    << nom << denom << ranks << size;
    }

    // The root, the current node with its parent and its children in view
    // at a readable scale (the least where only it holds them), the path's
    // drawn levels and the gap's making the whole path;
    // the root at the top when the rest runs on below (no band above it),
    // and the picture to the view's foot or ending in it.
    void firstViewFromTheRoot()
    {
        QFETCH(int, nom);
        QFETCH(int, denom);
        QFETCH(bool, ranks);
        QFETCH(QSizeF, size);
        Shown s;
        show(s, {cw::Term(nom), cw::Term(denom)}, ranks, size);
        const tree::Scene& scene = s.picture.scene();
        const QRectF view(QPointF(), size);
        QVERIFY(s.viewport.scale() >= least - 1e-9);
        QVERIFY(s.viewport.whole(s.picture));
        QCOMPARE(scene.nodes.front().depth, std::uint64_t(0));
        QVERIFY(view.contains(inview(s, 0)));
        const int marked = *scene.marked;
        QVERIFY(view.contains(inview(s, marked)));
        const int parent = *scene.nodes[std::size_t(marked)].parent;
        QCOMPARE(scene.nodes[std::size_t(parent)].depth + 1, scene.nodes[std::size_t(marked)].depth);
        QVERIFY(view.contains(inview(s, parent)));
        int children = 0;
        std::uint64_t pathdrawn = 0;
        for (int i = 0; i < int(scene.nodes.size()); ++i) {
            const tree::Node& n = scene.nodes[std::size_t(i)];
            pathdrawn += n.kind == tree::Kind::ancestor;
            if (n.parent == marked) {
                ++children;
                QVERIFY2(view.contains(inview(s, i)), qPrintable(QString::number(i)));
            }
        }
        QCOMPARE(children, 2);
        QCOMPARE(pathdrawn + (scene.gap ? scene.gap->levels : 0), scene.depth);
        const QRectF all = s.viewport.toview(s.picture.bounds());
        QVERIFY(all.bottom() >= size.height() - 1 || all.top() >= -1);
        // At most a row lower than the margin: the picture moved down by no
        // more than keeps a row it would cut out of view below the foot.
        const double band = (s.picture.layout().margin() + s.picture.layout().rowheight()) * s.viewport.scale();
        if (all.bottom() > size.height() + 1)
            QVERIFY2(inview(s, 0).top() <= band,
                qPrintable(QStringLiteral("root at %1, band %2").arg(inview(s, 0).top()).arg(band)));
        // No row cut at the foot: each box, with its border, whole in view
        // or wholly below it.
        for (int i = 0; i < int(scene.nodes.size()); ++i) {
            const QRectF box = inview(s, i).adjusted(0, -1.5, 0, 1.5);
            QVERIFY2(box.bottom() <= size.height() || box.top() >= size.height(),
                qPrintable(QStringLiteral("node %1 from %2 to %3").arg(i).arg(box.top()).arg(box.bottom())));
        }
    }

    // Where not even the root, a gap, the current node and its children fit
    // readably, at the least readable scale either: the current node and its
    // children at the readable scale,
    // above the hint's band (the parent, on a path this short, cut at the
    // top; the fold leaves no height between where it fits and where the
    // three fit).
    void tooLowForTheFirstView()
    {
        Shown s;
        show(s, {3, 5}, false, QSizeF(780, 125));
        QCOMPARE(s.viewport.scale(), readable);
        QVERIFY(!s.viewport.whole(s.picture));
        const QRectF above(0, 0, 780, 125 - band);
        const tree::Scene& scene = s.picture.scene();
        const int marked = *scene.marked;
        QVERIFY(above.contains(inview(s, marked)));
        QVERIFY(inview(s, *scene.nodes[std::size_t(marked)].parent).bottom() > 0);
        for (int i = 0; i < int(scene.nodes.size()); ++i)
            if (scene.nodes[std::size_t(i)].parent == marked)
                QVERIFY(above.contains(inview(s, i)));
    }

    // A descent's intervals, as long as the number panel writes them, beside
    // every node of a Stern-Brocot neighbourhood (a descent runs through the
    // path and on below it): each clear of every box, or left out; and some
    // of them would have covered a box where they were first tried.
    void descentLabelsCoverNoBox()
    {
        for (const cw::Fraction f : {cw::Fraction {355, 113}, cw::Fraction {22, 7}, cw::Fraction {1, 6}}) {
            Picture picture;
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(13);
            picture.setscene(tree::scene(cw::survey(f, cw::Order::sb, {})), false, font);
            std::vector<DescentMark> steps;
            for (const tree::Node& n : picture.scene().nodes)
                if (n.kind != tree::Kind::sibling)
                    steps.push_back({n.fraction, QStringLiteral("(333/106, 355/113)")});
            picture.setdescent(steps);
            const tree::Scene& scene = picture.scene();
            int tried = 0;
            int moved = 0;
            for (int i = 0; i < int(scene.nodes.size()); ++i) {
                const auto between = picture.descentat(scene, i);
                if (!between)
                    continue;
                ++tried;
                const QRectF label = picture.descentlabel(scene, i);
                const QRectF first = picture.layout().labelrect(scene, i, *between);
                moved += label != first;
                for (int other = 0; other < int(scene.nodes.size()); ++other)
                    QVERIFY(!label.intersects(picture.layout().noderect(scene, other)));
            }
            QCOMPARE(tried, int(steps.size()));
            QVERIFY2(moved > 0, "no interval would have covered a box");
        }
    }

    void zoomKeepsThePointUnderIt_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("times");
        QTest::newRow("in once") << 1.25 << 1;
        QTest::newRow("out once") << 0.8 << 1;
        QTest::newRow("in past the limit") << 1.25 << 20;
        QTest::newRow("out past the limit") << 0.8 << 30;
    }

    void zoomKeepsThePointUnderIt()
    {
        QFETCH(double, factor);
        QFETCH(int, times);
        Shown s;
        show(s, {3, 5}, false, QSizeF(800, 400));
        QVERIFY(!s.viewport.moved());
        const QPointF around(123, 77);
        const QPointF under = (around + s.viewport.offset()) / s.viewport.scale();
        double expected = s.viewport.scale();
        for (int i = 0; i < times; ++i) {
            s.viewport.zoom(s.picture, factor, around);
            expected = std::clamp(expected * factor, Viewport::smallest, Viewport::largest);
        }
        QVERIFY(qFuzzyCompare(s.viewport.scale(), expected));
        QVERIFY((s.viewport.toview(under) - around).manhattanLength() < 1e-6);
        QVERIFY(s.viewport.moved());
    }

    // Panned away, the current node comes back into view on request, and a
    // fit after forget starts from the first view again.
    void panAndBack()
    {
        Shown s;
        show(s, {3, 5}, false, QSizeF(800, 500));
        const QPointF first = s.viewport.offset();
        s.viewport.pan(QPointF(-2000, 900));
        QVERIFY(s.viewport.moved());
        const QRectF view(0, 0, 800, 500);
        QVERIFY(!view.intersects(inview(s, *s.picture.scene().marked)));
        s.viewport.bringintoview(s.picture);
        QVERIFY(view.contains(inview(s, *s.picture.scene().marked)));
        s.viewport.forget();
        s.viewport.fit(s.picture);
        QCOMPARE(s.viewport.offset(), first);
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ViewportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "viewport_test.moc"
