#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <vector>

class QPushButton;
class QShortcut;
class QWidget;
class TreeView;

// The tree window before a class ("presentatie", its button or F11): full
// screen on the screen it is on, the picture alone with its lines folded to
// one line each and everything else hidden, the picture's digits a
// thirtieth of the screen's height where the first view fits at that size
// (Ctrl+plus and Ctrl+minus change it, for the rest of the run). Esc or F11
// again gives the window back as it was: its place, its size and what it
// showed.
class Presentation : public QObject {
    Q_OBJECT
public:
    // The pictures and the lines stay; the window's other children hide.
    // textfor sets the window's text for a size before it takes it, so
    // that the window can take it, and again when the chosen size changes.
    Presentation(QWidget& window, TreeView& view, std::vector<QWidget*> pictures, std::vector<QWidget*> lines,
        std::function<void(QSize)> textfor);

    QPushButton& button() const { return *button_; }
    bool on() const;
    // What the text beside the picture is scaled by: the size chosen with
    // Ctrl+plus and Ctrl+minus while it is on, 1 otherwise.
    double textfactor() const;
    // Ends it, where it is on (the window closed).
    void end();
    // The lines to one line each at their font, which the window's text
    // size, following the screen, has just set.
    void fold();

private:
    void start();
    void finish();
    void resize(double factor);
    // The least height of the picture's digits on this screen, in pixels.
    double digits() const;

    QWidget& window_;
    TreeView& view_;
    std::vector<QWidget*> pictures_;
    std::vector<QWidget*> lines_;
    std::function<void(QSize)> textfor_;
    QPushButton* button_;
    std::vector<QShortcut*> keys_; // Esc, Ctrl+plus and Ctrl+minus: only while it is on
    // What it gives back.
    QRect geometry_;
    Qt::WindowStates states_;
    std::vector<QPointer<QWidget>> hidden_;
    std::vector<std::pair<int, int>> heights_; // the lines' least and greatest
};
