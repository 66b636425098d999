// A number's best fractions in the tree window, as a user meets them
// offscreen: the list against the real cwrank --approx in both orders, what
// a screen reader is told of each entry, refusals in cwrank's words that
// leave everything as it was, the rings drawn around the listed nodes, and
// an entry picked with the keyboard and the mouse driving the main window.
#include "accessibility.h"
#include "approxpanel.h"
#include "chooseorder.h"
#include "form1.h"
#include "ink.h"
#include "recordingopener.h"
#include "tedit.h"
#include "treecolors.h"
#include "treewindow.h"
#include "windowpair.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Cwrank {
    QStringList lines; // the list, without the empty line that ends it
    QString refusal; // the message and reason after the item, for a refused one
};

// The item as an argument after "--", so that an empty one is an item too
// (an empty line of input is passed over) and one with a leading "-" no option.
Cwrank cwrank(const QString& number, int maxdenominator, bool sternbrocot)
{
    QProcess process;
    QStringList arguments {
        QStringLiteral("--approx"), QStringLiteral("--max-denominator"), QString::number(maxdenominator)};
    if (sternbrocot)
        arguments << QStringLiteral("--tree=sb");
    arguments << QStringLiteral("--") << number;
    process.start(QStringLiteral(CWRANK), arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return {};
    Cwrank result;
    result.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The window writes the difference, the last field, with a decimal comma.
    for (QString& line : result.lines) {
        const qsizetype last = line.lastIndexOf(u' ');
        line = line.left(last) + line.mid(last).replace(u'.', u',');
    }
    static const QRegularExpression refused(QStringLiteral("^cwrank: argument 1: '.*': (.*)\n$"));
    if (const auto match = refused.match(QString::fromUtf8(process.readAllStandardError())); match.hasMatch())
        result.refusal = match.captured(1);
    return result;
}

// Whether the panel's lines are cwrank's: the same fractions and ranks (the
// missing one named, "geen" for 0/1, "buiten bereik" past the limit) and
// the same differences as numbers; why not, or empty.
QString disagreement(const QStringList& shown, const QStringList& cwranks)
{
    if (shown.size() != cwranks.size())
        return QStringLiteral("%1 lines, not %2").arg(shown.size()).arg(cwranks.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QStringList parts = cwranks[i].split(u' ');
        const QString rank = parts[1] != u'-'           ? parts[1]
            : parts[0].startsWith(QStringLiteral("0/")) ? QStringLiteral("geen")
                                                        : QStringLiteral("buiten bereik");
        const QString difference = shown[i].section(u' ', -1);
        const auto number = [](QString text) { return text.replace(u',', u'.').toDouble(); };
        if (shown[i] != parts[0] + u' ' + rank + u' ' + difference || number(difference) != number(parts[2]))
            return shown[i] + QStringLiteral(" against ") + cwranks[i];
    }
    return {};
}

QStringList texts(const QListView& list)
{
    QStringList all;
    for (int i = 0; i < list.model()->rowCount(); ++i)
        all << list.model()->index(i, 0).data().toString();
    return all;
}

} // namespace

class ApproxPanelTest : public QObject, WindowPair {
    Q_OBJECT

