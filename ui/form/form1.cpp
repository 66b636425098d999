/*
 * Runs the main window, where a fraction and its rank are edited, stepped and walked through the
 * tree. Key presses in the three fields pass through eventFilter first, which turns them into
 * commands, refuses them or lets the field have them; the buttons reach the same converter through
 * their signals. The converter works on the fields and the message line through display_. Commands
 * that may change the fraction end in done(), which queues one commanddone signal for the tree
 * companion to follow, and a fraction chosen there returns through takefraction. Controls carry
 * their meaning as a code in their tag, decoded again by the handlers.
 */
#include "form1.h"

#include "colors.h"
#include "fonts.h"
#include "formcontrols.h"
#include "formpalette.h"
#include "homepage.h"
#include "messageline.h"
#include "pictures.h"
#include "tedit.h"
#include "timage.h"
#include "treecompanion.h"
#include "tspeedbutton.h"
#include "ttimer.h"
#include "urlopener.h"
#include "words.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>

namespace {

using formcontrols::button;
using formcontrols::edit;
using formcontrols::label;
using formcontrols::spin;
using formcontrols::tag;

// The auto-repeat of a held spin button: its first period, then each one
// shorter by a step down to the fastest (500, 450, ..., 150 ms).
constexpr int firstrepeat = 500;
constexpr int repeatstep = 50;
constexpr int fastestrepeat = 150;

// The spin commands of a field, as its spin buttons give them.
struct Spin {
    cw::StepCode up;
    cw::StepCode down;
};

// Lets the Up and Down keys share the step codes of the field's spin buttons: the rank field gives
// rankup and rankdown.
Spin spinof(cw::Field field)
{
    switch (field) {
    case cw::Field::nom:
        return {cw::StepCode::nomup, cw::StepCode::nomdown};
    case cw::Field::denom:
        return {cw::StepCode::denomup, cw::StepCode::denomdown};
    case cw::Field::rank:
        return {cw::StepCode::rankup, cw::StepCode::rankdown};
    }
    return {cw::StepCode::nomup, cw::StepCode::nomdown}; // not reached: every field is named above
}

// The field a number field's Tag names.
std::optional<cw::Field> fieldof(const TEdit* edit)
{
    // A null edit, as left by a failed qobject_cast, yields no field, so callers need not test the
    // pointer first.
    return edit ? cw::fieldcode(edit->tag()) : std::nullopt;
}

// The character a key press yields, if any. Delete carries "\x7f" on X11,
// but it is a key without a character, like the arrows.
QString characters(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Delete ? QString() : event.text();
}

} // namespace

