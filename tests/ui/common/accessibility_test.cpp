// The window as assistive technology reads and works it, in-process.
#include "accessibility.h"
#include "form1.h"
#include "recordingopener.h"
#include "tedit.h"
#include "ttimer.h"

#include <QAccessible>
#include <QtTest>

// Each test gets a window of its own, made in init() and destroyed in cleanup(). The opener is
// declared before the form, so it outlives the window built on it.
class AccessibilityTest : public QObject {
    Q_OBJECT

    RecordingOpener opener;
    std::unique_ptr<TForm1> form;

    // Finds a control by its object name and asks Qt for its interface. An unknown name gives
    // null, since Qt answers a null object with a null interface. namesAndRoles() checks every
    // control it lists for that, and the other tests press and read only controls from that list.
    QAccessibleInterface* of(const QString& name) const
    {
        return QAccessible::queryAccessibleInterface(form->findChild<QWidget*>(name));
    }
    // The three fields as one text, numerator/denominator and then the rank: "1/2 1" after one
    // step up in rank.
    QString fields() const
    {
        const auto text = [this](const char* name) { return form->findChild<TEdit*>(QLatin1String(name))->text(); };
        return text("nomedit") + u'/' + text("denomedit") + u' ' + text("rankedit");
    }

private slots:
    // Runs once, before the first window exists, so every interface the tests ask for is made with
    // the window's own accessibility in place.
    void initTestCase() { installaccessibility(); }
    void init()
    {
        // The opener is shared by all tests, so addresses recorded by an earlier one have to go
        // first.
        opener.urls.clear();
        form = std::make_unique<TForm1>(opener);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void namesAndRoles_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("nomedit") << "nomedit" << QAccessible::EditableText << "teller";
        QTest::newRow("denomedit") << "denomedit" << QAccessible::EditableText << "noemer";
        QTest::newRow("rankedit") << "rankedit" << QAccessible::EditableText << "rangorde";
        QTest::newRow("nomplus") << "nomplus" << QAccessible::Button << "teller omhoog";
        QTest::newRow("nomminus") << "nomminus" << QAccessible::Button << "teller omlaag";
        QTest::newRow("denomplus") << "denomplus" << QAccessible::Button << "noemer omhoog";
        QTest::newRow("denomminus") << "denomminus" << QAccessible::Button << "noemer omlaag";
        QTest::newRow("rankplus") << "rankplus" << QAccessible::Button << "rangorde omhoog";
        QTest::newRow("rankminus") << "rankminus" << QAccessible::Button << "rangorde omlaag";
        QTest::newRow("firstrankbtn") << "firstrankbtn" << QAccessible::Button << "laagste";
        QTest::newRow("lastrankbtn") << "lastrankbtn" << QAccessible::Button << "hoogste";
        QTest::newRow("parentbtn") << "parentbtn" << QAccessible::Button << "parent";
        QTest::newRow("leftchildbtn") << "leftchildbtn" << QAccessible::Button << "left child";
        QTest::newRow("rightchildbtn") << "rightchildbtn" << QAccessible::Button << "right child";
        QTest::newRow("Image1") << "Image1" << QAccessible::Link << "klik voor en.wikipedia.org";
        QTest::newRow("msgtext") << "msgtext" << QAccessible::Notification << "welkom..., teller 1, noemer 1, rangorde 0";
        // clang-format on
    }

    void namesAndRoles()
    {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QAccessibleInterface* a = of(control);
        QVERIFY(a);
        QCOMPARE(a->role(), role);
        // A notification says what it says in its one label.
        QAccessibleInterface* named = role == QAccessible::Notification ? a->child(0) : a;
        // An interface without children gives null for child(0), which has to fail here and not at
        // the call below.
        QVERIFY(named);
        QCOMPARE(named->text(QAccessible::Name), name);
        // The window lists it among its children, as a screen reader walks it.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        // indexOfChild() gives -1 for an interface that is not a direct child of the window, so
        // index 0 counts as found.
        QVERIFY(window->indexOfChild(a) >= 0);
    }

