#include "treewindow.h"

#include "bitline.h"
#include "dutchline.h"
#include "fareyexport.h"
#include "fareyname.h"
#include "fareypicture.h"
#include "fareysheetdialog.h"
#include "fareyview.h"
#include "fareywords.h"
#include "fonts.h"
#include "formpalette.h"
#include "infobox.h"
#include "messageline.h"
#include "ordernames.h"
#include "orderstrip.h"
#include "presentation.h"
#include "textscale.h"
#include "treecolors.h"
#include "treeexport.h"
#include "words.h"
#include "worksheetdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QSaveFile>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>

namespace {

// The best fractions' column: "355/113 67107846 +2,67e-7" and a scroll bar,
// at the text's size the window opens with.
constexpr int approxwidth = 220;
constexpr int statelines = 2; // the state line's fixed height, so that nothing moves when it changes

struct LessonWay {
    tree::By by;
    QLatin1String name;
};
constexpr std::array lessonways {LessonWay {tree::By::path, words::hetpad}, LessonWay {tree::By::row, words::eenrij}};

QString text(cw::Fraction f)
{
    return QString::number(f.nom) + u'/' + QString::number(f.denom);
}

QString title(cw::Order order)
{
    return treename(order);
}

// The line under the picture: a deep node's path has a letter a level, and
// what a box of a few wrapped lines can usefully hold is cut before it is
// laid out, which would take long for a million; what is left out is said
// in words.
constexpr qsizetype longestline = 10000;
constexpr int firstlastrow = 4; // whole rows: the last row drawn when the window opens
constexpr qsizetype rowsaid = 8; // a row step's rules said, all of row 3's; of a longer row the rest are counted

QString cut(const QString& line)
{
    if (line.size() <= longestline)
        return line;
    return line.left(longestline) + words::ingekort.toString().arg(line.size() - longestline);
}

// The state line: why the fraction has no rank, what the picture leaves out,
// and in the Stern-Brocot order the rank the main window counts.
QString stateline(const tree::Scene& scene, const cw::Survey& survey, bool deep, int lastrow)
{
    const cw::Fraction current = survey.asked;
    QString state;
    if (scene.rows && scene.state != tree::State::zeroterm && scene.depth > std::uint64_t(lastrow))
        state = QString(words::onderrijen).arg(text(current)).arg(scene.depth).arg(lastrow);
    const auto add
        = [&state](const QString& part) { state += (state.isEmpty() ? QString() : QString(words::statenext)) + part; };
    switch (scene.state) {
    case tree::State::node:
        if (deep)
            add(QString(words::dieper).arg(text(current)).arg(cw::maxdepth));
        break;
    case tree::State::commonfactor:
        add(QString(words::gemeenfactor).arg(text(current), text(scene.shown)));
        break;
    case tree::State::zeroterm:
        add(QString(words::nulterm).arg(text(current)));
        break;
    }
    if (scene.hidden > 0)
        add(QString(words::verborgen).arg(scene.hidden));
    if (survey.calkinwilfrank)
        add(QString(words::tweerangordes)
                .arg(text(current))
                .arg(*survey.description->rank)
                .arg(*survey.calkinwilfrank)
                .arg(ordername(survey.order)));
    else if (!cw::entry(survey.order).calkinwilf() && survey.description && survey.description->rank)
        add(QString(words::geencalkinwilf) // L's 0/1
                .arg(text(current))
                .arg(*survey.description->rank)
                .arg(ordername(survey.order)));
    return state;
}

// A title as a file's name: without the characters that a name on the
// desktop's or a memory stick's file system cannot hold ("/" of a fraction).
QString filename(QString title)
{
    constexpr QStringView forbidden(u"/\\:*?\"<>|");
    for (QChar& c : title)
        if (forbidden.contains(c) || c.unicode() < 0x20)
            c = u'_';
    return title;
}

} // namespace

