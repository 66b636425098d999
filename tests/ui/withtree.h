#pragma once

#include "form1.h"
#include "treewindow.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QtTest>

// With WITH_TREE_WINDOW set, a window test runs with the tree window open
// beside the main window, which must change nothing there; set to "rows",
// the tree window draws its largest whole rows, with ranks, every change
// of the fraction redrawing 2,047 nodes.
inline bool withtree()
{
    return qEnvironmentVariableIsSet("WITH_TREE_WINDOW");
}

inline void opentreeifasked(TForm1& form)
{
    if (!withtree())
        return;
    form.toggletree();
    QVERIFY(form.treewindow() && form.treewindow()->isVisible());
    if (qEnvironmentVariable("WITH_TREE_WINDOW") == QStringLiteral("rows")) {
        form.treewindow()->findChild<QCheckBox*>(QStringLiteral("ranks"))->setChecked(true);
        form.treewindow()->findChild<QCheckBox*>(QStringLiteral("rows"))->setChecked(true);
        form.treewindow()->findChild<QSpinBox*>(QStringLiteral("lastrow"))->setValue(tree::maxrows);
        QCOMPARE(form.treewindow()->view().scene().nodes.size(), std::size_t {2047});
    }
    // The offscreen platform activates every window it shows; a desktop
    // leaves the main window active, as the tree window asks.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}
