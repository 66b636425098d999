#include "accessibility.h"

#include "form1.h"
#include "messageline.h"
#include "treeview.h"
#include "treewindow.h"
#include "vcl/timage.h"
#include "vcl/tspeedbutton.h"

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

class Notification final : public QAccessibleWidget {
public:
    explicit Notification(MessageLine* line)
        : QAccessibleWidget(line, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        const auto* line = static_cast<MessageLine*>(widget());
        if (t == QAccessible::Name)
            return line->text();
        if (t == QAccessible::Description)
            return line->values();
        return QAccessibleWidget::text(t);
    }
};

// A node of the tree picture: a tree item named by its fraction and rank,
// the current node selected, and focused while the picture has the focus.
class TreeItem final : public QAccessibleInterface {
public:
    TreeItem(TreeView* view, int node)
        : view_(view)
        , node_(node)
    {
    }
    bool isValid() const override { return view_ && node_ < static_cast<int>(view_->scene().nodes.size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? view_->nodename(node_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        const QRect local = view_->noderect(node_).toAlignedRect();
        return {view_->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        const bool marked = isValid() && view_->scene().marked == node_;
        s.selected = marked;
        s.focused = marked && view_->hasFocus();
        return s;
    }

private:
    QPointer<TreeView> view_;
    int node_;
};

// The tree picture as a tree of items, one for each node drawn. The items
// are made anew for each scene, so a screen reader meets a new object when
// the current node changes, and speaks it.
class TreePicture final : public QAccessibleWidget {
public:
    explicit TreePicture(TreeView* view)
        : QAccessibleWidget(view, QAccessible::Tree)
    {
    }
    ~TreePicture() override { drop(); }
    int childCount() const override { return static_cast<int>(view()->scene().nodes.size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (generation_ != view()->generation()) {
            drop();
            generation_ = view()->generation();
        }
        auto& item = items_[index];
        if (!item) {
            item = new TreeItem(view(), index);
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
        const int marked = view()->scene().marked;
        return marked >= 0 && view()->hasFocus() ? child(marked) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const auto node = view()->nodeat(view()->mapFromGlobal(QPoint(x, y)));
        return node ? child(*node) : nullptr;
    }

private:
    TreeView* view() const { return static_cast<TreeView*>(widget()); }
    void drop() const
    {
        for (const auto& [index, item] : items_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
        items_.clear();
    }
    mutable std::map<int, QAccessibleInterface*> items_;
    mutable int generation_ = -1;
};

// Asked once for each class of an object's hierarchy, most derived first;
// the classes are told by type, so a rename cannot lose a control.
QAccessibleInterface* factory(const QString&, QObject* object)
{
    // A top-level QWidget reads as a nameless filler; the two windows are
    // windows named by their titles.
    if (auto* form = qobject_cast<TForm1*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* tree = qobject_cast<TreeWindow*>(object))
        return new QAccessibleWidget(tree, QAccessible::Window);
    if (auto* button = qobject_cast<TSpeedButton*>(object))
        return new Pressable<TSpeedButton>(button, QAccessible::Button);
    if (auto* image = qobject_cast<TImage*>(object))
        return new Pressable<TImage>(image, QAccessible::Link);
    if (auto* line = qobject_cast<MessageLine*>(object))
        return new Notification(line);
    if (auto* view = qobject_cast<TreeView*>(object))
        return new TreePicture(view);
    return nullptr;
}

} // namespace

void installaccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(factory); });
}