TreeWindow::TreeWindow(QWidget* parent, const cw::Surveyor& engine)
    : QWidget(parent, Qt::Window)
    , engine_(engine)
    , view_(new TreeView(this)) // first of the children, so it has the focus when the window is activated
    , farey_(new FareyView(this))
    , fareyon_(new QPushButton(QString(fareywords::knop), this))
    , strip_(new OrderStrip(this))
    , approx_(new ApproxPanel(this, order_))
    , orderbox_(new QComboBox(this))
    , ranks_(new QCheckBox(QString(words::rangorde), this))
    , rows_(new QCheckBox(QString(words::helerijen), this))
    , lastrow_(new QSpinBox(this))
    , fit_(new QPushButton(QString(words::passend), this))
    , panel_(new QPushButton(QString(words::getalknop), this))
    , worksheet_(new QPushButton(words::oefenblad.toString(), this))
    , guess_(new QPushButton(QString(words::raden), this))
    , lesson_(new QPushButton(QString(words::stapvoorstap), this))
    , lessonby_(new QComboBox(this))
    , lessonway_(new QWidget(this))
    , state_(new QLabel(this))
    , info_(new InfoBox(this))
    , bits_(new BitLine(this))
    , message_(new MessageLine(this))
    , presentation_(new Presentation(*this, *view_, {view_, farey_}, {message_, info_},
          [this](QSize size) { scaletext(textscale::points(size, presentation_->textfactor())); }))
{
    setObjectName(QStringLiteral("treewindow"));
    setPalette(formpalette());
    setFont(arialpoints(textscale::openingpoints)); // the main window's typeface, at a size read at a distance
    setAutoFillBackground(true);
    resize(800, 600);
    setupcontrols();
    setupinfo();
    arrange();
    connectcontrols();
    connectpanel();
    connectguessing();
    connectlesson();
    connectfarey();
    setWindowTitle(title(order_));
    redraw();
}

void TreeWindow::setupcontrols()
{
    fit_->setObjectName(QStringLiteral("fit"));
    rows_->setObjectName(QStringLiteral("rows"));
    lastrow_->setObjectName(QStringLiteral("lastrow"));
    lastrow_->setRange(1, tree::maxrows);
    lastrow_->setValue(firstlastrow);
    lastrow_->setEnabled(false);
    lastrow_->setAccessibleName(QString(words::totrij));
    orderbox_->setObjectName(QStringLiteral("order"));
    orderbox_->setToolTip(QString(words::volgordetip));
    orderbox_->setAccessibleName(QString(words::volgordekeuze));
    for (const cw::OrderEntry& e : cw::orders)
        orderbox_->addItem(ordername(e.order), static_cast<int>(e.order));
    ranks_->setObjectName(QStringLiteral("ranks"));
    fit_->setToolTip(QString(words::passendtip));
    panel_->setObjectName(QStringLiteral("showpanel"));
    panel_->setCheckable(true);
    panel_->setToolTip(QString(words::getalknoptip));
    worksheet_->setObjectName(QStringLiteral("worksheet"));
    worksheet_->setToolTip(QString(words::oefenbladtip));
    approx_->hide(); // until asked for: the picture first
    view_->showmarks(false);
    orderbox_->setCurrentIndex(orderbox_->findData(static_cast<int>(order_)));
}

