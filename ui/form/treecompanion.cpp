#include "treecompanion.h"

#include "messageline.h"
#include "treewindow.h"
#include "words.h"

#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace {

constexpr QSize fullsize(800, 600);
constexpr QSize smallest(400, 300); // less room than this on a side is no room
constexpr int gap = 8; // between the two windows

// Puts a window of about fullsize where it leaves the frame uncovered: to its
// right, left, below or above, as far as the screen has room, made smaller
// to fit; where there is no such room it stays where it is.
void placebeside(QWidget& window, QRect frame, QRect screen)
{
    const QRect sides[] = {
        {QPoint(frame.right() + gap, screen.top()), screen.bottomRight()},
        {screen.topLeft(), QPoint(frame.left() - gap, screen.bottom())},
        {QPoint(screen.left(), frame.bottom() + gap), screen.bottomRight()},
        {screen.topLeft(), QPoint(screen.right(), frame.top() - gap)},
    };
    for (const QRect& room : sides) {
        if (room.width() < smallest.width() || room.height() < smallest.height())
            continue;
        const QSize size = fullsize.boundedTo(room.size());
        const int top = std::clamp(frame.top(), room.top(), room.bottom() - size.height() + 1);
        const int left = room.left() == screen.left() && room.right() < frame.left()
            ? room.right() - size.width() + 1
            : std::clamp(frame.left(), room.left(), room.right() - size.width() + 1);
        window.resize(size);
        window.move(left, top);
        return;
    }
}

cw::Fraction fractionof(const cw::Converter& converter)
{
    return {converter.state().nom, converter.state().denom};
}

} // namespace

TreeCompanion::TreeCompanion(
    QWidget& owner, const cw::Converter& converter, MessageLine& told, std::function<void(cw::Fraction)> take)
    : QObject(&owner)
    , owner_(owner)
    , converter_(converter)
    , take_(std::move(take))
    , told_(told)
{
}

void TreeCompanion::toggle()
{
    if (window_ && window_->isVisible() && !window_->isMinimized()) {
        window_->close();
        told_.tell(QString(words::gesloten).arg(window_->windowTitle()));
        return;
    }
    if (!window_) {
        window_ = new TreeWindow(&owner_, engine_);
        window_->setAttribute(Qt::WA_ShowWithoutActivating); // the typing goes on in the main window
        connect(window_, &TreeWindow::picked, this, [this](cw::Fraction f) { take_(f); });
        // A key move goes from the converter's fraction, which the window
        // follows only once the command that changed it is done.
        connect(window_, &TreeWindow::moved, this, [this](cw::Move move) {
            if (const auto target = cw::moveto(fractionof(converter_), move, window_->order()))
                take_(*target);
        });
        connect(window_, &TreeWindow::leave, this, [this] {
            owner_.activateWindow();
            owner_.raise();
        });
        placebeside(*window_, owner_.frameGeometry(), owner_.screen()->availableGeometry());
    }
    window_->follow(fractionof(converter_));
    window_->showNormal();
    window_->raise();
    told_.tell(QString(words::geopend).arg(window_->windowTitle()));
}

void TreeCompanion::enter()
{
    if (!window_ || !window_->isVisible() || window_->isMinimized())
        toggle();
    window_->activateWindow();
    window_->raise();
    window_->view().setFocus(Qt::ShortcutFocusReason);
}

bool TreeCompanion::picturehasfocus() const
{
    return window_ && window_->view().hasFocus();
}

void TreeCompanion::follow()
{
    if (window_ && window_->isVisible())
        window_->follow(fractionof(converter_));
}

void TreeCompanion::additem(QMenu& menu)
{
    QAction* show = menu.addAction(QString(words::boomtonen));
    show->setCheckable(true);
    show->setChecked(window_ && window_->isVisible());
    connect(show, &QAction::triggered, this, &TreeCompanion::toggle);
}
