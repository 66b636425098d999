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

constexpr double pitch = 1.15; // node widths between the centres of slots side by side
constexpr double rowgap = 18; // pixels between rows
constexpr double padding = 6; // inside a node's box, around its lines
constexpr double ringinset = 3.5; // a ringed node's ring, inside its border and clear of its lines
constexpr double ringwidth = 3;
constexpr double margin = 20; // around the picture and the neighbourhood fitted into view
constexpr double inview = 10; // room kept around the current node when it is brought into view
constexpr double zoomstep = 1.25; // one wheel step or Ctrl+plus; Ctrl+minus divides by it
constexpr double smallest = 0.1; // the zoom's limits
constexpr double largest = 4.0;
constexpr int dragthreshold = 5; // pixels a press moves before it is a drag, not a click
constexpr int fontheight = 13; // at scale 1; scaled below the floor, labels are not drawn
constexpr double focusgap = 4; // between the current node's box and the focus mark around it
constexpr double descentout = 3; // a descent's mark, just outside a node's border
constexpr double descentwidth = 2.5;
constexpr double descentgap = 6; // between a node of the descent and its interval
constexpr double tiny = 4; // pixels of a box's width below which it is drawn as a plain square

QString term(cw::Term t)
{
    return QString::number(t);
}

QString ranktext(const tree::Node& node)
{
    return node.rank ? QString::number(*node.rank) : QString(words::buitenbereik);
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
    const bool moved = !scene.marked || !scene_.marked || scene.shown != scene_.shown;
    given_ = std::move(scene);
    scene_ = given_;
    ranks_ = ranks;
    ++generation_;
    const QFontMetricsF metrics(font());
    double width = metrics.horizontalAdvance(QStringLiteral("00"));
    for (const auto& node : scene_.nodes) {
        width = std::max({width, metrics.horizontalAdvance(term(node.fraction.nom)),
            metrics.horizontalAdvance(term(node.fraction.denom)),
            ranks_ ? metrics.horizontalAdvance(ranktext(node)) : 0.0});
    }
    const double lines = ranks_ ? 3 : 2;
    const QSizeF box(width + 2 * padding, lines * metrics.height() + 2 * padding + 4);
    const bool grown = box.width() > box_.width() || box.height() > box_.height();
    box_ = box;
    columns_ = 0; // laid out afresh
    rewrap();
    if (!userview_ && (moved || grown))
        fitwithin(largest); // as "passend" does
    else if (moved)
        bringintoview();
    else if (grown)
        fitwithin(scale_); // larger boxes (ranks shown): the neighbourhood still in view, no larger
    update();
    if (moved)
        announce();
}

void TreeView::setmarks(std::vector<cw::Fraction> marks)
{
    marks_ = std::move(marks);
    update();
}

namespace {

// The descent's steps in the order of their terms, to be looked up for each
// drawn node of 2,047 among as many as a thousand.
bool before(const DescentMark& a, const DescentMark& b)
{
    return std::pair(a.node.nom, a.node.denom) < std::pair(b.node.nom, b.node.denom);
}

} // namespace

void TreeView::setdescent(std::vector<DescentMark> steps)
{
    std::sort(steps.begin(), steps.end(), before);
    descent_ = std::move(steps);
    update();
}

std::optional<QString> TreeView::descentat(int node) const
{
    const DescentMark key {scene_.nodes[static_cast<std::size_t>(node)].fraction, {}};
    const auto step = std::lower_bound(descent_.begin(), descent_.end(), key, before);
    return step == descent_.end() || step->node != key.node ? std::nullopt : std::optional(step->between);
}

// Beside the box, on the side away from its sibling (the right of the top node).
QRectF TreeView::descentlabel(const tree::Scene& scene, int node) const
{
    const QRectF box = scenerect(scene, node);
    const auto& n = scene.nodes[static_cast<std::size_t>(node)];
    const QFontMetricsF metrics(font());
    const QSizeF size(metrics.horizontalAdvance(descentat(node).value_or(QString())) + 4, metrics.height());
    const bool left = n.parent && n.side == cw::Side::left;
    const double x = left ? box.left() - descentgap - size.width() : box.right() + descentgap;
    return {QPointF(x, box.center().y() - size.height() / 2), size};
}