// The lines under the picture: the state line, the node's description and
// the message line.
void TreeWindow::setupinfo()
{
    state_->setObjectName(QStringLiteral("state"));
    info_->setObjectName(QStringLiteral("info"));
    message_->setObjectName(QStringLiteral("message"));
    info_->setAccessibleName(QString(words::gegevens));
    for (QLabel* label : {state_, static_cast<QLabel*>(message_)}) {
        label->setAccessibleName(QString(words::melding));
        label->setWordWrap(true); // a long line wraps, and never widens the window
        label->setMinimumWidth(1);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    fitlines();
    // The message line is shown with its first message: a screen reader
    // speaks a notification each time it is shown, also when it is empty.
    QSizePolicy keeps = message_->sizePolicy();
    keeps.setRetainSizeWhenHidden(true);
    message_->setSizePolicy(keeps);
    message_->hide();
}

// Of fixed heights, so that the picture keeps its size whatever they say.
void TreeWindow::fitlines()
{
    state_->setFixedHeight(statelines * state_->fontMetrics().lineSpacing());
    message_->setFixedHeight(statelines * message_->fontMetrics().lineSpacing());
}

// The text beside the picture at a size, and what is measured in it; the
// number panel no narrower than at the opening size, where its longest
// entries were measured.
void TreeWindow::scaletext(double points)
{
    if (font().pointSizeF() == points)
        return;
    setFont(arialpoints(points));
    fitlines();
    if (presentation_->on())
        presentation_->fold();
    approx_->setFixedWidth(int(approxwidth * std::max(1.0, points / textscale::openingpoints)));
}

void TreeWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    scaletext(textscale::points(event->size(), presentation_->textfactor()));
}

void TreeWindow::arrange()
{
    auto* lastrowlabel = new QLabel(QString(words::totrij), this);
    lastrowlabel->setBuddy(lastrow_);
    auto* controls = new QHBoxLayout;
    auto* orderlabel = new QLabel(QString(words::volgordekeuze), this);
    orderlabel->setBuddy(orderbox_);
    controls->addWidget(orderlabel);
    controls->addWidget(orderbox_);
    controls->addSpacing(16);
    controls->addWidget(ranks_);
    controls->addSpacing(16);
    controls->addWidget(rows_);
    controls->addWidget(lastrowlabel);
    controls->addWidget(lastrow_);
    controls->addStretch();
    controls->addWidget(fit_);
    controls->addWidget(worksheet_);
    controls->addWidget(panel_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(controls);
    // The best fractions, when shown, in a narrow column beside the picture,
    // which keeps the window's whole height less the column's width.
    auto* picture = new QHBoxLayout;
    picture->addWidget(view_, 1);
    picture->addWidget(farey_, 1);
    approx_->setFixedWidth(approxwidth);
    picture->addWidget(approx_);
    layout->addLayout(picture, 1);
    layout->addWidget(strip_);
    // What the picture leaves out and what the window reports, side by side
    // in a row of fixed height.
    auto* lines = new QHBoxLayout;
    lines->addWidget(state_, 3);
    lines->addWidget(message_, 2);
    // The lesson's controls, beside what the lesson says, where the first
    // row keeps within the narrowest window and the picture its height.
    lines->addWidget(lesson_, 0, Qt::AlignTop);
    // The lesson's choice only while it runs, where the message line has
    // the room otherwise.
    auto* lessonway = new QHBoxLayout(lessonway_);
    lessonway->setContentsMargins(0, 0, 0, 0);
    auto* lessonbylabel = new QLabel(QString(words::perstap), lessonway_);
    lessonbylabel->setBuddy(lessonby_);
    lessonby_->setParent(lessonway_);
    lessonway->addWidget(lessonbylabel, 0, Qt::AlignTop);
    lessonway->addWidget(lessonby_, 0, Qt::AlignTop);
    lessonway_->hide();
    lines->addWidget(lessonway_, 0, Qt::AlignTop);
    lines->addWidget(guess_, 0, Qt::AlignTop);
    lines->addWidget(fareyon_, 0, Qt::AlignTop);
    lines->addWidget(&presentation_->button(), 0, Qt::AlignTop);
    layout->addLayout(lines);
    // The node's line, and beside it the rank's bits over its path.
    auto* node = new QHBoxLayout;
    node->addWidget(info_, 3);
    node->addWidget(bits_, 2);
    layout->addLayout(node);
}

void TreeWindow::connectcontrols()
{
    connect(orderbox_, &QComboBox::activated, this,
        [this] { setorder(static_cast<cw::Order>(orderbox_->currentData().toInt())); });
    connect(ranks_, &QCheckBox::toggled, this, &TreeWindow::redraw);
    connect(rows_, &QCheckBox::toggled, this, [this](bool on) {
        lastrow_->setEnabled(on || lessonby() == tree::By::row);
        fit_->setToolTip(QString(on ? words::passendrijen : words::passendtip));
        redraw();
        view_->fit(); // a new way of drawing starts fitted
    });
    connect(lastrow_, &QSpinBox::valueChanged, this, [this] {
        redraw();
        view_->fit();
    });
    connect(fit_, &QPushButton::clicked, view_, &TreeView::fit);
    connect(panel_, &QPushButton::toggled, approx_, &ApproxPanel::setVisible);
    connect(panel_, &QPushButton::toggled, view_, &TreeView::showmarks);
    connect(worksheet_, &QPushButton::clicked, this, &TreeWindow::makeworksheet);
    connect(view_, &TreeView::picked, this, &TreeWindow::picked);
    connect(strip_, &OrderStrip::picked, this, &TreeWindow::picked);
    connect(view_, &TreeView::moved, this, &TreeWindow::moved);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, &TreeWindow::save);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &TreeWindow::print);
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this, &TreeWindow::leave);
}

