/*
 * Shows one fraction, current_, in one order, order_: as a picture, in a strip and as lines of
 * text, with a column of approximations beside the picture. follow and setorder change that pair
 * and end in redraw, which works out the scene and the facts once and hands them to the labels,
 * the strip and the view. Picks in the picture, the strip or the column go on to picked and do not
 * change the pair here. exportto paints the view again into an SVG or PNG file and reports in the
 * message line.
 */
#include "treewindow.h"

#include "description.h"
#include "formpalette.h"
#include "orderstrip.h"
#include "treecolors.h"
#include "words.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSvgGenerator>
#include <QVBoxLayout>

namespace {

constexpr int approxwidth = 200; // the best fractions' column: "355/113 67107846 +2.67e-7" and a scroll bar

// Nothing is reduced here, so 6/4 stays 6/4 and the state line can name it beside 3/2.
QString text(cw::Fraction f)
{
    return QString::number(f.nom) + u'/' + QString::number(f.denom);
}

QString title(cw::Order order)
{
    return order == cw::Order::sb ? QString(words::sternbrocotboom) : QString(words::calkinwilfboom);
}

// The line under the picture: a deep node's path has a letter a level, and
// what a box of a few wrapped lines can usefully hold is cut before it is
// laid out, which would take long for a million; what is left out is said
// in words.
constexpr qsizetype longestline = 10000;
constexpr int infolines = 3; // the box's height in lines; longer text scrolls

QString cut(const std::string& line)
{
    // Counted in bytes: of a line of 1,000,000 the first 10,000 are shown and 990,000 are reported
    // as left out. The subtraction below is unsigned, and this test keeps it from wrapping.
    if (line.size() <= static_cast<std::size_t>(longestline))
        return QString::fromStdString(line);
    const QString shown = QString::fromUtf8(line.data(), longestline);
    return shown + words::ingekort.toString().arg(static_cast<qulonglong>(line.size()) - longestline);
}

// The state line: why the fraction has no rank, and what the picture leaves out.
QString stateline(const tree::Scene& scene, cw::Fraction current, bool deep)
{
    QString state;
    switch (scene.state) {
    case tree::State::node:
        if (deep)
            state = QString(words::dieper).arg(text(current)).arg(cw::maxdepth);
        break;
    case tree::State::commonfactor:
        state = QString(words::gemeenfactor).arg(text(current), text(scene.shown));
        break;
    case tree::State::zeroterm:
        state = QString(words::nulterm).arg(text(current));
        break;
    }
    // The scene holds at most 81 nodes of the path, so at depth 100, with 101 nodes from the root,
    // 20 are hidden. The separator is needed only when a sentence already stands before it.
    if (scene.hidden > 0)
        state
            += (state.isEmpty() ? QString() : QString(words::statenext)) + QString(words::verborgen).arg(scene.hidden);
    return state;
}

} // namespace

TreeWindow::TreeWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , view_(new TreeView(this)) // first of the children, so it has the focus when the window is activated
    , strip_(new OrderStrip(this))
    , approx_(new ApproxPanel(this, order_))
    , cworder_(new QRadioButton(QStringLiteral("Calkin-Wilf"), this))
    , sborder_(new QRadioButton(QStringLiteral("Stern-Brocot"), this))
    , ranks_(new QCheckBox(QString(words::rangorde), this))
    , state_(new QLabel(this))
    , info_(new QPlainTextEdit(this))
    , message_(new QLabel(this))
{
    setObjectName(QStringLiteral("treewindow"));
    setPalette(formpalette());
    setAutoFillBackground(true);
    resize(800, 600);
    auto* fit = new QPushButton(QString(words::passend), this);
    fit->setObjectName(QStringLiteral("fit"));
    cworder_->setObjectName(QStringLiteral("cworder"));
    sborder_->setObjectName(QStringLiteral("sborder"));
    ranks_->setObjectName(QStringLiteral("ranks"));
    state_->setObjectName(QStringLiteral("state"));
    info_->setObjectName(QStringLiteral("info"));
    message_->setObjectName(QStringLiteral("message"));
    // Read-only, wrapped anywhere (a path has no spaces), selectable and
    // copyable, its text readable by a screen reader.
    info_->setReadOnly(true);
    // setReadOnly sets the interaction flags itself, so selection by keyboard has to be added
    // after it.
    info_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    info_->setWordWrapMode(QTextOption::WrapAnywhere);
    info_->setFrameShape(QFrame::NoFrame);
    info_->setBackgroundRole(QPalette::Window);
    // Worked out after the frame is removed, so frameWidth() is that of the frame in use; the
    // document margin counts twice, above and below the text.
    info_->setFixedHeight(infolines * info_->fontMetrics().lineSpacing() + 2 * info_->frameWidth()
        + static_cast<int>(2 * info_->document()->documentMargin()));
    info_->setAccessibleName(QString(words::gegevens));
    fit->setToolTip(QString(words::passendtip));
    // Set before the connections below, so it does not call setorder while the window is half
    // built; the redraw at the end fills everything in.
    cworder_->setChecked(true);
    for (auto* label : {state_, message_}) {
        label->setAccessibleName(QString(words::melding));
        label->setWordWrap(true); // a long line wraps, and never widens the window
        label->setMinimumWidth(1);
    }

    auto* controls = new QHBoxLayout;
    controls->addWidget(cworder_);
    controls->addWidget(sborder_);
    controls->addSpacing(16);
    controls->addWidget(ranks_);
    controls->addStretch();
    controls->addWidget(fit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    // The best fractions in a narrow column beside the picture, which keeps
    // the window's whole height less the column's width.
    auto* picture = new QHBoxLayout;
    picture->addWidget(view_, 1);
    approx_->setFixedWidth(approxwidth);
    picture->addWidget(approx_);
    layout->addLayout(picture, 1);
    layout->addWidget(strip_);
    layout->addWidget(state_);
    layout->addWidget(info_);
    layout->addWidget(message_);

    // The two buttons share a parent and so exclude each other: checking Stern-Brocot unchecks
    // Calkin-Wilf, and this one connection then covers both choices.
    connect(cworder_, &QRadioButton::toggled, this, [this](bool on) { setorder(on ? cw::Order::cw : cw::Order::sb); });
    connect(ranks_, &QCheckBox::toggled, this, &TreeWindow::redraw);
    connect(fit, &QPushButton::clicked, view_, &TreeView::fit);
    connect(view_, &TreeView::picked, this, &TreeWindow::picked);
    connect(strip_, &OrderStrip::picked, this, &TreeWindow::picked);
    connect(view_, &TreeView::moved, this, &TreeWindow::moved);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, &TreeWindow::save);
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this, &TreeWindow::leave);
    connect(approx_, &ApproxPanel::picked, this, &TreeWindow::picked);
    connect(approx_, &ApproxPanel::listed, view_, &TreeView::setmarks);
    connect(approx_, &ApproxPanel::numberread, message_, &QLabel::clear); // a refusal no longer holds
    connect(approx_, &ApproxPanel::refused, this, [this](const QString& why) { say(why, treecolors::outofrange); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this), &QShortcut::activated, this, [this] {
        approx_->field().setFocus(Qt::ShortcutFocusReason);
        approx_->field().selectAll();
    });
    setWindowTitle(title(order_));
    redraw();
}

