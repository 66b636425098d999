/*
 * Drives the main window with real key and mouse events and compares what the fields, the message
 * and the converter show afterwards. Most tests are tables: a row gives a short script of keys,
 * type() plays it into whichever field has the focus, and the test compares the outcome. Every
 * test starts on a new window showing 1/1 and rank 0, with the numerator focused and selected, and
 * the expected values count on that start. The window has to be active, since keys are sent to the
 * application's focus widget. Repeats of a held button are mostly run by calling the timer's
 * handler, so only one test depends on real time.
 */
#include "colors.h"
#include "form1.h"
#include "ink.h"
#include "recordingopener.h"
#include "tedit.h"
#include "tspeedbutton.h"
#include "ttimer.h"
#include "withtree.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QtTest>

namespace {

// Types a little script into the focused field: characters stand for
// themselves, <name> for a key without a character or a shortcut.
void type(const QString& script)
{
    // Built on the first call and shared by later ones. A name has to be entered here before a
    // script can use it, since the lookup gives key 0 for a name it doesn't hold.
    static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {QStringLiteral("bs"), {Qt::Key_Backspace, {}}},
        {QStringLiteral("del"), {Qt::Key_Delete, {}}},
        {QStringLiteral("home"), {Qt::Key_Home, {}}},
        {QStringLiteral("end"), {Qt::Key_End, {}}},
        {QStringLiteral("tab"), {Qt::Key_Tab, {}}},
        {QStringLiteral("backtab"), {Qt::Key_Backtab, {}}},
        {QStringLiteral("enter"), {Qt::Key_Return, {}}},
        {QStringLiteral("esc"), {Qt::Key_Escape, {}}},
        {QStringLiteral("ctrl+v"), {Qt::Key_V, Qt::ControlModifier}},
        {QStringLiteral("ctrl+a"), {Qt::Key_A, Qt::ControlModifier}},
        {QStringLiteral("ctrl+z"), {Qt::Key_Z, Qt::ControlModifier}},
        {QStringLiteral("shift+ins"), {Qt::Key_Insert, Qt::ShiftModifier}},
        {QStringLiteral("left"), {Qt::Key_Left, {}}},
        {QStringLiteral("up"), {Qt::Key_Up, {}}},
        {QStringLiteral("down"), {Qt::Key_Down, {}}},
        {QStringLiteral("ctrl+home"), {Qt::Key_Home, Qt::ControlModifier}},
        {QStringLiteral("ctrl+end"), {Qt::Key_End, Qt::ControlModifier}},
        {QStringLiteral("alt+up"), {Qt::Key_Up, Qt::AltModifier}},
        {QStringLiteral("alt+left"), {Qt::Key_Left, Qt::AltModifier}},
        {QStringLiteral("alt+right"), {Qt::Key_Right, Qt::AltModifier}},
    };
    // In "<tab>15" the name ends at index 4. Setting i to that index lets the loop's own step move
    // on to the 1 at index 5.
    for (qsizetype i = 0; i < script.size(); ++i) {
        // Asked again for every key, because a Tab in the script moves the focus to another field.
        QWidget* focus = QApplication::focusWidget();
        // A failure here leaves type() only. The test is marked as failed, but its caller still
        // runs on.
        QVERIFY(focus);
        if (script[i] == u'<') {
            // A < in a script always opens a name, so it can't be typed as a character.
            const auto end = script.indexOf(u'>', i);
            const auto key = keys.value(script.mid(i + 1, end - i - 1));
            QTest::keyClick(focus, key.first, key.second);
            i = end;
        } else {
            // Scripts are limited to Latin-1 characters, as toLatin1() turns others into a zero
            // byte.
            QTest::keyClick(focus, script[i].toLatin1());
        }
    }
}