// The best fractions of a number: picked, marked in the picture, refused.
void TreeWindow::connectpanel()
{
    connect(approx_, &ApproxPanel::picked, this, &TreeWindow::picked);
    connect(approx_, &ApproxPanel::listed, view_, &TreeView::setmarks);
    connect(approx_, &ApproxPanel::descended, view_, &TreeView::setdescent);
    connect(approx_, &ApproxPanel::numberread, message_, &QLabel::clear); // a refusal no longer holds
    connect(approx_, &ApproxPanel::refused, this, [this](const QString& why) { say(why, treecolors::outofrange); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this), &QShortcut::activated, this, [this] {
        panel_->setChecked(true);
        approx_->field().setFocus(Qt::ShortcutFocusReason);
        approx_->field().selectAll();
    });
}

// Raden: the button hides a third of the drawn nodes (or shows all again);
// Ctrl+click hides one; a click on a hidden node or Enter shows one.
void TreeWindow::connectguessing()
{
    guess_->setObjectName(QStringLiteral("guess"));
    guess_->setCheckable(true);
    guess_->setToolTip(QString(words::radentip));
    view_->sethidden(&hidden_);
    connect(guess_, &QPushButton::toggled, this, [this](bool on) {
        hidden_.clear();
        if (on)
            hidden_.hideshare(view_->scene(), QRandomGenerator::global()->generate());
        view_->update();
    });
    connect(view_, &TreeView::hidden, this, [this](int node) {
        hidden_.hide(view_->scene(), node);
        const QSignalBlocker quiet(guess_);
        guess_->setChecked(!hidden_.empty());
        view_->update();
    });
    connect(view_, &TreeView::revealed, this, [this](cw::Fraction f) {
        hidden_.reveal(f);
        const QSignalBlocker quiet(guess_);
        guess_->setChecked(!hidden_.empty());
        view_->update();
    });
}

void TreeWindow::connectlesson()
{
    lesson_->setObjectName(QStringLiteral("lesson"));
    lesson_->setCheckable(true);
    lesson_->setToolTip(QString(words::stapvoorstaptip));
    lessonby_->setObjectName(QStringLiteral("lessonby"));
    lessonby_->setToolTip(QString(words::perstaptip));
    lessonby_->setAccessibleName(QString(words::perstapkeuze));
    for (const LessonWay& way : lessonways)
        lessonby_->addItem(QString(way.name), static_cast<int>(way.by));
    lessonby_->setEnabled(false); // until the lesson starts; out of the Tab order till then
    const auto restart = [this] {
        step_ = 0;
        lastrow_->setEnabled(rows_->isChecked() || lessonby() == tree::By::row);
        redraw();
        view_->fit(); // a new way of drawing starts fitted
        view_->setFocus(Qt::OtherFocusReason); // where its keys are
    };
    connect(lesson_, &QPushButton::toggled, this, [this, restart](bool on) {
        lessonby_->setEnabled(on);
        lessonway_->setVisible(on);
        if (!on)
            view_->setlesson(false, {});
        restart();
    });
    connect(lessonby_, &QComboBox::activated, this, restart);
    connect(
        new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this), &QShortcut::activated, lesson_, &QPushButton::toggle);
    connect(view_, &TreeView::stepped, this, [this](int by) {
        if (by == 0)
            step_ = 0;
        else if (by < 0 && step_ > 0)
            --step_;
        else if (by > 0)
            ++step_; // held to the path's or the rows' end by the cut
        redraw();
    });
}