    ApproxPanel& panel() const { return tree().approximations(); }
    QListView& list() const { return panel().list(); }
    QModelIndex entry(int row) const { return list().model()->index(row, 0); }
    // Types the number and the largest denominator as a user does, and
    // lists with Enter in the number's field.
    void enter(const QString& number, int maxdenominator)
    {
        QSpinBox& most = panel().denominator();
        most.setFocus();
        QTest::keyClick(&most, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&most, QString::number(maxdenominator));
        QTest::keyClick(&view(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), &panel().field());
        QTest::keyClick(&panel().field(), Qt::Key_Delete); // what was there, selected by Ctrl+G
        QTest::keyClicks(&panel().field(), number);
        QTest::keyClick(&panel().field(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { installaccessibility(); } // as the program does
    void init() { start(); }
    void cleanup() { form.reset(); }

    void theListIsCwranks_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("maxdenominator");
        for (const int most : {1000, 7})
            for (const char* number : {"3.14159", "0.3333", "1e-3", "2.5", "355/113", "0.000123", "1e-9"})
                QTest::addRow("%s up to %d", number, most) << QString::fromLatin1(number) << most;
    }

    // Listed in the Calkin-Wilf order after another number's list, then the
    // other order chosen: each time the lines cwrank writes for the number
    // and largest denominator listed, and each entry spoken with the main
    // window's words for a fraction, its difference after it.
    void theListIsCwranks()
    {
        QFETCH(QString, number);
        QFETCH(int, maxdenominator);
        open();
        enter(QStringLiteral("0.6"), maxdenominator); // a list of four before, that this one replaces
        enter(number, maxdenominator);
        QCOMPARE(panel().denominator().value(), maxdenominator);
        for (const bool sb : {false, true}) {
            if (sb) {
                // A largest denominator typed but not listed yet changes nothing here.
                panel().denominator().setFocus();
                QTest::keyClick(&panel().denominator(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(&panel().denominator(), QStringLiteral("3"));
                chooseorder(tree(), cw::Order::sb);
            }
            const Cwrank expected = cwrank(number, maxdenominator, sb);
            QVERIFY(!expected.lines.isEmpty());
            const QStringList shown = texts(list());
            QCOMPARE(disagreement(shown, expected.lines), QString());
            QAccessibleInterface* items = QAccessible::queryAccessibleInterface(&list());
            QVERIFY(items);
            QCOMPARE(items->childCount(), expected.lines.size());
            for (int i = 0; i < expected.lines.size(); ++i) {
                const QStringList parts = expected.lines[i].split(u' ');
                const QStringList terms = parts[0].split(u'/');
                const QString rank = shown[i].section(u' ', 1, -2);
                // Written out down to 10^-6, and no double dash.
                const QString difference = shown[i].section(u' ', -1);
                QVERIFY2(!shown[i].contains(QStringLiteral("- -")), qPrintable(shown[i]));
                static const QRegularExpression plain(QStringLiteral("^(0|[+-][0-9]+(,[0-9]+)?)$"));
                if (std::abs(QString(difference).replace(u',', u'.').toDouble()) >= 1e-6)
                    QVERIFY2(plain.match(difference).hasMatch(), qPrintable(difference));
                QCOMPARE(items->child(i)->role(), QAccessible::ListItem);
                QCOMPARE(items->child(i)->text(QAccessible::Name),
                    QStringLiteral("teller %1, noemer %2, rangorde %3, verschil %4")
                        .arg(terms[0], terms[1], rank, difference));
            }
        }
        QCOMPARE(tree().message(), QString());
    }

    void aRefusalIsCwranksAndChangesNothing_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("reason");
        for (const auto& [number, reason] : {std::pair {"abc", "geen getal"}, std::pair {"-1", "een minteken"},
                 std::pair {"-.5", "een minteken"}, std::pair {"0", "nul"}, std::pair {"0.000", "nul"},
                 std::pair {"1/0", "de noemer is nul"}, std::pair {"1/2/3", "meer dan \u00e9\u00e9n schuine streep"},
                 std::pair {"", "leeg"}, std::pair {"  ", "leeg"}, std::pair {"3,14,15", "geen getal"},
                 std::pair {"1e99999999999", "uitgeschreven meer dan 1000 cijfers"},
                 std::pair {"1e-2000", "uitgeschreven meer dan 1000 cijfers"},
                 std::pair {"12345678901234567890e990", "uitgeschreven meer dan 1000 cijfers"}})
            QTest::addRow("'%s'", number) << QString::fromLatin1(number) << QString::fromUtf8(reason);
    }

    // cwrank's message in the message line with the reason in Dutch, in
    // red, for a number cwrank refuses too; the list, its marks, the typed
    // text and the fraction as they were, and the number listed the one the
    // other order lists.
    void aRefusalIsCwranksAndChangesNothing()
    {
        QFETCH(QString, number);
        QFETCH(QString, reason);
        open();
        enter(QStringLiteral("0.6"), 1000);
        const QStringList listed = texts(list());
        QCOMPARE(listed.size(), 4);
        list().setCurrentIndex(entry(2));
        enter(number, 1000);
        QVERIFY(cwrank(number, 1000, false).refusal.startsWith(QStringLiteral("ongeldig getal: ")));
        const QString expected = QStringLiteral("ongeldig getal: ") + reason;
        QCOMPARE(tree().message(), expected);
        const auto* line = tree().findChild<QLabel*>(QStringLiteral("message"));
        const auto ink = ink::of(*line);
        QVERIFY(ink && ink::distance(ink->rgb(), treecolors::outofrange.rgb()) < 60);
        QCOMPARE(texts(list()), listed);
        QCOMPARE(list().currentIndex().row(), 2);
        QCOMPARE(panel().field().text(), number);
        QCOMPARE(fields(), QStringLiteral("1/1 0"));
        QVERIFY(view().ringed(*view().currentnode())); // 1/1 is 0.6's first fraction
        // The other order lists 0.6 again, the refusal still standing.
        chooseorder(tree(), cw::Order::sb);
        QCOMPARE(disagreement(texts(list()), cwrank(QStringLiteral("0.6"), 1000, true).lines), QString());
        QCOMPARE(tree().message(), expected);
        // A number read again takes the message away.
        enter(QStringLiteral("0.6"), 1000);
        QCOMPARE(tree().message(), QString());
    }

    // A Dutch reader's decimal comma reads as cwrank's point.
    void aDecimalCommaReadsAsAPoint_data()
    {
        QTest::addColumn<QString>("comma");
        QTest::addColumn<QString>("point");
        QTest::newRow("3,14159") << QStringLiteral("3,14159") << QStringLiteral("3.14159");
        QTest::newRow(",5") << QStringLiteral(",5") << QStringLiteral(".5");
        QTest::newRow("1,5e-3") << QStringLiteral("1,5e-3") << QStringLiteral("1.5e-3");
    }

    void aDecimalCommaReadsAsAPoint()
    {
        QFETCH(QString, comma);
        QFETCH(QString, point);
        open();
        enter(comma, 1000);
        QCOMPARE(tree().message(), QString());
        const Cwrank expected = cwrank(point, 1000, false);
        QVERIFY(!expected.lines.isEmpty());
        QCOMPARE(disagreement(texts(list()), expected.lines), QString());
        QVERIFY(texts(list()).last().contains(u',') || texts(list()).last().endsWith(QStringLiteral(" 0")));
    }

    void theListedNodesAreRinged_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("maxdenominator");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("sternbrocot");
        QTest::addColumn<int>("ringed"); // how many of the drawn nodes are listed
        // From 1/1 three rows down, where all of 0.6's lie.
        QTest::newRow("0.6 from 1/1 Stern-Brocot") << QStringLiteral("0.6") << 5 << QStringLiteral("1/1") << true << 4;
        QTest::newRow("0.6 from 1/1 Calkin-Wilf") << QStringLiteral("0.6") << 5 << QStringLiteral("1/1") << false << 4;
        // 3/1 to 22/7 on one path, 16/5 to 22/7 within the rows around 19/6;
        // beside the panel the picture is low, and the path from the root
        // folds down to 19/6's parent 16/5, 19/6 and its children, 22/7
        // among them.
        QTest::newRow("3.14159 from 19/6 Stern-Brocot")
            << QStringLiteral("3.14159") << 7 << QStringLiteral("19/6") << true << 3;
    }

    // Read from the rendered picture: the ring's colour inside every drawn
    // node that is listed, and in no other.
    void theListedNodesAreRinged()
    {
        QFETCH(QString, number);
        QFETCH(int, maxdenominator);
        QFETCH(QString, current);
        QFETCH(bool, sternbrocot);
        QFETCH(int, ringed);
        open();
        tree().setorder(sternbrocot ? cw::Order::sb : cw::Order::cw);
        const QStringList terms = current.split(u'/');
        for (auto [field, text] : {std::pair {edit("nomedit"), terms[0]}, std::pair {edit("denomedit"), terms[1]}}) {
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, text);
        }
        QCoreApplication::processEvents();
        enter(number, maxdenominator);
        QSet<QString> listed;
        for (const QString& line : texts(list()))
            listed << line.section(u' ', 0, 0);
        const QImage image = view().grab().toImage();
        int seen = 0;
        int others = 0;
        for (int i = 0; i < view().nodecount(); ++i) {
            const QRect box = view().noderect(i).toAlignedRect();
            if (!image.rect().contains(box))
                continue; // not drawn whole
            const cw::Fraction f = view().scene().nodes[static_cast<std::size_t>(i)].fraction;
            const QString name = QString::number(f.nom) + u'/' + QString::number(f.denom);
            int ink = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    ink += ink::distance(image.pixel(x, y), treecolors::ring.rgb()) < 40;
            if (listed.contains(name)) {
                ++seen;
                // The ring runs round the box, at least a pixel wide.
                QVERIFY2(ink >= box.width() + box.height(), qPrintable(name));
            } else {
                ++others;
                QVERIFY2(ink == 0, qPrintable(name));
            }
        }
        QCOMPARE(seen, ringed);
        QVERIFY(others > 0);
    }

    // A long list scrolled to its foot, and then another listed: the new
    // one from its first entry.
    void aNewListStartsAtItsTop()
    {
        open();
        enter(QStringLiteral("0.0001"), 10000);
        QScrollBar* bar = list().verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        list().scrollToBottom();
        QCOMPARE(bar->value(), bar->maximum());
        enter(QStringLiteral("0.0002"), 10000);
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);
        QVERIFY(list().viewport()->rect().contains(list().visualRect(entry(0))));
    }

