#pragma once

#include "accessibleroles.h"
#include "converter.h"
#include "formdisplay.h"

#include <QWidget>

#include <cstdint>
#include <optional>

class QKeyEvent;
class QLabel;
class MessageLine;
class TEdit;
class TImage;
class TSpeedButton;
class TTimer;
class TreeCompanion;
class TreeWindow;
class UrlOpener;

// The main window: three number fields with spin buttons, the jump and tree
// buttons, the message line and the logo. It owns the converter and turns
// keys, clicks, held buttons and timer ticks into its commands; the tree
// window beside it is its companion's. The form sees every key of its
// fields first (key preview), as its handlers expect.
class TForm1 : public QWidget, public NamedWindow {
    Q_OBJECT
public:
    explicit TForm1(UrlOpener& opener, QWidget* parent = nullptr);

    const cw::Converter& converter() const { return converter_; }
    // The program-wide input codes: a field's or a spin button's Tag, 0 for none.
    std::uint8_t editcode() const { return editcode_ ? static_cast<std::uint8_t>(*editcode_) : 0; }
    std::uint8_t repeatcode() const { return repeatcode_ ? static_cast<std::uint8_t>(*repeatcode_) : 0; }
    TTimer& timer() const { return *Timer1; }
    // One tick of the auto-repeat.
    void Timer1Timer();
    // Opens the tree window beside this one, or closes it (Ctrl+B).
    void toggletree();
    // The tree window, once it has been opened.
    TreeWindow* treewindow() const;

signals:
    // A command of the converter is done, after what it showed was told.
    void commanddone();

protected:
    void paintEvent(QPaintEvent* event) override;
    // On the form's free area: the one item "Boom tonen".
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormKeyPress(char16_t& key);
    void FormCreate();
    void firstrankbtnClick();
    void lastrankbtnClick();
    // The release of a mouse button pressed on any of the six spin buttons.
    void nomeditMouseUp(TSpeedButton* sender);
    // A press on any of the six spin buttons.
    void nomplusMouseDown(TSpeedButton* sender);
    void FormPaint();
    void FormKeyUp();
    void FormKeyDown(int key);
    void Image1Click();
    // A click on any of the three tree buttons.
    void parentbtnClick(TSpeedButton* sender);
    // A fraction picked or moved to in the tree window, taken as if typed.
    void takefraction(cw::Fraction f);
    void done();

    void namecontrols();
    void connectcontrols();
    TEdit* activeedit() const;
    // The keyboard's own commands (arrows, Ctrl+Home/End, Alt+arrows,
    // Ctrl+B, F6) in a field; true when the key was one of them.
    bool keycommand(const QKeyEvent& key, cw::Field field);

    UrlOpener& opener_;
    TEdit* nomedit;
    TEdit* denomedit;
    MessageLine* msgtext;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    TEdit* rankedit;
    TSpeedButton* nomplus;
    TSpeedButton* nomminus;
    TSpeedButton* denomplus;
    TSpeedButton* denomminus;
    TSpeedButton* rankplus;
    TSpeedButton* rankminus;
    TSpeedButton* firstrankbtn;
    TTimer* Timer1;
    TSpeedButton* lastrankbtn;
    TImage* Image1;
    TSpeedButton* parentbtn;
    TSpeedButton* leftchildbtn;
    TSpeedButton* rightchildbtn;
    FormDisplay display_;
    cw::Converter converter_;
    TreeCompanion* tree_;
    std::optional<cw::Field> editcode_; // the field to take over at the next key release
    std::optional<cw::StepCode> repeatcode_; // the spin command repeated while its button is held
    bool donequeued_ = false; // commanddone is on its way
};