// A double click as a widget gets it: press and release, then the second
// press as a double-click event, and its release. (QTest::mouseDClick sends
// no second release.)
void doubleclick(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
    const QPointF at = widget->rect().center();
    // The event wants the position in both the widget's and the screen's coordinates, hence the
    // mapping. The left button is given twice: as the one that caused the event and as the one now
    // held.
    QMouseEvent second(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &second);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

} // namespace

// The opener is declared before the form, so it outlives the window that was built on it.
class InputTest : public QObject {
    Q_OBJECT

    RecordingOpener opener;
    std::unique_ptr<TForm1> form;

    // Finds a child by type and object name together. A control of another class under the same
    // name is not found, and the result is then null.
    template <typename T> T* control(const char* name) const { return form->findChild<T*>(QString::fromLatin1(name)); }
    TEdit* edit(const char* name) const { return control<TEdit>(name); }
    TSpeedButton* button(const char* name) const { return control<TSpeedButton>(name); }
    QString message() const { return control<QLabel>("msgtext")->text(); }
    std::optional<QColor> messagecolor() const { return ink::of(*control<QLabel>("msgtext")); }
    // Reads the texts as shown, which can differ from the converter's state: after a paste the
    // field holds 25 while the state still has 1.
    QString fields() const
    {
        return edit("nomedit")->text() + u'/' + edit("denomedit")->text() + u' ' + edit("rankedit")->text();
    }

private slots:
    void init()
    {
        form = std::make_unique<TForm1>(opener);
        form->show();
        // An exposed window is not enough here: without an active window the application has no
        // focus widget, and type() would have nowhere to send its keys.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        opentreeifasked(*form);
        // Waited for again, since a second window opened by the line above can take the activation
        // away from the form.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    // A digit typed first replaces the selected 1. For n/1 the rank is 2^n - 2, so 12/1 has 4094
    // and 5/1 has 30. Where the fraction turns out bad, the row expects the last good rank to stay
    // in its field.
    void typing_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QColor>("color");
        const QColor black = qcolor(cw::clBlack);
        const QColor red = qcolor(cw::clRed);
        // clang-format off
        QTest::newRow("1 over the selected 1") << "1" << "1/1 0" << "nieuwe rank berekend" << black;
        QTest::newRow("1 then 2") << "12" << "12/1 4094" << "nieuwe rank berekend" << black;
        QTest::newRow("5 right after start") << "5" << "5/1 30" << "nieuwe rank berekend" << black;
        QTest::newRow("a letter") << "a" << "1/1 0" << "welkom..." << black;
        QTest::newRow("digits around a letter") << "2x7" << "27/1 134217726" << "nieuwe rank berekend" << black;
        // An emptied numerator counts as 1, and the field shows that 1 again.
        QTest::newRow("backspace empties the numerator") << "<bs>" << "1/1 0" << "nieuwe rank berekend" << black;
        // Home and Delete turn 15 into 5. Rank 5 is breadth-first index 6, binary 110: right and
        // then left from the root, giving 2/1 and 2/3.
        QTest::newRow("Delete before 15") << "<tab><tab>15<home><del>" << "2/3 5" << "nieuwe breuk berekend" << black;
        // The field keeps the zeros as typed while its value is 7. Index 8 is binary 1000, three
        // steps to the left, which ends at 1/4.
        QTest::newRow("rank 007") << "<tab><tab>007" << "1/4 007" << "nieuwe breuk berekend" << black;
        // Nineteen digits are typed and the last is refused, so the fraction belongs to the first
        // eighteen.
        QTest::newRow("18-digit limit") << "<tab><tab>1234567890123456789" << "26847314547/6119920985 123456789012345678"
                                        << "nieuwe breuk berekend" << black;
        // The rank was last computed at 12/1. From 123/1 on the fraction lies too deep to have
        // one, and the seventh digit is then refused by the limit of six.
        QTest::newRow("digit into a full numerator") << "1234567" << "123456/1 4094" << "illegale breuk" << red;
        QTest::newRow("denominator 4 over 6") << "4<tab>6" << "4/6 14" << "gemeenschappelijke factor" << red;
        QTest::newRow("Ctrl+V pastes nothing") << "<ctrl+v>" << "1/1 0" << "welkom..." << black;
        QTest::newRow("Ctrl+A, Ctrl+Z, Enter, Esc do nothing") << "3<ctrl+a><ctrl+z><enter><esc>" << "3/1 6"
                                                               << "nieuwe rank berekend" << black;
        QTest::newRow("End reaches the field") << "<end>2" << "12/1 4094" << "nieuwe rank berekend" << black;
        // The pasted text appears in the field, but rank and message stay as they were, because
        // the converter has not been told of it.
        QTest::newRow("Shift+Insert pastes, not taken over") << "<shift+ins>" << "99/1 0" << "welkom..." << black;
        // clang-format on
    }