    // The ring's colour in the pixels of a PDF of the picture, as pdftoppm renders it.
    int ringink()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("boom.pdf"));
        if (!tree().exportto(pdf))
            return -1;
        QProcess render;
        render.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), pdf,
                dir.filePath(QStringLiteral("page"))});
        if (!render.waitForFinished(60000) || render.exitCode() != 0)
            return -1;
        int ink = 0;
        for (const QString& file : QDir(dir.path()).entryList({QStringLiteral("page*.png")})) {
            const QImage page(dir.filePath(file));
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    ink += ink::distance(page.pixel(x, y), treecolors::ring.rgb()) < 40;
        }
        return ink;
    }

    // The rings go with the panel, from the view and from a PDF made after,
    // and come back with it.
    void theRingsGoWithThePanel()
    {
        open();
        enter(QStringLiteral("0.6"), 5);
        QVERIFY(view().ringed(*view().currentnode()));
        QVERIFY(ringink() > 20);
        auto* button = tree().findChild<QPushButton*>(QStringLiteral("showpanel"));
        button->click();
        QVERIFY(panel().isHidden());
        QVERIFY(!view().ringed(*view().currentnode()));
        QCOMPARE(ringink(), 0);
        button->click();
        QVERIFY(view().ringed(*view().currentnode()));
    }

    // Ctrl+G from the picture into the number's field, Tab to the list, Down
    // and Enter pick an entry; a click picks another. The main window's
    // fields follow each, and the picture follows them, at 800x409 too.
    void anEntryPickedByKeyAndByMouseIsTheFraction()
    {
        open();
        tree().resize(800, 409); // as it is placed below the main window on a 1024x768 screen
        QCoreApplication::processEvents();
        view().setFocus();
        enter(QStringLiteral("355/113"), 1000);
        QCOMPARE(list().model()->rowCount(), 14);
        for (int i = 0; i < 4; ++i) // the largest denominator, the list button, the simplest fraction
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &list());
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(&list(), Qt::Key_Down);
        QCOMPARE(fields(), QStringLiteral("1/1 0")); // walking the list picks nothing
        QTest::keyClick(&list(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(fields(), QStringLiteral("22/7 518"));
        QCOMPARE(view().scene().shown, (cw::Fraction {22, 7}));
        list().scrollTo(entry(13));
        const QRect shown = list().visualRect(entry(13));
        QVERIFY(list().viewport()->rect().contains(shown.center()));
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, shown.center());
        QCoreApplication::processEvents();
        QCOMPARE(fields(), QStringLiteral("355/113 67107846"));
        QCOMPARE(view().scene().shown, (cw::Fraction {355, 113}));
    }

    // 0/1, which is no node, goes to the main window as typing it would; a
    // fraction whose terms its fields cannot hold is refused in the tree
    // window, and nothing changes.
    void entriesThatAreNoNodeOfTheFields()
    {
        open();
        enter(QStringLiteral("0.3333"), 10);
        QCOMPARE(entry(0).data().toString(), QStringLiteral("0/1 geen -0,333"));
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, list().visualRect(entry(0)).center());
        QCoreApplication::processEvents();
        const QString picked = fields();
        const QString said = message();
        for (auto [field, text] :
            {std::pair {edit("nomedit"), QStringLiteral("1")}, std::pair {edit("denomedit"), QStringLiteral("1")},
                std::pair {edit("nomedit"), QStringLiteral("0")}}) {
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, text);
        }
        QCOMPARE(picked, fields());
        QCOMPARE(said, message());

        enter(QStringLiteral("6.02E23"), 1000);
        QCOMPARE(texts(list()), QStringList {QStringLiteral("602000000000000000000000/1 buiten bereik 0")});
        const QString before = fields();
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, list().visualRect(entry(0)).center());
        QCoreApplication::processEvents();
        QCOMPARE(
            tree().message(), QStringLiteral("602000000000000000000000/1 past niet in de velden van het hoofdvenster"));
        QCOMPARE(fields(), before);
    }
};

QTEST_MAIN(ApproxPanelTest)
#include "approxpanel_test.moc"
