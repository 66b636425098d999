// The lesson "stap voor stap" in the tree window, from the root to 3/5 in
// both orders: after each Space the nodes drawn (as assistive technology
// reads them: item i is node i), the rule on the new edge (its text, and
// ink where it is written), and the step spoken in the message line;
// Backspace goes back, Home starts again, the main window's fraction stays.
#include "accessibility.h"
#include "chooseorder.h"
#include "windowpair.h"

#include <QAccessible>
#include <QPushButton>
#include <QtTest>

Q_DECLARE_METATYPE(cw::Order)

class LessonWindowTest : public QObject, WindowPair {
    Q_OBJECT

    QStringList itemnames() const
    {
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(&view());
        QStringList names;
        for (int i = 0; i < picture->childCount(); ++i)
            names << picture->child(i)->text(QAccessible::Name);
        return names;
    }

private slots:
    void initTestCase() { installaccessibility(); }
    void init() { start(); }
    void cleanup() { form.reset(); }

    void fromTheRootToThreeFifths_data()
    {
        QTest::addColumn<cw::Order>("order");
        QTest::addColumn<QStringList>("nodes"); // the node each step adds, as spoken
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<QStringList>("spoken");
        QTest::newRow("cw") << cw::Order::cw
                            << QStringList {"teller 1, noemer 1, rangorde 0", "teller 1, noemer 2, rangorde 1",
                                   "teller 3, noemer 2, rangorde 4", "teller 3, noemer 5, rangorde 9"}
                            << QStringList {"", "1/2 = 1/(1+1)", "3/2 = (1+2)/2", "3/5 = 3/(3+2)"}
                            << QStringList {"stap 0: de wortel 1/1", "stap 1: 1/1, linkerkind 1/2 = 1/(1+1)",
                                   "stap 2: 1/2, rechterkind 3/2 = (1+2)/2", "stap 3: 3/2, linkerkind 3/5 = 3/(3+2)"};
        QTest::newRow("sb") << cw::Order::sb
                            << QStringList {"teller 1, noemer 1, rangorde 0", "teller 1, noemer 2, rangorde 1",
                                   "teller 2, noemer 3, rangorde 4", "teller 3, noemer 5, rangorde 9"}
                            << QStringList {"1/1 = (0+1)/(1+0)", "1/2 = (0+1)/(1+1)", "2/3 = (1+1)/(2+1)",
                                   "3/5 = (1+2)/(2+3)"}
                            << QStringList {"stap 0: de wortel 1/1 = (0+1)/(1+0)",
                                   "stap 1: 1/1, linkerkind 1/2 = (0+1)/(1+1)",
                                   "stap 2: 1/2, rechterkind 2/3 = (1+1)/(2+1)",
                                   "stap 3: 2/3, linkerkind 3/5 = (1+2)/(2+3)"};
    }
    void fromTheRootToThreeFifths()
    {
        QFETCH(cw::Order, order);
        QFETCH(QStringList, nodes);
        QFETCH(QStringList, rules);
        QFETCH(QStringList, spoken);
        type(QStringLiteral("3"), QStringLiteral("5"));
        open();
        chooseorder(tree(), order);
        const QString before = fields();
        QTest::mouseClick(tree().findChild<QPushButton*>(QStringLiteral("lesson")), Qt::LeftButton);
        QVERIFY(view().hasFocus());
        for (int step = 0; step < int(nodes.size()); ++step) {
            if (step > 0)
                QTest::keyClick(&view(), Qt::Key_Space);
            QCOMPARE(itemnames(), nodes.mid(0, step + 1));
            QCOMPARE(view().rule(), rules[step]);
            QCOMPARE(tree().message(), spoken[step]);
            if (!rules[step].isEmpty()) { // written in ink, inside the picture
                const QImage picture = view().grab().toImage();
                const QRect where = view().rulerect().toAlignedRect();
                QVERIFY2(picture.rect().contains(where), qPrintable(rules[step]));
                int dark = 0;
                for (int y = where.top() + 2; y < where.bottom() - 2; ++y)
                    for (int x = where.left() + 2; x < where.right() - 2; ++x)
                        dark += qGray(picture.pixel(x, y)) < 128;
                QVERIFY2(dark > 20, qPrintable(QString::number(dark)));
            }
        }
        QTest::keyClick(&view(), Qt::Key_Space); // past the end: stays
        QCOMPARE(itemnames(), nodes);
        QTest::keyClick(&view(), Qt::Key_Backspace);
        QCOMPARE(itemnames(), nodes.mid(0, 3));
        QCOMPARE(tree().message(), spoken[2]);
        QTest::keyClick(&view(), Qt::Key_Home);
        QCOMPARE(itemnames(), nodes.mid(0, 1));
        QCOMPARE(fields(), before); // the lesson's keys move no fraction
        QTest::mouseClick(tree().findChild<QPushButton*>(QStringLiteral("lesson")), Qt::LeftButton);
        QVERIFY(view().nodecount() > 4); // the whole neighbourhood again
        QVERIFY(view().rule().isEmpty());
    }
};

QTEST_MAIN(LessonWindowTest)
#include "lessonwindow_test.moc"
