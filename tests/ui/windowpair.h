#pragma once

#include "form1.h"
#include "recordingopener.h"
#include "tedit.h"
#include "treewindow.h"

#include <QLabel>
#include <QtTest>

#include <memory>

// The main window and its tree window as the tree window's tests drive them:
// the fields and message read as the user sees them, and the tree window
// opened with Ctrl+B.
class WindowPair {
protected:
    RecordingOpener opener;
    std::unique_ptr<TForm1> form;

    TEdit* edit(const char* name) const { return form->findChild<TEdit*>(QString::fromLatin1(name)); }
    QString fields() const
    {
        return edit("nomedit")->text() + u'/' + edit("denomedit")->text() + u' ' + edit("rankedit")->text();
    }
    QString message() const { return form->findChild<QLabel*>(QStringLiteral("msgtext"))->text(); }
    TreeWindow& tree() const { return *form->treewindow(); }
    TreeView& view() const { return tree().view(); }
    // Shows a new main window, as each test starts.
    void start()
    {
        form = std::make_unique<TForm1>(opener);
        form->show();
        if (QGuiApplication::platformName() == QStringLiteral("xcb"))
            form->activateWindow(); // on an X display without a window manager, which activates none
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    // Types a fraction into the main window, field by field, as a user does.
    void type(const QString& nom, const QString& denom)
    {
        for (auto [field, text] : {std::pair {edit("nomedit"), nom}, std::pair {edit("denomedit"), denom}}) {
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, text);
        }
        QCoreApplication::processEvents(); // the tree follows once the command is done
    }
    void open()
    {
        QTest::keyClick(edit("nomedit"), Qt::Key_B, Qt::ControlModifier);
        QVERIFY(form->treewindow() && tree().isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&tree()));
    }
};
