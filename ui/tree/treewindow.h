#pragma once

#include "accessibleroles.h"
#include "ancestry.h"
#include "approxpanel.h"
#include "fareysheet.h"
#include "lesson.h"
#include "survey.h"
#include "tree.h"
#include "treeview.h"
#include "worksheet.h"

#include <QWidget>

class BitLine;
class FareyView;
class MessageLine;
class OrderStrip;
class Presentation;
class QCheckBox;
class QLabel;
class InfoBox;
class QPrinter;
class QPushButton;
class QComboBox;
class QSaveFile;
class QSpinBox;

// The second window: the tree around the current fraction, in Calkin-Wilf
// or Stern-Brocot order, with the fraction's --info line in Dutch below and
// its index in binary over its path beside that, a number's simplest and
// best fractions beside the picture when asked for (Ctrl+G or its button;
// marked in the picture, with the descent to the simplest one) and a line of its own for what it reports. It shows what
// it is given (follow) and asks for changes through its signals; the main window decides. Of the engine it asks one
// question a change of the fraction, the order or the rows shown (engine), and hands the one answer to the picture, the
// strip and the lines.
class TreeWindow : public QWidget, public NamedWindow {
    Q_OBJECT
public:
    TreeWindow(QWidget* parent, const cw::Surveyor& engine);

    // Shows the tree around f.
    void follow(cw::Fraction f);
    cw::Order order() const { return order_; }
    void setorder(cw::Order order);
    TreeView& view() const { return *view_; }
    OrderStrip& strip() const { return *strip_; }
    ApproxPanel& approximations() const { return *approx_; }
    BitLine& bitline() const { return *bits_; }
    FareyView& farey() const { return *farey_; }
    // Writes the picture to path, as SVG, PNG or PDF after its extension,
    // through a file that replaces the old one only when whole; a PNG at
    // `resolution` pixels a picture pixel. Reports the outcome in the
    // message line and returns whether it was written.
    bool exportto(const QString& path, double resolution = 1);
    // Prints the pages a PDF would hold on a printer set up already (Ctrl+P
    // sets it up with the system's print dialog); reports the outcome.
    bool printto(QPrinter& printer);
    // Writes a worksheet of whole rows in the order shown to path (a PDF),
    // through a file that replaces the old one only when whole; reports the
    // outcome in the message line and returns whether it was written. The
    // button "oefenblad…" asks for the sheet and the path.
    bool saveworksheet(const QString& path, const worksheet::Sheet& sheet);
    // Writes a Farey worksheet to path (a PDF); while the Farey view is
    // shown, "oefenblad…" asks for the sheet and the path.
    bool savefareysheet(const QString& path, const fareysheet::Sheet& sheet);
    // The title line of a PDF or a print.
    QString pagetitle() const;
    QString message() const;
    // The line under the picture, the node's description in Dutch.
    QString infoline() const;

signals:
    // A node picked with the mouse: to become the fraction as if typed.
    void picked(cw::Fraction fraction);
    // A key move (Up, Left, Right, Home) in the order shown, to be taken
    // from the main window's fraction (see cw::moveto).
    void moved(cw::Move move);
    // F6: the focus back to the main window.
    void leave();

protected:
    void hideEvent(QHideEvent* event) override;
    // The text beside the picture grows with the window (textscale).
    void resizeEvent(QResizeEvent* event) override;

private:
    // Commits what was written to the file, or drops it, and says which.
    bool saved(QSaveFile& file, bool written);
    void setupcontrols();
    void setupinfo();
    void fitlines();
    void scaletext(double points);
    void arrange();
    void connectcontrols();
    void connectpanel();
    void connectguessing();
    void connectlesson();
    // What each step of the lesson adds; none while the lesson is off.
    std::optional<tree::By> lessonby() const;
    // The scene cut to the lesson's step, with its rules given to the view,
    // and what a step says; the whole scene when the lesson is off.
    tree::Scene lessonscene(tree::Scene scene);
    tree::Scene pathlesson(tree::Scene scene);
    tree::Scene rowlesson(tree::Scene scene);
    void connectfarey();
    void redraw();
    void save();
    void print();
    void makeworksheet();
    void makefareysheet();
    void say(const QString& text, const QColor& color, const QString& spoken = {});

    const cw::Surveyor& engine_;
    std::optional<cw::Survey> survey_; // of the fraction, order and rows shown
    cw::Fraction current_ {1, 1};
    cw::Order order_ = cw::Order::cw;
    TreeView* view_;
    FareyView* farey_; // in the picture's place when its button is down
    QPushButton* fareyon_;
    OrderStrip* strip_;
    ApproxPanel* approx_;
    QComboBox* orderbox_; // the seven orders of the engine's table
    QCheckBox* ranks_;
    QCheckBox* rows_;
    QSpinBox* lastrow_;
    QPushButton* fit_;
    QPushButton* panel_; // shows and hides the number panel
    QPushButton* worksheet_;
    QPushButton* guess_; // hides a share of the nodes, and shows them all again
    QPushButton* lesson_; // step by step along the path or down the rows
    QComboBox* lessonby_; // what a step adds, while the lesson is on
    QWidget* lessonway_; // lessonby_ and its label, shown while the lesson is on
    std::size_t step_ = 0; // of the lesson, from 0 at the root
    tree::Hidden hidden_;
    QLabel* state_;
    InfoBox* info_;
    BitLine* bits_;
    MessageLine* message_;
    QString lastfolder_; // where the picture was saved last in this run
    Presentation* presentation_; // full screen before a class
};