// The focus callback given to display_ reads tree_ when it is called, not when it is made, so it
// must not be called before tree_ is set. converter_.start() comes later, from FormCreate in the
// body.
TForm1::TForm1(UrlOpener& opener, QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , opener_(opener)
    , nomedit(edit(QStringLiteral("nomedit"), cw::Field::nom, 6, {8, 64, 145, 27}, this))
    , denomedit(edit(QStringLiteral("denomedit"), cw::Field::denom, 6, {8, 112, 145, 27}, this))
    , msgtext(label<MessageLine>(QStringLiteral("msgtext"), QString(), {8, 184, 449, 25}, this))
    , Label2(label(QStringLiteral("Label2"), QString(words::teller), {8, 40, 28, 16}, this))
    , Label3(label(QStringLiteral("Label3"), QString(words::noemer), {8, 144, 43, 16}, this))
    , Label4(label(QStringLiteral("Label4"), QString(words::rangorde), {208, 40, 50, 16}, this))
    , rankedit(edit(QStringLiteral("rankedit"), cw::Field::rank, 18, {208, 64, 209, 27}, this))
    , nomplus(spin(QStringLiteral("nomplus"), cw::StepCode::nomup, pictures::Chevron::up, {160, 64, 33, 16}, this))
    , nomminus(
          spin(QStringLiteral("nomminus"), cw::StepCode::nomdown, pictures::Chevron::down, {160, 80, 33, 16}, this))
    , denomplus(
          spin(QStringLiteral("denomplus"), cw::StepCode::denomup, pictures::Chevron::up, {160, 112, 33, 16}, this))
    , denomminus(spin(
          QStringLiteral("denomminus"), cw::StepCode::denomdown, pictures::Chevron::down, {160, 128, 33, 16}, this))
    , rankplus(spin(QStringLiteral("rankplus"), cw::StepCode::rankup, pictures::Chevron::up, {424, 64, 33, 16}, this))
    , rankminus(
          spin(QStringLiteral("rankminus"), cw::StepCode::rankdown, pictures::Chevron::down, {424, 80, 33, 16}, this))
    , firstrankbtn(
          button(QStringLiteral("firstrankbtn"), 0, QStringLiteral("I<"), arial(27, true), {208, 112, 33, 33}, this))
    , Timer1(new TTimer(QStringLiteral("Timer1"), this))
    , lastrankbtn(
          button(QStringLiteral("lastrankbtn"), 0, QStringLiteral(">I"), arial(27, true), {384, 112, 33, 33}, this))
    , Image1(new TImage(QStringLiteral("Image1"), pictures::transparent(pictures::logo()), this))
    , parentbtn(button(QStringLiteral("parentbtn"), tag(cw::TreeCode::parent), QStringLiteral("parent"), arial(16),
          {488, 64, 73, 33}, this))
    , leftchildbtn(button(QStringLiteral("leftchildbtn"), tag(cw::TreeCode::leftchild), QStringLiteral("left child"),
          arial(16), {448, 112, 81, 33}, this))
    , rightchildbtn(button(QStringLiteral("rightchildbtn"), tag(cw::TreeCode::rightchild),
          QStringLiteral("right child"), arial(16), {536, 112, 81, 33}, this))
    , display_(*nomedit, *denomedit, *rankedit, *msgtext, [this] { return tree_->picturehasfocus(); })
    , converter_(display_)
    , tree_(new TreeCompanion(*this, converter_, *msgtext, [this](cw::Fraction f) { takefraction(f); }))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString(words::mainwindowtitle));
    setWindowIcon(QIcon(pictures::transparent(pictures::icon())));
    // The controls sit at absolute positions measured for this size: the rightmost, rightchildbtn,
    // ends at 536 + 81 = 617 and the message line at 184 + 25 = 209.
    setFixedSize(630, 228);
    move(255, 124);
    setFont(arial(13));
    setPalette(formpalette());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button); // the button face, as behind the controls of a dialog
    msgtext->setFont(arial(15, true)); // the labels keep the form's font

    firstrankbtn->setToolTip(QString(words::laagste));
    lastrankbtn->setToolTip(QString(words::hoogste));
    Image1->move(8, 8);
    Image1->setToolTip(words::klikvoor + QUrl(QString::fromUtf8(homepage)).host());
    // Must follow the tool tips above, from which the first and last rank buttons take their
    // accessible names.
    namecontrols();
    connectcontrols();
    FormCreate();
}

// Names for assistive technology, from the texts the window already shows,
// and the fields' order.
void TForm1::namecontrols()
{
    Label2->setBuddy(nomedit);
    Label3->setBuddy(denomedit);
    Label4->setBuddy(rankedit);
    const auto spinnames = [](TSpeedButton* up, TSpeedButton* down, const QLabel* caption) {
        up->setAccessibleName(caption->text() + words::omhoog);
        down->setAccessibleName(caption->text() + words::omlaag);
    };
    spinnames(nomplus, nomminus, Label2);
    spinnames(denomplus, denomminus, Label3);
    spinnames(rankplus, rankminus, Label4);
    firstrankbtn->setAccessibleName(firstrankbtn->toolTip());
    lastrankbtn->setAccessibleName(lastrankbtn->toolTip());

    setTabOrder(nomedit, denomedit);
    setTabOrder(denomedit, rankedit);
}