void TreeWindow::follow(cw::Fraction f)
{
    current_ = f;
    redraw();
}

void TreeWindow::setorder(cw::Order order)
{
    // Stored first, because checking the other button can call setorder again through toggled.
    // That inner call brings the same order and finds its button already checked, so it goes no
    // deeper.
    order_ = order;
    (order == cw::Order::cw ? cworder_ : sborder_)->setChecked(true);
    approx_->setorder(order);
    setWindowTitle(title(order));
    redraw();
}

void TreeWindow::redraw()
{
    // The scene comes first because it reduces the fraction, and the facts are about the reduced
    // one: for 6/4 the info box describes 3/2, while the strip still gets 6/4. With a zero term
    // there are no facts, so the info box is empty and the strip gets no rank.
    tree::Scene scene = tree::scene(current_, order_);
    std::optional<cw::Description> facts;
    if (scene.state != tree::State::zeroterm)
        facts = cw::describe(scene.shown, order_);
    state_->setText(stateline(scene, current_, facts && !facts->rank));
    info_->setPlainText(facts ? cut(cw::infotext(*facts)) : QString());
    strip_->follow(current_, order_, facts ? facts->rank : std::nullopt);
    // This comes last because the scene is moved away, and stateline has to read it before that.
    view_->setscene(std::move(scene), ranks_->isChecked());
}

void TreeWindow::say(const QString& text, const QColor& color)
{
    QPalette p = message_->palette();
    p.setColor(QPalette::WindowText, color);
    message_->setPalette(p);
    message_->setText(text);
}

QString TreeWindow::message() const
{
    return message_->text();
}

QString TreeWindow::infoline() const
{
    return info_->toPlainText();
}

bool TreeWindow::exportto(const QString& path)
{
    // The extension alone picks the format, in upper or lower case (tree.SVG is an SVG); another
    // name is refused before any file is opened.
    const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    const bool png = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    if (!svg && !png) {
        say(QString(words::kiesnaam), treecolors::outofrange);
        return false;
    }
    const QRectF area = view_->bounds();
    const QSize size = area.size().toSize();
    // QSaveFile writes to a temporary file and replaces path only in commit(), so a failed export
    // leaves an earlier file as it was.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written && svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(), size));
        generator.setTitle(windowTitle());
        QPainter painter(&generator);
        painter.fillRect(QRect(QPoint(), size), treecolors::ground);
        // Moves the top left of the bounds to the origin of the drawing: if it is (-300, -20),
        // that point lands on (0, 0).
        painter.translate(-area.topLeft());
        view_->draw(painter);
        // Ending the painter completes the SVG output, so it must come before commit(); a failure
        // here counts as a failed write.
        written = painter.end();
    } else if (written) {
        QImage image(size, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so the ground must be filled in before the view
        // draws.
        image.fill(treecolors::ground);
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        view_->draw(painter);
        painter.end();
        written = image.save(&file, "PNG");
    }
    written = written && file.commit();
    if (!written) {
        file.cancelWriting();
        say(QString(words::nietopgeslagen).arg(path, file.errorString()), treecolors::outofrange);
        return false;
    }
    say(QString(words::opgeslagen).arg(path), treecolors::text);
    return true;
}

void TreeWindow::save()
{
    const QString path = QFileDialog::getSaveFileName(
        this, QString(words::boomopslaan), QString(words::boomsvg), QString(words::filters));
    // The path is empty when the dialog is cancelled, and then the message line stays as it was;
    // otherwise exportto reports the outcome itself.
    if (!path.isEmpty())
        exportto(path);
}