    void typing()
    {
        QFETCH(QString, script);
        QFETCH(QString, fields);
        QFETCH(QString, message);
        QFETCH(QColor, color);
        // Set for every row, so that the rows that paste know the text and the others would show
        // it if a paste slipped through.
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        // The keys go to the numerator until the script itself moves the focus.
        type(script);
        QCOMPARE(this->fields(), fields);
        QCOMPARE(this->message(), message);
        QCOMPARE(messagecolor(), color);
        // The code has to be back at 0 once the script is done, whether its last key was accepted,
        // refused or ignored.
        QCOMPARE(form->editcode(), 0);
    }

    // Texts the program wrote beyond the typing limit: deleting always goes
    // through, inserting only while the text stays within the limit.
    void editingLongTexts_data()
    {
        QTest::addColumn<QString>("rank"); // typed first, or "last" for the highest-rank jump
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("start"); // caret, or start of the selection
        QTest::addColumn<int>("length"); // of the selection
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("message");
        // Both terms have ten digits, more than the six that can be typed, and the rank's fourteen
        // digits fit its own limit of eighteen. Typing the rank is thus a way to get over-long
        // terms into the fields.
        const QString rank45 = QStringLiteral("58640620148052"); // 2971215073/1836311903
        // clang-format off
        QTest::newRow("10-digit numerator, End, Backspace") << rank45 << "nomedit" << 0 << 0 << "<end><bs>"
            << "297121507/1836311903 58640620148052" << "illegale breuk";
        // The jump writes nineteen digits, one more than can be typed. Deleting one leaves
        // eighteen, which are read as a new rank.
        QTest::newRow("19-digit highest rank, Backspace") << "last" << "rankedit" << 19 << 0 << "<bs>"
            << "259717522849/152139002499 922337203685477580" << "nieuwe breuk berekend";
        QTest::newRow("Delete in a 10-digit denominator") << rank45 << "denomedit" << 0 << 0 << "<del>"
            << "2971215073/836311903 58640620148052" << "illegale breuk";
        // The digit is refused, yet the message changes from the one typing the rank left behind.
        // The unchanged text is taken over once more, and the expected message proves it.
        QTest::newRow("digit into an over-long numerator") << rank45 << "nomedit" << 10 << 0 << "5"
            << "2971215073/1836311903 58640620148052" << "nieuwe rank berekend";
        QTest::newRow("digit into a full numerator") << "" << "nomedit" << 0 << 1 << "123456<end>7"
            << "123456/1 4094" << "illegale breuk";
        // The five characters from position 2 are 71215. With 8 in their place the text is 298073,
        // six digits, so it fits.
        QTest::newRow("selection replaced, fits") << rank45 << "nomedit" << 2 << 5 << "8"
            << "298073/1836311903 58640620148052" << "illegale breuk";
        // Only 71 is replaced here, which would give the nine digits of 298215073. The key is
        // refused and the selected text stays.
        QTest::newRow("selection replaced, too long") << rank45 << "nomedit" << 2 << 2 << "8"
            << "2971215073/1836311903 58640620148052" << "nieuwe rank berekend";
        // Replacing 971 by 9 would leave 29215073, eight digits and still too long, so the
        // replacement is refused although it shortens the text.
        QTest::newRow("selection replaced by its own first digit") << rank45 << "nomedit" << 1 << 3 << "9"
            << "2971215073/1836311903 58640620148052" << "nieuwe rank berekend";
        QTest::newRow("selection deleted") << rank45 << "nomedit" << 0 << 5 << "<del>"
            << "15073/1836311903 58640620148052" << "illegale breuk";
        // clang-format on
    }

