// Raden in the tree window as a teacher uses it: "raden" hides a share of
// the drawn nodes, drawn as empty boxes and named so; Ctrl+click hides a
// chosen node, never one under a hidden parent; a click or Enter shows one
// again without changing the fraction; the picture's PDF has the blanks.
#include "programoutput.h"
#include "windowpair.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Ink of the text colour inside the top third of a node's box, where its
// numerator stands above its bar.
int ink(const QImage& image, QRect box)
{
    int dark = 0;
    for (int y = box.top() + 3; y < box.top() + box.height() / 3; ++y)
        for (int x = box.left() + 3; x < box.right() - 3; ++x)
            dark += qGray(image.pixel(x, y)) < 160;
    return dark;
}

} // namespace

class GuessTest : public QObject, WindowPair {
    Q_OBJECT

    void rows()
    {
        open();
        QTest::mouseClick(tree().findChild<QCheckBox*>(QStringLiteral("rows")), Qt::LeftButton);
        QVERIFY(view().scene().rows);
    }
    int hiddencount() const
    {
        int n = 0;
        for (int i = 0; i < view().nodecount(); ++i)
            n += view().guessed(i);
        return n;
    }
    void click(int node, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(&view(), Qt::LeftButton, modifiers, view().noderect(node).center().toPoint());
    }

private slots:
    void init() { start(); }
    void cleanup() { form.reset(); }

    void hideAShareThenRevealByClickAndEnter()
    {
        rows();
        const QString before = fields();
        QTest::mouseClick(tree().findChild<QPushButton*>(QStringLiteral("guess")), Qt::LeftButton);
        const int count = hiddencount();
        QVERIFY2(
            count >= view().nodecount() / 6 && count <= view().nodecount() / 3, qPrintable(QString::number(count)));
        const QImage picture = view().grab().toImage();
        for (int i = 0; i < view().nodecount(); ++i) {
            const auto& n = view().scene().nodes[std::size_t(i)];
            if (view().guessed(i)) {
                QCOMPARE(view().nodename(i), QStringLiteral("verborgen knoop, te raden"));
                QVERIFY(n.parent && !view().guessed(*n.parent));
            }
        }
        // A hidden box has only its bar; a shown one its digits too.
        int hidden = 0;
        int shown = 0;
        for (int i = 0; i < view().nodecount(); ++i)
            (view().guessed(i) ? hidden : shown) = std::max(view().guessed(i) ? hidden : shown,
                ink(picture, view().noderect(i).toAlignedRect().intersected(picture.rect())));
        QVERIFY2(shown >= 8 && hidden == 0, qPrintable(QStringLiteral("%1 %2").arg(shown).arg(hidden)));
        // A click on a hidden node shows it and picks nothing.
        int first = 0;
        while (!view().guessed(first))
            ++first;
        click(first);
        QVERIFY(!view().guessed(first));
        QCOMPARE(hiddencount(), count - 1);
        QCOMPARE(fields(), before);
        view().setFocus();
        QTest::keyClick(&view(), Qt::Key_Return);
        QCOMPARE(hiddencount(), count - 2);
        // Off again: all shown.
        QTest::mouseClick(tree().findChild<QPushButton*>(QStringLiteral("guess")), Qt::LeftButton);
        QCOMPARE(hiddencount(), 0);
    }

    // Ctrl+click hides 1/2; not then its child 1/3 nor the root; the PDF
    // of the picture lacks the hidden fraction's terms where it stood.
    void hideAChosenNode()
    {
        rows();
        click(1, Qt::ControlModifier);
        QVERIFY(view().guessed(1));
        QCOMPARE(view().scene().nodes[1].fraction, (cw::Fraction {1, 2}));
        click(3, Qt::ControlModifier);
        QVERIFY(!view().guessed(3));
        click(0, Qt::ControlModifier);
        QVERIFY(!view().guessed(0));
        QVERIFY(tree().findChild<QPushButton*>(QStringLiteral("guess"))->isChecked());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("boom.pdf"));
        QVERIFY(tree().exportto(path));
        const QString text
            = programoutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).value_or(QString());
        // Rows 0 to 4 hold 2 as a term 4 times (1/2, 2/1, 2/3, 3/2) and more below; one fewer now.
        const cw::Survey all = cw::survey({1, 1}, cw::Order::cw, {4});
        int twos = 0;
        for (const auto& n : all.nodes)
            twos += (n.fraction.nom == 2) + (n.fraction.denom == 2);
        static const QRegularExpression two(QStringLiteral("\\b2\\b"));
        QCOMPARE(int(text.count(two)), twos - 1);
    }
};

QTEST_MAIN(GuessTest)
#include "guess_test.moc"
