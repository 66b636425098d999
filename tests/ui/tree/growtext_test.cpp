// The text beside the tree window's picture on a real X display of each
// screen size, at the size the window opens at there and maximised: the
// strip's entries and caption, the node's line, the bit line, the message
// line and the number panel's controls, read from the pixels. At both sizes
// each is at least as tall as digits at the floor and drawn whole inside its
// control (no ink on the edge rows where a cut line would leave it, the
// node's line with two lines, the bit line with its two rows); maximised,
// each is taller than at the opening size; the window stays on its screen
// and no control lies over another.
#include "bitline.h"
#include "documentedcolours.h"
#include "fonts.h"
#include "orderstrip.h"
#include "textheight.h"
#include "treecolors.h"
#include "windowpair.h"

#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <map>

class GrowTextTest : public QObject, WindowPair {
    Q_OBJECT

    // An area of text in a control, its ground, and the number of lines
    // it must show (0: any). A line cut at the area's edge leaves ink on
    // the edge's row, which is clear of text otherwise; a label's text may
    // reach its edges, where a cut shows as a line missing.
    struct Part {
        QString name;
        const QWidget* widget;
        QRect area; // in the widget's coordinates
        QRgb ground;
        int lines = 0;
        bool flush = false;
    };

    // The lines a label's text wraps to at its width.
    static int wrapped(const QLabel& label)
    {
        const QFontMetrics metrics(label.font());
        return metrics.boundingRect(QRect(0, 0, label.width(), 10000), Qt::TextWordWrap, label.text()).height()
            / metrics.lineSpacing();
    }

    template <typename T> T& control(const char* name) const
    {
        return *tree().findChild<T*>(QString::fromLatin1(name));
    }

    // The ground of a control's inside: the colour at its inside's bottom-right corner.
    static Part inside(const QString& name, const QImage& shot, const QWidget& widget, QRect area, int lines = 0)
    {
        const QRgb ground = shot.pixel(widget.mapTo(widget.window(), area.bottomRight()));
        return {name, &widget, area, ground, lines};
    }

    std::vector<Part> parts(const QImage& shot) const
    {
        std::vector<Part> all;
        const OrderStrip& strip = tree().strip();
        for (std::size_t e = 0; e < strip.entries().size(); ++e)
            if (strip.drawn(e))
                all.push_back({QStringLiteral("strip entry %1").arg(e), &strip,
                    strip.entryrect(e).toRect().adjusted(3, 3, -3, -3),
                    documented::fill(strip.current() == e ? tree::Kind::current : tree::Kind::sibling).rgb(), 2});
        all.push_back({QStringLiteral("strip caption"), &strip,
            QRect(0, 0, strip.width(), int(strip.entryrect(*strip.current()).top()) - 2), treecolors::ground.rgb(), 1});
        // As many whole lines as it has, up to the two it has room for.
        const auto& box = control<QPlainTextEdit>("info");
        const QWidget& info = *box.viewport();
        all.push_back(inside(QStringLiteral("node's line"), shot, info, info.rect(),
            std::min(2, box.document()->firstBlock().layout()->lineCount())));
        const QWidget& bits = *tree().bitline().viewport();
        all.push_back(inside(QStringLiteral("bit line"), shot, bits, bits.rect(), 2));
        const QLabel& message = control<QLabel>("message");
        Part line = inside(QStringLiteral("message line"), shot, message, message.rect(), wrapped(message));
        line.flush = true;
        all.push_back(line);
        // The panel's controls inside their frames, clear of their borders.
        const ApproxPanel& panel = tree().approximations();
        const QList<QWidget*> controls = panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QWidget* part = controls[i];
            if (!part->isVisible() || part == &panel.list())
                continue;
            if (const auto* label = qobject_cast<const QLabel*>(part)) {
                Part caption = inside(QStringLiteral("panel's %1 %2").arg(i).arg(label->text()), shot, *label,
                    label->rect(), wrapped(*label));
                caption.flush = true;
                all.push_back(caption);
                continue;
            }
            if (const auto* spin = qobject_cast<const QSpinBox*>(part)) // its number, left of its arrows
                part = spin->findChild<QLineEdit*>();
            all.push_back(inside(QStringLiteral("panel's %1 %2").arg(i).arg(controls[i]->objectName()), shot, *part,
                part->rect().adjusted(5, 3, -5, -3), 1));
        }
        const QListView& list = panel.list();
        const QRect first = list.visualRect(list.model()->index(0, 0)).translated(list.viewport()->pos());
        all.push_back(inside(QStringLiteral("panel's first entry"), shot, list, first.adjusted(2, 0, -2, 0), 1));
        return all;
    }

    // The layouts for the new size, inner ones first, and their paint; no
    // control over another.
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        const QList<QWidget*> shown = tree().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* a : shown)
            for (const QWidget* b : shown)
                if (a != b && a->isVisible() && b->isVisible() && !a->isWindow() && !b->isWindow())
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                        qPrintable(QStringLiteral("%1 over %2").arg(a->objectName(), b->objectName())));
    }

    // Each part's smallest line, checked against the floor and for a cut.
    std::map<QString, int> measure()
    {
        const QImage shot = tree().grab().toImage();
        const int floor = textheight::digits(floorpoints, tree().logicalDpiY());
        std::map<QString, int> heights;
        for (const Part& part : parts(shot)) {
            const QString what = QStringLiteral("%1 at %2x%3").arg(part.name).arg(tree().width()).arg(tree().height());
            [&] {
                QVERIFY2(
                    part.widget->rect().contains(part.area), qPrintable(what + QStringLiteral(" out of its control")));
                const QRect area = part.area.translated(part.widget->mapTo(&tree(), QPoint()));
                const std::vector<int> lines = textheight::lines(shot, area, part.ground);
                QVERIFY2(!lines.empty(), qPrintable(what + QStringLiteral(" shows no text")));
                if (part.lines > 0)
                    QVERIFY2(int(lines.size()) == part.lines,
                        qPrintable(QStringLiteral("%1: %2 lines").arg(what).arg(lines.size())));
                for (const int y : {area.top(), area.bottom()})
                    for (int x = area.left(); x <= area.right() && !part.flush; ++x)
                        QVERIFY2(!textheight::ink(shot.pixel(x, y), part.ground),
                            qPrintable(QStringLiteral("%1 cut at its edge, row %2").arg(what).arg(y)));
                const int smallest = *std::min_element(lines.begin(), lines.end());
                QVERIFY2(smallest >= floor,
                    qPrintable(QStringLiteral("%1: %2 px < %3 px").arg(what).arg(smallest).arg(floor)));
                heights[part.name] = smallest;
            }();
            if (QTest::currentTestFailed())
                return {};
        }
        return heights;
    }