std::optional<tree::By> TreeWindow::lessonby() const
{
    if (!lesson_->isChecked())
        return std::nullopt;
    return static_cast<tree::By>(lessonby_->currentData().toInt());
}

tree::Scene TreeWindow::lessonscene(tree::Scene scene)
{
    const std::optional<tree::By> by = lessonby();
    if (!by)
        return scene;
    switch (*by) {
    case tree::By::path:
        return pathlesson(std::move(scene));
    case tree::By::row:
        return rowlesson(std::move(scene));
    }
    return scene; // not reached: every way is named above
}

tree::Scene TreeWindow::pathlesson(tree::Scene scene)
{
    const std::vector<tree::Step> steps = tree::pathsteps(scene, order_);
    if (steps.empty()) {
        view_->setlesson(true, {});
        return scene;
    }
    step_ = std::min(step_, steps.size() - 1);
    const tree::Scene cut = tree::upto(scene, steps, step_);
    const tree::Step& step = steps[step_];
    const QString rule = QString::fromStdString(step.rule);
    std::vector<EdgeRule> rules;
    if (!rule.isEmpty())
        rules.push_back({int(step_), rule});
    view_->setlesson(true, std::move(rules));
    const tree::Node& node = cut.nodes.back();
    if (step_ == 0)
        say(QString(words::stapwortel).arg(rule.isEmpty() ? text(node.fraction) : rule), treecolors::text);
    else
        say(QString(words::stapkind)
                .arg(step_)
                .arg(text(cut.nodes[step_ - 1].fraction),
                    QString(node.side == cw::Side::left ? words::linkerkind : words::rechterkind),
                    rule.isEmpty() ? text(node.fraction) : rule),
            treecolors::text);
    return cut;
}

// The row's first rules are said, also those the picture has no room for,
// and how many more there are: a row of 1,024 is not read out to a class.
tree::Scene TreeWindow::rowlesson(tree::Scene scene)
{
    const std::vector<std::vector<tree::Step>> steps = tree::rowsteps(scene, order_);
    if (steps.empty()) {
        view_->setlesson(true, {});
        return scene;
    }
    step_ = std::min(step_, steps.size() - 1);
    std::vector<EdgeRule> rules;
    QStringList said;
    for (const tree::Step& step : steps[step_]) {
        const QString rule = QString::fromStdString(step.rule);
        if (!rule.isEmpty())
            rules.push_back({step.node, rule});
        if (said.size() < rowsaid)
            said << (rule.isEmpty() ? text(scene.nodes[std::size_t(step.node)].fraction) : rule);
    }
    view_->setlesson(true, std::move(rules));
    QString line = said.join(words::regelscheiding);
    if (const qsizetype more = qsizetype(steps[step_].size()) - said.size(); more > 0)
        line += words::ennog.toString().arg(more);
    say(QString(words::staprij).arg(step_).arg(line), treecolors::text);
    return tree::rowsupto(scene, step_);
}

// The Farey view in the picture's place while its button is down; its
// picks go where the picture's go.
void TreeWindow::connectfarey()
{
    fareyon_->setObjectName(QStringLiteral("fareyon"));
    fareyon_->setCheckable(true);
    fareyon_->setToolTip(QString(fareywords::knoptip));
    farey_->hide();
    farey_->follow(current_);
    farey_->settree(order_);
    setTabOrder(guess_, fareyon_); // where the layout puts it, not after the picture
    setTabOrder(fareyon_, &presentation_->button()); // and the bit line stays the last

    connect(fareyon_, &QPushButton::toggled, this, [this](bool on) {
        view_->setVisible(!on);
        farey_->setVisible(on);
        (on ? static_cast<QWidget*>(farey_) : view_)->setFocus(Qt::OtherFocusReason);
    });
    connect(farey_, &FareyView::picked, this, &TreeWindow::picked);
    // A screen reader hears a notification wherever the focus is; a change of
    // the picture's name it would not speak while a term is its locus of focus.
    connect(farey_, &FareyView::told, this,
        [this](const QString& shown, const QString& spoken) { say(shown, treecolors::text, spoken); });
}

