// The worksheet ("oefenblad") as a teacher makes it from the tree window and
// a class reads it: page 1 lacks exactly the entries left blank, page 2 has
// every one; the same number gives the same sheet; both pages render; the
// dialog makes one from what is typed into it.
#include "blanks.h"
#include "chooseorder.h"
#include "programoutput.h"
#include "windowpair.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <optional>
#include <set>

Q_DECLARE_METATYPE(worksheet::Blank)

namespace {

QString pagetext(const QString& path, int page)
{
    const QString n = QString::number(page);
    return programoutput(
        QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n, path, QStringLiteral("-")})
        .value_or(QString());
}

// How often each whole number stands in the text.
std::map<QString, int> numbers(const QString& text)
{
    std::map<QString, int> found;
    static const QRegularExpression number(QStringLiteral("[0-9]+"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        ++found[it.next().captured()];
    return found;
}

} // namespace

class WorksheetTest : public QObject, WindowPair {
    Q_OBJECT

    void choose(cw::Order order)
    {
        chooseorder(tree(), order);
        QCOMPARE(tree().order(), order);
    }

private slots:
    void init() { start(); }
    void cleanup() { form.reset(); }

    void page1LacksExactlyTheBlanks_data()
    {
        QTest::addColumn<int>("lastrow");
        QTest::addColumn<cw::Order>("order");
        QTest::addColumn<worksheet::Blank>("blank");
        QTest::addColumn<uint>("number");
        for (const auto order : {cw::Order::cw, cw::Order::sb})
            for (const auto blank : {worksheet::Blank::fractions, worksheet::Blank::ranks}) {
                const char* o = order == cw::Order::cw ? "cw" : "sb";
                const char* b = blank == worksheet::Blank::fractions ? "fractions" : "ranks";
                QTest::addRow("rows 4 %s %s 1234", o, b) << 4 << order << blank << 1234u;
                QTest::addRow("rows 4 %s %s 999999", o, b) << 4 << order << blank << 999999u;
            }
        QTest::newRow("rows 2 cw fractions 7") << 2 << cw::Order::cw << worksheet::Blank::fractions << 7u;
        QTest::newRow("rows 6 cw fractions 42") << 6 << cw::Order::cw << worksheet::Blank::fractions << 42u;
        QTest::newRow("rows 6 sb ranks 42") << 6 << cw::Order::sb << worksheet::Blank::ranks << 42u;
    }

    // Two A4 pages; page 2 holds every entry of the rows (each term of each
    // node, and in the ranks' sheet each rank) as often as the nodes do, and
    // what page 1 lacks of page 2 is exactly the entries left blank.
    void page1LacksExactlyTheBlanks()
    {
        QFETCH(int, lastrow);
        QFETCH(cw::Order, order);
        QFETCH(worksheet::Blank, blank);
        QFETCH(uint, number);
        open();
        choose(order);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("blad.pdf"));
        const worksheet::Sheet sheet {lastrow, blank, number};
        QVERIFY(tree().saveworksheet(path, sheet));
        QCOMPARE(tree().message(), QStringLiteral("opgeslagen: ") + path);
        const QString info = programoutput(QStringLiteral("pdfinfo"), {path}).value_or(QString());
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +2\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(
                     QStringLiteral("Page size: +595(\\.[0-9]+)? x 84[12](\\.[0-9]+)? pts \\(A4\\)"))),
            qPrintable(info));
        const QString exercise = pagetext(path, 1);
        const QString answers = pagetext(path, 2);
        for (const QString& page : {exercise, answers})
            QVERIFY2(page.contains(worksheet::title(sheet, order)), qPrintable(page));
        QVERIFY(exercise.contains(QStringLiteral("Naam:")));
        const cw::Survey rows = cw::survey({1, 1}, order, {lastrow});
        // All of each page within its margins: every word ends above the
        // bottom margin of 15 mm (A4 is 842 points high), but for the 2 points
        // a word's box may reach below its glyphs.
        for (const int page : {1, 2}) {
            const QString n = QString::number(page);
            const QString boxes = programoutput(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, path, QStringLiteral("-")})
                                      .value_or(QString());
            static const QRegularExpression bottom(QStringLiteral("<word [^>]*yMax=\"([0-9.]+)\""));
            int words = 0;
            for (auto it = bottom.globalMatch(boxes); it.hasNext(); ++words) {
                const double y = it.next().captured(1).toDouble();
                QVERIFY2(y <= 842 - 15 / 25.4 * 72 + 2, qPrintable(QStringLiteral("page %1: %2").arg(page).arg(y)));
            }
            QVERIFY(words > int(rows.nodes.size()) / 2);
        }
        QVERIFY(answers.contains(QStringLiteral("Antwoorden")));

        QCOMPARE(int(rows.nodes.size()), (2 << lastrow) - 1);
        std::map<QString, int> entries; // every entry of the rows
        std::map<QString, int> blanked;
        const std::vector<int> chosen = tree::blanks(int(rows.nodes.size()), number);
        QCOMPARE(int(chosen.size()), int(rows.nodes.size()) / 3);
        const std::set<int> left(chosen.begin(), chosen.end());
        for (int i = 0; i < int(rows.nodes.size()); ++i) {
            const auto& n = rows.nodes[std::size_t(i)];
            QStringList shown;
            if (blank == worksheet::Blank::ranks)
                shown = {QString::number(*n.rank)};
            else
                shown = {QString::number(n.fraction.nom), QString::number(n.fraction.denom)};
            for (const QString& entry : shown) {
                ++entries[entry];
                if (left.count(i))
                    ++blanked[entry];
            }
        }
        const auto onpage1 = numbers(exercise);
        const auto onpage2 = numbers(answers);
        for (const auto& [entry, count] : entries)
            QVERIFY2(onpage2.count(entry) && onpage2.at(entry) >= count, qPrintable(entry));
        std::map<QString, int> lacking;
        for (const auto& [entry, count] : onpage2) {
            const int before = onpage1.count(entry) ? onpage1.at(entry) : 0;
            QVERIFY2(before <= count, qPrintable(entry)); // nothing on page 1 that page 2 has not
            if (count > before)
                lacking[entry] = count - before;
        }
        QCOMPARE(lacking, blanked);
    }

    // The same number gives the same text twice; another number another sheet.
    void theSameNumberGivesTheSameSheet()
    {
        open();
        QTemporaryDir dir;
        const auto sheettext = [&](uint number, const char* name) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            if (!tree().saveworksheet(path, {4, worksheet::Blank::fractions, number}))
                return QString();
            return pagetext(path, 1) + pagetext(path, 2);
        };
        const QString first = sheettext(2026, "a.pdf");
        QVERIFY(!first.isEmpty());
        QCOMPARE(sheettext(2026, "b.pdf"), first);
        const QString other = sheettext(2027, "c.pdf");
        QVERIFY(!other.isEmpty());
        QVERIFY(other != first);
    }

    // pdftoppm renders both pages, with ink on each; the grey of the blanked
    // entries' answers is on page 2 alone.
    void bothPagesRender()
    {
        open();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("blad.pdf"));
        QVERIFY(tree().saveworksheet(path, {4, worksheet::Blank::fractions, 5}));
        QVERIFY(programoutput(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), path,
                dir.filePath(QStringLiteral("page"))}));
        const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(pages.size(), 2);
        std::vector<int> dark;
        std::vector<int> grey;
        for (const QString& file : pages) {
            const QImage page(dir.filePath(file));
            QVERIFY(!page.isNull());
            int d = 0;
            int g = 0;
            const auto isgrey = [&page](int x, int y) {
                const QRgb p = page.pixel(x, y);
                return std::abs(qRed(p) - 224) + std::abs(qGreen(p) - 224) + std::abs(qBlue(p) - 224) <= 6;
            };
            for (int y = 0; y + 2 < page.height(); ++y)
                for (int x = 0; x + 2 < page.width(); ++x) {
                    d += qGray(page.pixel(x, y)) < 100;
                    // Filled, not the soft edge of a black line: grey all around.
                    g += isgrey(x, y) && isgrey(x + 2, y) && isgrey(x, y + 2) && isgrey(x + 2, y + 2)
                        && isgrey(x + 1, y + 1);
                }
            dark.push_back(d);
            grey.push_back(g);
        }
        QVERIFY2(dark[0] > 1000 && dark[1] > 1000, qPrintable(QStringLiteral("%1 %2").arg(dark[0]).arg(dark[1])));
        QCOMPARE(grey[0], 0);
        QVERIFY2(grey[1] > 100, qPrintable(QString::number(grey[1])));
    }

    // "oefenblad…", rows 3, the ranks, number 4711 typed, "Opslaan…", and a
    // name typed into the save dialog: the sheet is written as asked.
    void theDialogMakesTheSheetAsked()
    {
        open();
        QTemporaryDir dir;
        QTimer::singleShot(300, this, [&] {
            auto* ask = QApplication::activeModalWidget();
            QVERIFY(ask && ask->objectName() == QStringLiteral("worksheetdialog"));
            auto* rows = ask->findChild<QSpinBox*>(QStringLiteral("sheetlastrow"));
            rows->setFocus();
            rows->selectAll();
            QTest::keyClicks(rows, QStringLiteral("3"));
            QTest::mouseClick(ask->findChild<QRadioButton*>(QStringLiteral("blankranks")), Qt::LeftButton);
            auto* number = ask->findChild<QSpinBox*>(QStringLiteral("sheetnumber"));
            number->setFocus();
            number->selectAll();
            QTest::keyClicks(number, QStringLiteral("4711"));
            QTimer::singleShot(300, this, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->setDirectory(dir.path());
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QCOMPARE(name->text(), QStringLiteral("oefenblad-4711.pdf"));
                name->setFocus();
                name->selectAll();
                QTest::keyClicks(name, QStringLiteral("klas"));
                QTest::keyClick(name, Qt::Key_Return);
            });
            QTest::keyClick(number, Qt::Key_Return); // the dialog's default button
        });
        QTest::mouseClick(tree().findChild<QPushButton*>(QStringLiteral("worksheet")), Qt::LeftButton);
        const QString saved = dir.filePath(QStringLiteral("klas.pdf"));
        QCOMPARE(tree().message(), QStringLiteral("opgeslagen: ") + saved);
        const QString text = pagetext(saved, 1);
        QVERIFY2(text.contains(worksheet::title({3, worksheet::Blank::ranks, 4711}, cw::Order::cw)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("rangorde")));
    }
};

QTEST_MAIN(WorksheetTest)
#include "worksheet_test.moc"
