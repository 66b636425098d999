#include "accessibility.h"

#include "accessibleroles.h"
#include "messageline.h"
#include "timage.h"
#include "tspeedbutton.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <map>

#include <mutex>

namespace {

// A widget whose one action, "press", does what a left click does.
template <typename Control> class Pressable : public QAccessibleWidget {
public:
    Pressable(Control* control, QAccessible::Role role)
        : QAccessibleWidget(control, role)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return namefromcontrol();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<Control*>(widget())->leftclick();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QString namefromcontrol() const;
};

template <> QString Pressable<TSpeedButton>::namefromcontrol() const
{
    return static_cast<TSpeedButton*>(widget())->text();
}

// The logo is named by its hint.
template <> QString Pressable<TImage>::namefromcontrol() const
{
    return widget()->toolTip();
}

// An item of a widget's that is no object of its own and has no children,
// read-only; the widget is its parent.
class Leaf : public QAccessibleInterface {
public:
    explicit Leaf(QWidget* owner)
        : owner_(owner)
    {
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override { }

private:
    QPointer<QWidget> owner_;
};

// What a notification says, as its one label: a screen reader speaks a
// notification's labels after its role and shows them on the braille
// display. The notification itself has no name of its own, which the
// screen reader would speak before the label and leave off the display.
class NotificationText final : public Leaf {
public:
    explicit NotificationText(MessageLine* line)
        : Leaf(line)
        , line_(line)
    {
    }
    bool isValid() const override { return line_; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && line_ ? line_->spoken() : QString();
    }
    QRect rect() const override { return line_ ? QRect(line_->mapToGlobal(QPoint(0, 0)), line_->size()) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<MessageLine> line_;
};

class Notification final : public QAccessibleWidget {
public:
    explicit Notification(MessageLine* line)
        : QAccessibleWidget(line, QAccessible::Notification)
        , text_(new NotificationText(line))
    {
        QAccessible::registerAccessibleInterface(text_);
    }
    ~Notification() override { QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(text_)); }
    QString text(QAccessible::Text) const override { return {}; }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? text_ : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override { return child == text_ ? 0 : -1; }

private:
    NotificationText* text_;
};

// A node of the tree picture: a tree item named by its fraction and rank,
// the current node selected, and focused while the picture has the focus.
class TreeItem final : public Leaf {
public:
    TreeItem(QWidget* view, const NodePicture& nodes, int node)
        : Leaf(view)
        , view_(view)
        , nodes_(nodes)
        , node_(node)
    {
    }
    bool isValid() const override { return view_ && node_ < nodes_.nodecount(); }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? nodes_.nodename(node_) : QString();
    }
    QRect rect() const override { return isValid() ? nodes_.nodeonscreen(node_) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        const bool marked = isValid() && nodes_.currentnode() == node_;
        s.selected = marked;
        s.focused = marked && view_->hasFocus();
        return s;
    }

private:
    QPointer<QWidget> view_;
    const NodePicture& nodes_; // the view's, so valid while view_ is
    int node_;
};

// The tree picture as a tree of items, one for each node drawn. The items
// are made anew for each scene, so a screen reader meets a new object when
// the current node changes, and speaks it.
class TreePicture final : public QAccessibleWidget {
public:
    TreePicture(QWidget* view, const NodePicture& nodes)
        : QAccessibleWidget(view, QAccessible::Tree)
        , nodes_(nodes)
    {
    }
    ~TreePicture() override { drop(); }
    int childCount() const override { return nodes_.nodecount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (generation_ != nodes_.generation()) {
            drop();
            generation_ = nodes_.generation();
        }
        auto& item = items_[index];
        if (!item) {
            item = new TreeItem(widget(), nodes_, index);
            QAccessible::registerAccessibleInterface(item);
        }
        return item;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (const auto& [index, item] : items_)
            if (item == child)
                return index;
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        const auto current = nodes_.currentnode();
        return current && widget()->hasFocus() ? child(*current) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const auto node = nodes_.nodeatscreen(QPoint(x, y));
        return node ? child(*node) : nullptr;
    }

private:
    void drop() const
    {
        for (const auto& [index, item] : items_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
        items_.clear();
    }
    const NodePicture& nodes_;
    mutable std::map<int, QAccessibleInterface*> items_;
    mutable int generation_ = -1;
};

// Asked once for each class of an object's hierarchy, most derived first;
// the classes are told by type, so a rename cannot lose a control.
QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (object->isWidgetType() && dynamic_cast<NamedWindow*>(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (auto* button = qobject_cast<TSpeedButton*>(object))
        return new Pressable<TSpeedButton>(button, QAccessible::Button);
    if (auto* image = qobject_cast<TImage*>(object))
        return new Pressable<TImage>(image, QAccessible::Link);
    if (auto* line = qobject_cast<MessageLine*>(object))
        return new Notification(line);
    if (const auto* nodes = dynamic_cast<const NodePicture*>(object); nodes && object->isWidgetType())
        return new TreePicture(static_cast<QWidget*>(object), *nodes);
    return nullptr;
}

} // namespace

void installaccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(factory); });
}
