#pragma once

#include "converter.h"
#include "survey.h"

#include <QObject>

#include <functional>

class MessageLine;
class QMenu;
class QWidget;
class TreeWindow;

// The tree window's life beside the main window: made when first asked for,
// placed where it leaves the main window uncovered, shown and closed again,
// following the converter's fraction while it is shown, and handing what is
// picked in it to the main window to take as if typed. Its opening and closing are
// told to assistive technology through the main window's message line,
// since the window opens without the focus.
class TreeCompanion : public QObject {
    Q_OBJECT
public:
    // take: runs the main window's command that takes a fraction as typed.
    TreeCompanion(
        QWidget& owner, const cw::Converter& converter, MessageLine& told, std::function<void(cw::Fraction)> take);

    // Opens the tree window, or closes it when it is open (Ctrl+B).
    void toggle();
    // Gives the tree window's picture the focus, opening the window if need
    // be (F6 in the main window; F6 there comes back). Activated by the
    // program itself, so it needs no window manager's help.
    void enter();
    // After each command of the main window: shows the converter's
    // fraction, if open.
    void follow();
    // The checkable item "Boom tonen" that toggles the window.
    void additem(QMenu& menu);
    // Whether the tree window's picture has the keyboard focus.
    bool picturehasfocus() const;
    // Once it has been opened.
    TreeWindow* window() const { return window_; }

private:
    QWidget& owner_;
    const cw::Converter& converter_;
    std::function<void(cw::Fraction)> take_;
    MessageLine& told_;
    cw::Surveyor engine_; // what the tree window asks of the tree
    TreeWindow* window_ = nullptr;
};
