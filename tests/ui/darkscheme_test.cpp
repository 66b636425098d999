// The window under a dark desktop colour scheme keeps its own colours. The
// scheme is a dark palette set on the application before the window is made,
// or, with DARK_FROM_THEME set, the one the platform theme brings (GTK's
// dark Adwaita under Xvfb).
#include "colors.h"
#include "documentedcolours.h"
#include "form1.h"
#include "ink.h"
#include "recordingopener.h"
#include "treecolors.h"
#include "treewindow.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

namespace {

// Qt derives the remaining roles from the button and window colours given here. The text roles and
// the field ground are set by hand, so that white on dark is certain for them.
QPalette darkpalette()
{
    QPalette p(QColor(53, 53, 53), QColor(45, 45, 45));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::Text, Qt::white);
    return p;
}

// Lightness runs from 0 to 255. The palette above gives 45 for the window and 255 for the text,
// and a theme's palette only has to fall on the same sides of the limits.
bool isdark(const QPalette& p)
{
    return p.color(QPalette::Window).lightness() < 100 && p.color(QPalette::Text).lightness() > 155;
}

} // namespace

// All tests share one window and run in the order they are declared. greyRankShowsSilver() leaves
// 2/2 with a grey rank and a red message behind, so a test that expects black ink there has to
// stand before it.
class DarkSchemeTest : public QObject {
    Q_OBJECT

    RecordingOpener opener;
    std::unique_ptr<TForm1> form;

    QWidget* control(const char* name) const { return form->findChild<QWidget*>(QLatin1String(name)); }

private slots:
    // A failure in here keeps the tests below from running at all.
    void initTestCase()
    {
        // Without a dark scheme in force this test would prove nothing.
        QVERIFY2(isdark(QApplication::palette()), "the desktop's palette is not dark");
        // Made only now, after main() has set the palette, so that the window meets the dark
        // scheme from its construction on.
        form = std::make_unique<TForm1>(opener);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanupTestCase() { form.reset(); }

    // Compares single pixels of the window's picture. The points are in window coordinates, which
    // match the picture's pixels only at a device pixel ratio of 1.
    void groundsStayLight()
    {
        const QImage shot = form->grab().toImage();
        const QRgb face = qRgb(240, 240, 240);
        for (const QPoint p : {QPoint(5, 5), QPoint(620, 220), QPoint(300, 160), QPoint(180, 40)})
            QCOMPARE(shot.pixel(p), face);
        // Inside the fields, past their text.
        for (const char* name : {"nomedit", "denomedit", "rankedit"}) {
            const QWidget* field = control(name);
            // Half the width less 8 to the right of the centre is about 8 pixels inside the right
            // edge, so the text in the field has to end before that.
            QCOMPARE(shot.pixel(field->geometry().center() + QPoint(field->width() / 2 - 8, 0)), qRgb(255, 255, 255));
        }
    }

    void inksKeepTheirColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("inset");
        QTest::addColumn<QColor>("color");
        const QColor black = qcolor(cw::clBlack);
        const QColor blue = qcolor(cw::clBlue);
        // The numerator field holds the focus and its selected text.
        QTest::newRow("denominator") << "denomedit" << 3 << black;
        QTest::newRow("rank") << "rankedit" << 3 << black;
        QTest::newRow("message") << "msgtext" << 0 << black;
        QTest::newRow("caption teller") << "Label2" << 0 << black;
        QTest::newRow("caption rangorde") << "Label4" << 0 << black;
        QTest::newRow("spin glyph") << "rankplus" << 3 << black;
        QTest::newRow("I<") << "firstrankbtn" << 3 << blue;
        QTest::newRow("parent") << "parentbtn" << 3 << blue;
    }

    void inksKeepTheirColours()
    {
        QFETCH(QString, name);
        QFETCH(int, inset);
        QFETCH(QColor, color);
        QCOMPARE(ink::of(*control(qPrintable(name)), inset), color);
    }

    // The bar covers columns 8 to 153, both included, on row 101. One pixel of another colour in
    // that stretch fails the test.
    void fractionBarIsBlack()
    {
        const QImage shot = form->grab().toImage();
        for (int x = 8; x <= 153; ++x)
            QCOMPARE(shot.pixel(x, 101), qRgb(0, 0, 0));
    }

    void greyRankShowsSilver()
    {
        // From 1/1 the left child is 1/2, and raising its numerator gives 2/2. The common factor
        // leaves the rank outdated.
        QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("leftchildbtn")), Qt::LeftButton);
        QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("nomplus")), Qt::LeftButton); // 2/2
        QCOMPARE(ink::of(*control("rankedit"), 3), qcolor(cw::clSilver));
        QCOMPARE(ink::of(*control("msgtext")), qcolor(cw::clRed));
    }
    // The tree window's face, picture and captions keep their light colours.
    void theTreeWindowStaysLight()
    {
        // The tree window is opened here, before treewindow() is dereferenced.
        form->toggletree();
        TreeWindow& tree = *form->treewindow();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        const QImage shot = tree.grab().toImage();
        QCOMPARE(shot.pixel(2, 2), qRgb(240, 240, 240));
        const QImage picture = tree.view().grab().toImage();
        QCOMPARE(picture.pixel(3, 3), treecolors::ground.rgb());
        const auto& scene = tree.view().scene();
        // Samples a point 5 units in from the corner of the marked node, to hit its fill and not
        // its border. The expected colour is looked up by the node's own kind, so the check holds
        // whichever kind is marked.
        QCOMPARE(QColor(picture.pixel((tree.view().noderect(*scene.marked).topLeft() + QPointF(5, 5)).toPoint())),
            documented::fill(scene.nodes[static_cast<std::size_t>(*scene.marked)].kind));
        QCOMPARE(ink::of(*tree.findChild<QComboBox*>(QStringLiteral("order"))), QColor(Qt::black));
    }
};

// Written out instead of QTEST_MAIN, because the palette has to be set after the application
// exists and before the window is made.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Only the variable's presence counts, so an empty value or 0 leaves the choice to the theme
    // as well. initTestCase() then decides whether that theme is dark enough.
    if (!qEnvironmentVariableIsSet("DARK_FROM_THEME"))
        QApplication::setPalette(darkpalette());
    DarkSchemeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "darkscheme_test.moc"