QRectF TreeView::descentrect(int node) const
{
    const QRectF r = descentlabel(scene_, node);
    return {toview(r.topLeft()), r.size() * scale_};
}

bool TreeView::ringed(int node) const
{
    const cw::Fraction f = scene_.nodes[static_cast<std::size_t>(node)].fraction;
    return std::find(marks_.begin(), marks_.end(), f) != marks_.end();
}

QRectF TreeView::scenerect(const tree::Scene& scene, int node) const
{
    const tree::Slot slot = scene.nodes[static_cast<std::size_t>(node)].slot;
    const QPointF centre(slot.x * box_.width() * pitch, slot.y * (box_.height() + rowgap));
    return {centre - QPointF(box_.width() / 2, box_.height() / 2), box_};
}

QRectF TreeView::headingrect(const tree::Scene& scene, int heading) const
{
    const tree::Slot slot = scene.headings[static_cast<std::size_t>(heading)].slot;
    const QPointF topleft(
        slot.x * box_.width() * pitch - box_.width() / 2, slot.y * (box_.height() + rowgap) - box_.height() / 2);
    const QFontMetricsF metrics(font());
    return {topleft, QSizeF(metrics.horizontalAdvance(headingtext(scene, heading)), metrics.height())};
}

QString TreeView::headingtext(const tree::Scene& scene, int heading) const
{
    const tree::Heading& h = scene.headings[static_cast<std::size_t>(heading)];
    const auto& first = scene.nodes[static_cast<std::size_t>(h.first)];
    const auto& last = scene.nodes[static_cast<std::size_t>(h.first + h.count - 1)];
    return QString(words::rijkop).arg(QString::number(h.row), ranktext(first), ranktext(last));
}

QRectF TreeView::bounds(const tree::Scene& scene) const
{
    QRectF all;
    for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i)
        all = all.united(scenerect(scene, i));
    for (int h = 0; h < static_cast<int>(scene.headings.size()); ++h)
        all = all.united(headingrect(scene, h));
    if (const QRectF rule = ruleat(scene); !rule.isEmpty())
        all = all.united(rule);
    return all.adjusted(-margin, -margin, margin, margin);
}

int TreeView::columnsfor(double width, double scale) const
{
    // Slots a line holds: its boxes one pitch apart, the margins either side.
    const double across = (width / scale - 2 * margin + (pitch - 1) * box_.width()) / (box_.width() * pitch);
    return std::max(1, static_cast<int>(std::floor(across)));
}

tree::Scene TreeView::wrapped(double width, double scale) const
{
    return tree::wrap(given_, columnsfor(width, scale));
}

bool TreeView::rewrap()
{
    const int columns = columnsfor(width(), readablescale());
    if (!given_.rows || columns == columns_)
        return false;
    columns_ = columns;
    scene_ = tree::wrap(given_, columns);
    return true;
}

QRectF TreeView::noderect(int node) const
{
    const QRectF r = scenerect(node);
    return {toview(r.topLeft()), r.size() * scale_};
}

std::optional<int> TreeView::nodeat(QPointF point) const
{
    for (int i = 0; i < static_cast<int>(scene_.nodes.size()); ++i)
        if (noderect(i).contains(point))
            return i;
    return std::nullopt;
}

void TreeView::sethidden(const tree::Hidden* hidden)
{
    hidden_ = hidden;
    update();
}

void TreeView::setlesson(bool on, const QString& rule)
{
    lesson_ = on;
    rule_ = rule;
    update();
}

QRectF TreeView::ruleat(const tree::Scene& scene) const
{
    if (rule_.isEmpty() || !scene.marked)
        return {};
    const QFontMetricsF metrics(font());
    const QSizeF size(metrics.horizontalAdvance(rule_) + 2 * padding, metrics.height() + padding);
    const QRectF to = scenerect(scene, *scene.marked);
    const auto& node = scene.nodes[static_cast<std::size_t>(*scene.marked)];
    if (!node.parent) // the top node: beside it
        return {QPointF(to.right() + padding, to.center().y() - size.height() / 2), size};
    // Beside the edge's middle, on its outer side, clear of the edge.
    const QRectF from = scenerect(scene, *node.parent);
    const QPointF middle((from.center().x() + to.center().x()) / 2, (from.bottom() + to.top()) / 2);
    const double x = node.side == cw::Side::left ? middle.x() - size.width() - padding : middle.x() + padding;
    return {QPointF(x, middle.y() - size.height() / 2), size};
}

