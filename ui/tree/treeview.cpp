#include "treeview.h"

#include "fonts.h"
#include "treecolors.h"
#include "words.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double zoomstep = 1.25; // one wheel step or Ctrl+plus; Ctrl+minus divides by it
constexpr int dragthreshold = 5; // pixels a press moves before it is a drag, not a click
constexpr int fontheight = 13; // at scale 1; scaled below the floor, labels are not drawn
constexpr double focusgap = 4; // between the current node's box and the focus mark around it
constexpr double focuspen = 2;
constexpr double bitclearance = 1.5; // pixels between the focus mark and the bit over it
constexpr double givestep = 1.05; // a presentation's size given way, a step at a time

QString term(cw::Term t)
{
    return QString::number(t);
}

} // namespace

TreeView::TreeView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("treeview"));
    setFocusPolicy(Qt::StrongFocus);
    // Default hinting: an SVG export has no hinted glyph advances to keep to.
    QFont font = arial(fontheight);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    setFont(font);
    setAutoFillBackground(false);
    setAccessibleName(QString(words::boom));
}

void TreeView::setscene(tree::Scene scene, bool ranks)
{
    const tree::Scene& old = picture_.scene();
    const bool moved = !scene.marked || !old.marked || scene.shown != old.shown;
    const QSizeF before = picture_.layout().box();
    picture_.setscene(std::move(scene), ranks, font(), lesson_);
    picture_.setfloor(floorpixels(*this));
    viewport_.resize(size());
    viewport_.setreadable(readablescale(), leastscale(), hintband());
    ++generation_;
    const QSizeF box = picture_.layout().box();
    const bool grown = box.width() > before.width() || box.height() > before.height();
    columns_ = 0; // laid out afresh
    relayout();
    if (!viewport_.moved() && (moved || grown))
        fitfirst(); // as "passend" does
    else if (moved)
        viewport_.bringintoview(picture_);
    else if (grown)
        viewport_.fit(
            picture_, viewport_.scale()); // larger boxes (ranks shown): the neighbourhood still in view, no larger
    update();
    if (moved)
        announce();
}

void TreeView::setmarks(std::vector<cw::Fraction> marks)
{
    picture_.setrings(std::move(marks));
    update();
}

void TreeView::setdescent(std::vector<DescentMark> steps)
{
    picture_.setdescent(std::move(steps));
    update();
}

void TreeView::showmarks(bool shown)
{
    picture_.showmarks(shown);
    update();
}

bool TreeView::relayout()
{
    const tree::Scene& given = picture_.given();
    if (!given.rows) {
        const Viewport::Fold fold = viewport_.fold(given, picture_.layout());
        if (fold.top == fold_.top && fold.levels == fold_.levels && columns_ == -1)
            return false;
        fold_ = fold;
        columns_ = -1;
        picture_.setdrawn(tree::fold(given, fold.top, fold.levels));
        return true;
    }
    const int columns = picture_.layout().columnsfor(width() / readablescale());
    if (columns == columns_)
        return false;
    columns_ = columns;
    picture_.setdrawn(tree::wrap(given, columns));
    return true;
}

void TreeView::sethidden(const tree::Hidden* hidden)
{
    picture_.sethidden(hidden);
    update();
}

void TreeView::setlesson(bool on, std::vector<EdgeRule> rules)
{
    lesson_ = on;
    picture_.setrules(std::move(rules));
    update();
}

std::vector<QRectF> TreeView::rulerects() const
{
    std::vector<QRectF> rects;
    for (const QRectF& r : picture_.ruleplaces(scene()))
        rects.push_back(r.isEmpty() ? r : viewport_.toview(r));
    return rects;
}

std::optional<int> TreeView::nodeat(QPointF point) const
{
    for (int i = 0; i < static_cast<int>(scene().nodes.size()); ++i)
        if (noderect(i).contains(point))
            return i;
    return std::nullopt;
}

