#pragma once

#include "tree.h"

#include <QComboBox>
#include <QTest>
#include <QWidget>

// Picks an order in the tree window's order control as a user does, with
// its keys: Home for the first, Down for each next.
inline void chooseorder(QWidget& tree, cw::Order order)
{
    auto* box = tree.findChild<QComboBox*>(QStringLiteral("order"));
    QVERIFY(box != nullptr);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    const int at = box->findData(static_cast<int>(order));
    QVERIFY(at >= 0);
    for (int i = 0; i < at; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), at);
}