QRectF TreeView::rulerect() const
{
    const QRectF r = ruleat(scene_);
    return {toview(r.topLeft()), r.size() * scale_};
}

bool TreeView::guessed(int node) const
{
    return hidden_ && hidden_->hidden(scene_.nodes[static_cast<std::size_t>(node)].fraction);
}

QString TreeView::nodename(int node) const
{
    if (guessed(node))
        return QString(words::verborgenknoop);
    const auto& n = scene_.nodes[static_cast<std::size_t>(node)];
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

std::optional<int> TreeView::currentnode() const
{
    return scene_.marked;
}

void TreeView::draw(QPainter& painter, const tree::Scene& scene, QRectF area, double scale) const
{
    painter.setRenderHint(QPainter::Antialiasing, box_.width() * scale >= tiny);
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    const bool labels = readable(scale);
    // Edges first, under the boxes: parent's bottom to child's top.
    for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i) {
        const auto& node = scene.nodes[static_cast<std::size_t>(i)];
        if (!node.parent || node.listed || !area.intersects(scenerect(scene, i).united(scenerect(scene, *node.parent))))
            continue;
        const bool path = onpath(scene, i);
        painter.setPen(QPen(path ? treecolors::pathedge : treecolors::edge, path ? 3 : 1.5));
        const QRectF from = scenerect(scene, *node.parent);
        const QRectF to = scenerect(scene, i);
        painter.drawLine(QPointF(from.center().x(), from.bottom()), QPointF(to.center().x(), to.top()));
    }
    for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i) {
        const auto& node = scene.nodes[static_cast<std::size_t>(i)];
        const QRectF r = scenerect(scene, i);
        if (!area.intersects(r))
            continue;
        const auto look = treecolors::of(node.kind);
        if (r.width() * scale < tiny) {
            painter.fillRect(r, node.kind == tree::Kind::member ? look.border : look.fill);
            continue;
        }
        QPen border(look.border, look.borderwidth);
        if (node.kind == tree::Kind::reduced || node.kind == tree::Kind::lowest)
            border.setStyle(Qt::DashLine);
        painter.setPen(border);
        painter.setBrush(look.fill);
        painter.drawRoundedRect(r, 5, 5);
        if (!labels)
            continue;
        painter.setPen(treecolors::text);
        const double line = metrics.height();
        const bool blank = hidden_ && hidden_->hidden(node.fraction); // to be guessed: the bar alone
        QRectF row(r.left(), r.top() + padding, r.width(), line);
        if (!blank)
            painter.drawText(row, Qt::AlignCenter, term(node.fraction.nom));
        const double bar = row.bottom() + 2;
        painter.setPen(QPen(treecolors::text, 1.5));
        painter.drawLine(QPointF(r.left() + padding, bar), QPointF(r.right() - padding, bar));
        row.translate(0, line + 4);
        if (!blank)
            painter.drawText(row, Qt::AlignCenter, term(node.fraction.denom));
        if (ranks_ && !blank) {
            row.translate(0, line);
            painter.setPen(node.rank ? treecolors::rank : treecolors::outofrange);
            painter.drawText(row, Qt::AlignCenter, ranktext(node));
        }
    }
    if (labels)
        drawbits(painter, scene, area);
    if (const QRectF r = ruleat(scene); labels && !r.isEmpty()) {
        painter.setPen(QPen(treecolors::pathedge, 1.5));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(r, 3, 3);
        painter.setPen(treecolors::text);
        painter.drawText(r, Qt::AlignCenter, rule_);
    }
    drawdescent(painter, scene, area, labels && !scene.rows);
    // Last, over the boxes, whatever they show.
    painter.setPen(QPen(treecolors::ring, ringwidth));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i)
        if (ringed(i))
            painter.drawRoundedRect(scenerect(scene, i).adjusted(ringinset, ringinset, -ringinset, -ringinset), 3, 3);
    if (labels)
        drawheadings(painter, scene, area);
}

