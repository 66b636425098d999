// The lesson "stap voor stap" in the tree window, in both orders: along the
// path from the root to 3/5, and a row a step from the root to row 3. After
// each Space the nodes drawn (as assistive technology reads them: item i is
// node i), the rules on the new edges (their text, and ink where each is
// written, over no node and no other rule, in a box with a node's padding
// around its text), and the step spoken in the
// message line (a long row's first rules, the rest counted); Backspace goes
// back, Home starts again, the main window's fraction stays.
#include "accessibility.h"
#include "chooseorder.h"
#include "windowpair.h"

#include <QAccessible>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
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
    QStringList ruletexts() const
    {
        QStringList texts;
        for (const EdgeRule& rule : view().rules())
            texts << rule.text;
        return texts;
    }
    // Dark pixels inside a rect of the picture, its border left out.
    static int ink(const QImage& picture, QRect where)
    {
        int dark = 0;
        for (int y = where.top() + 2; y < where.bottom() - 2; ++y)
            for (int x = where.left() + 2; x < where.right() - 2; ++x)
                dark += qGray(picture.pixel(x, y)) < 128;
        return dark;
    }
    // On an X display without a window manager the tree window is not
    // active until F6 goes into it, as a teacher at the keyboard does; the
    // offscreen platform activates every window it shows.
    void enter()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            return;
        QTest::keyClick(edit("nomedit"), Qt::Key_F6);
        QTRY_VERIFY(view().hasFocus()); // once the display has activated it
    }
    // Each rule drawn in its box with a node's padding around its text: the
    // line the text is laid out in (its advance and line height, centred as
    // it is drawn) and its glyphs' ink at least `side` pixels from the box's
    // left and right and `over` from its top and bottom, in the picture's
    // coordinates. Empty where they are, else which one is not.
    QString padded() const
    {
        constexpr double side = 5; // a node's box has 6 either side of its lines
        constexpr double over = 2.5; // and 3 over and under them
        const Picture& picture = view().picture();
        const QFontMetricsF metrics(picture.layout().font());
        const std::vector<QRectF> places = picture.ruleplaces(picture.scene());
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (places[i].isEmpty())
                continue;
            const QString& text = picture.rules()[i].text;
            const QRectF inner = places[i].adjusted(side, over, -side, -over);
            const QRectF line = metrics.boundingRect(places[i], Qt::AlignCenter, text);
            const QRectF glyphs
                = metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent());
            if (!inner.contains(line) || !inner.contains(glyphs))
                return QStringLiteral("%1: box %2x%3, line %4x%5, ink %6x%7")
                    .arg(text)
                    .arg(places[i].width())
                    .arg(places[i].height())
                    .arg(line.width())
                    .arg(line.height())
                    .arg(glyphs.width())
                    .arg(glyphs.height());
        }
        return {};
    }
    QPushButton* lessonbutton() const { return tree().findChild<QPushButton*>(QStringLiteral("lesson")); }

    // The lesson started at 3/5 in an order, with its button; the main
    // window's fields as they were before it.
    QString startat35(cw::Order order)
    {
        type(QStringLiteral("3"), QStringLiteral("5"));
        open();
        chooseorder(tree(), order);
        enter();
        const QString before = fields();
        QTest::mouseClick(lessonbutton(), Qt::LeftButton);
        return before;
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
        const QString before = startat35(order);
        QVERIFY(view().hasFocus());
        for (int step = 0; step < int(nodes.size()); ++step) {
            if (step > 0)
                QTest::keyClick(&view(), Qt::Key_Space);
            QCOMPARE(itemnames(), nodes.mid(0, step + 1));
            QCOMPARE(ruletexts(), rules[step].isEmpty() ? QStringList() : QStringList {rules[step]});
            QCOMPARE(tree().message(), spoken[step]);
            if (!rules[step].isEmpty()) { // written in ink, inside the picture
                const QImage picture = view().grab().toImage();
                const QRect where = view().rulerects().front().toAlignedRect();
                QVERIFY2(picture.rect().contains(where), qPrintable(rules[step]));
                QVERIFY2(ink(picture, where) > 20, qPrintable(rules[step]));
                const QString tight = padded();
                QVERIFY2(tight.isEmpty(), qPrintable(tight));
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
        QTest::mouseClick(lessonbutton(), Qt::LeftButton);
        QVERIFY(view().nodecount() > 4); // the whole neighbourhood again
        QVERIFY(view().rules().empty());
    }

    void aRowAStepToRowThree_data()
    {
        QTest::addColumn<cw::Order>("order");
        // What each step says of its row's nodes in the order shown: the
        // rule, or the fraction where it has none.
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("cw") << cw::Order::cw
                            << QList<QStringList> {{"1/1"}, {"1/2 = 1/(1+1)", "2/1 = (1+1)/1"},
                                   {"1/3 = 1/(1+2)", "3/2 = (1+2)/2", "2/3 = 2/(2+1)", "3/1 = (2+1)/1"},
                                   {"1/4 = 1/(1+3)", "4/3 = (1+3)/3", "3/5 = 3/(3+2)", "5/2 = (3+2)/2", "2/5 = 2/(2+3)",
                                       "5/3 = (2+3)/3", "3/4 = 3/(3+1)", "4/1 = (3+1)/1"}};
        QTest::newRow("sb") << cw::Order::sb
                            << QList<QStringList> {{"1/1 = (0+1)/(1+0)"}, {"1/2 = (0+1)/(1+1)", "2/1 = (1+1)/(1+0)"},
                                   {"1/3 = (0+1)/(1+2)", "2/3 = (1+1)/(2+1)", "3/2 = (1+2)/(1+1)", "3/1 = (2+1)/(1+0)"},
                                   {"1/4 = (0+1)/(1+3)", "2/5 = (1+1)/(3+2)", "3/5 = (1+2)/(2+3)", "3/4 = (2+1)/(3+1)",
                                       "4/3 = (1+3)/(1+2)", "5/3 = (3+2)/(2+1)", "5/2 = (2+3)/(1+1)",
                                       "4/1 = (3+1)/(1+0)"}};
    }
    void aRowAStepToRowThree()
    {
        QFETCH(cw::Order, order);
        QFETCH(QList<QStringList>, rows);
        const QString before = startat35(order);
        auto* by = tree().findChild<QComboBox*>(QStringLiteral("lessonby"));
        QVERIFY(by->isEnabled());
        by->setFocus();
        QTest::keyClick(by, Qt::Key_Down); // "een rij"
        QCOMPARE(by->currentText(), QStringLiteral("een rij"));
        QVERIFY(view().hasFocus());
        auto* lastrow = tree().findChild<QSpinBox*>(QStringLiteral("lastrow"));
        QVERIFY(lastrow->isEnabled());
        QCOMPARE(lastrow->value(), 4);
        QTest::keyClick(lastrow, Qt::Key_Down);
        QCOMPARE(lastrow->value(), 3);
        // The nodes as spoken, row by row: rank r is the r-th node of the rows.
        QList<QStringList> names;
        int rank = 0;
        for (const QStringList& row : rows) {
            names.append(QStringList());
            for (const QString& said : row) {
                const QStringList terms = said.section(u' ', 0, 0).split(u'/');
                names.back() << QStringLiteral("teller %1, noemer %2, rangorde %3").arg(terms[0], terms[1]).arg(rank++);
            }
        }
        const auto drawnupto = [&](int last) {
            QStringList all;
            for (int r = 0; r <= last; ++r)
                all << names[r];
            return all;
        };
        const auto spoken = [&](int step) {
            return QStringLiteral("stap %1: rij %1, %2").arg(step).arg(rows[step].join(QStringLiteral(", ")));
        };
        for (int step = 0; step < int(rows.size()); ++step) {
            if (step > 0)
                QTest::keyClick(&view(), Qt::Key_Space);
            QCOMPARE(itemnames(), drawnupto(step));
            QStringList rules;
            for (const QString& said : rows[step])
                if (said.contains(u'='))
                    rules << said;
            QCOMPARE(ruletexts(), rules);
            QCOMPARE(tree().message(), spoken(step)); // every rule, also one the picture has no room for
            // Each rule drawn is in ink inside the picture, over no node
            // and no other rule; the first row's all have room.
            const QImage picture = view().grab().toImage();
            const std::vector<QRectF> where = view().rulerects();
            QCOMPARE(where.size(), std::size_t(rules.size()));
            int drawn = 0;
            for (std::size_t i = 0; i < where.size(); ++i) {
                if (where[i].isEmpty())
                    continue;
                ++drawn;
                const QRect r = where[i].toAlignedRect();
                QVERIFY2(picture.rect().contains(r), qPrintable(rules[int(i)]));
                QVERIFY2(ink(picture, r) > 20, qPrintable(rules[int(i)]));
                for (int n = 0; n < view().nodecount(); ++n)
                    QVERIFY2(!view().noderect(n).intersects(where[i]), qPrintable(rules[int(i)]));
                for (std::size_t k = 0; k < i; ++k)
                    QVERIFY2(!where[k].intersects(where[i]), qPrintable(rules[int(i)]));
            }
            const QString tight = padded();
            QVERIFY2(tight.isEmpty(), qPrintable(tight));
            if (step <= 1)
                QCOMPARE(drawn, rules.size());
            qInfo("row %d: %d of %d rules drawn", step, drawn, int(rules.size()));
        }
        QTest::keyClick(&view(), Qt::Key_Right); // past the last row: stays
        QCOMPARE(itemnames(), drawnupto(3));
        QCOMPARE(tree().message(), spoken(3));
        QTest::keyClick(&view(), Qt::Key_Backspace);
        QCOMPARE(itemnames(), drawnupto(2));
        QCOMPARE(tree().message(), spoken(2));
        QTest::keyClick(&view(), Qt::Key_Left);
        QCOMPARE(itemnames(), drawnupto(1));
        QTest::keyClick(&view(), Qt::Key_Home);
        QCOMPARE(itemnames(), drawnupto(0));
        QCOMPARE(tree().message(), spoken(0));
        QCOMPARE(fields(), before); // the lesson's keys move no fraction
        QTest::mouseClick(lessonbutton(), Qt::LeftButton);
        QVERIFY(!by->isEnabled());
        QVERIFY(!lastrow->isEnabled()); // back to the neighbourhood, whose rows are not chosen
        QVERIFY(!view().scene().rows);
        QVERIFY(view().rules().empty());
    }

    // A long row's step says its first eight rules and counts the rest, in
    // the message line a screen reader speaks, while the picture keeps a
    // rule for every node of the row: row 4's 16, row 10's 1,024.
    void aLongRowSaysItsFirstRules()
    {
        startat35(cw::Order::cw);
        auto* by = tree().findChild<QComboBox*>(QStringLiteral("lessonby"));
        by->setFocus();
        QTest::keyClick(by, Qt::Key_Down); // "een rij"
        auto* lastrow = tree().findChild<QSpinBox*>(QStringLiteral("lastrow"));
        lastrow->setFocus();
        QTest::keyClick(lastrow, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(lastrow, QStringLiteral("10"));
        QCOMPARE(lastrow->value(), 10);
        view().setFocus();
        QTest::keyClick(&view(), Qt::Key_Home);
        for (int step = 1; step <= 4; ++step)
            QTest::keyClick(&view(), Qt::Key_Space);
        QCOMPARE(tree().message(),
            QStringLiteral("stap 4: rij 4, 1/5 = 1/(1+4), 5/4 = (1+4)/4, 4/7 = 4/(4+3), 7/3 = (4+3)/3, 3/8 = 3/(3+5), "
                           "8/5 = (3+5)/5, 5/7 = 5/(5+2), 7/2 = (5+2)/2, … en nog 8 breuken"));
        QCOMPARE(view().rules().size(), std::size_t(16));
        for (int step = 5; step <= 10; ++step)
            QTest::keyClick(&view(), Qt::Key_Space);
        const QString said = tree().message();
        qInfo("row 10 said in %d characters: %s", int(said.size()), qPrintable(said));
        QVERIFY2(
            said.startsWith(QStringLiteral("stap 10: rij 10, 1/11 = 1/(1+10), 11/10 = (1+10)/10, ")), qPrintable(said));
        QVERIFY2(said.endsWith(QStringLiteral(", … en nog 1016 breuken")), qPrintable(said));
        QCOMPARE(said.count(u'='), 8);
        QCOMPARE(view().rules().size(), std::size_t(1024));
        QCOMPARE(itemnames().size(), 2047); // rows 0 to 10, every node drawn
    }
};

QTEST_MAIN(LessonWindowTest)
#include "lessonwindow_test.moc"