QString TreeView::nodename(int node) const
{
    if (guessed(node))
        return QString(words::verborgenknoop);
    const auto& n = scene().nodes[static_cast<std::size_t>(node)];
    return QString(words::gesproken).arg(term(n.fraction.nom), term(n.fraction.denom), ranktext(n));
}

QRect TreeView::nodeonscreen(int node) const
{
    const QRect local = noderect(node).toAlignedRect();
    return {mapToGlobal(local.topLeft()), local.size()};
}

std::optional<int> TreeView::nodeatscreen(QPoint point) const
{
    return nodeat(mapFromGlobal(point));
}

QRectF TreeView::focusmark() const
{
    if (!scene().marked)
        return {};
    const QRectF box = noderect(*scene().marked);
    const double out = focusgap + focuspen / 2;
    // Its top side lower where the bit on the edge into the node leaves
    // less room over the box, down to the box's own border: the row gap is
    // the bit's, as tall as the least first view allows.
    double above = out;
    if (const QRectF bit = bitrect(*scene().marked); !bit.isEmpty() && picture_.readable(viewport_.scale()))
        above = std::clamp(box.top() - bit.bottom() - bitclearance, 0.0, out);
    return box.adjusted(-out, -above, out, out);
}

std::optional<int> TreeView::currentnode() const
{
    return scene().marked;
}

void TreeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), treecolors::ground);
    painter.translate(-viewport_.offset());
    painter.scale(viewport_.scale(), viewport_.scale());
    picture_.draw(painter, viewport_.shown(), viewport_.scale());
    painter.resetTransform();
    if (hasFocus() && scene().marked) {
        QPen mark(treecolors::text, focuspen, Qt::DashLine);
        painter.setPen(mark);
        painter.setBrush(Qt::NoBrush);
        const double inside = focuspen / 2;
        painter.drawRoundedRect(focusmark().adjusted(inside, inside, -inside, -inside), 6, 6);
    }
    if (const QString line = hint(); !line.isEmpty()) {
        const QFontMetricsF metrics(font());
        const QRectF band(0, height() - hintband(), width(), hintband());
        painter.fillRect(band, treecolors::ground);
        painter.setPen(treecolors::text);
        painter.drawText(band.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(line, Qt::ElideRight, band.width() - 12));
    }
}

double TreeView::hintband() const
{
    return QFontMetricsF(font()).height() + 6;
}

double TreeView::floorscale() const
{
    // A pixel above the floor: a scaled glyph, drawn unhinted at a fraction
    // of a pixel, blurs by about that much.
    return (std::ceil(floorpixels(*this)) + 1) / fontheight;
}

double TreeView::readablescale() const
{
    if (least_ <= 0)
        return floorscale();
    // The digits are as tall as the capitals, with the floor's pixel of blur.
    return std::max(floorscale(), (std::ceil(least_) + 1) / QFontMetricsF(font()).capHeight());
}

void TreeView::setleast(double pixels, bool givesway)
{
    least_ = pixels;
    givesway_ = givesway;
    viewport_.forget();
    fitfirst();
    update();
}

void TreeView::fitfirst()
{
    viewport_.setreadable(readablescale(), leastscale(), hintband());
    relayout();
    viewport_.fit(picture_);
    // Given way, the path stays folded as at the presentation's size: more
    // levels of it would widen the view as much as they lengthen it.
    for (double scale = readablescale();
         givesway_ && scene().marked && !scene().rows && !viewport_.whole(picture_) && scale > floorscale();) {
        scale = std::max(floorscale(), scale / givestep);
        viewport_.setreadable(scale, leastscale(), hintband());
        viewport_.fit(picture_);
    }
}

double TreeView::leastscale() const
{
    if (least_ > 0)
        return readablescale();
    // The floor's own pixel, without the one for the blur: where the first
    // view would otherwise lose the current node's parent.
    return std::ceil(floorpixels(*this)) / fontheight;
}

