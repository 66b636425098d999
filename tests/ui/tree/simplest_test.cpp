// A number's simplest fraction in the tree window's number panel, as a user
// meets it offscreen: for the worked values typed with a point and with a
// comma, the fraction shown above the best fractions, picked with the
// keyboard and with the mouse into the main window; and its Stern-Brocot
// descent marked in the picture, read from the rendered pixels.
#include "approxpanel.h"
#include "treecolors.h"
#include "windowpair.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

bool near(QRgb pixel, QColor colour, int tolerance)
{
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green())
        + std::abs(qBlue(pixel) - colour.blue())
        <= tolerance;
}

// How many pixels of the area are drawn in the colour.
int pixelsof(const QImage& image, QRect area, QColor colour)
{
    int count = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += near(image.pixel(x, y), colour, 60) ? 1 : 0;
    return count;
}

} // namespace

class SimplestTest : public QObject, WindowPair {
    Q_OBJECT

    ApproxPanel& panel() const { return tree().approximations(); }
    QPushButton& simplest() const { return panel().simplest(); }
    QString fraction() const { return edit("nomedit")->text() + u'/' + edit("denomedit")->text(); }
    // The number typed into the panel's field after Ctrl+G, and read with Enter.
    void enter(const QString& number)
    {
        QTest::keyClick(&view(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), &panel().field());
        QTest::keyClick(&panel().field(), Qt::Key_Delete);
        QTest::keyClicks(&panel().field(), number);
        QTest::keyClick(&panel().field(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

private slots:
    void init() { start(); }
    void cleanup() { form.reset(); }

    void theWorkedValues_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("simplest");
        const std::pair<const char*, const char*> worked[]
            = {{"0.1667", "1/6"}, {"0.17", "1/6"}, {"0.3333", "1/3"}, {"3.14159", "355/113"}, {"3.1416", "355/113"},
                {"2.718", "106/39"}, {"1.414", "41/29"}, {"0.618", "21/34"}, {"0.1", "1/7"}, {"0.125", "1/8"},
                {"71.47058824", "1215/17"}, {"0.2", "1/5"}}; // as people round: 1/4 is 0.3
        for (const auto& [number, simplest] : worked) {
            const QString point = QString::fromLatin1(number);
            QString comma = point;
            comma.replace(u'.', u',');
            QTest::addRow("%s", number) << point << QString::fromLatin1(simplest);
            QTest::addRow("%s", qPrintable(comma)) << comma << QString::fromLatin1(simplest);
        }
    }

    // Shown as "0,1667 is 1/6 afgerond" (the number with a decimal comma,
    // however typed) and to a screen reader with its name first; Tab from
    // the field to it and Space (or Enter) make it the current fraction, and
    // so does a click after another fraction was typed.
    void theWorkedValues()
    {
        QFETCH(QString, number);
        QFETCH(QString, simplest);
        open();
        view().setFocus();
        enter(number);
        QVERIFY(this->simplest().isVisible());
        QString comma = number;
        comma.replace(u'.', u',');
        QCOMPARE(this->simplest().text(), comma + QStringLiteral(" is ") + simplest + QStringLiteral(" afgerond"));
        QVERIFY(this->simplest().sizeHint().width() <= panel().width()); // whole, within the panel
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(&this->simplest());
        QCOMPARE(button->text(QAccessible::Name),
            QStringLiteral("eenvoudigste breuk ") + simplest + QStringLiteral(", ") + this->simplest().text());
        QCOMPARE(fraction(), QStringLiteral("1/1")); // reading the number picks nothing
        for (int i = 0; i < 3; ++i) // the largest denominator, the list button, the simplest fraction
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &this->simplest());
        QTest::keyClick(&this->simplest(), number.contains(u',') ? Qt::Key_Return : Qt::Key_Space);
        QCoreApplication::processEvents();
        QCOMPARE(fraction(), simplest);
        type(QStringLiteral("2"), QStringLiteral("7"));
        QCOMPARE(fraction(), QStringLiteral("2/7"));
        QTest::mouseClick(&this->simplest(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(fraction(), simplest);
        QCOMPARE(tree().view().scene().shown,
            (cw::Fraction {edit("nomedit")->text().toULongLong(), edit("denomedit")->text().toULongLong()}));
    }

    // A number the exact reading refuses shows no simplest fraction, and one
    // read before stays until a number is read.
    void aRefusedNumberLeavesTheSimplestFraction()
    {
        open();
        view().setFocus();
        enter(QStringLiteral("0,1667"));
        const QString before = simplest().text();
        enter(QStringLiteral("-3"));
        QCOMPARE(simplest().text(), before);
        QVERIFY(simplest().isVisible());
        QVERIFY(tree().message().startsWith(QStringLiteral("ongeldig getal")));
    }

    // A number too long for the panel's width is cut in its middle on the
    // button, and its name for a screen reader keeps it whole.
    void aLongNumberIsCutInItsMiddle()
    {
        open();
        view().setFocus();
        const QString pi = QStringLiteral("3,14159265358979323846264338327950288419716939937510");
        enter(pi);
        QVERIFY(simplest().text().contains(u'…'));
        QVERIFY(simplest().text().startsWith(QStringLiteral("3,14")));
        QVERIFY(simplest().text().endsWith(QStringLiteral(" afgerond")));
        QVERIFY(simplest().sizeHint().width() <= panel().width());
        const QString name = QAccessible::queryAccessibleInterface(&simplest())->text(QAccessible::Name);
        QVERIFY2(name.contains(pi + QStringLiteral(" is ")), qPrintable(name));
    }

    void theDescentIsMarked_data()
    {
        QTest::addColumn<QString>("number");
        QTest::newRow("0,1667") << "0,1667";
        QTest::newRow("3.14159") << "3.14159";
        QTest::newRow("71,47058824") << "71,47058824";
    }

    // In the Stern-Brocot order, with the simplest fraction picked: every
    // node of its path in view is a node of the descent, with the descent's
    // colour around its box and its interval beside it where that covers no
    // box, else none (1/k between 0/1 and
    // 1/(k-1)), no other node is marked; in the Calkin-Wilf order nothing is.
    void theDescentIsMarked()
    {
        QFETCH(QString, number);
        open();
        tree().resize(1000, 800);
        tree().setorder(cw::Order::sb);
        view().setFocus();
        enter(number);
        simplest().click();
        QCoreApplication::processEvents();
        view().fit();
        const auto& scene = view().scene();
        QImage image = view().grab().toImage();
        int marked = 0;
        int labelled = 0;
        for (int i = 0; i < int(scene.nodes.size()); ++i) {
            const auto& node = scene.nodes[std::size_t(i)];
            const QRect box = view().noderect(i).toRect();
            if (!view().rect().contains(box.adjusted(-4, -4, 4, 4)))
                continue;
            const bool onpath = node.kind == tree::Kind::ancestor || node.kind == tree::Kind::current;
            QCOMPARE(view().descentat(i).has_value(), onpath);
            // The mark's band just outside the box's border.
            const int around
                = pixelsof(image, QRect(box.left() - 4, box.top() - 4, box.width() + 8, 3), treecolors::descent);
            QVERIFY2((around > 0) == onpath, qPrintable(QStringLiteral("node %1: %2 px").arg(i).arg(around)));
            if (!onpath)
                continue;
            ++marked;
            // Its interval beside it where a place clear of every box is,
            // else left out.
            const QRectF label = view().descentrect(i);
            for (int other = 0; other < int(scene.nodes.size()); ++other)
                QVERIFY2(!label.intersects(view().noderect(other)), qPrintable(*view().descentat(i)));
            labelled += !label.isEmpty();
            if (!label.isEmpty())
                QVERIFY2(pixelsof(image, label.toRect(), treecolors::descent) > 10, qPrintable(*view().descentat(i)));
            if (node.fraction.nom == 1 && node.fraction.denom > 1)
                QCOMPARE(*view().descentat(i), QStringLiteral("(0/1, 1/%1)").arg(node.fraction.denom - 1));
        }
        QVERIFY(marked >= 2);
        QVERIFY(labelled >= 1);
        tree().setorder(cw::Order::cw);
        QCoreApplication::processEvents();
        image = view().grab().toImage();
        QCOMPARE(pixelsof(image, image.rect(), treecolors::descent), 0);
    }
};

QTEST_MAIN(SimplestTest)
#include "simplest_test.moc"