void TreeWindow::follow(cw::Fraction f)
{
    current_ = f;
    farey_->follow(f);
    redraw();
}

void TreeWindow::setorder(cw::Order order)
{
    order_ = order;
    orderbox_->setCurrentIndex(orderbox_->findData(static_cast<int>(order)));
    approx_->setorder(order);
    farey_->settree(order);
    setWindowTitle(title(order));
    redraw();
}

void TreeWindow::redraw()
{
    const bool rows = rows_->isChecked() || lessonby() == tree::By::row; // a row lesson steps through whole rows
    const cw::Sight sight {rows ? std::optional(lastrow_->value()) : std::nullopt};
    if (!survey_ || survey_->asked != current_ || survey_->order != order_ || survey_->sight.lastrow != sight.lastrow)
        survey_ = engine_(current_, order_, sight);
    const cw::Survey& survey = *survey_;
    tree::Scene scene = tree::scene(survey);
    const bool deep = survey.description && !survey.description->rank;
    state_->setText(stateline(scene, survey, deep, lastrow_->value()));
    info_->setPlainText(survey.description ? cut(dutchline(*survey.description)) : QString());
    bits_->follow(survey);
    strip_->follow(survey);
    view_->setscene(lessonscene(std::move(scene)), ranks_->isChecked());
}

void TreeWindow::say(const QString& text, const QColor& color, const QString& spoken)
{
    message_->showmessage(text, color, spoken);
    if (message_->isHidden())
        message_->show(); // and so told
    else
        message_->announce({});
}

void TreeWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) { // closed, not minimised: what it said is over
        presentation_->end();
        message_->hide();
        message_->clear();
    }
}

QString TreeWindow::message() const
{
    return message_->text();
}

QString TreeWindow::infoline() const
{
    return info_->toPlainText();
}

bool TreeWindow::exportto(const QString& path, double resolution)
{
    const auto is
        = [&path](const char* extension) { return path.endsWith(QLatin1String(extension), Qt::CaseInsensitive); };
    if (!is(".svg") && !is(".png") && !is(".pdf")) {
        say(QString(words::kiesnaam), treecolors::outofrange);
        return false;
    }
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    const QSize farey = farey_->picture().size(); // the Farey view, while it is shown, is the picture
    if (written && farey_->isVisible() && is(".svg"))
        written = fareyexport::svg(file, farey_->order(), current_, farey_->picture().rows(), farey, pagetitle());
    else if (written && farey_->isVisible() && is(".png"))
        written = fareyexport::png(file, farey_->order(), current_, farey_->picture().rows(), farey, resolution);
    else if (written && farey_->isVisible())
        written = fareyexport::pdf(file, farey_->order(), current_, farey_->picture().rows(), pagetitle());
    else if (written && is(".svg"))
        written = treeexport::svg(file, view_->picture(), windowTitle());
    else if (written && is(".png"))
        written = treeexport::png(file, view_->picture(), resolution);
    else if (written)
        written = treeexport::pdf(file, view_->picture(), pagetitle());
    return saved(file, written);
}

bool TreeWindow::saved(QSaveFile& file, bool written)
{
    written = written && file.commit();
    if (!written) {
        file.cancelWriting();
        say(QString(words::nietopgeslagen).arg(file.fileName(), file.errorString()), treecolors::outofrange);
        return false;
    }
    say(QString(words::opgeslagen).arg(file.fileName()), treecolors::text);
    return true;
}