    void editingLongTexts()
    {
        QFETCH(QString, rank);
        QFETCH(QString, field);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, keys);
        QFETCH(QString, fields);
        QFETCH(QString, message);
        // Brings the window to the row's starting point: the jump for "last", nothing for an empty
        // rank, and otherwise the rank typed into its field.
        if (rank == QStringLiteral("last"))
            QTest::mouseClick(button("lastrankbtn"), Qt::LeftButton);
        else if (!rank.isEmpty())
            type(QStringLiteral("<tab><tab>") + rank);
        auto* target = form->findChild<TEdit*>(field);
        // Focus by mouse doesn't select the text as a Tab does, so the caret or selection set next
        // is the only one in force.
        target->setFocus(Qt::MouseFocusReason);
        if (length > 0)
            target->setSelection(start, length);
        else
            target->setCursorPosition(start);
        type(keys);
        QCOMPARE(this->fields(), fields);
        QCOMPARE(this->message(), message);
        // What was taken over is what the field shows.
        const auto& state = form->converter().state();
        // Holds for refused keys too: the field's text and the converter's term have to agree
        // after every row that edits a term.
        if (field != QStringLiteral("rankedit"))
            QCOMPARE(QString::number(field == QStringLiteral("nomedit") ? state.nom : state.denom), target->text());
    }

    // Arrows step the focused field, Ctrl with Home or End jumps to the lowest or highest rank,
    // and Alt with an arrow moves through the tree. These work from whichever field has the focus
    // and leave it there, which the field column checks.
    void keyboardCommands_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("field"); // focused at the end
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("Up in the numerator") << "<up>" << "nomedit" << "2/1 2" << "nieuwe rank berekend";
        QTest::newRow("Down in the numerator at 1") << "<down>" << "nomedit" << "1/1 0" << "kleinste teller bereikt";
        QTest::newRow("Up in the denominator") << "<tab><up>" << "denomedit" << "1/2 1" << "nieuwe rank berekend";
        QTest::newRow("Down in the denominator") << "<tab><up><up><down>" << "denomedit" << "1/2 1" << "nieuwe rank berekend";
        QTest::newRow("Down in the denominator at 1") << "<tab><down>" << "denomedit" << "1/1 0" << "kleinste noemer bereikt";
        QTest::newRow("Up in the rank") << "<tab><tab><up><up>" << "rankedit" << "2/1 2" << "nieuwe breuk berekend";
        QTest::newRow("Down in the rank at 0") << "<tab><tab><down>" << "rankedit" << "1/1 0" << "minimale rank bereikt";
        // Ctrl+End gives 63/1 and Alt+Right the unranked 64/1. Stepping up from there is refused,
        // so the fraction and the old rank both stay.
        QTest::newRow("Up on a bad fraction") << "<ctrl+end><alt+right><up>" << "nomedit" << "64/1 9223372036854775806"
                                              << "kan foute breuk niet verhogen";
        QTest::newRow("Ctrl+End") << "<tab><ctrl+end>" << "denomedit" << "63/1 9223372036854775806" << "hoogste rangorde";
        QTest::newRow("Ctrl+Home") << "<tab><tab><up><ctrl+home>" << "rankedit" << "1/1 0" << "laagste rangorde";
        QTest::newRow("Alt+Left") << "<alt+left>" << "nomedit" << "1/2 1" << "nieuwe rank berekend";
        QTest::newRow("Alt+Right") << "<tab><tab><alt+right>" << "rankedit" << "2/1 2" << "nieuwe rank berekend";
        // The path is 1/1, 2/1, 2/3 and back up to 2/1.
        QTest::newRow("Alt+Up") << "<alt+right><alt+left><alt+up>" << "nomedit" << "2/1 2" << "nieuwe rank berekend";
        QTest::newRow("Alt+Up at the root") << "<alt+up>" << "nomedit" << "1/1 0" << "welkom...";
        // The caret stands after the 5, moves before it and takes the 3, which makes 35. The rank
        // is 2^35 - 2 = 34359738366.
        QTest::newRow("Left still moves the caret") << "5<left>3" << "nomedit" << "35/1 34359738366" << "nieuwe rank berekend";
        // clang-format on
    }

    void keyboardCommands()
    {
        QFETCH(QString, script);
        QFETCH(QString, field);
        QFETCH(QString, fields);
        QFETCH(QString, message);
        type(script);
        QCOMPARE(this->fields(), fields);
        QCOMPARE(this->message(), message);
        QCOMPARE(QApplication::focusWidget(), form->findChild<TEdit*>(field));
        // A key steps without starting the repeat that a held spin button uses.
        QVERIFY(!form->timer().enabled());
    }

    // A held key repeats as the keyboard sends it: auto-repeated releases
    // and presses between the first press and the real release.
    void aHeldUpKeyStepsOnEveryRepeat()
    {
        type(QStringLiteral("<tab><tab>"));
        QWidget* rankedit = edit("rankedit");
        // Builds the events by hand, because QTest's key functions have no argument for the
        // auto-repeat flag.
        const auto send = [rankedit](QEvent::Type type, bool autorepeat) {
            QKeyEvent event(type, Qt::Key_Up, Qt::NoModifier, QString(), autorepeat);
            QApplication::sendEvent(rankedit, &event);
        };
        send(QEvent::KeyPress, false);
        for (int repeat = 0; repeat < 4; ++repeat) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
        // One first press and four repeated ones make five steps, from rank 0 to rank 5. A step on
        // a release as well would end further on.
        QCOMPARE(fields(), QStringLiteral("2/3 5"));
        QCOMPARE(QApplication::focusWidget(), rankedit);
    }

    void aDigitIntoAFullRankFieldTakesItsTextOverAgain()
    {
        QTest::mouseClick(button("lastrankbtn"), Qt::LeftButton);
        QTest::mouseClick(button("rightchildbtn"), Qt::LeftButton); // 64/1: rank grey, "illegale breuk"
        // The field already holds nineteen digits, so the 5 is refused. Its old text is read again
        // all the same, which brings the fraction back from 64/1 to 63/1.
        type(QStringLiteral("<tab><tab><end>5"));
        QCOMPARE(fields(), QStringLiteral("63/1 9223372036854775806"));
        QCOMPARE(message(), QStringLiteral("nieuwe breuk berekend"));
    }

    void tabOrderAndSelection()
    {
        QCOMPARE(edit("nomedit")->selectedText(), QStringLiteral("1"));
        // The order forms a ring of the three fields, and no button is a stop in it. The fourth
        // entry shows that the ring closes after the numerator.
        const char* order[] = {"denomedit", "rankedit", "nomedit", "denomedit"};
        for (const char* name : order) {
            type(QStringLiteral("<tab>"));
            QCOMPARE(QApplication::focusWidget(), edit(name));
            QCOMPARE(edit(name)->selectedText(), edit(name)->text());
        }
        type(QStringLiteral("<backtab>"));
        QCOMPARE(QApplication::focusWidget(), edit("nomedit"));
        QCOMPARE(edit("nomedit")->selectedText(), QStringLiteral("1"));
        // A click places the caret and selects nothing; clicking a button leaves the focus.
        QTest::mouseClick(edit("rankedit"), Qt::LeftButton, {}, QPoint(150, 13));
        QCOMPARE(QApplication::focusWidget(), edit("rankedit"));
        QVERIFY(!edit("rankedit")->hasSelectedText());
        // Parent has nothing to do at the root and the spin button does step, but neither may take
        // the focus from the rank field.
        QTest::mouseClick(button("parentbtn"), Qt::LeftButton);
        QTest::mouseClick(button("rankplus"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), edit("rankedit"));
    }

    void pasteIsTakenOverAtTheNextEditKeyOnly()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("25"));
        // Changes the field without a key event, so the rank beside it still belongs to 1/1.
        edit("nomedit")->paste(); // what the context menu's paste does
        QCOMPARE(fields(), QStringLiteral("25/1 0"));
        // Home and a letter edit nothing, so the converter must still hold the numerator 1 after
        // them.
        type(QStringLiteral("<home>a"));
        QCOMPARE(form->converter().state().nom, 1u);
        QCOMPARE(message(), QStringLiteral("welkom..."));
        // The caret is at the start, so Delete removes the 2 of 25. What remains is taken over as
        // 5/1, the first time the converter sees any of the pasted text.
        type(QStringLiteral("<del>"));
        QCOMPARE(fields(), QStringLiteral("5/1 30"));
    }

    // A press steps at once and sets a wait of 500 ms. Each tick then steps again and shortens the
    // wait by 50 ms until it stays at 150.
    void autoRepeatRunsTheIntervalSequence()
    {
        TTimer& timer = form->timer();
        QTest::mousePress(button("rankplus"), Qt::LeftButton);
        QCOMPARE(form->converter().state().rank, 1);
        QVERIFY(timer.enabled());
        QCOMPARE(timer.interval(), 500);
        const int gaps[] = {450, 400, 350, 300, 250, 200, 150, 150, 150};
        cw::Rank rank = 1;
        for (const int gap : gaps) {
            // Calls the tick's handler directly, so the test checks the sequence of intervals
            // without waiting for them.
            form->Timer1Timer();
            QCOMPARE(form->converter().state().rank, ++rank);
            QCOMPARE(timer.interval(), gap);
        }
        // One press and nine ticks reach rank 10. Its index 11 is binary 1011: left, right, right,
        // through 1/2 and 3/2 to 5/2.
        QCOMPARE(fields(), QStringLiteral("5/2 10"));
        QTest::mouseRelease(button("rankplus"), Qt::LeftButton);
        QVERIFY(!timer.enabled());
        QCOMPARE(form->repeatcode(), 0);
    }

    void aRefusedStepShowsItsMessageOnEveryTick()
    {
        QTest::mousePress(button("nomminus"), Qt::LeftButton);
        QCOMPARE(message(), QStringLiteral("kleinste teller bereikt"));
        for (int tick = 0; tick < 5; ++tick) {
            // Emptied before each tick, so that a message left over from the tick before can't
            // pass for a new one.
            control<QLabel>("msgtext")->clear();
            form->Timer1Timer();
            QCOMPARE(message(), QStringLiteral("kleinste teller bereikt"));
            QCOMPARE(messagecolor(), qcolor(cw::clFuchsia));
        }
        QCOMPARE(form->converter().state().nom, 1u);
        QTest::mouseRelease(button("nomminus"), Qt::LeftButton);
    }

    // The press and two ticks bring the rank to 3 and the wait to 400 ms. The right button's press
    // adds a step, giving 4, and sets the wait back to 500. Its release ends the repeat although
    // the left button is still down.
    void aSecondButtonDuringAHoldStepsAndRestartsTheRepeat()
    {
        auto* rankplus = button("rankplus");
        QTest::mousePress(rankplus, Qt::LeftButton);
        form->Timer1Timer();
        form->Timer1Timer();
        QCOMPARE(form->timer().interval(), 400);
        QTest::mousePress(rankplus, Qt::RightButton);
        QCOMPARE(form->converter().state().rank, 4);
        QCOMPARE(form->timer().interval(), 500);
        QTest::mouseRelease(rankplus, Qt::RightButton);
        QVERIFY(!form->timer().enabled());
        form->Timer1Timer(); // a tick already queued finds no repeat and stops
        QCOMPARE(form->converter().state().rank, 4);
    }

    void releaseOutsideTheButtonEndsTheRepeat()
    {
        QTest::mousePress(button("denomplus"), Qt::MiddleButton);
        QCOMPARE(fields(), QStringLiteral("1/2 1"));
        // The release goes to the button itself, at a point far outside its rectangle, as a button
        // that holds the mouse would get it. Spin buttons answer to the middle button as well.
        QTest::mouseRelease(button("denomplus"), Qt::MiddleButton, {}, QPoint(-200, -100));
        QVERIFY(!form->timer().enabled());
        QCOMPARE(form->repeatcode(), 0);
    }

    // Unlike the spin buttons, these act on a full click only. Other mouse buttons do nothing, and
    // neither does a left press that is let go outside.
    void jumpAndTreeButtonsActOnALeftClickInside()
    {
        auto* lastrankbtn = button("lastrankbtn");
        QTest::mouseClick(lastrankbtn, Qt::RightButton);
        QTest::mouseClick(lastrankbtn, Qt::MiddleButton);
        QTest::mousePress(lastrankbtn, Qt::LeftButton);
        QTest::mouseRelease(lastrankbtn, Qt::LeftButton, {}, QPoint(-10, -10));
        QCOMPARE(fields(), QStringLiteral("1/1 0"));
        QCOMPARE(message(), QStringLiteral("welkom..."));
        QTest::mouseClick(lastrankbtn, Qt::LeftButton);
        QCOMPARE(message(), QStringLiteral("hoogste rangorde"));
    }

    void doubleClicksActTwice()
    {
        type(QStringLiteral("<tab><tab>9")); // 3/5
        // Rank 9 is 3/5. The two presses go up to 3/2 and then to 1/2, so the second press of a
        // double click counts in full.
        doubleclick(button("parentbtn"));
        QCOMPARE(fields(), QStringLiteral("1/2 1"));
        // From rank 1 two steps give 3, and the second release has to stop the repeat that the
        // second press started.
        doubleclick(button("rankplus"));
        QCOMPARE(form->converter().state().rank, 3);
        QVERIFY(!form->timer().enabled());
    }

    void holdingInRealTime()
    {
        // Timers never fire early, so the steps can be no more than the
        // schedule allows for the time that really passed; a loaded machine
        // can only make them later. So the button is held until the third
        // step (500 and 950 ms after the first, on time) has come, however
        // late, and then let go: the repeat stops there.
        QElapsedTimer clock;
        QTest::mousePress(button("rankplus"), Qt::LeftButton);
        clock.start();
        // The press itself gives rank 1, so rank 3 needs two real ticks. The long limit only
        // matters on a very slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(form->converter().state().rank >= 3, 30000);
        QTest::mouseRelease(button("rankplus"), Qt::LeftButton);
        // Read after the release, so the time covers every step that can have been made.
        const qint64 elapsed = clock.elapsed();
        int allowed = 1;
        // Counts the steps due within the elapsed time. For 1000 ms these are the press and the
        // ticks at 500 and 950, so 3; the next would come at 1350. The time advances by the old
        // gap before the gap shrinks.
        for (int at = 500, gap = 450; at <= elapsed; at += gap, gap = std::max(150, gap - 50))
            ++allowed;
        const auto steps = form->converter().state().rank;
        QVERIFY2(
            steps >= 3 && steps <= allowed, qPrintable(QStringLiteral("%1 steps in %2 ms").arg(steps).arg(elapsed)));
        // Gives a repeat that wrongly went on the time to step, as the gap after the third step is
        // 400 ms and later ones are shorter.
        QTest::qWait(400);
        QCOMPARE(form->converter().state().rank, steps);
    }
};

QTEST_MAIN(InputTest)
#include "input_test.moc"