    void everyPushableHasOnePressThatActsOnce_data()
    {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("message");
        // Left empty where the message is expected to be spoken alone, as for a refused step.
        QTest::addColumn<QString>("values"); // spoken with the message, of the last press
        // clang-format off
        QTest::newRow("rank up") << QStringList{"rankplus"} << "1/2 1" << "nieuwe breuk berekend"
                                 << "teller 1, noemer 2, rangorde 1";
        QTest::newRow("numerator down at 1") << QStringList{"nomminus"} << "1/1 0" << "kleinste teller bereikt" << "";
        QTest::newRow("denominator up twice") << QStringList{"denomplus", "denomplus"} << "1/3 3" << "nieuwe rank berekend"
                                              << "teller 1, noemer 3, rangorde 3";
        // The highest rank is 62 steps to the right of 1/1, which makes 63/1. Its rank is 2^63 - 2
        // = 9223372036854775806.
        QTest::newRow("highest") << QStringList{"lastrankbtn"} << "63/1 9223372036854775806" << "hoogste rangorde"
                                 << "teller 63, noemer 1, rangorde 9223372036854775806";
        QTest::newRow("lowest") << QStringList{"rankplus", "firstrankbtn"} << "1/1 0" << "laagste rangorde"
                                << "teller 1, noemer 1, rangorde 0";
        QTest::newRow("right child, parent") << QStringList{"rightchildbtn", "rightchildbtn", "parentbtn"}
                                             << "2/1 2" << "nieuwe rank berekend" << "teller 2, noemer 1, rangorde 2";
        QTest::newRow("left child") << QStringList{"leftchildbtn"} << "1/2 1" << "nieuwe rank berekend"
                                    << "teller 1, noemer 2, rangorde 1";
        // One step below the deepest ranked node gives 64/1. The rank field keeps its old number,
        // and the spoken text has to call it outdated instead of reading it out.
        QTest::newRow("illegal right child") << QStringList{"lastrankbtn", "rightchildbtn"} << "64/1 9223372036854775806"
                                             << "illegale breuk" << "teller 64, noemer 1, rangorde verouderd";
        // 1/2 with its numerator raised is 2/2. The terms share the factor 2, so the rank of 1/2
        // stays in the field and is spoken as outdated.
        QTest::newRow("common factor") << QStringList{"rankplus", "nomplus"} << "2/2 1" << "gemeenschappelijke factor"
                                       << "teller 2, noemer 2, rangorde verouderd";
        // clang-format on
    }

    // Works the controls through their accessible action alone, without mouse events, then
    // compares the fields, the announcement and the state of the repeat timer.
    void everyPushableHasOnePressThatActsOnce()
    {
        QFETCH(QStringList, presses);
        QFETCH(QString, fields);
        QFETCH(QString, message);
        QFETCH(QString, values);
        for (const auto& name : presses) {
            auto* action = of(name)->actionInterface();
            QVERIFY(action);
            // The list has to hold the press action and nothing else, so a second action on a
            // button fails here too.
            QCOMPARE(action->actionNames(), QStringList {QAccessibleActionInterface::pressAction()});
            action->doAction(QAccessibleActionInterface::pressAction());
            QCoreApplication::processEvents(); // each press is announced once it is done
        }
        // The row's column hides the method of the same name, hence this->.
        QCOMPARE(this->fields(), fields);
        QCOMPARE(of(QStringLiteral("msgtext"))->child(0)->text(QAccessible::Name),
            values.isEmpty() ? message : message + QStringLiteral(", ") + values);
        // No repeat is left running after a spin press.
        QVERIFY(!form->timer().enabled());
        // Longer than the 500 ms a held spin button waits before its first repeat, so a repeat
        // left running would have changed the fields by now.
        QTest::qWait(600);
        QCOMPARE(this->fields(), fields);
    }

    void theLinkOpensTheHomePage()
    {
        // The recording opener takes the address down, so the test can compare it without a
        // browser.
        of(QStringLiteral("Image1"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Compares the whole list, so opening the page twice for one press fails as well.
        QCOMPARE(opener.urls, QList<QUrl> {QUrl(QStringLiteral(EXPECTED_HOMEPAGE))});
        QCOMPARE(of(QStringLiteral("msgtext"))->child(0)->text(QAccessible::Name),
            QStringLiteral("welkom..., teller 1, noemer 1, rangorde 0"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