void TForm1::connectcontrols()
{
    // The filter is what lets the form see a key before the field does; a number field without it
    // would accept letters and never commit its edits.
    for (auto* e : {nomedit, denomedit, rankedit})
        e->installEventFilter(this);
    // Spin buttons act on press and release rather than on a click, because holding one repeats
    // its step.
    for (auto* b : {nomplus, nomminus, denomplus, denomminus, rankplus, rankminus}) {
        connect(b, &TSpeedButton::mouseDown, this, &TForm1::nomplusMouseDown);
        connect(b, &TSpeedButton::mouseUp, this, &TForm1::nomeditMouseUp);
    }
    connect(Timer1, &TTimer::timeout, this, &TForm1::Timer1Timer);
    connect(firstrankbtn, &QAbstractButton::clicked, this, &TForm1::firstrankbtnClick);
    connect(lastrankbtn, &QAbstractButton::clicked, this, &TForm1::lastrankbtnClick);
    // The clicked signal does not say which button sent it, so each connection captures its own.
    for (auto* b : {parentbtn, leftchildbtn, rightchildbtn})
        connect(b, &QAbstractButton::clicked, this, [this, b] { parentbtnClick(b); });
    connect(Image1, &TImage::clicked, this, &TForm1::Image1Click);
    connect(this, &TForm1::commanddone, tree_, &TreeCompanion::follow);
}

void TForm1::FormCreate()
{
    converter_.start();
    // The window is not shown yet; Qt keeps this as the focus for when it becomes active. With the
    // text selected, the first digit typed replaces it.
    nomedit->setFocus(Qt::OtherFocusReason);
    nomedit->selectAll();
}

// The form's focus widget if it is a number field, else null.
TEdit* TForm1::activeedit() const
{
    return qobject_cast<TEdit*>(focusWidget());
}

// Returns true if the key was a command, which the field then must not see. Modifiers are compared
// exactly, so Shift+Up is no command and goes on to the field.
bool TForm1::keycommand(const QKeyEvent& key, cw::Field field)
{
    // Keys of the numeric pad carry an extra modifier; without masking it, their arrows would
    // match none of the tests below.
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_B) {
        toggletree();
        return true;
    }
    if (modifiers == Qt::NoModifier && key.key() == Qt::Key_F6) {
        tree_->enter();
        return true;
    }
    // Only plain Up and Down depend on the field; the rank and tree commands do the same from each
    // of the three.
    if (modifiers == Qt::NoModifier && key.key() == Qt::Key_Up)
        converter_.stepcommand(spinof(field).up);
    else if (modifiers == Qt::NoModifier && key.key() == Qt::Key_Down)
        converter_.stepcommand(spinof(field).down);
    else if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_Home)
        converter_.firstrank();
    else if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_End)
        converter_.lastrank();
    else if (modifiers == Qt::AltModifier && key.key() == Qt::Key_Up)
        converter_.treestep(cw::TreeCode::parent);
    else if (modifiers == Qt::AltModifier && key.key() == Qt::Key_Left)
        converter_.treestep(cw::TreeCode::leftchild);
    else if (modifiers == Qt::AltModifier && key.key() == Qt::Key_Right)
        converter_.treestep(cw::TreeCode::rightchild);
    else
        return false;
    // Ctrl+B and F6 have returned before this: they concern the tree window and leave the fraction
    // alone.
    done();
    return true;
}

// Delete yields no character, so FormKeyPress never runs for it; its edit is noted here instead.
void TForm1::FormKeyDown(int key)
{
    if (key == Qt::Key_Delete)
        if (const auto field = fieldof(activeedit()))
            editcode_ = field;
}

// Sets key to 0 to refuse it. Digits and backspace pass and mark the focused field as edited; a
// refused character leaves no field marked, so the next release commits nothing.
void TForm1::FormKeyPress(char16_t& key)
{
    editcode_.reset();
    if (key != u'\b' && (key < u'0' || key > u'9'))
        key = 0;
    if (key != 0)
        editcode_ = fieldof(activeedit());
}

// Commits on release because the filter sees a press before the field has handled it. The mark is
// cleared afterwards, so overlapping keys commit once: press 1, press 2, release 1 commits,
// release 2 finds no mark.
void TForm1::FormKeyUp()
{
    if (editcode_) {
        converter_.commitedit(*editcode_);
        done();
    }
    editcode_.reset();
}

// Serves all the spin buttons. The first step is taken at once, and the interval is put back to
// 500 ms so that a new press does not inherit the speed of the last one.
void TForm1::nomplusMouseDown(TSpeedButton* sender)
{
    const auto code = cw::stepcode(sender->tag());
    if (!code)
        return;
    converter_.stepcommand(*code);
    done();
    repeatcode_ = code;
    Timer1->setInterval(firstrepeat);
    Timer1->setEnabled(true);
}