QString TreeView::hint() const
{
    if (scene().nodes.empty())
        return {};
    if (!picture_.readable(viewport_.scale()))
        return QString(words::tekleinvoorgetallen);
    if (!viewport_.whole(picture_))
        return QString(words::passtniet);
    return {};
}

void TreeView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update(); // the focus mark goes
}

void TreeView::resizeEvent(QResizeEvent*)
{
    viewport_.resize(size());
    if (relayout())
        viewport_.forget(); // the lines or the fold moved: fitted again around the current node
    if (viewport_.moved())
        viewport_.bringintoview(picture_);
    else
        fitfirst();
    update();
}

void TreeView::fit()
{
    viewport_.forget();
    fitfirst();
    update();
}

void TreeView::zoom(double factor, QPointF around)
{
    viewport_.zoom(picture_, factor, around);
    update();
}

void TreeView::wheelEvent(QWheelEvent* event)
{
    const QPoint steps = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier)
        zoom(steps.y() > 0 ? zoomstep : 1 / zoomstep, event->position());
    else
        viewport_.pan(QPointF(steps.x(), steps.y()) / 2);
    update();
    event->accept();
}

void TreeView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = event->position();
    dragged_ = false;
}

void TreeView::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_)
        return;
    const QPointF delta = event->position() - *pressed_;
    if (!dragged_ && delta.manhattanLength() < dragthreshold)
        return;
    dragged_ = true;
    viewport_.pan(delta);
    pressed_ = event->position();
    update();
}

void TreeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    const bool click = !dragged_;
    pressed_.reset();
    if (!click)
        return;
    const auto node = nodeat(event->position());
    if (!node)
        return;
    if (event->modifiers() & Qt::ControlModifier)
        emit hidden(*node);
    else if (guessed(*node))
        emit revealed(scene().nodes[static_cast<std::size_t>(*node)].fraction);
    else
        emit picked(scene().nodes[static_cast<std::size_t>(*node)].fraction);
}

void TreeView::keyPressEvent(QKeyEvent* event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Keys zoom around the current node, which stays where it is.
    const QPointF centre = scene().marked ? noderect(*scene().marked).center() : QPointF(width() / 2.0, height() / 2.0);
    if (modifiers & Qt::ControlModifier) {
        if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal)
            zoom(zoomstep, centre);
        else if (event->key() == Qt::Key_Minus)
            zoom(1 / zoomstep, centre);
        else
            QWidget::keyPressEvent(event);
        return;
    }
    if (modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (lesson_) {
        lessonkey(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        emit moved(cw::Move::parent);
        break;
    case Qt::Key_Left:
        emit moved(cw::Move::leftchild);
        break;
    case Qt::Key_Right:
        emit moved(cw::Move::rightchild);
        break;
    case Qt::Key_Home:
        emit moved(cw::Move::root);
        break;
    case Qt::Key_PageUp:
        emit moved(cw::Move::previous);
        break;
    case Qt::Key_PageDown:
        emit moved(cw::Move::next);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        for (int i = 0; i < nodecount(); ++i)
            if (guessed(i)) {
                emit revealed(scene().nodes[static_cast<std::size_t>(i)].fraction);
                break;
            }
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TreeView::lessonkey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Right:
        emit stepped(1);
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Left:
        emit stepped(-1);
        break;
    case Qt::Key_Home:
        emit stepped(0);
        break;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        break; // the lesson keeps to its path
    default:
        QWidget::keyPressEvent(event);
    }
}

void TreeView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update(); // the focus mark comes
    // After the picture's own focus is told, so the node is the last word.
    QMetaObject::invokeMethod(this, &TreeView::announce, Qt::QueuedConnection);
}

void TreeView::announce()
{
    if (!scene().marked || !hasFocus())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(*scene().marked);
    QAccessible::updateAccessibility(&focus);
}
