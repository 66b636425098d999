#include "presentation.h"

#include "treeview.h"

#include <QLatin1String>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

inline constexpr QLatin1String knop("presentatie (F11)");
inline constexpr QLatin1String knoptip(
    "het venster schermvullend, de boom groot genoeg voor een klas; Esc of F11 "
    "sluit af, Ctrl+plus en Ctrl+min maken de getallen en de regels groter of kleiner");

constexpr double screenshare = 1.0 / 30; // the digits' height, read from the back of a classroom
constexpr double sizestep = 1.25; // Ctrl+plus; Ctrl+minus divides by it
constexpr double smallestsize = 0.25; // of the screen's share, which the floor bounds anyway
constexpr double largestsize = 3;

// The share's factor that Ctrl+plus and Ctrl+minus set, kept for the rest
// of the run: a teacher who found the size for the room keeps it.
double chosen = 1;

// The height of one line of a line of text: a label, or a box of text with
// its frame and margin.
int oneline(QWidget& line)
{
    int frame = 0;
    if (auto* box = qobject_cast<QPlainTextEdit*>(&line))
        frame = 2 * box->frameWidth() + static_cast<int>(2 * box->document()->documentMargin());
    return line.fontMetrics().lineSpacing() + frame;
}

} // namespace

Presentation::Presentation(QWidget& window, TreeView& view, std::vector<QWidget*> pictures, std::vector<QWidget*> lines,
    std::function<void(QSize)> textfor)
    : QObject(&window)
    , window_(window)
    , view_(view)
    , pictures_(std::move(pictures))
    , lines_(std::move(lines))
    , textfor_(std::move(textfor))
    , button_(new QPushButton(QString(knop), &window))
{
    button_->setObjectName(QStringLiteral("presentation"));
    button_->setCheckable(true);
    button_->setToolTip(QString(knoptip));
    connect(button_, &QPushButton::toggled, this, [this](bool on) {
        if (on)
            start();
        else
            finish();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_F11), &window), &QShortcut::activated, button_, &QPushButton::toggle);
    const auto key = [this](QKeySequence keys, auto what) {
        auto* shortcut = new QShortcut(keys, &window_);
        shortcut->setEnabled(false);
        connect(shortcut, &QShortcut::activated, this, what);
        keys_.push_back(shortcut);
    };
    key(QKeySequence(Qt::Key_Escape), [this] { end(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { resize(sizestep); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { resize(sizestep); }); // the plus without Shift
    key(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { resize(1 / sizestep); });
}

bool Presentation::on() const
{
    return button_->isChecked();
}

void Presentation::end()
{
    button_->setChecked(false);
}

double Presentation::textfactor() const
{
    return on() ? chosen : 1;
}

double Presentation::digits() const
{
    return window_.screen()->geometry().height() * screenshare * chosen;
}

void Presentation::start()
{
    geometry_ = window_.geometry();
    states_ = window_.windowState();
    hidden_.clear();
    heights_.clear();
    for (QWidget* child : window_.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool kept = std::ranges::count(pictures_, child) + std::ranges::count(lines_, child) > 0;
        if (!kept && !child->isWindow() && !child->isHidden()) {
            child->hide();
            hidden_.emplace_back(child);
        }
    }
    for (QWidget* line : lines_)
        heights_.emplace_back(line->minimumHeight(), line->maximumHeight());
    textfor_(window_.screen()->geometry().size());
    fold();
    // At the screen's own size the digits give way where the first view
    // would not fit; a size the teacher chose holds.
    view_.setleast(digits(), chosen == 1);
    window_.setWindowState(states_ | Qt::WindowFullScreen);
    window_.setGeometry(window_.screen()->geometry()); // where no window manager makes it full screen
    for (QShortcut* key : keys_)
        key->setEnabled(true);
}

void Presentation::fold()
{
    for (QWidget* line : lines_)
        line->setFixedHeight(oneline(*line));
}

void Presentation::finish()
{
    for (QShortcut* key : keys_)
        key->setEnabled(false);
    view_.setleast(0, false);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        lines_[i]->setMinimumHeight(heights_[i].first);
        lines_[i]->setMaximumHeight(heights_[i].second);
    }
    for (const QPointer<QWidget>& child : hidden_)
        if (child)
            child->show();
    hidden_.clear();
    textfor_(geometry_.size());
    if (QLayout* layout = window_.layout())
        layout->activate(); // the least size at that text, before the window takes its size
    window_.setWindowState(states_);
    window_.setGeometry(geometry_);
}

void Presentation::resize(double factor)
{
    chosen = std::clamp(chosen * factor, smallestsize, largestsize);
    if (std::abs(chosen - 1) < 1e-9)
        chosen = 1; // back at the screen's own size after as many steps down as up
    textfor_(window_.screen()->geometry().size()); // the lines as much larger or smaller
    view_.setleast(digits(), chosen == 1);
}