void TForm1::Timer1Timer()
{
    if (!repeatcode_) {
        Timer1->setEnabled(false);
        return;
    }
    converter_.stepcommand(*repeatcode_);
    done();
    // Shortens the wait down to the limit: at 200 the test gives 150 and passes, at 150 it gives
    // 100 and the interval stays.
    if (Timer1->interval() - repeatstep >= fastestrepeat)
        Timer1->setInterval(Timer1->interval() - repeatstep);
}

// Clearing the code as well as stopping the timer means that a later tick would take no step.
void TForm1::nomeditMouseUp(TSpeedButton*)
{
    Timer1->setEnabled(false);
    repeatcode_.reset();
}

void TForm1::firstrankbtnClick()
{
    converter_.firstrank();
    done();
}

void TForm1::lastrankbtnClick()
{
    converter_.lastrank();
    done();
}

void TForm1::parentbtnClick(TSpeedButton* sender)
{
    if (const auto code = cw::treecode(sender->tag())) {
        converter_.treestep(*code);
        done();
    }
}

// Called by the tree companion with a fraction chosen there. It ends in done() like a command
// typed here, so the companion is told to follow its own choice too.
void TForm1::takefraction(cw::Fraction f)
{
    converter_.setfraction(f);
    done();
}

void TForm1::done()
{
    // Queued after what the command itself queued (its announcement), so
    // that what follows the fraction comes last; once for the commands of one
    // turn of the event loop, as the announcement is.
    if (donequeued_)
        return;
    donequeued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so that a command run by a slot of commanddone can queue
            // a signal of its own.
            donequeued_ = false;
            emit commanddone();
        },
        Qt::QueuedConnection);
}

void TForm1::Image1Click()
{
    opener_.open(QUrl(QString::fromUtf8(homepage)));
}

void TForm1::toggletree()
{
    tree_->toggle();
}

TreeWindow* TForm1::treewindow() const
{
    return tree_->window();
}

void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    if (childAt(event->pos())) // a control's own click, not the free area's
        return;
    // exec returns only once the menu has closed, so the menu can live on the stack.
    QMenu menu(this);
    tree_->additem(menu);
    menu.exec(event->globalPos());
}

// Draws the fraction bar. The painter opens on the form itself, which Qt allows only during a
// paint event, so call this from paintEvent alone.
void TForm1::FormPaint()
{
    QPainter canvas(this);
    canvas.setPen(QPen(qcolor(cw::clBlack), 3, Qt::SolidLine, Qt::FlatCap));
    // Halfway between the bottom of the upper field and the top of the lower: (64 + 27 + 112) / 2
    // = 101, rounded down.
    const int y = (nomedit->y() + nomedit->height() + denomedit->y()) / 2;
    const int left = nomedit->x();
    const int right = nomedit->x() + nomedit->width();
    // A flat-capped line stops short of its end point; the bar includes it.
    canvas.drawLine(left, y, right + 1, y);
}

void TForm1::paintEvent(QPaintEvent*)
{
    FormPaint();
}

// Returning true keeps a key from the field. Commands are tried first, then Delete is noted, then
// the characters are checked.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Tab and Shift+Tab move the focus; only their release reaches the form.
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
            return false;
        if (const auto field = fieldof(qobject_cast<const TEdit*>(watched)); field && keycommand(key, *field))
            return true;
        FormKeyDown(key.key());
        // Arrows and other keys without text skip this loop and reach the field unchanged.
        for (const QChar c : characters(key)) {
            char16_t ch = c.unicode();
            FormKeyPress(ch);
            if (ch == 0)
                return true; // swallowed: the field never sees the key, nor its shortcut
        }
        return false;
    }
    // A key held down can send repeated releases; leaving those out puts off the commit until the
    // key is really let go.
    if (event->type() == QEvent::KeyRelease && !static_cast<const QKeyEvent&>(*event).isAutoRepeat())
        FormKeyUp();
    return QWidget::eventFilter(watched, event);
}
