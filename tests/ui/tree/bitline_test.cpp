// The rank's secret in the tree window, as a user meets it offscreen: the
// bit line for fractions typed into the main window in both orders, as it is
// shown and as a screen reader reads it, and the bits of the path's edges
// read from the rendered picture.
#include "bitline.h"
#include "treecolors.h"
#include "windowpair.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QtTest>

namespace {

// n copies of a cell.
QStringList times(qsizetype n, const QString& cell)
{
    QStringList cells;
    for (qsizetype i = 0; i < n; ++i)
        cells << cell;
    return cells;
}

QStringList row(const QString& caption, const QStringList& cells, const QString& last)
{
    return QStringList {caption} + cells + QStringList {last};
}

// Ink of the text's colour: the bit drawn on an edge, not the edge's blue
// nor the ground.
bool textink(QRgb pixel)
{
    const QColor text = treecolors::text;
    return std::abs(qRed(pixel) - text.red()) + std::abs(qGreen(pixel) - text.green())
        + std::abs(qBlue(pixel) - text.blue())
        < 200;
}

// The width of the text's ink in an area, 0 without any.
int inkwidth(const QImage& image, QRect area)
{
    int left = area.right() + 1;
    int right = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (textink(image.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

// The horizontal centres of the ink's pieces in a band of rows, a piece
// being ink between columns without any; ink is anything off the ground,
// so that a glyph's faint arcs hold it together.
QList<double> pieces(const QImage& image, int top, int bottom, QColor ground)
{
    const auto textink = [&](QRgb pixel) {
        return std::abs(qRed(pixel) - ground.red()) + std::abs(qGreen(pixel) - ground.green())
            + std::abs(qBlue(pixel) - ground.blue())
            > 60;
    };
    QList<double> centres;
    int start = -1;
    for (int x = 0; x <= image.width(); ++x) {
        bool ink = false;
        for (int y = top; x < image.width() && y < bottom && !ink; ++y)
            ink = textink(image.pixel(x, y));
        if (ink && start < 0)
            start = x;
        if (!ink && start >= 0) {
            centres << (start + x - 1) / 2.0;
            start = -1;
        }
    }
    return centres;
}

// The longest run of pieces at one pitch (within a pixel), its last n.
QList<double> evenrun(const QList<double>& centres, qsizetype n)
{
    qsizetype best = 0;
    qsizetype bestlength = 0;
    for (qsizetype from = 0; from + 1 < centres.size(); ++from) {
        const double pitch = centres[from + 1] - centres[from];
        qsizetype to = from + 1;
        while (to + 1 < centres.size() && std::abs(centres[to + 1] - centres[to] - pitch) <= 1)
            ++to;
        if (to - from + 1 > bestlength) {
            best = from;
            bestlength = to - from + 1;
        }
    }
    return bestlength < n ? QList<double>() : centres.mid(best + bestlength - n, n);
}

} // namespace

class BitLineTest : public QObject, WindowPair {
    Q_OBJECT

    BitLine& line() const { return tree().bitline(); }
    void showinorder(const QString& nom, const QString& denom, bool sternbrocot)
    {
        open();
        tree().setorder(sternbrocot ? cw::Order::sb : cw::Order::cw);
        type(nom, denom);
    }

private slots:
    void init() { start(); }
    void cleanup() { form.reset(); }

    void theIndexInBinaryOverThePath_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("denom");
        QTest::addColumn<bool>("sternbrocot");
        QTest::addColumn<QStringList>("top");
        QTest::addColumn<QStringList>("bottom");
        const QString index = QStringLiteral("index in binair");
        const QString path = QStringLiteral("pad");
        for (const bool sb : {false, true}) {
            const char* order = sb ? "Stern-Brocot" : "Calkin-Wilf";
            QTest::addRow("1/1 %s", order) << "1"
                                           << "1" << sb << row(index, {QStringLiteral("1")}, QStringLiteral("= 1"))
                                           << row(path, {QString()}, QStringLiteral("rangorde 1 − 1 = 0"));
            // The issue's example: 1010 in binary is 10, rank 9, in either order (LRL read backwards is LRL).
            QTest::addRow("3/5 %s", order) << "3"
                                           << "5" << sb << row(index, {"1", "0", "1", "0"}, QStringLiteral("= 10"))
                                           << row(path, {"", "L", "R", "L"}, QStringLiteral("rangorde 10 − 1 = 9"));
            QTest::addRow("63/1 %s", order)
                << "63"
                << "1" << sb << row(index, QStringList {"1"} + times(62, "1"), QStringLiteral("= 9223372036854775807"))
                << row(path, QStringList {""} + times(62, "R"),
                       QStringLiteral("rangorde 9223372036854775807 − 1 = 9223372036854775806"));
            QTest::addRow("1/63 %s", order)
                << "1"
                << "63" << sb << row(index, QStringList {"1"} + times(62, "0"), QStringLiteral("= 4611686018427387904"))
                << row(path, QStringList {""} + times(62, "L"),
                       QStringLiteral("rangorde 4611686018427387904 − 1 = 4611686018427387903"));
            // Past 64 steps a run a column, and no rank below depth 62.
            QTest::addRow("999999/1 %s", order)
                << "999999"
                << "1" << sb
                << row(index, {"1", QStringLiteral("1×999998")},
                       QStringLiteral("= een getal van 999999 binaire cijfers"))
                << row(path, {"", QStringLiteral("R×999998")}, QStringLiteral("geen rangorde: dieper dan 62"));
        }
        // A path that is not its own reverse: each order its own bits.
        QTest::addRow("4/3 Calkin-Wilf") << "4"
                                         << "3" << false << row(index, {"1", "0", "0", "1"}, QStringLiteral("= 9"))
                                         << row(path, {"", "L", "L", "R"}, QStringLiteral("rangorde 9 − 1 = 8"));
        QTest::addRow("4/3 Stern-Brocot") << "4"
                                          << "3" << true << row(index, {"1", "1", "0", "0"}, QStringLiteral("= 12"))
                                          << row(path, {"", "R", "L", "L"}, QStringLiteral("rangorde 12 − 1 = 11"));
        // Deeper than the rank but 64 steps at most: still a bit a column.
        QTest::addRow("1/65 Calkin-Wilf")
            << "1"
            << "65" << false
            << row(index, QStringList {"1"} + times(64, "0"), QStringLiteral("= een getal van 65 binaire cijfers"))
            << row(path, QStringList {""} + times(64, "L"), QStringLiteral("geen rangorde: dieper dan 62"));
        QTest::addRow("66/1 Stern-Brocot")
            << "66"
            << "1" << true
            << row(index, {"1", QStringLiteral("1×65")}, QStringLiteral("= een getal van 66 binaire cijfers"))
            << row(path, {"", QStringLiteral("R×65")}, QStringLiteral("geen rangorde: dieper dan 62"));
    }

    // The cells as the line shows them, the rank the one the main window
    // counts (in the Calkin-Wilf order), and the line a screen reader reads:
    // the two rows one after the other.
    void theIndexInBinaryOverThePath()
    {
        QFETCH(QString, nom);
        QFETCH(QString, denom);
        QFETCH(bool, sternbrocot);
        QFETCH(QStringList, top);
        QFETCH(QStringList, bottom);
        showinorder(nom, denom, sternbrocot);
        QCOMPARE(line().top(), top);
        QCOMPARE(line().bottom(), bottom);
        if (!sternbrocot && bottom.last().startsWith(QStringLiteral("rangorde")))
            QVERIFY(bottom.last().endsWith(QStringLiteral("= ") + edit("rankedit")->text()));
        QStringList letters = bottom.mid(2, bottom.size() - 3);
        const QString spoken = top.join(u' ') + QStringLiteral("; ") + bottom.first() + u' '
            + (letters.isEmpty() ? QStringLiteral("-") : letters.join(u' ')) + u' ' + bottom.last();
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(&line().label());
        QVERIFY(label);
        QCOMPARE(label->text(QAccessible::Name), spoken);
        QCOMPARE(label->role(), QAccessible::StaticText);
    }

    void theBitsStandOverTheirLetters_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("denom");
        QTest::newRow("1/63: 0 over L") << "1"
                                        << "63";
        QTest::newRow("63/1: a narrow 1 over a wide R") << "63"
                                                        << "1";
    }

    // Sixty-two bits over sixty-two letters, each bit's ink centred over its
    // letter's, as the window draws them.
    void theBitsStandOverTheirLetters()
    {
        QFETCH(QString, nom);
        QFETCH(QString, denom);
        showinorder(nom, denom, false);
        tree().resize(1400, 700);
        const QImage shown = line().label().grab().toImage();
        const int half = shown.height() / 2;
        const QColor ground = line().label().palette().color(QPalette::Window);
        const QList<double> bits = evenrun(pieces(shown, 0, half, ground), 62);
        QCOMPARE(bits.size(), 62);
        // A letter may fall apart in pieces (an R's leg): the middle of its
        // ink's extent within the bit's column.
        const double pitch = bits[1] - bits[0];
        for (qsizetype i = 0; i < 62; ++i) {
            const int left = int(std::lround(bits[i] - pitch / 2));
            const QList<double> letter
                = pieces(shown.copy(QRect(left, half, int(pitch), shown.height() - half)), 0, half, ground);
            QVERIFY2(!letter.isEmpty(), qPrintable(QStringLiteral("step %1: no letter").arg(i)));
            const double middle = left + (letter.first() + letter.last()) / 2;
            QVERIFY2(std::abs(bits[i] - middle) <= 1.0,
                qPrintable(QStringLiteral("step %1: bit at %2, letter at %3").arg(i).arg(bits[i]).arg(middle)));
        }
    }

    void aFractionWithAZeroTermHasNoBits()
    {
        showinorder(QStringLiteral("0"), QStringLiteral("5"), false);
        QVERIFY(line().top().isEmpty());
        const QImage shown = line().grab().toImage();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QVERIFY2(!textink(shown.pixel(x, y)), qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    }

    // The last Tab stop of the window, reached with Shift+Tab from the
    // picture: framed while it has the focus, and read as one line.
    void theLineIsATabStopWithAFocusFrame()
    {
        open();
        type(QStringLiteral("3"), QStringLiteral("5"));
        view().setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), &view());
        const QImage without = line().grab().toImage();
        QTest::keyClick(&view(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), &line());
        const QImage with = line().grab().toImage();
        const QRect frame = line().label().geometry();
        int onframe = 0;
        int elsewhere = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    ++(frame.contains(x, y) && !frame.adjusted(1, 1, -1, -1).contains(x, y) ? onframe : elsewhere);
        QVERIFY2(onframe > frame.width(), qPrintable(QString::number(onframe)));
        QCOMPARE(elsewhere, 0);
        QCOMPARE(line().accessibleDescription(),
            QStringLiteral("index in binair 1 0 1 0 = 10; pad L R L rangorde 10 \u2212 1 = 9"));
    }