void TreeView::drawheadings(QPainter& painter, const tree::Scene& scene, QRectF area) const
{
    painter.setPen(treecolors::text);
    for (int h = 0; h < static_cast<int>(scene.headings.size()); ++h)
        if (const QRectF line = headingrect(scene, h); area.intersects(line))
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, headingtext(scene, h));
}

bool TreeView::onpath(const tree::Scene& scene, int node) const
{
    return scene.nodes[static_cast<std::size_t>(node)].kind == tree::Kind::ancestor || node == scene.marked;
}

// Each step of the path carries its bit of the index on its edge, on a patch
// of the ground that breaks the line: 0 to a left child, 1 to a right one.
void TreeView::drawbits(QPainter& painter, const tree::Scene& scene, QRectF area) const
{
    const QFontMetricsF metrics(font());
    // No taller than the digit, so that it stays clear of the boxes above and below.
    const QSizeF patch(metrics.horizontalAdvance(u'0') + 4, metrics.capHeight() + 4);
    painter.setPen(treecolors::text);
    for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i) {
        const auto& node = scene.nodes[static_cast<std::size_t>(i)];
        if (!node.parent || node.listed || !onpath(scene, i))
            continue;
        const QRectF from = scenerect(scene, *node.parent);
        const QRectF to = scenerect(scene, i);
        const QPointF middle((from.center().x() + to.center().x()) / 2, (from.bottom() + to.top()) / 2);
        const QRectF r(middle - QPointF(patch.width() / 2, patch.height() / 2), patch);
        if (!area.intersects(r))
            continue;
        painter.fillRect(r, treecolors::ground);
        // The digit's top and baseline centred on the patch.
        const QPointF baseline(r.left() + 2, middle.y() + metrics.capHeight() / 2);
        painter.drawText(baseline, node.side == cw::Side::left ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

// Around each node of the descent, and beside it on a patch of the ground
// the interval it narrowed to; in whole rows, whose nodes stand close, only
// the mark around it.
void TreeView::drawdescent(QPainter& painter, const tree::Scene& scene, QRectF area, bool labels) const
{
    if (descent_.empty())
        return;
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i) {
        const auto between = descentat(i);
        if (!between || !area.intersects(scenerect(scene, i).united(descentlabel(scene, i))))
            continue;
        painter.setPen(QPen(treecolors::descent, descentwidth));
        painter.drawRoundedRect(scenerect(scene, i).adjusted(-descentout, -descentout, descentout, descentout), 6, 6);
        if (!labels)
            continue;
        const QRectF r = descentlabel(scene, i);
        painter.fillRect(r, treecolors::ground);
        painter.drawText(r, Qt::AlignCenter, *between);
    }
}

void TreeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), treecolors::ground);
    painter.translate(-offset_);
    painter.scale(scale_, scale_);
    draw(painter, QRectF(offset_ / scale_, QSizeF(size()) / scale_), scale_);
    painter.resetTransform();
    if (hasFocus() && scene_.marked) {
        QPen mark(treecolors::text, 2, Qt::DashLine);
        painter.setPen(mark);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(noderect(*scene_.marked).adjusted(-focusgap, -focusgap, focusgap, focusgap), 6, 6);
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

bool TreeView::readable(double scale) const
{
    return fontheight * scale >= floorpixels(*this) - 0.01;
}

double TreeView::readablescale() const
{
    // A pixel above the floor: a scaled glyph, drawn unhinted at a fraction
    // of a pixel, blurs by about that much.
    return (std::ceil(floorpixels(*this)) + 1) / fontheight;
}

QString TreeView::hint() const
{
    if (scene_.nodes.empty())
        return {};
    if (!readable(scale_))
        return QString(words::tekleinvoorgetallen);
    const QRectF wanted = neighbourhood();
    const QRectF shown(offset_ / scale_, QSizeF(size()) / scale_);
    if (!shown.contains(wanted.adjusted(margin, margin, -margin, -margin)))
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
    if (rewrap())
        userview_ = false; // the lines moved: fitted again around the current node
    if (userview_)
        bringintoview();
    else
        fitwithin(largest);
}

QRectF TreeView::neighbourhood() const
{
    if (scene_.rows)
        return bounds();
    // The current node, the row above it and the three rows below.
    QRectF area = scenerect(*scene_.marked);
    const double row = scene_.nodes[static_cast<std::size_t>(*scene_.marked)].slot.y;
    for (int i = 0; i < static_cast<int>(scene_.nodes.size()); ++i) {
        const double y = scene_.nodes[static_cast<std::size_t>(i)].slot.y;
        if (y >= row - 1)
            area = area.united(scenerect(i));
    }
    return area.adjusted(-margin, -margin, margin, margin);
}

void TreeView::bringintoview()
{
    if (!scene_.marked)
        return;
    const QRectF shown = noderect(*scene_.marked).adjusted(-inview, -inview, inview, inview);
    if (rect().contains(shown.toAlignedRect()))
        return;
    // The neighbourhood's centre to the view's where it fits, else the
    // node's own, with as much as fits around it.
    const QRectF area = neighbourhood();
    const bool fits = !scene_.rows && area.width() * scale_ <= width() && area.height() * scale_ <= height();
    const QPointF centre = fits ? area.center() : scenerect(*scene_.marked).center();
    offset_ = centre * scale_ - QPointF(width() / 2.0, height() / 2.0);
    update();
}

void TreeView::fit()
{
    userview_ = false;
    fitwithin(largest);
}

void TreeView::fitwithin(double upto)
{
    if (!scene_.marked && !scene_.rows)
        return;
    const QRectF area = neighbourhood();
    const auto fits = [this](QRectF r) { return std::min(width() / r.width(), height() / r.height()); };
    // What was asked, unless its text would be too small to read: then at the
    // smallest readable scale, the current node with its parent and children
    // in the middle, as much of the rest around them as fits.
    const double whole = fits(area);
    scale_ = std::clamp(std::max(whole, readablescale()), smallestscale(), upto);
    const bool part = whole < readablescale() && scene_.marked;
    // A part is centred above the line that says how to reach the rest;
    // whole rows wrapped to the view's width keep their middle in its middle.
    QPointF centre = part ? core().center() : area.center();
    if (part && scene_.rows && area.width() * scale_ <= width())
        centre.setX(area.center().x());
    const double above = part ? height() - hintband() : height();
    offset_ = centre * scale_ - QPointF(width() / 2.0, above / 2.0);
    update();
}

QRectF TreeView::core() const
{
    QRectF area = scenerect(*scene_.marked);
    if (scene_.rows)
        return area; // whose parent and children lie rows' widths away
    for (int i = 0; i < static_cast<int>(scene_.nodes.size()); ++i) {
        const auto& node = scene_.nodes[static_cast<std::size_t>(i)];
        if (i == scene_.nodes[static_cast<std::size_t>(*scene_.marked)].parent || node.parent == scene_.marked)
            area = area.united(scenerect(i));
    }
    return area;
}

double TreeView::smallestscale() const
{
    if (!scene_.rows)
        return smallest;
    const QRectF all = bounds();
    return std::min(smallest, std::min(width() / all.width(), height() / all.height()));
}

void TreeView::zoom(double factor, QPointF around)
{
    userview_ = true;
    const double next = std::clamp(scale_ * factor, smallestscale(), largest);
    const QPointF at = (around + offset_) / scale_; // the picture point under `around`
    scale_ = next;
    offset_ = at * scale_ - around;
    update();
}

void TreeView::wheelEvent(QWheelEvent* event)
{
    const QPoint steps = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        zoom(steps.y() > 0 ? zoomstep : 1 / zoomstep, event->position());
    } else {
        userview_ = true;
        offset_ -= QPointF(steps.x(), steps.y()) / 2;
        update();
    }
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
    userview_ = true;
    offset_ -= delta;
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
        emit revealed(scene_.nodes[static_cast<std::size_t>(*node)].fraction);
    else
        emit picked(scene_.nodes[static_cast<std::size_t>(*node)].fraction);
}

void TreeView::keyPressEvent(QKeyEvent* event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Keys zoom around the current node, which stays where it is.
    const QPointF centre = scene_.marked ? noderect(*scene_.marked).center() : QPointF(width() / 2.0, height() / 2.0);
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
                emit revealed(scene_.nodes[static_cast<std::size_t>(i)].fraction);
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
    if (!scene_.marked || !hasFocus())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(*scene_.marked);
    QAccessible::updateAccessibility(&focus);
}
