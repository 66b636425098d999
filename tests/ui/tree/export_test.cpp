// The tree window's picture written out as a user asks for it: a PNG at a
// chosen resolution, a PDF on A4 landscape with a title line, the same pages
// printed to a file; each read back as a reader meets it (its size, the text
// pdftotext finds, the pixels pdftoppm renders).
#include "documentedcolours.h"
#include "printing.h"
#include "programoutput.h"
#include "windowpair.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <map>
#include <optional>

namespace {

bool near(QRgb a, QColor b)
{
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue()) <= 24;
}

} // namespace

class ExportTest : public QObject, WindowPair {
    Q_OBJECT

    void showrows(int last)
    {
        tree().findChild<QCheckBox*>(QStringLiteral("rows"))->setChecked(true);
        tree().findChild<QSpinBox*>(QStringLiteral("lastrow"))->setValue(last);
        QCoreApplication::processEvents();
    }
    // Every term of every node drawn is in the PDF's text, as often as drawn
    // at least; the pages are A4 landscape; the first page shows the title
    // line; the rendered pages show the marked node and the path.
    // A printer's queue may hand the landscape pages on upright A4 sheets,
    // turned, as paper is fed: upright says so.
    void checkpdf(const QString& path, int pages, bool upright = false)
    {
        const QString info = programoutput(QStringLiteral("pdfinfo"), {path}).value_or(QString());
        QVERIFY2(info.contains(QStringLiteral("Pages:")), qPrintable(info));
        const QString a4 = upright ? QStringLiteral("595(\\.[0-9]+)? x 84[12](\\.[0-9]+)?")
                                   : QStringLiteral("84[12](\\.[0-9]+)? x 595(\\.[0-9]+)?");
        QVERIFY2(
            info.contains(QRegularExpression(QStringLiteral("Page size: +%1 pts \\(A4\\)").arg(a4))), qPrintable(info));
        QCOMPARE(info.section(QStringLiteral("Pages:"), 1).section(u'\n', 0, 0).trimmed().toInt(), pages);
        const QString text
            = programoutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).value_or(QString());
        QVERIFY(text.contains(tree().pagetitle()));
        std::map<QString, int> found;
        static const QRegularExpression number(QStringLiteral("[0-9]+"));
        for (auto it = number.globalMatch(text); it.hasNext();)
            ++found[it.next().captured()];
        std::map<QString, int> drawn;
        for (const auto& node : view().scene().nodes) {
            ++drawn[QString::number(node.fraction.nom)];
            ++drawn[QString::number(node.fraction.denom)];
        }
        for (const auto& [term, count] : drawn)
            QVERIFY2(
                found[term] >= count, qPrintable(QStringLiteral("%1: %2 of %3").arg(term).arg(found[term]).arg(count)));
        QTemporaryDir dir;
        QVERIFY(programoutput(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), path,
                dir.filePath(QStringLiteral("page"))}));
        int yellow = 0;
        int blue = 0;
        for (const QString& file : QDir(dir.path()).entryList({QStringLiteral("page*.png")})) {
            const QImage page(dir.filePath(file));
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x) {
                    yellow += near(page.pixel(x, y), documented::fill(tree::Kind::current));
                    blue += near(page.pixel(x, y), documented::fill(tree::Kind::ancestor));
                }
        }
        QVERIFY2(yellow > 4, qPrintable(QString::number(yellow)));
        QVERIFY2(blue > 4, qPrintable(QString::number(blue)));
    }