private slots:
    void init() { start(); }
    void cleanup() { form.reset(); }

    void theTextGrowsWithTheWindow()
    {
        open();
        type(QStringLiteral("3"), QStringLiteral("5"));
        QTest::mouseClick(&control<QPushButton>("showpanel"), Qt::LeftButton);
        ApproxPanel& panel = tree().approximations();
        QTest::keyClicks(&panel.field(), QStringLiteral("3,14159"));
        QTest::keyClick(&panel.field(), Qt::Key_Return);
        QVERIFY(!tree().exportto(QStringLiteral("/tmp/tree.gif"))); // refused: a message
        QVERIFY(panel.simplest().isVisible());
        const QRect screen = tree().screen()->availableGeometry();
        const QSize opened = tree().size();
        const auto onscreen
            = [&] { QVERIFY2(screen.contains(tree().frameGeometry()), "the window runs off its screen"); };
        onscreen();
        settle();
        if (QTest::currentTestFailed())
            return;
        const std::map<QString, int> small = measure();
        if (QTest::currentTestFailed())
            return;
        // Maximised as a window manager does it; without one (Xvfb) it is the whole screen.
        tree().setGeometry(screen);
        QTRY_COMPARE(tree().size(), screen.size());
        settle();
        if (QTest::currentTestFailed())
            return;
        const std::map<QString, int> large = measure();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(tree().size(), screen.size());
        onscreen();
        qInfo("opened %dx%d, maximised %dx%d; picture at scale %.3f", opened.width(), opened.height(), screen.width(),
            screen.height(), view().viewport().scale());
        QStringList same; // what did not grow
        for (const auto& [what, height] : small) {
            QVERIFY2(large.count(what), qPrintable(what + QStringLiteral(" gone when maximised")));
            qInfo("%s: %d px, maximised %d px", qPrintable(what), height, large.at(what));
            if (large.at(what) <= height)
                same << what;
        }
        QVERIFY2(same.isEmpty(), qPrintable(QStringLiteral("no larger maximised: ") + same.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(GrowTextTest)
#include "growtext_test.moc"