QString TreeWindow::pagetitle() const
{
    if (farey_->isVisible())
        return QString(fareywords::paginatitel).arg(fareyname(farey_->order(), Writing::page), text(current_));
    const QString shown
        = view_->scene().rows ? QString(words::rijentitel).arg(lastrow_->value()) : QString(words::buurttitel);
    return words::paginatitel.toString().arg(windowTitle(), text(current_), shown);
}

bool TreeWindow::printto(QPrinter& printer)
{
    const bool printed = farey_->isVisible()
        ? fareyexport::page(printer, farey_->order(), current_, farey_->picture().rows(), pagetitle())
        : treeexport::pages(printer, view_->picture(), pagetitle());
    const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    say(QString(printed ? words::afgedrukt : words::nietafgedrukt).arg(where),
        printed ? treecolors::text : treecolors::outofrange);
    return printed;
}

void TreeWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(treeexport::orientation(view_->picture()));
    // The job's name in the queue, and the file's that the dialog suggests.
    printer.setDocName(filename(pagetitle()));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printto(printer);
}

void TreeWindow::save()
{
    // The types in the order of words.h: SVG, PNG 1x, PNG 2x, PNG A4 at 300 dpi, PDF.
    const QStringList types {QString(words::filtersvg), QString(words::filterpng), words::filterpng2.toString(),
        QString(words::filterpnga4), QString(words::filterpdf)};
    const QStringList suffixes {QStringLiteral("svg"), QStringLiteral("png"), QStringLiteral("png"),
        QStringLiteral("png"), QStringLiteral("pdf")};
    QFileDialog dialog(this, QString(words::boomopslaan), lastfolder_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(types);
    dialog.setDefaultSuffix(suffixes[0]); // added to a name without an extension
    dialog.selectFile(QString(words::boomsvg));
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
        [&](const QString& type) { dialog.setDefaultSuffix(suffixes.value(types.indexOf(type), suffixes[0])); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    lastfolder_ = QFileInfo(path).absolutePath();
    const qsizetype type = types.indexOf(dialog.selectedNameFilter());
    const double resolution = type == 2 ? 2.0 : type == 3 ? treeexport::a4at300(view_->picture()) : 1.0;
    exportto(path, resolution);
}

bool TreeWindow::saveworksheet(const QString& path, const worksheet::Sheet& sheet)
{
    const cw::Survey rows = engine_({1, 1}, order_, cw::Sight {sheet.lastrow});
    QSaveFile file(path);
    return saved(file, file.open(QIODevice::WriteOnly) && worksheet::pdf(file, rows, sheet));
}

bool TreeWindow::savefareysheet(const QString& path, const fareysheet::Sheet& sheet)
{
    QSaveFile file(path);
    return saved(file, file.open(QIODevice::WriteOnly) && fareysheet::pdf(file, sheet));
}

void TreeWindow::makeworksheet()
{
    if (farey_->isVisible()) {
        makefareysheet();
        return;
    }
    WorksheetDialog ask(this, lastrow_->value());
    if (ask.exec() != QDialog::Accepted)
        return;
    const worksheet::Sheet sheet = ask.sheet();
    QFileDialog dialog(this, QString(words::oefenbladkop), lastfolder_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QString(words::filteroefenblad));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QString(words::oefenbladpdf).arg(sheet.number));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    lastfolder_ = QFileInfo(path).absolutePath();
    saveworksheet(path, sheet);
}

// The worksheet of the Farey view while it is shown.
void TreeWindow::makefareysheet()
{
    FareySheetDialog ask(this, farey_->order());
    if (ask.exec() != QDialog::Accepted)
        return;
    const fareysheet::Sheet sheet = ask.sheet();
    QFileDialog dialog(this, QString(words::oefenbladkop), lastfolder_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QString(words::filteroefenblad));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QString(fareywords::bladpdf).arg(sheet.order).arg(sheet.number));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    lastfolder_ = QFileInfo(path).absolutePath();
    savefareysheet(path, sheet);
}