private slots:
    void init() { start(); }
    void cleanup() { form.reset(); }

    void aPngAtTwiceTheResolutionIsTwiceTheSize()
    {
        open();
        type(QStringLiteral("3"), QStringLiteral("5"));
        QTemporaryDir dir;
        QVERIFY(tree().exportto(dir.filePath(QStringLiteral("one.png"))));
        QVERIFY(tree().exportto(dir.filePath(QStringLiteral("two.png")), 2));
        const QImage one(dir.filePath(QStringLiteral("one.png")));
        const QImage two(dir.filePath(QStringLiteral("two.png")));
        QVERIFY(!one.isNull());
        QVERIFY(std::abs(two.width() - 2 * one.width()) <= 1);
        QVERIFY(std::abs(two.height() - 2 * one.height()) <= 1);
    }

    // Ctrl+S twice: the first time the PNG type chosen and a name typed
    // without an extension, which gets the type's; the second time the
    // dialog opens in that folder.
    void theSaveDialogAddsTheExtensionAndKeepsTheFolder()
    {
        open();
        type(QStringLiteral("3"), QStringLiteral("5"));
        QTemporaryDir dir;
        QString opened;
        const auto answer = [&](bool choose) {
            QTimer::singleShot(300, this, [&, choose] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                opened = dialog->directory().absolutePath();
                if (!choose) {
                    dialog->reject();
                    return;
                }
                dialog->setDirectory(dir.path());
                auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                types->setFocus();
                QTest::keyClick(types, Qt::Key_Down); // from SVG to PNG, as a user picks it
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                name->setFocus();
                name->selectAll();
                QTest::keyClicks(name, QStringLiteral("tekening"));
                QTest::keyClick(name, Qt::Key_Return);
            });
        };
        answer(true);
        QTest::keyClick(&view(), Qt::Key_S, Qt::ControlModifier);
        const QString saved = dir.filePath(QStringLiteral("tekening.png"));
        QCOMPARE(tree().message(), QStringLiteral("opgeslagen: ") + saved);
        QVERIFY(!QImage(saved).isNull());
        opened.clear();
        tree().activateWindow(); // again, after the dialog
        QVERIFY(QTest::qWaitForWindowActive(&tree()));
        answer(false);
        QTest::keyClick(&view(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(opened, QDir(dir.path()).absolutePath());
    }

    void aPdfOfWholeRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("printed"); // through the printer's route, to a file
        QTest::addColumn<int>("pages");
        QTest::newRow("rows 4, PDF") << 4 << false << 1;
        QTest::newRow("rows 4, printed to a file") << 4 << true << 1;
        QTest::newRow("rows 10, PDF") << 10 << false << 0;
        QTest::newRow("rows 10, printed to a file") << 10 << true << 0;
    }

    // Rows 0 to 4 on one page; rows 0 to 10 spread over pages at which
    // their labels stay at the floor's size, as many of one as of the other.
    void aPdfOfWholeRows()
    {
        QFETCH(int, rows);
        QFETCH(bool, printed);
        QFETCH(int, pages);
        open();
        type(QStringLiteral("3"), QStringLiteral("5"));
        showrows(rows);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tree.pdf"));
        if (printed) {
            QVERIFY(printtofile(tree(), path));
            QCOMPARE(tree().message(), QStringLiteral("afgedrukt: ") + path);
        } else {
            QVERIFY(tree().exportto(path));
        }
        QCOMPARE(tree().pagetitle(), QStringLiteral("Calkin-Wilf-boom — breuk 3/5 — rijen 0 tot %1").arg(rows));
        if (pages == 0) { // as many as the floor needs: more than one
            const QString info = programoutput(QStringLiteral("pdfinfo"), {path}).value_or(QString());
            pages = info.section(QStringLiteral("Pages:"), 1).section(u'\n', 0, 0).trimmed().toInt();
            QVERIFY2(pages > 1, qPrintable(info));
        }
        checkpdf(path, pages);
    }

    void aContinuedRowRepeatsItsHeading_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("ranks");
        QTest::addColumn<bool>("printed"); // through the printer's route, to a file, at its margins
        for (const bool printed : {false, true})
            for (const int rows : {8, 9, 10})
                for (const bool ranks : {false, true})
                    QTest::addRow("rows %d%s, %s", rows, ranks ? ", ranks" : "", printed ? "printed" : "PDF")
                        << rows << ranks << printed;
    }

    // Whole rows over several pages, each page read back on its own: its
    // boxes counted from the numbers in them (two a box, three with ranks),
    // so that the rows done before it are known. A page that starts inside a
    // row starts with "rij N, vervolg"; one that starts after a whole row
    // starts with the next row's heading; no page ends on a heading; and no
    // box is lost between pages.
    void aContinuedRowRepeatsItsHeading()
    {
        QFETCH(int, rows);
        QFETCH(bool, ranks);
        QFETCH(bool, printed);
        open();
        type(QStringLiteral("1"), QStringLiteral("1")); // the root: no edge of a path carries its bit

        tree().findChild<QCheckBox*>(QStringLiteral("ranks"))->setChecked(ranks);
        showrows(rows);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rijen.pdf"));
        if (printed) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Landscape);
            QVERIFY(tree().printto(printer));
        } else {
            QVERIFY(tree().exportto(path));
        }
        const QString info = programoutput(QStringLiteral("pdfinfo"), {path}).value_or(QString());
        const int pages = info.section(QStringLiteral("Pages:"), 1).section(u'\n', 0, 0).trimmed().toInt();
        QVERIFY2(pages > 1, qPrintable(info));
        static const QRegularExpression heading(QStringLiteral("^rij ([0-9]+): rangorde ([0-9]+) tot ([0-9]+)$"));
        static const QRegularExpression continued(QStringLiteral("^rij ([0-9]+), vervolg$"));
        static const QRegularExpression number(QStringLiteral("[0-9]+"));
        const int perbox = ranks ? 3 : 2;
        long boxes = 0; // drawn on the pages before
        // The row the next box belongs to, and whether it is the row's first.
        const auto rowof = [](long box) { return int(std::floor(std::log2(double(box + 1)))); };
        const auto startsrow = [](long box) { return ((box + 1) & box) == 0; };
        for (int p = 1; p <= pages; ++p) {
            const QString page = QString::number(p);
            const QString text = programoutput(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), QStringLiteral("-f"), page, QStringLiteral("-l"), page, path,
                    QStringLiteral("-")})
                                     .value_or(QString());
            QStringList lines;
            for (const QString& line : text.split(u'\n'))
                if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(u'\f'))
                    lines << line.trimmed();
            QVERIFY2(lines.size() > 1, qPrintable(text));
            QVERIFY2(lines.first().startsWith(tree().pagetitle()), qPrintable(lines.first()));
            const QString where = QStringLiteral("page %1 of %2:\n%3").arg(p).arg(pages).arg(text);
            if (p > 1) {
                const QString first = lines[1];
                if (startsrow(boxes)) {
                    const auto match = heading.match(first);
                    QVERIFY2(match.hasMatch() && match.captured(1).toInt() == rowof(boxes), qPrintable(where));
                } else {
                    const auto match = continued.match(first);
                    QVERIFY2(match.hasMatch() && match.captured(1).toInt() == rowof(boxes), qPrintable(where));
                }
            }
            QVERIFY2(!heading.match(lines.last()).hasMatch() && !continued.match(lines.last()).hasMatch(),
                qPrintable(where));
            long numbers = 0;
            for (const QString& line : lines.mid(1))
                if (!heading.match(line).hasMatch() && !continued.match(line).hasMatch())
                    for (auto it = number.globalMatch(line); it.hasNext(); it.next())
                        ++numbers;
            QVERIFY2(numbers % perbox == 0, qPrintable(where));
            boxes += numbers / perbox;
        }
        QCOMPARE(boxes, (2L << rows) - 1); // every node of rows 0 to `rows`, once
    }

    // A neighbourhood's PDF on an upright page, the picture filling most of
    // the room under the title: its ink's extent from pdftoppm's pixels.
    void aNeighbourhoodFillsItsPage()
    {
        open();
        type(QStringLiteral("3"), QStringLiteral("5"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("buurt.pdf"));
        QVERIFY(tree().exportto(path));
        checkpdf(path, 1, true);
        QVERIFY(programoutput(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), QStringLiteral("-singlefile"), path,
                dir.filePath(QStringLiteral("page"))}));
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        const int below = page.height() / 10; // under the title line
        QRect ink;
        for (int y = below; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 240)
                    ink = ink.united(QRect(x, y, 1, 1));
        const double room = double(page.width()) * (page.height() - below);
        qInfo("ink %dx%d of %dx%d", ink.width(), ink.height(), page.width(), page.height() - below);
        QVERIFY2(ink.width() * double(ink.height()) > 0.5 * room,
            qPrintable(QString::number(ink.width() * double(ink.height()) / room)));
    }

    // Ctrl+P, "Print to File (PDF)" in the print dialog and Return with the
    // name it suggests from the page title: a file lands there, named
    // without the fraction's "/", and reads as a PDF of the picture. The
    // dialog suggests a name only on X.
    void printedToAFileWithTheSuggestedName()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("the print dialog suggests a file name on X only");
        QTemporaryDir home;
        const QByteArray oldhome = qgetenv("HOME");
        const QString oldcurrent = QDir::currentPath();
        qputenv("HOME", QFile::encodeName(home.path()));
        QDir::setCurrent(home.path());
        open();
        type(QStringLiteral("3"), QStringLiteral("5"));
        QString suggested;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answer.stop();
            for (auto* printers : dialog->findChildren<QComboBox*>())
                if (const int index = printers->findText(QStringLiteral("PDF"), Qt::MatchContains); index >= 0)
                    printers->setCurrentIndex(index);
            for (auto* name : dialog->findChildren<QLineEdit*>())
                if (name->text().endsWith(QStringLiteral(".pdf")))
                    suggested = name->text();
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        answer.start(100);
        // Ctrl+P is the tree window's, when it is the active one.
        QTRY_VERIFY([this] {
            tree().activateWindow();
            return tree().isActiveWindow();
        }());
        QTest::keyClick(&view(), Qt::Key_P, Qt::ControlModifier);
        qputenv("HOME", oldhome);
        QDir::setCurrent(oldcurrent);
        QVERIFY2(!suggested.isEmpty(), "no file name suggested");
        const QFileInfo file(suggested);
        QCOMPARE(file.absolutePath(), QDir(home.path()).absolutePath());
        QCOMPARE(file.fileName(), QStringLiteral("Calkin-Wilf-boom \u2014 breuk 3_5 \u2014 de buurt van de breuk.pdf"));
        QCOMPARE(tree().message(), QStringLiteral("afgedrukt: ") + suggested);
        QVERIFY(file.exists());
        checkpdf(suggested, 1, true); // a neighbourhood, upright
    }

    void printedToAQueue_data() { aPdfOfWholeRows_data(); }

    // Ctrl+P, the queue chosen in the print dialog and Return, as a user
    // prints: the job goes through CUPS to a queue that writes PDF files,
    // and what lands there reads as the PDF export does.
    void printedToAQueue()
    {
        QFETCH(int, rows);
        QFETCH(bool, printed);
        QFETCH(int, pages);
        const std::optional<PrintQueue> queue = printqueue();
        if (!queue)
            QSKIP("needs the queue that with-cups-queue.sh makes");
        if (!printed)
            QSKIP("the export rows only");
        open();
        type(QStringLiteral("3"), QStringLiteral("5"));
        showrows(rows);
        QVERIFY(printtoqueue(view(), *queue));
        QCOMPARE(tree().message(), QStringLiteral("afgedrukt: ") + queue->name);
        const QString path = printedjob(*queue);
        QVERIFY2(!path.isEmpty(), "the queue wrote no PDF");
        if (pages == 0) {
            const QString info = programoutput(QStringLiteral("pdfinfo"), {path}).value_or(QString());
            pages = info.section(QStringLiteral("Pages:"), 1).section(u'\n', 0, 0).trimmed().toInt();
            QVERIFY2(pages > 1, qPrintable(info));
        }
        checkpdf(path, pages, true);
        QFile::remove(path);
    }
};

QTEST_MAIN(ExportTest)
#include "export_test.moc"
