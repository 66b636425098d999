// The Farey worksheet ("oefenblad" while the Farey view is shown) as a
// teacher makes it and a class reads it, read back with poppler: the
// exercise lacks exactly the terms left blank, never two side by side nor
// an end, and has a line for each pair of neighbours with a blank shown as
// "?"; the answers have every term and every line worked out to 1; the same
// number gives the same sheet; the dialog makes the sheet asked.
#include "fareypicture.h"
#include "fareysheet.h"
#include "fareyview.h"
#include "programoutput.h"
#include "windowpair.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <numeric>

Q_DECLARE_METATYPE(tree::Amount)

namespace {

// F_n by brute force: every p/q in lowest terms from 0 to 1, sorted.
std::vector<cw::Fraction> brute(std::uint64_t n)
{
    std::vector<cw::Fraction> all;
    for (std::uint64_t q = 1; q <= n; ++q)
        for (std::uint64_t p = 0; p <= q; ++p)
            if (std::gcd(p, q) == 1)
                all.push_back({p, q});
    std::sort(all.begin(), all.end(), [](cw::Fraction a, cw::Fraction b) { return a.nom * b.denom < b.nom * a.denom; });
    return all;
}

QString text(cw::Fraction f)
{
    return QStringLiteral("%1/%2").arg(f.nom).arg(f.denom);
}

QString pages(const QString& path, int first, int last)
{
    return programoutput(QStringLiteral("pdftotext"),
        {QStringLiteral("-f"), QString::number(first), QStringLiteral("-l"), QString::number(last), path,
            QStringLiteral("-")})
        .value_or(QString())
        .simplified();
}

int pagecount(const QString& path)
{
    const QString info = programoutput(QStringLiteral("pdfinfo"), {path}).value_or(QString());
    static const QRegularExpression pages(QStringLiteral("Pages: +([0-9]+)\\n"));
    return pages.match(info).captured(1).toInt();
}

// How often each fraction p/q, and each "?" standing alone, occurs.
std::map<QString, int> fractions(const QString& text)
{
    std::map<QString, int> found;
    static const QRegularExpression fraction(QStringLiteral("(?<![0-9/])([0-9]+/[0-9]+|\\?)(?![0-9/])"));
    for (auto it = fraction.globalMatch(text); it.hasNext();)
        ++found[it.next().captured(1)];
    return found;
}

} // namespace

class FareySheetTest : public QObject, WindowPair {
    Q_OBJECT

    QTemporaryDir dir;

    // The exercise's text and the answers', split where the answers begin.
    std::pair<QString, QString> sides(const QString& path)
    {
        const int count = pagecount(path);
        for (int page = 2; page <= count; ++page)
            if (pages(path, page, page).contains(QStringLiteral("Antwoorden")))
                return {pages(path, 1, page - 1), pages(path, page, count)};
        return {};
    }

private slots:
    void init()
    {
        start();
        open();
    }
    void cleanup() { form.reset(); }

