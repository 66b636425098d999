// The worksheet ("oefenblad") as a teacher makes it from the tree window and
// a class reads it, read back with poppler: the exercise pages lack exactly
// the entries left blank and the answer pages have every one; each blank
// follows from a shown parent or child; rows 0 to 4 are a tree with every
// edge in the pixels; boxes are at least 14 mm wide; the rule of the order
// is printed; a ranks sheet asks questions and gives no answer away; the
// same number gives the same sheet; the dialog makes the sheet asked.
#include "orderrule.h"
#include "chooseorder.h"
#include "programoutput.h"
#include "windowpair.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <optional>
#include <set>

Q_DECLARE_METATYPE(worksheet::Blank)
Q_DECLARE_METATYPE(tree::Amount)

namespace {

QString pagetext(const QString& path, int page, bool boxes = false)
{
    const QString n = QString::number(page);
    QStringList arguments {QStringLiteral("-f"), n, QStringLiteral("-l"), n, path, QStringLiteral("-")};
    if (boxes)
        arguments.prepend(QStringLiteral("-bbox"));
    return programoutput(QStringLiteral("pdftotext"), arguments).value_or(QString());
}

int pagecount(const QString& path)
{
    const QString info = programoutput(QStringLiteral("pdfinfo"), {path}).value_or(QString());
    static const QRegularExpression pages(QStringLiteral("Pages: +([0-9]+)\\n"));
    return pages.match(info).captured(1).toInt();
}

QString spaced(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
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

// A word of a page with its box, in points.
struct Word {
    QString text;
    QRectF box;
};

std::vector<Word> words(const QString& path, int page)
{
    std::vector<Word> all;
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(pagetext(path, page, true)); it.hasNext();) {
        const auto m = it.next();
        all.push_back({m.captured(5),
            QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return all;
}

// The fractions of a page's tree as written in boxes: a number with another
// under it, centred on the same line, each with the box of its numerator.
struct Entry {
    cw::Fraction fraction;
    QRectF nom;
    QRectF denom;
};

std::vector<Entry> entries(const std::vector<Word>& all)
{
    std::vector<Entry> found;
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    for (const Word& top : all)
        for (const Word& bottom : all)
            if (digits.match(top.text).hasMatch() && digits.match(bottom.text).hasMatch()
                && std::abs(top.box.center().x() - bottom.box.center().x()) < 1.5 && bottom.box.top() > top.box.top()
                && bottom.box.top() - top.box.bottom() < top.box.height() * 0.8) {
                found.push_back({{top.text.toULongLong(), bottom.text.toULongLong()}, top.box, bottom.box});
                break;
            }
    return found;
}

// Whether a word stands where a box's numerator stands.
bool writtenat(const std::vector<Word>& all, QRectF where)
{
    return std::any_of(
        all.begin(), all.end(), [&](const Word& w) { return (w.box.center() - where.center()).manhattanLength() < 1; });
}

} // namespace

class WorksheetTest : public QObject, WindowPair {
    Q_OBJECT

    void choose(cw::Order order)
    {
        chooseorder(tree(), order);
        QCOMPARE(tree().order(), order);
    }

    QTemporaryDir dir;

    QString made(int lastrow, cw::Order order, worksheet::Blank blank, tree::Amount amount, uint number)
    {
        if (!form->treewindow() || !tree().isVisible())
            open();
        choose(order);
        const QString path = dir.filePath(QStringLiteral("blad-%1.pdf").arg(number));
        if (!tree().saveworksheet(path, {lastrow, blank, number, amount}))
            return {};
        return path;
    }

private slots:
    void init() { start(); }
    void cleanup() { form.reset(); }

    void fractionsSheet_data()
    {
        QTest::addColumn<int>("lastrow");
        QTest::addColumn<cw::Order>("order");
        QTest::addColumn<tree::Amount>("amount");
        QTest::addColumn<uint>("number");
        for (const auto order : {cw::Order::cw, cw::Order::sb})
            for (const auto& [amount, a] : {std::pair {tree::Amount::few, "few"},
                     std::pair {tree::Amount::third, "third"}, std::pair {tree::Amount::many, "many"}}) {
                const char* o = order == cw::Order::cw ? "cw" : "sb";
                QTest::addRow("rows 4 %s %s 1234", o, a) << 4 << order << amount << 1234u;
                QTest::addRow("rows 4 %s %s 999999", o, a) << 4 << order << amount << 999999u;
            }
        QTest::newRow("rows 2 cw third 7") << 2 << cw::Order::cw << tree::Amount::third << 7u;
        QTest::newRow("rows 3 sb many 8") << 3 << cw::Order::sb << tree::Amount::many << 8u;
        QTest::newRow("rows 6 cw third 42") << 6 << cw::Order::cw << tree::Amount::third << 42u;
        QTest::newRow("rows 6 sb many 43") << 6 << cw::Order::sb << tree::Amount::many << 43u;
    }

    // The exercise pages, then as many answer pages, A4, landscape from row
    // 4 on; the title on each, the rule on each first page; what the
    // exercise lacks of the answers is exactly the blanks, as many as
    // asked; every blank's parent or a child is shown on the exercise.
    void fractionsSheet()
    {
        QFETCH(int, lastrow);
        QFETCH(cw::Order, order);
        QFETCH(tree::Amount, amount);
        QFETCH(uint, number);
        const QString path = made(lastrow, order, worksheet::Blank::fractions, amount, number);
        QVERIFY(!path.isEmpty());
        QCOMPARE(tree().message(), QStringLiteral("opgeslagen: ") + path);
        const int pages = pagecount(path);
        QVERIFY2(pages >= 2 && pages % 2 == 0, qPrintable(QString::number(pages)));
        const int exercise = pages / 2;
        const QString info = programoutput(QStringLiteral("pdfinfo"), {path}).value_or(QString());
        const QString a4 = lastrow >= 4 ? QStringLiteral("84[12](\\.[0-9]+)? x 595(\\.[0-9]+)?")
                                        : QStringLiteral("595(\\.[0-9]+)? x 84[12](\\.[0-9]+)?");
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size: +") + a4 + QStringLiteral(" pts"))),
            qPrintable(info));
        const worksheet::Sheet sheet {lastrow, worksheet::Blank::fractions, number, amount};
        QString questions;
        QString answers;
        for (int page = 1; page <= pages; ++page) {
            const QString text = pagetext(path, page);
            QVERIFY2(text.contains(worksheet::title(sheet, order)), qPrintable(text));
            (page <= exercise ? questions : answers) += text;
        }
        QVERIFY(questions.contains(QStringLiteral("Naam:")));
        QVERIFY(answers.contains(QStringLiteral("Antwoorden")));
        for (const int first : {1, exercise + 1})
            QVERIFY2(spaced(pagetext(path, first)).contains(orderrule(order)), qPrintable(pagetext(path, first)));

        const cw::Survey rows = cw::survey({1, 1}, order, {lastrow});
        const std::vector<int> chosen = worksheet::asked(rows, sheet);
        QCOMPARE(int(chosen.size()), tree::blankcount(int(rows.nodes.size()), amount));
        const std::set<int> left(chosen.begin(), chosen.end());
        std::map<QString, int> all; // every term of the rows
        std::map<QString, int> blanked;
        for (int i = 0; i < int(rows.nodes.size()); ++i)
            for (const auto t : {rows.nodes[std::size_t(i)].fraction.nom, rows.nodes[std::size_t(i)].fraction.denom}) {
                ++all[QString::number(t)];
                if (left.count(i))
                    ++blanked[QString::number(t)];
            }
        const auto before = numbers(questions);
        const auto after = numbers(answers);
        for (const auto& [entry, count] : all)
            QVERIFY2(after.count(entry) && after.at(entry) >= count, qPrintable(entry));
        std::map<QString, int> lacking;
        for (const auto& [entry, count] : after) {
            const int shown = before.count(entry) ? before.at(entry) : 0;
            QVERIFY2(shown <= count, qPrintable(entry)); // nothing on the exercise that the answers have not
            if (count > shown)
                lacking[entry] = count - shown;
        }
        QCOMPARE(lacking, blanked);

        // From the pages' words: a box of the answers whose numerator the
        // exercise has not written there is blank; its parent or a child is not.
        std::map<std::pair<cw::Term, cw::Term>, bool> shown;
        for (int page = 1; page <= exercise; ++page) {
            const std::vector<Word> exercised = words(path, page);
            for (const Entry& e : entries(words(path, exercise + page)))
                shown[{e.fraction.nom, e.fraction.denom}] = writtenat(exercised, e.nom);
        }
        QCOMPARE(int(shown.size()), int(rows.nodes.size()));
        const auto isshown = [&](std::size_t i) {
            return shown.at({rows.nodes[i].fraction.nom, rows.nodes[i].fraction.denom});
        };
        int blanks = 0;
        for (std::size_t i = 0; i < rows.nodes.size(); ++i) {
            if (isshown(i))
                continue;
            ++blanks;
            bool known = rows.nodes[i].parent && isshown(*rows.nodes[i].parent);
            for (std::size_t c = 0; c < rows.nodes.size(); ++c)
                known = known || (rows.nodes[c].parent == i && isshown(c));
            QVERIFY2(known,
                qPrintable(QStringLiteral("%1/%2").arg(rows.nodes[i].fraction.nom).arg(rows.nodes[i].fraction.denom)));
        }
        QCOMPARE(blanks, int(chosen.size()));
    }

    // Rendered at 150 dpi: rows 0 to 4 each under its parent with a line of
    // ink between their boxes, where a line to its parent's sibling has
    // none; every box at least 14 mm wide and two lines of text high.
    void rowsZeroToFourAreATreeWithEveryEdge_data()
    {
        QTest::addColumn<int>("lastrow");
        QTest::addColumn<cw::Order>("order");
        QTest::newRow("rows 4 cw") << 4 << cw::Order::cw;
        QTest::newRow("rows 4 sb") << 4 << cw::Order::sb;
        QTest::newRow("rows 6 cw") << 6 << cw::Order::cw;
        QTest::newRow("rows 3 sb") << 3 << cw::Order::sb;
    }
    void rowsZeroToFourAreATreeWithEveryEdge()
    {
        QFETCH(int, lastrow);
        QFETCH(cw::Order, order);
        const QString path = made(lastrow, order, worksheet::Blank::fractions, tree::Amount::third, 5);
        QVERIFY(!path.isEmpty());
        const int answerpage = pagecount(path) / 2 + 1; // every box written in
        QVERIFY(programoutput(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"), QString::number(answerpage),
                QStringLiteral("-l"), QString::number(answerpage), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), path, dir.filePath(QStringLiteral("page"))}));
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        const double perpoint = 150.0 / 72;
        std::map<std::pair<cw::Term, cw::Term>, Entry> at;
        for (const Entry& e : entries(words(path, answerpage)))
            at[{e.fraction.nom, e.fraction.denom}] = e;
        const cw::Survey rows = cw::survey({1, 1}, order, {lastrow});
        const auto entryof = [&](std::size_t i) {
            return at.at({rows.nodes[i].fraction.nom, rows.nodes[i].fraction.denom});
        };
        const auto dark = [&](QPointF p) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (qGray(page.pixel(int(p.x() * perpoint) + dx, int(p.y() * perpoint) + dy)) < 128)
                        return true;
            return false;
        };
        // A box's edges: from the numerator out to the first ink.
        const auto border = [&](QPointF from, QPointF step) {
            QPointF p = from * perpoint;
            int n = 0;
            while (qGray(page.pixel(p.toPoint())) > 128 && n < 1000) {
                p += step;
                ++n;
            }
            return p / perpoint;
        };
        int edges = 0;
        for (std::size_t i = 0; i < rows.nodes.size() && rows.nodes[i].depth <= 4; ++i) {
            const Entry child = entryof(i);
            const double left = border({child.nom.left() - 1, child.nom.center().y()}, {-1, 0}).x();
            const double right = border({child.nom.right() + 1, child.nom.center().y()}, {1, 0}).x();
            const double top = border({child.nom.center().x(), child.nom.top() - 1}, {0, -1}).y();
            const double bottom = border({child.denom.center().x(), child.denom.bottom() + 1}, {0, 1}).y();
            QVERIFY2((right - left) / 72 * 25.4 >= 14, qPrintable(QString::number((right - left) / 72 * 25.4)));
            QVERIFY(bottom - top >= child.nom.height() + child.denom.height());
            if (!rows.nodes[i].parent)
                continue;
            const Entry parent = entryof(*rows.nodes[i].parent);
            const auto foot = [&](const Entry& e) {
                return border({e.denom.center().x(), e.denom.bottom() + 1}, {0, 1});
            };
            // Along the line from the foot of the parent's box to the top of the child's.
            const QPointF from = foot(parent);
            const QPointF to(child.nom.center().x(), top);
            for (const double t : {0.3, 0.5, 0.7})
                QVERIFY2(dark(from + (to - from) * t),
                    qPrintable(QStringLiteral("%1/%2 at %3")
                                   .arg(rows.nodes[i].fraction.nom)
                                   .arg(rows.nodes[i].fraction.denom)
                                   .arg(t)));
            ++edges;
            if (rows.nodes[i].depth >= 2) { // nothing toward the parent's sibling's box
                const std::size_t p = *rows.nodes[i].parent;
                const std::size_t grand = *rows.nodes[p].parent;
                for (std::size_t s = 0; s < rows.nodes.size(); ++s)
                    if (s != p && rows.nodes[s].parent == grand) {
                        const Entry other = entryof(s);
                        const QPointF wrong = foot(other);
                        QVERIFY(!dark(wrong + (to - wrong) * 0.5));
                    }
            }
        }
        QCOMPARE(edges, (2 << std::min(lastrow, 4)) - 2);
    }

    // A ranks sheet: every fraction shown, headings without ranks, the
    // questions on the exercise with a line and no answer, answered right
    // on the answer pages.
    void ranksSheetAsksAndGivesNothingAway_data()
    {
        QTest::addColumn<int>("lastrow");
        QTest::addColumn<cw::Order>("order");
        QTest::addColumn<tree::Amount>("amount");
        QTest::newRow("rows 4 cw third") << 4 << cw::Order::cw << tree::Amount::third;
        QTest::newRow("rows 4 sb many") << 4 << cw::Order::sb << tree::Amount::many;
        QTest::newRow("rows 6 cw few") << 6 << cw::Order::cw << tree::Amount::few;
        QTest::newRow("rows 6 sb third") << 6 << cw::Order::sb << tree::Amount::third;
    }
    void ranksSheetAsksAndGivesNothingAway()
    {
        QFETCH(int, lastrow);
        QFETCH(cw::Order, order);
        QFETCH(tree::Amount, amount);
        const QString path = made(lastrow, order, worksheet::Blank::ranks, amount, 2026);
        QVERIFY(!path.isEmpty());
        const int pages = pagecount(path);
        QString exercise;
        QString answers;
        for (int page = 1; page <= pages; ++page)
            (page <= pages / 2 ? exercise : answers) += pagetext(path, page);
        QVERIFY(spaced(exercise).contains(orderrule(order)));
        // Headings say the row and nothing else.
        static const QRegularExpression heading(QStringLiteral("rij ([0-9]+)([^\\n]*)"));
        int headings = 0;
        for (auto it = heading.globalMatch(exercise); it.hasNext(); ++headings) {
            const auto m = it.next();
            QVERIFY2(m.captured(2).trimmed().isEmpty(), qPrintable(m.captured()));
        }
        QCOMPARE(headings, lastrow - 4);
        QVERIFY(!exercise.contains(QStringLiteral("rangorde 0 tot")));
        // Every fraction of the rows is on the exercise.
        const cw::Survey rows = cw::survey({1, 1}, order, {lastrow});
        std::set<std::pair<cw::Term, cw::Term>> drawn;
        for (int page = 1; page <= pages / 2; ++page)
            for (const Entry& e : entries(words(path, page)))
                drawn.insert({e.fraction.nom, e.fraction.denom});
        QCOMPARE(int(drawn.size()), int(rows.nodes.size()));
        static const QRegularExpression byrank(
            QStringLiteral("([0-9]+)\\. Welke breuk heeft rangorde ([0-9]+)\\? *(\\S*)"));
        static const QRegularExpression byfraction(
            QStringLiteral("([0-9]+)\\. Welke rangorde heeft ([0-9]+)/([0-9]+)\\? *(\\S*)"));
        std::set<int> numbered;
        for (const bool answered : {false, true})
            for (const bool rankasked : {true, false})
                for (auto it = (rankasked ? byrank : byfraction).globalMatch(answered ? answers : exercise);
                     it.hasNext();) {
                    const auto m = it.next();
                    const QString answer = m.captured(m.lastCapturedIndex());
                    if (!answered) {
                        QCOMPARE(answer, QStringLiteral("______"));
                        numbered.insert(m.captured(1).toInt());
                        continue;
                    }
                    if (rankasked) {
                        const cw::Fraction f = cw::fractionat(m.captured(2).toLongLong(), order);
                        QCOMPARE(answer, QStringLiteral("%1/%2").arg(f.nom).arg(f.denom));
                    } else {
                        const auto r = cw::rankin({m.captured(2).toULongLong(), m.captured(3).toULongLong()}, order);
                        QCOMPARE(answer, QString::number(*r));
                    }
                }
        QVERIFY(numbered.size() >= 2);
        QCOMPARE(*numbered.begin(), 1);
        QCOMPARE(*numbered.rbegin(), int(numbered.size()));
        for (const auto& pattern : {byrank, byfraction})
            QVERIFY(pattern.match(answers).hasMatch() || numbered.size() < 2);
    }

    // The same number gives the same text twice; another number another sheet.
    void theSameNumberGivesTheSameSheet()
    {
        const auto sheettext = [&](uint number) {
            const QString path = made(4, cw::Order::cw, worksheet::Blank::fractions, tree::Amount::third, number);
            QString text;
            for (int page = 1; page <= pagecount(path); ++page)
                text += pagetext(path, page);
            return text;
        };
        const QString first = sheettext(2026);
        QVERIFY(!first.isEmpty());
        QCOMPARE(sheettext(2026), first);
        const QString other = sheettext(2027);
        QVERIFY(!other.isEmpty());
        QVERIFY(other != first);
    }

    // pdftoppm renders every page, with ink on each; the grey of the blanked
    // entries' answers is on the answer pages alone.
    void bothPagesRender()
    {
        const QString path = made(4, cw::Order::cw, worksheet::Blank::fractions, tree::Amount::third, 5);
        QVERIFY(programoutput(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), path,
                dir.filePath(QStringLiteral("render"))}));
        const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("render*.png")}, QDir::Files, QDir::Name);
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

    // "oefenblad…", rows 3, the ranks, "veel", number 4711 typed, "Opslaan…",
    // and a name typed into the save dialog: the sheet is written as asked.
    void theDialogMakesTheSheetAsked()
    {
        open();
        QTimer::singleShot(300, this, [&] {
            auto* ask = QApplication::activeModalWidget();
            QVERIFY(ask && ask->objectName() == QStringLiteral("worksheetdialog"));
            auto* rows = ask->findChild<QSpinBox*>(QStringLiteral("sheetlastrow"));
            rows->setFocus();
            rows->selectAll();
            QTest::keyClicks(rows, QStringLiteral("3"));
            QTest::mouseClick(ask->findChild<QRadioButton*>(QStringLiteral("blankranks")), Qt::LeftButton);
            auto* amount = ask->findChild<QComboBox*>(QStringLiteral("sheetamount"));
            amount->setFocus();
            QTest::keyClick(amount, Qt::Key_Down);
            QCOMPARE(amount->currentText(), QStringLiteral("veel"));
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
        const worksheet::Sheet asked {3, worksheet::Blank::ranks, 4711, tree::Amount::many};
        QVERIFY2(text.contains(worksheet::title(asked, cw::Order::cw)), qPrintable(text));
        const cw::Survey rows = cw::survey({1, 1}, cw::Order::cw, {3});
        QCOMPARE(int(text.count(QStringLiteral("Welke "))), int(worksheet::asked(rows, asked).size()));
    }
};

QTEST_MAIN(WorksheetTest)
#include "worksheet_test.moc"
