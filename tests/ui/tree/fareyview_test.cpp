// The tree window's Farey view as a user meets it offscreen: reached with
// its button, F_5's eleven terms read by a screen reader with their ranks
// and neighbours, the Ford circles of neighbours touching in the rendered
// pixels, a click and the arrow keys making a term the main window's
// fraction, + showing F_6's new terms as mediants and telling a screen
// reader so, in the Stern-Brocot order each term's row of the tree, and the
// line that says why a fraction is not a term.
#include "accessibility.h"
#include "fareypicture.h"
#include "fareyview.h"
#include "printing.h"
#include "programoutput.h"
#include "treecolors.h"
#include "windowpair.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The row of p/q's node in the Stern-Brocot tree (1/1 in row 0): one less
// than the sum of its continued fraction's terms.
std::uint64_t sternbrocotrow(std::uint64_t p, std::uint64_t q)
{
    std::uint64_t sum = 0;
    while (q != 0) {
        sum += p / q;
        p = std::exchange(q, p % q);
    }
    return sum - 1;
}

} // namespace

class FareyViewTest : public QObject, WindowPair {
    Q_OBJECT

    FareyView& farey() const { return tree().farey(); }
    FareyPicture& picture() const { return farey().picture(); }
    QString typed() const { return edit("nomedit")->text() + u'/' + edit("denomedit")->text(); }
    // The tree window open on a fraction, its Farey view shown.
    void openon(const QString& nom, const QString& denom)
    {
        type(nom, denom);
        open();
        auto* button = tree().findChild<QPushButton*>(QStringLiteral("fareyon"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(farey().isVisible());
        QVERIFY(!view().isVisible());
        QCoreApplication::processEvents();
    }
    // What the tree window's notification says to a screen reader, when
    // shown: its one label.
    QString notified() const
    {
        auto* line = tree().findChild<QWidget*>(QStringLiteral("message"));
        QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(line);
        return line->isVisible() && notification->role() == QAccessible::Notification
            ? notification->child(0)->text(QAccessible::Name)
            : QString();
    }
    QStringList spoken() const
    {
        QAccessibleInterface* items = QAccessible::queryAccessibleInterface(&picture());
        QStringList names;
        for (int i = 0; i < items->childCount(); ++i)
            names << items->child(i)->text(QAccessible::Name);
        return names;
    }

    // A printed page of F_5 as pdftotext reads it: one page, its title, and
    // under it every one of the eleven terms' labels.
    void checkpage(const QString& path)
    {
        const QString info = programoutput(QStringLiteral("pdfinfo"), {path}).value_or(QString());
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +1\\n"))), qPrintable(info));
        QString page
            = programoutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                  .value_or(QString());
        // The 5 of F_5 drawn as a subscript, which a print queue keeps as text.
        const QString title = QStringLiteral("Farey-rij F5 met de cirkels van Ford, huidige breuk 3/5");
        QVERIFY2(page.contains(title), qPrintable(page));
        const QStringList words = page.remove(title).simplified().split(u' '); // 3/5 from its label, not the title
        for (const char* term : {"0/1", "1/5", "1/4", "1/3", "2/5", "1/2", "3/5", "2/3", "3/4", "4/5", "1/1"})
            QVERIFY2(words.contains(QLatin1String(term)), qPrintable(QStringLiteral("%1 not in: %2").arg(term, page)));
    }

private slots:
    void initTestCase()
    {
        installaccessibility(); // as the program does
    }
    void init() { start(); }
    void cleanup() { form.reset(); }

    void aScreenReaderHearsF5()
    {
        openon(QStringLiteral("3"), QStringLiteral("5"));
        QCOMPARE(farey().order(), 5U);
        const QStringList names = spoken();
        QCOMPARE(names.size(), 11);
        QStringList terms;
        for (const QString& name : names)
            terms << name.section(u',', 0, 0);
        QCOMPARE(terms.join(u' '), QStringLiteral("0/1 1/5 1/4 1/3 2/5 1/2 3/5 2/3 3/4 4/5 1/1"));
        QCOMPARE(names[6], QStringLiteral("3/5, rangorde 6 in F 5, buren 1/2 en 2/3, nieuw: mediant van 1/2 en 2/3"));
        QCOMPARE(names[5], QStringLiteral("1/2, rangorde 5 in F 5, buren 2/5 en 3/5"));
        QCOMPARE(names[0], QStringLiteral("0/1, rangorde 0 in F 5, rechterbuur 1/5"));
        QCOMPARE(names[10], QStringLiteral("1/1, rangorde 10 in F 5, linkerbuur 4/5"));
        QAccessibleInterface* items = QAccessible::queryAccessibleInterface(&picture());
        QVERIFY(items->child(6)->state().selected);
        QVERIFY(!items->child(5)->state().selected);
        QCOMPARE(farey().currentline(), names[6]);
    }

    // Along the segment between the centres of 1/2 (current) and 3/5 (its
    // neighbour) the two filled circles meet: no background pixel anywhere
    // on it (no gap), and their dark borders only where the circles' radii
    // put the point of contact (no overlap).
    void neighboursCirclesTouch()
    {
        openon(QStringLiteral("1"), QStringLiteral("2"));
        const QImage image = picture().grab().toImage();
        const fareylayout::Layout& shown = picture().shown();
        const double scale = image.width() / double(picture().width());
        const auto centre = [&](double p, double q) {
            const double r = shown.width / (2 * q * q);
            return std::pair {QPointF(shown.left + shown.width * p / q, shown.baseline - r), r};
        };
        const auto [a, ra] = centre(1, 2);
        const auto [b, rb] = centre(3, 5);
        const QPointF contact = a + (b - a) * (ra / (ra + rb));
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        int dark = 0;
        for (double t = 0.05; t <= 0.95; t += 0.5 / length) {
            const QPointF at = a + (b - a) * t;
            const QRgb pixel = image.pixel((at * scale).toPoint());
            QVERIFY2(pixel != treecolors::ground.rgb(), qPrintable(QStringLiteral("a gap at t = %1").arg(t)));
            if (qGray(pixel) < 110) {
                ++dark;
                const double off = std::hypot(at.x() - contact.x(), at.y() - contact.y());
                QVERIFY2(off < 4, qPrintable(QStringLiteral("a border %1 px from the contact").arg(off)));
            }
        }
        QVERIFY(dark > 0); // the borders are drawn, and met at the contact
    }

    void aClickAndKeysMakeATermCurrent()
    {
        openon(QStringLiteral("1"), QStringLiteral("2"));
        const auto third = fareylayout::find(picture().shown(), {1, 3});
        QVERIFY(third);
        QTest::mouseClick(&picture(), Qt::LeftButton, {}, picture().labelrect(*third).center().toPoint());
        QCoreApplication::processEvents();
        QCOMPARE(typed(), QStringLiteral("1/3"));
        QCOMPARE(picture().currentnode(), std::optional<int>(3));
        QCOMPARE(QApplication::focusWidget(), &picture());
        QTest::keyClick(&picture(), Qt::Key_Right);
        QCoreApplication::processEvents();
        QCOMPARE(typed(), QStringLiteral("2/5"));
        QTest::keyClick(&picture(), Qt::Key_Left);
        QCoreApplication::processEvents();
        QTest::keyClick(&picture(), Qt::Key_Left);
        QCoreApplication::processEvents();
        QCOMPARE(typed(), QStringLiteral("1/4"));
        // A click on the circle of 1/1, away from any label.
        const fareylayout::Term& one = picture().shown().terms.back();
        QTest::mouseClick(&picture(), Qt::LeftButton, {},
            QPointF(one.x - one.radius / 3, picture().shown().baseline - one.radius / 3).toPoint());
        QCoreApplication::processEvents();
        QCOMPARE(typed(), QStringLiteral("1/1"));
    }

    void plusShowsTheNewTermsAsMediants()
    {
        openon(QStringLiteral("1"), QStringLiteral("6"));
        QVERIFY(farey().currentline().contains(QStringLiteral("de noemer 6 is groter dan N = 5")));
        QTest::keyClick(&picture(), Qt::Key_Plus);
        QCOMPARE(farey().order(), 6U);
        QCOMPARE(spoken().size(), 13);
        QCOMPARE(farey().newline(),
            QStringLiteral("F 6 heeft 13 termen. nieuw in F 6: 1/6 tussen 0/1 en 1/5; 5/6 tussen 4/5 en 1/1"));
        QCOMPARE(farey().currentline(),
            QStringLiteral("1/6, rangorde 1 in F 6, buren 0/1 en 1/5, nieuw: mediant van 0/1 en 1/5"));
        // Said as a notification, heard wherever the focus is, and shown in the message line.
        QCOMPARE(notified(), QStringLiteral("F 6: nieuw 1/6, mediant van 0/1 en 1/5; 5/6, mediant van 4/5 en 1/1"));
        QVERIFY2(tree().message().contains(QStringLiteral(": nieuw 1/6, mediant van 0/1 en 1/5")),
            qPrintable(tree().message()));
        QTest::keyClick(&picture(), Qt::Key_Minus);
        QCOMPARE(notified(), QStringLiteral("F 5: weg 1/6; 5/6"));
        QTest::keyClick(&picture(), Qt::Key_Minus);
        QCOMPARE(notified(), QStringLiteral("F 4: weg 1/5; 2/5; 3/5; 4/5"));
        QCOMPARE(farey().findChild<QSpinBox*>(QStringLiteral("fareyorder"))->value(), 4);
        QCOMPARE(spoken().size(), 7);
        // The spin box, the view's control, is heard the same.
        auto* box = farey().findChild<QSpinBox*>(QStringLiteral("fareyorder"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(notified(),
            QStringLiteral("F 5: nieuw 1/5, mediant van 0/1 en 1/4; 2/5, mediant van 1/3 en "
                           "1/2; 3/5, mediant van 1/2 en 2/3; 4/5, mediant van 3/4 en 1/1"));
    }

    // On the screen F_n is written with n as a subscript of at least 8
    // points, under the line's own size; to a screen reader as "F 5".
    void theOrderIsASubscript()
    {
        openon(QStringLiteral("7"), QStringLiteral("5"));
        auto* below = farey().findChild<QLabel*>(QStringLiteral("fareynew"));
        auto* above = farey().findChild<QLabel*>(QStringLiteral("fareycurrent"));
        for (QLabel* line : {below, above}) {
            QTextDocument shown;
            shown.setHtml(line->text());
            QVERIFY2(!shown.toPlainText().contains(u'_'), qPrintable(shown.toPlainText()));
            bool found = false;
            for (QTextBlock block = shown.begin(); block.isValid(); block = block.next())
                for (auto part = block.begin(); !part.atEnd(); ++part) {
                    const QTextCharFormat format = part.fragment().charFormat();
                    if (format.verticalAlignment() != QTextCharFormat::AlignSubScript)
                        continue;
                    found = true;
                    QCOMPARE(part.fragment().text(), QStringLiteral("5"));
                    QVERIFY(format.fontPointSize() * 2 / 3 >= 8); // drawn at two thirds
                }
            QVERIFY2(found, qPrintable(line->text()));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(above)->text(QAccessible::Name),
            QStringLiteral("7/5 staat niet in F 5: de breuk ligt boven 1"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&picture())->text(QAccessible::Name),
            QStringLiteral("Farey-rij F 5"));
    }

    // In the Stern-Brocot order, chosen in the tree window's box, each term
    // of F_5 tells its row of the tree, as the continued fraction puts it,
    // and has it drawn under its label; 0/1 is no node. The Calkin-Wilf
    // order says none.
    void theSternBrocotRows()
    {
        openon(QStringLiteral("3"), QStringLiteral("5"));
        const auto rowsaid = [](const QString& name) { return name.contains(QStringLiteral("Stern-Brocot")); };
        const QStringList plain = spoken();
        QVERIFY(std::none_of(plain.begin(), plain.end(), rowsaid));
        const QImage without = picture().grab().toImage();
        auto* box = tree().findChild<QComboBox*>(QStringLiteral("order"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down); // Calkin-Wilf, then Stern-Brocot
        QCOMPARE(tree().order(), cw::Order::sb);
        const QStringList names = spoken();
        QCOMPARE(names.size(), 11);
        QCOMPARE(names[0],
            QStringLiteral("0/1, rangorde 0 in F 5, rechterbuur 1/5, geen knoop van de "
                           "Stern-Brocot-boom maar een van zijn beginbreuken"));
        const QImage image = picture().grab().toImage();
        const auto inked = [&](QRectF area) {
            for (int y = int(area.top()) + 1; y < int(area.bottom()); ++y)
                for (int x = int(area.left()) + 1; x < int(area.right()); ++x)
                    if (qGray(image.pixel(x, y)) < 100)
                        return true;
            return false;
        };
        const fareylayout::Layout& shown = picture().shown();
        for (std::size_t i = 1; i < shown.terms.size(); ++i) {
            const cw::Fraction f = shown.terms[i].fraction;
            const QString row = QStringLiteral(", rij %1 van de Stern-Brocot-boom").arg(sternbrocotrow(f.nom, f.denom));
            QVERIFY2(names[int(i)].endsWith(row), qPrintable(names[int(i)] + QStringLiteral(" wants ") + row));
            QVERIFY2(inked(picture().rowrect(i)), qPrintable(QStringLiteral("no row under ") + names[int(i)]));
        }
        QVERIFY(!inked(picture().rowrect(0)));
        QVERIFY(image != without);
        // On paper too, with its legend.
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("rows.pdf"));
        QVERIFY(tree().exportto(pdf));
        const QString page = programoutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).value_or(QString());
        QVERIFY2(page.simplified().contains(QStringLiteral("onder elke breuk de rij van de Stern-Brocot-boom")),
            qPrintable(page));
        // Back in the Calkin-Wilf order, no rows.
        QTest::keyClick(box, Qt::Key_Up);
        const QStringList again = spoken();
        QVERIFY(std::none_of(again.begin(), again.end(), rowsaid));
    }

    // Saved while it is shown, the Farey view is the picture: a PNG of it at
    // twice its size with the current term's circle filled, an SVG and a PDF
    // page whose text is F_5's labels under its title.
    void savedAsThePicture()
    {
        openon(QStringLiteral("3"), QStringLiteral("5"));
        QTemporaryDir folder;
        const QString png = folder.filePath(QStringLiteral("farey.png"));
        QVERIFY(tree().exportto(png, 2));
        const QImage image(png);
        QCOMPARE(image.size(), picture().size() * 2);
        const fareylayout::Term& current = picture().shown().terms[6];
        const QPointF centre(current.x, picture().shown().baseline - current.radius);
        const QColor fill = image.pixelColor((centre * 2).toPoint());
        QVERIFY2(fill.red() > 240 && fill.green() > 200 && fill.blue() < 180, qPrintable(fill.name()));
        const QString svg = folder.filePath(QStringLiteral("farey.svg"));
        QVERIFY(tree().exportto(svg));
        QFile written(svg);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("3/5"));
        const QString pdf = folder.filePath(QStringLiteral("farey.pdf"));
        QVERIFY(tree().exportto(pdf));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(
            page.contains(QStringLiteral("Farey-rij F5 met de cirkels van Ford, huidige breuk 3/5")), qPrintable(page));
        const QString info = programoutput(QStringLiteral("pdfinfo"), {pdf}).value_or(QString());
        QVERIFY2(info.contains(QStringLiteral("Farey-rij F\u2085 met de cirkels van Ford")), qPrintable(info));
        const QStringList words = page.simplified().split(u' ');
        for (const char* term : {"0/1", "1/5", "1/4", "1/3", "2/5", "1/2", "2/3", "3/4", "4/5", "1/1"})
            QVERIFY2(words.contains(QLatin1String(term)), term);
    }

    // Printed while the view is shown, to a PDF file as the print dialog
    // can: F_5's page, not the tree's.
    void printedAsThePicture()
    {
        openon(QStringLiteral("3"), QStringLiteral("5"));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("printed.pdf"));
        QVERIFY(printtofile(tree(), path));
        QCOMPARE(tree().message(), QStringLiteral("afgedrukt: ") + path);
        checkpage(path);
    }

    // Ctrl+P while the view is shown, the queue chosen in the print dialog
    // and Return: the job goes through CUPS, and the PDF the queue writes
    // is F_5's page.
    void printedToAQueue()
    {
        const std::optional<PrintQueue> queue = printqueue();
        if (!queue)
            QSKIP("needs the queue that with-cups-queue.sh makes");
        openon(QStringLiteral("3"), QStringLiteral("5"));
        QVERIFY(printtoqueue(picture(), *queue));
        QCOMPARE(tree().message(), QStringLiteral("afgedrukt: ") + queue->name);
        const QString path = printedjob(*queue);
        QVERIFY2(!path.isEmpty(), "the queue wrote no PDF");
        checkpage(path);
        QFile::remove(path);
    }

    void whyAFractionIsNotATerm_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("denom");
        QTest::addColumn<QString>("line");
        QTest::newRow("above 1") << "7"
                                 << "5"
                                 << "7/5 staat niet in F 5: de breuk ligt boven 1";
        QTest::newRow("denominator") << "2"
                                     << "9"
                                     << "2/9 staat niet in F 5: de noemer 9 is groter dan N = 5";
        QTest::newRow("common factor") << "2"
                                       << "4"
                                       << "2/4 staat niet in F 5: niet in laagste termen (factor 2)";
    }
    void whyAFractionIsNotATerm()
    {
        QFETCH(QString, nom);
        QFETCH(QString, denom);
        QFETCH(QString, line);
        openon(nom, denom);
        QCOMPARE(farey().currentline(), line);
        QCOMPARE(picture().currentnode(), std::nullopt);
    }
};

QTEST_MAIN(FareyViewTest)
#include "fareyview_test.moc"