    void theEdgesOfThePathCarryTheirBits_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("sternbrocot");
        QTest::addColumn<bool>("rows");
        QTest::newRow("5/3 Calkin-Wilf") << "5" << false << false;
        QTest::newRow("5/3 Stern-Brocot") << "5" << true << false;
        QTest::newRow("4/3 Calkin-Wilf") << "4" << false << false;
        QTest::newRow("5/3 Calkin-Wilf rows") << "5" << false << true;
        QTest::newRow("5/3 Stern-Brocot rows") << "5" << true << true;
    }

    // 5/3's path (R L R in either order), and 4/3's (L L R in the
    // Calkin-Wilf order): on each of its edges in view, where the picture
    // places an edge's bit, the ink of a bit, a wide 0 on a step to the left and a narrow 1 on a step to
    // the right; none on the other edges.
    void theEdgesOfThePathCarryTheirBits()
    {
        QFETCH(QString, nom);
        QFETCH(bool, sternbrocot);
        QFETCH(bool, rows);
        open();
        tree().resize(1000, 700);
        if (rows)
            tree().findChild<QCheckBox*>(QStringLiteral("rows"))->setChecked(true);
        tree().setorder(sternbrocot ? cw::Order::sb : cw::Order::cw);
        type(nom, QStringLiteral("3"));
        const QImage image = view().grab().toImage();
        const auto& scene = view().scene();
        int zero = 0;
        int one = 1000;
        int labelled = 0;
        for (int i = 0; i < int(scene.nodes.size()); ++i) {
            const auto& node = scene.nodes[std::size_t(i)];
            if (!node.parent)
                continue;
            // Where the picture puts an edge's bit, high on the edge.
            const QRectF bit = view().bitrect(i);
            const QPoint middle = bit.center().toPoint();
            if (bit.isEmpty() || !view().rect().contains(middle))
                continue;
            // Clear of the boxes above and below, and of the focus mark around the current one.
            const int width = inkwidth(image, QRect(middle - QPoint(6, 4), QSize(13, 9)));
            const bool onpath = node.kind == tree::Kind::ancestor || node.kind == tree::Kind::current;
            QVERIFY2((width > 0) == onpath, qPrintable(QStringLiteral("node %1: ink %2").arg(i).arg(width)));
            if (!onpath)
                continue;
            ++labelled;
            if (node.side == cw::Side::left)
                zero = std::max(zero, width);
            else
                one = std::min(one, width);
        }
        QVERIFY(labelled >= 2); // the neighbourhood shows the path from the row above the node
        QVERIFY2(zero > one + 1, qPrintable(QStringLiteral("0: %1 px, 1: %2 px").arg(zero).arg(one)));
    }
};

QTEST_MAIN(BitLineTest)
#include "bitline_test.moc"
