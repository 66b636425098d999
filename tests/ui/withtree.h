#pragma once

#include "form1.h"
#include "treewindow.h"

#include <QtTest>

// With WITH_TREE_WINDOW set, a window test runs with the tree window open
// beside the main window, which must change nothing there.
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
    // The offscreen platform activates every window it shows; a desktop
    // leaves the main window active, as the tree window asks.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}