    void eachOrder_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<tree::Amount>("amount");
        QTest::addColumn<int>("number");
        QTest::newRow("F_4, few") << 4 << tree::Amount::few << 1;
        QTest::newRow("F_5, a third") << 5 << tree::Amount::third << 17;
        QTest::newRow("F_6, many") << 6 << tree::Amount::many << 4711;
        QTest::newRow("F_7, a third") << 7 << tree::Amount::third << 999999;
        QTest::newRow("F_8, many") << 8 << tree::Amount::many << 23;
    }
    void eachOrder()
    {
        QFETCH(int, order);
        QFETCH(tree::Amount, amount);
        QFETCH(int, number);
        const fareysheet::Sheet sheet {std::uint64_t(order), std::uint32_t(number), amount};
        const QString path = dir.filePath(QStringLiteral("farey.pdf"));
        QVERIFY(tree().savefareysheet(path, sheet));
        QCOMPARE(tree().message(), QStringLiteral("opgeslagen: ") + path);
        const auto [exercise, answers] = sides(path);
        QVERIFY2(!exercise.isEmpty(), "no answer page");
        QVERIFY(exercise.contains(fareysheet::title(sheet)) && answers.contains(fareysheet::title(sheet)));
        // F_n as a reader writes it, n a subscript digit, in the title and the task.
        const QString name = u'F' + QChar(char16_t(0x2080 + order));
        QVERIFY2(exercise.contains(QStringLiteral("Oefenblad: de Farey-rij %1 \u2014 nummer %2").arg(name).arg(number)),
            qPrintable(exercise));
        QVERIFY2(exercise.contains(name + QStringLiteral(" heeft alle breuken")), qPrintable(exercise));
        QVERIFY2(!QString(exercise).remove(QStringLiteral("___")).contains(u'_'), "an underscore outside the blanks");
        QVERIFY(exercise.contains(QStringLiteral("Naam:")));
        const std::vector<cw::Fraction> terms = brute(std::uint64_t(order));
        const std::vector<std::size_t> blank = fareysheet::blanks(sheet);
        QVERIFY(!blank.empty());
        for (std::size_t i = 0; i + 1 < blank.size(); ++i)
            QVERIFY2(blank[i + 1] > blank[i] + 1, "two blanks side by side");
        QVERIFY(blank.front() > 0 && blank.back() + 1 < terms.size());
        // The exercise: each shown term in its box and in one or two lines,
        // each blank nowhere but as a "?" in both of its lines.
        const std::map<QString, int> asked = fractions(exercise);
        for (std::size_t i = 0; i < terms.size(); ++i) {
            const bool isblank = std::binary_search(blank.begin(), blank.end(), i);
            const int lines = i == 0 || i + 1 == terms.size() ? 1 : 2;
            const auto found = asked.find(text(terms[i]));
            QCOMPARE(found == asked.end() ? 0 : found->second, isblank ? 0 : 1 + lines);
        }
        QCOMPARE(asked.at(QStringLiteral("?")), int(2 * blank.size()));
        QCOMPARE(int(exercise.count(QStringLiteral("___ × ___ − ___ × ___ = ___"))), int(terms.size() - 1));
        // The answers: every term, and each pair's line worked out.
        const std::map<QString, int> given = fractions(answers);
        QVERIFY(given.count(QStringLiteral("?")) == 0);
        for (std::size_t i = 0; i + 1 < terms.size(); ++i) {
            const cw::Fraction a = terms[i];
            const cw::Fraction c = terms[i + 1];
            const QString line = QStringLiteral("%1 en %2: %3 × %4 − %5 × %6 = 1")
                                     .arg(text(a), text(c))
                                     .arg(a.denom)
                                     .arg(c.nom)
                                     .arg(a.nom)
                                     .arg(c.denom);
            QVERIFY2(answers.contains(line), qPrintable(line));
        }
        for (const cw::Fraction& t : terms)
            QVERIFY2(given.count(text(t)) > 0, qPrintable(text(t)));
    }

    // The answer page of F_8 rendered at 150 dpi: each term's box, found
    // from the term out to the first ink, at least 14 mm wide, grey inside
    // where it was blank and white where it was shown.
    void boxesToWriteIn()
    {
        const fareysheet::Sheet sheet {8, 23, tree::Amount::many};
        const QString path = dir.filePath(QStringLiteral("boxes.pdf"));
        QVERIFY(tree().savefareysheet(path, sheet));
        QCOMPARE(pagecount(path), 2);
        QVERIFY(programoutput(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"), QStringLiteral("2"),
                QStringLiteral("-l"), QStringLiteral("2"), QStringLiteral("-png"), QStringLiteral("-singlefile"), path,
                dir.filePath(QStringLiteral("page"))}));
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        const double perpoint = 150.0 / 72;
        const QString boxes = programoutput(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                QStringLiteral("2"), path, QStringLiteral("-")})
                                  .value_or(QString());
        static const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        const std::vector<cw::Fraction> terms = brute(8);
        const std::vector<std::size_t> blank = fareysheet::blanks(sheet);
        std::size_t next = 0; // the boxes come first, in the order of the terms
        for (auto it = word.globalMatch(boxes); it.hasNext() && next < terms.size();) {
            const auto m = it.next();
            if (m.captured(5) != text(terms[next]))
                continue;
            const double y = (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2 * perpoint;
            const auto ink = [&](double x, int step) {
                while (qGray(page.pixel(int(x), int(y))) > 128 && x > 0 && x < page.width() - 1)
                    x += step;
                return x;
            };
            const double left = ink(m.captured(1).toDouble() * perpoint - 2, -1);
            const double right = ink(m.captured(3).toDouble() * perpoint + 2, 1);
            const double mm = (right - left) / 150 * 25.4;
            QVERIFY2(mm >= 14, qPrintable(QStringLiteral("%1: %2 mm").arg(text(terms[next])).arg(mm)));
            const int inside = qGray(page.pixel(int(left + 6), int(y)));
            const bool wasblank = std::binary_search(blank.begin(), blank.end(), next);
            QVERIFY2(wasblank ? inside > 200 && inside < 240 : inside > 250,
                qPrintable(QStringLiteral("%1: %2").arg(text(terms[next])).arg(inside)));
            ++next;
        }
        QCOMPARE(next, terms.size());
    }

    // The number chooses the blanks: the same number the same text, another
    // number (of a few tried) other blanks.
    void theNumberGivesTheSheet()
    {
        const QString one = dir.filePath(QStringLiteral("one.pdf"));
        const QString again = dir.filePath(QStringLiteral("again.pdf"));
        QVERIFY(tree().savefareysheet(one, {7, 12, tree::Amount::third}));
        QVERIFY(tree().savefareysheet(again, {7, 12, tree::Amount::third}));
        QCOMPARE(pages(again, 1, pagecount(again)), pages(one, 1, pagecount(one)));
        bool other = false;
        for (std::uint32_t n = 13; n < 20 && !other; ++n)
            other = fareysheet::blanks({7, n, tree::Amount::third}) != fareysheet::blanks({7, 12, tree::Amount::third});
        QVERIFY(other);
    }

    // With the Farey view shown at F_6: "oefenblad…", N 4 typed over the 6
    // it offers, number 321, Return, a name typed into the save dialog.
    void theDialogMakesTheSheetAsked()
    {
        type(QStringLiteral("1"), QStringLiteral("2"));
        QTest::mouseClick(tree().findChild<QPushButton*>(QStringLiteral("fareyon")), Qt::LeftButton);
        QTest::keyClick(&tree().farey().picture(), Qt::Key_Plus); // F_5 to F_6
        QTimer::singleShot(300, this, [&] {
            auto* ask = QApplication::activeModalWidget();
            QVERIFY(ask && ask->objectName() == QStringLiteral("fareysheetdialog"));
            auto* order = ask->findChild<QSpinBox*>(QStringLiteral("sheetorder"));
            QCOMPARE(order->value(), 6);
            order->setFocus();
            order->selectAll();
            QTest::keyClicks(order, QStringLiteral("4"));
            auto* number = ask->findChild<QSpinBox*>(QStringLiteral("sheetnumber"));
            number->setFocus();
            number->selectAll();
            QTest::keyClicks(number, QStringLiteral("321"));
            QTimer::singleShot(300, this, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->setDirectory(dir.path());
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QCOMPARE(name->text(), QStringLiteral("oefenblad-farey-4-321.pdf"));
                name->setFocus();
                name->selectAll();
                QTest::keyClicks(name, QStringLiteral("klas"));
                QTest::keyClick(name, Qt::Key_Return);
            });
            QTest::keyClick(number, Qt::Key_Return);
        });
        QTest::mouseClick(tree().findChild<QPushButton*>(QStringLiteral("worksheet")), Qt::LeftButton);
        const QString saved = dir.filePath(QStringLiteral("klas.pdf"));
        QCOMPARE(tree().message(), QStringLiteral("opgeslagen: ") + saved);
        QVERIFY(pages(saved, 1, 1).contains(fareysheet::title({4, 321, tree::Amount::third})));
    }
};

QTEST_MAIN(FareySheetTest)
#include "fareysheet_test.moc"
