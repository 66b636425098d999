/*
 * Drives the converter window, a fraction beside its rank, and checks both what it paints and how
 * it answers clicks. Before each test function, and each row of a table, Qt Test runs init, which
 * builds and shows a new form; cleanup destroys it, so no click carries over into the next run.
 * Controls are found by object name and clicked with simulated mouse events. Colours are read from
 * the rendered pixels, while texts, fonts and geometry come from the widgets, and the fraction
 * shown is compared with the converter's own state.
 */
#include "colors.h"
#include "form1.h"
#include "ink.h"
#include "pictures.h"
#include "recordingopener.h"
#include "tedit.h"
#include "timage.h"
#include "tspeedbutton.h"
#include "withtree.h"

#include <QLabel>
#include <QtTest>

// Qt Test takes the private slots as tests, apart from init, cleanup and the functions whose names
// end in _data, which fill the table for the test of the same name.
class WindowTest : public QObject {
    Q_OBJECT

    RecordingOpener opener;
    // Declared after the opener it is built with, so it is destroyed first and the opener outlives
    // it.
    std::unique_ptr<TForm1> form;

    // The name must be the control's objectName and T its class or a base of it: findChild gives
    // null otherwise, and the tests use the result at once.
    template <typename T> T* control(const char* name) const { return form->findChild<T*>(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        // The opener lives as long as the test object, not the form, so addresses kept from an
        // earlier test have to be dropped here.
        opener.urls.clear();
        form = std::make_unique<TForm1>(opener);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        opentreeifasked(*form);
    }
    void cleanup() { form.reset(); }

    void window()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("breuk naar rangorde conversie"));
        QCOMPARE(form->size(), QSize(630, 228));
        // Minimum and maximum equal to the size are what keep the user from resizing the window.
        QCOMPARE(form->minimumSize(), QSize(630, 228));
        QCOMPARE(form->maximumSize(), QSize(630, 228));
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(form->font().family(), QStringLiteral("Arial"));
        // pixelSize() is -1 for a font set in points, so this also shows that the size was given
        // in pixels and does not follow the screen's resolution.
        QCOMPARE(form->font().pixelSize(), 13);
        QVERIFY(!form->windowIcon().isNull());
    }

    // Runs once, before init has made a form, so a table function must not touch the form. The
    // rectangles are in the form's coordinates.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelsize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<bool>("focusable");
        // clang-format off
        QTest::newRow("msgtext") << "msgtext" << QRect(8, 184, 449, 25) << 0 << "welkom..." << 15 << true << "" << false;
        QTest::newRow("Label2") << "Label2" << QRect(8, 40, 28, 16) << 0 << "teller" << 13 << false << "" << false;
        QTest::newRow("Label3") << "Label3" << QRect(8, 144, 43, 16) << 0 << "noemer" << 13 << false << "" << false;
        QTest::newRow("Label4") << "Label4" << QRect(208, 40, 50, 16) << 0 << "rangorde" << 13 << false << "" << false;
        QTest::newRow("nomedit") << "nomedit" << QRect(8, 64, 145, 27) << 1 << "1" << 16 << true << "" << true;
        QTest::newRow("denomedit") << "denomedit" << QRect(8, 112, 145, 27) << 2 << "1" << 16 << true << "" << true;
        QTest::newRow("rankedit") << "rankedit" << QRect(208, 64, 209, 27) << 3 << "0" << 16 << true << "" << true;
        QTest::newRow("nomplus") << "nomplus" << QRect(160, 64, 33, 16) << 1 << "" << 13 << false << "" << false;
        // Starts at y 80, right below nomplus, which covers 64 to 79. With no gap between the two,
        // the corner checks in controls() would catch an overlap of a single pixel.
        QTest::newRow("nomminus") << "nomminus" << QRect(160, 80, 33, 16) << 2 << "" << 13 << false << "" << false;
        QTest::newRow("denomplus") << "denomplus" << QRect(160, 112, 33, 16) << 3 << "" << 13 << false << "" << false;
        QTest::newRow("denomminus") << "denomminus" << QRect(160, 128, 33, 16) << 4 << "" << 13 << false << "" << false;
        QTest::newRow("rankplus") << "rankplus" << QRect(424, 64, 33, 16) << 5 << "" << 13 << false << "" << false;
        QTest::newRow("rankminus") << "rankminus" << QRect(424, 80, 33, 16) << 6 << "" << 13 << false << "" << false;
        QTest::newRow("firstrankbtn") << "firstrankbtn" << QRect(208, 112, 33, 33) << 0 << "I<" << 27 << true << "laagste" << false;
        QTest::newRow("lastrankbtn") << "lastrankbtn" << QRect(384, 112, 33, 33) << 0 << ">I" << 27 << true << "hoogste" << false;
        QTest::newRow("parentbtn") << "parentbtn" << QRect(488, 64, 73, 33) << 3 << "parent" << 16 << false << "" << false;
        QTest::newRow("leftchildbtn") << "leftchildbtn" << QRect(448, 112, 81, 33) << 1 << "left child" << 16 << false << "" << false;
        QTest::newRow("rightchildbtn") << "rightchildbtn" << QRect(536, 112, 81, 33) << 2 << "right child" << 16 << false << "" << false;
        QTest::newRow("Image1") << "Image1" << QRect(8, 8, 83, 20) << 0 << "" << 13 << false << "klik voor en.wikipedia.org" << false;
        // clang-format on
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(int, tag);
        QFETCH(QString, caption);
        QFETCH(int, pixelsize);
        QFETCH(bool, bold);
        QFETCH(QString, tooltip);
        QFETCH(bool, focusable);
        auto* widget = form->findChild<QWidget*>(name);
        QVERIFY(widget);
        // Where the layout puts it, as the user meets it: a click on that
        // place reaches it, and the window shows there what it paints.
        QCOMPARE(form->childAt(geometry.center()), widget);
        QCOMPARE(form->childAt(geometry.topLeft()), widget);
        // QRect's bottomRight() is still inside the rectangle: for nomedit, at 8,64 and 145 by 27,
        // it is 152,90. The corners fail when a control is shifted or too small, where the centre
        // alone would still hit it.
        QCOMPARE(form->childAt(geometry.bottomRight()), widget);
        // Both pictures are brought to one format without alpha first, because images of different
        // formats compare unequal even when they look the same.
        QCOMPARE(form->grab(geometry).toImage().convertToFormat(QImage::Format_RGB32),
            widget->grab().toImage().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
        QCOMPARE(widget->font().pixelSize(), pixelsize);
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->toolTip(), tooltip);
        QCOMPARE(widget->focusPolicy() != Qt::NoFocus, focusable);
        if (auto* edit = qobject_cast<TEdit*>(widget)) {
            QCOMPARE(edit->tag(), tag);
            QCOMPARE(edit->text(), caption);
        } else if (auto* button = qobject_cast<TSpeedButton*>(widget)) {
            QCOMPARE(button->tag(), tag);
            QCOMPARE(button->text(), caption);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), caption);
            // The caption fits its label whole.
            QVERIFY(label->fontMetrics().horizontalAdvance(caption) <= geometry.width());
        }
    }

    void captionsOfJumpAndTreeButtonsAreBlue()
    {
        // The inset of 3 keeps the button's frame out of the search for ink and puts the ground
        // sample on the face: in a 33 by 33 button the area runs from 3 to 29, and the ground is
        // read at 29,29. A button showing no caption gives an empty result, which equals no
        // colour.
        for (const char* name : {"firstrankbtn", "lastrankbtn", "parentbtn", "leftchildbtn", "rightchildbtn"})
            QCOMPARE(ink::of(*control<TSpeedButton>(name), 3), qcolor(cw::clBlue));
    }

    void captionsOfTheFieldsAreBlack()
    {
        for (const char* name : {"Label2", "Label3", "Label4"})
            QCOMPARE(ink::of(*control<QLabel>(name)), qcolor(cw::clBlack));
    }

    // The glyph as the button shows it: centred, one pixel down and right
    // while the button is held, transparent ground letting the face through.
    void spinGlyphsAsDrawnOnTheButton_data()
    {
        QTest::addColumn<bool>("pressed");
        QTest::newRow("raised") << false;
        QTest::newRow("pressed") << true;
    }

    void spinGlyphsAsDrawnOnTheButton()
    {
        QFETCH(bool, pressed);
        auto* button = control<TSpeedButton>("rankminus");
        if (pressed)
            QTest::mousePress(button, Qt::LeftButton);
        // Taken between press and release, since the shifted glyph shows only while the button is
        // held.
        const QImage shot = ink::shot(*button);
        if (pressed)
            QTest::mouseRelease(button, Qt::LeftButton);
        // The button is 33 by 16 and the glyph 16 by 16, so 17 columns are left over, 9 to the
        // left and 8 to the right, and no rows. Held down, the glyph starts at 10,1.
        const QPoint origin = QPoint(9, 0) + (pressed ? QPoint(1, 1) : QPoint(0, 0));
        const QRgb black = qRgb(0, 0, 0);
        // The down glyph's arms, row 2 at columns 0-1 and 13-14 to the point at row 8.
        for (int k = 0; k <= 6; ++k)
            for (const int column : {6 - k, 7 - k, 7 + k, 8 + k})
                QCOMPARE(shot.pixel(origin + QPoint(column, 8 - k)) | 0xFF000000, black);
        // Inside the chevron the face shows as beside the glyph, not the glyph's white.
        const QRgb inside = shot.pixel(origin + QPoint(7, 5));
        // In the glyph's row 5 the arms are at columns 3, 4, 10 and 11, so column 7 lies in the
        // open ground between them.
        QVERIFY(inside != qRgb(255, 255, 255));
        QCOMPARE(inside, shot.pixel(origin + QPoint(-3, 5)));
    }

    void spinGlyphs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("up");
        for (const char* name : {"nomplus", "denomplus", "rankplus"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        for (const char* name : {"nomminus", "denomminus", "rankminus"})
            QTest::newRow(name) << QString::fromLatin1(name) << false;
    }

    void spinGlyphs()
    {
        QFETCH(QString, name);
        QFETCH(bool, up);
        const QImage glyph = form->findChild<TSpeedButton*>(name)->glyph().toImage();
        QCOMPARE(glyph.size(), QSize(16, 16));
        for (int row = 0; row < 16; ++row) {
            // Distance from the apex row, which is row 3 going down (up glyph)
            // or row 8 going up (down glyph); the arms span rows 0 to 6 of it.
            const int k = up ? row - 3 : 8 - row;
            for (int column = 0; column < 16; ++column) {
                // For the up glyph, row 3 gives k 0 and ink at columns 6, 7 and 8, and row 9 gives
                // k 6 and ink at 0, 1, 13 and 14. The range check on k matters: row 2 gives k -1,
                // for which the column tests alone would again ask for ink at 6, 7 and 8.
                const bool ink
                    = k >= 0 && k <= 6 && (column == 6 - k || column == 7 - k || column == 7 + k || column == 8 + k);
                const QRgb pixel = glyph.pixel(column, row);
                if (ink)
                    QVERIFY2(pixel == qRgb(0, 0, 0), qPrintable(QStringLiteral("black at %1,%2").arg(column).arg(row)));
                else
                    QVERIFY2(qAlpha(pixel) == 0, qPrintable(QStringLiteral("clear at %1,%2").arg(column).arg(row)));
            }
        }
    }

    void sixteenColourGlyphsAndIcon()
    {
        for (const auto chevron : {pictures::Chevron::up, pictures::Chevron::down}) {
            const QImage glyph = pictures::spinglyph(chevron);
            QCOMPARE(glyph.colorCount(), 16);
            // The bottom-left pixel is ground. It is white in the picture itself, but spinGlyphs
            // finds the same pixel clear in the glyph a button holds.
            QCOMPARE(glyph.pixel(0, 15), qRgb(255, 255, 255));
        }
        const QImage icon = pictures::icon();
        QCOMPARE(icon.size(), QSize(32, 32));
        // colorCount() is 0 for an image without a colour table, so the lower bound proves that
        // the icon has one.
        QVERIFY(icon.colorCount() > 0 && icon.colorCount() <= 16);
    }

    void fractionBar()
    {
        const QImage shot = form->grab().toImage();
        const QRgb black = qRgb(0, 0, 0);
        // The bar is 146 pixels wide and 3 high, its middle row 101 halfway between the bottom of
        // nomedit at 90 and the top of denomedit at 112. The checks after this loop look one pixel
        // beyond each side, so a bar that is too thick or too long fails as well.
        for (int x = 8; x <= 153; ++x)
            for (int y = 100; y <= 102; ++y)
                QVERIFY2(shot.pixel(x, y) == black, qPrintable(QStringLiteral("bar at %1,%2").arg(x).arg(y)));
        for (int x = 8; x <= 153; ++x) {
            QVERIFY(shot.pixel(x, 99) != black);
            QVERIFY(shot.pixel(x, 103) != black);
        }
        QVERIFY(shot.pixel(7, 101) != black);
        QVERIFY(shot.pixel(154, 101) != black);
    }

    void logoGroundIsNotDrawn()
    {
        const QImage logo = pictures::logo();
        QCOMPARE(logo.size(), QSize(83, 20));
        QCOMPARE(logo.depth(), 32); // read from a 24-bit file
        // The bottom-left pixel gives the ground colour; wherever the logo has that colour, the
        // form's face must show through.
        const QRgb ground = logo.pixel(0, 19);
        const QImage shot = form->grab().toImage();
        const QRgb face = shot.pixel(5, 5); // the form around the logo
        int drawn = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 83; ++x) {
                if (logo.pixel(x, y) == ground)
                    QCOMPARE(shot.pixel(8 + x, 8 + y), face);
                else
                    ++drawn;
            }
        // Guards the loop above, which would pass without testing any drawing if nearly all of the
        // 1660 pixels were ground.
        QVERIFY(drawn > 100);
        QVERIFY(control<TImage>("Image1")->cursor().shape() == Qt::PointingHandCursor);
    }

    void startState()
    {
        // init waits only until the window is exposed, but focusWidget() is null as long as no
        // window of the program is active.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* nomedit = control<TEdit>("nomedit");
        QCOMPARE(nomedit->text(), QStringLiteral("1"));
        QCOMPARE(control<TEdit>("denomedit")->text(), QStringLiteral("1"));
        QCOMPARE(control<TEdit>("rankedit")->text(), QStringLiteral("0"));
        QCOMPARE(ink::of(*control<TEdit>("rankedit"), 3), qcolor(cw::clBlack));
        QCOMPARE(control<QLabel>("msgtext")->text(), QStringLiteral("welkom..."));
        QCOMPARE(ink::of(*control<QLabel>("msgtext")), qcolor(cw::clBlack));
        QCOMPARE(QApplication::focusWidget(), nomedit);
        // The whole text is selected at the start, so the first digit typed replaces the 1.
        QCOMPARE(nomedit->selectedText(), QStringLiteral("1"));
    }

    // Each row starts from 1/1 with rank 0 and lists the buttons to click, then what must be
    // shown. A silver rank is one that does not belong to the fraction beside it.
    void displayShowsEveryOutcome_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("rank");
        QTest::addColumn<QColor>("rankcolor");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QColor>("messagecolor");
        QTest::newRow("highest") << QStringList {"lastrankbtn"} << "9223372036854775806" << qcolor(cw::clBlack)
                                 << "hoogste rangorde" << qcolor(cw::clBlue);
        // The right child of the highest fraction lies beyond the last rank, so the rank field
        // keeps its old number and turns silver while the fraction moves on.
        QTest::newRow("too deep") << QStringList {"lastrankbtn", "rightchildbtn"} << "9223372036854775806"
                                  << qcolor(cw::clSilver) << "illegale breuk" << qcolor(cw::clRed);
        QTest::newRow("child") << QStringList {"leftchildbtn"} << "1" << qcolor(cw::clBlack) << "nieuwe rank berekend"
                               << qcolor(cw::clBlack);
        // The numerator is already 1, so nothing changes but the message, and the rank stays
        // black.
        QTest::newRow("at the limit") << QStringList {"nomminus"} << "0" << qcolor(cw::clBlack)
                                      << "kleinste teller bereikt" << qcolor(cw::clFuchsia);
        // The left child is 1/2 with rank 1. Raising the numerator gives 2/2, which has no rank of
        // its own, so the 1 stays in silver.
        QTest::newRow("common factor") << QStringList {"leftchildbtn", "nomplus"} << "1" << qcolor(cw::clSilver)
                                       << "gemeenschappelijke factor" << qcolor(cw::clRed);
        QTest::newRow("lowest") << QStringList {"lastrankbtn", "firstrankbtn"} << "0" << qcolor(cw::clBlack)
                                << "laagste rangorde" << qcolor(cw::clBlue);
        QTest::newRow("rank at the top") << QStringList {"lastrankbtn", "rankplus"} << "9223372036854775806"
                                         << qcolor(cw::clBlack) << "maximale rank bereikt" << qcolor(cw::clFuchsia);
        QTest::newRow("raising a bad fraction")
            << QStringList {"lastrankbtn", "rightchildbtn", "nomplus"} << "9223372036854775806" << qcolor(cw::clSilver)
            << "kan foute breuk niet verhogen" << qcolor(cw::clRed);
        // The step is taken from the silver rank 1, not from the fraction 2/2: it gives rank 0,
        // and the fraction is worked out anew from that.
        QTest::newRow("rank down from grey") << QStringList {"leftchildbtn", "nomplus", "rankminus"} << "0"
                                             << qcolor(cw::clBlack) << "nieuwe breuk berekend" << qcolor(cw::clBlack);
        // The highest rank belongs to 63/1 and its right child is 64/1. One off the numerator
        // gives 63/1 again, and with it the same rank in black.
        QTest::newRow("back in range") << QStringList {"lastrankbtn", "rightchildbtn", "nomminus"}
                                       << "9223372036854775806" << qcolor(cw::clBlack) << "nieuwe rank berekend"
                                       << qcolor(cw::clBlack);
    }

    void displayShowsEveryOutcome()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, rank);
        QFETCH(QColor, rankcolor);
        QFETCH(QString, message);
        QFETCH(QColor, messagecolor);
        for (const auto& name : clicks)
            QTest::mouseClick(form->findChild<TSpeedButton*>(name), Qt::LeftButton);
        auto* rankedit = control<TEdit>("rankedit");
        QCOMPARE(rankedit->text(), rank);
        QCOMPARE(ink::of(*rankedit, 3), rankcolor);
        auto* msgtext = control<QLabel>("msgtext");
        QCOMPARE(msgtext->text(), message);
        QCOMPARE(ink::of(*msgtext), messagecolor);
        // The fields must follow the converter's state even when the fraction is illegal and the
        // rank has stayed behind.
        const auto& state = form->converter().state();
        QCOMPARE(control<TEdit>("nomedit")->text(), QString::number(state.nom));
        QCOMPARE(control<TEdit>("denomedit")->text(), QString::number(state.denom));
    }

    void highestRankIsNotCut()
    {
        QTest::mouseClick(control<TSpeedButton>("lastrankbtn"), Qt::LeftButton);
        auto* rankedit = control<TEdit>("rankedit");
        QCOMPARE(rankedit->text().size(), 19);
        // All 19 digits fit the field, as does a 14-digit term in its own.
        QVERIFY(rankedit->fontMetrics().horizontalAdvance(rankedit->text()) < rankedit->width() - 8);
        // The field is 145 wide; the 8 pixels taken off leave room for its frame and margins, so
        // the digits must stay under 137.
        auto* nomedit = control<TEdit>("nomedit");
        QVERIFY(nomedit->fontMetrics().horizontalAdvance(QStringLiteral("10610209857723")) < nomedit->width() - 8);
    }

    void logoOpensTheHomePageOnlyAndChangesNothing()
    {
        // Moves away from the start first, to 2/1 and another message, so that a logo click that
        // reset the window would be noticed.
        QTest::mouseClick(control<TSpeedButton>("rightchildbtn"), Qt::LeftButton);
        // A copy, because a reference would follow any change to the state and the comparison
        // below could then never fail.
        const auto before = form->converter().state();
        const QString message = control<QLabel>("msgtext")->text();
        QTest::mouseClick(control<TImage>("Image1"), Qt::LeftButton);
        // Compares the whole list, so a second address, or the same one opened twice, fails too.
        // EXPECTED_HOMEPAGE has to be defined as a string literal when this is compiled.
        QCOMPARE(opener.urls, QList<QUrl> {QUrl(QStringLiteral(EXPECTED_HOMEPAGE))});
        QVERIFY(form->converter().state() == before);
        QCOMPARE(control<QLabel>("msgtext")->text(), message);
        QCOMPARE(control<TEdit>("nomedit")->text(), QStringLiteral("2"));
    }
};

// Supplies main() with the QApplication that widgets need. The moc include after it is required
// because a class with Q_OBJECT is defined in a source file rather than a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
