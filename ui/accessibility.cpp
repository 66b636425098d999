#include "accessibility.h"

#include "form1.h"
#include "messageline.h"
#include "vcl/timage.h"
#include "vcl/tspeedbutton.h"

#include <QAccessibleWidget>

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

// Asked once for each class of an object's hierarchy, most derived first;
// the classes are told by type, so a rename cannot lose a control.
QAccessibleInterface* factory(const QString&, QObject* object)
{
    // A top-level QWidget reads as a nameless filler; the form is a window
    // named by its title.
    if (auto* form = qobject_cast<TForm1*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* button = qobject_cast<TSpeedButton*>(object))
        return new Pressable<TSpeedButton>(button, QAccessible::Button);
    if (auto* image = qobject_cast<TImage*>(object))
        return new Pressable<TImage>(image, QAccessible::Link);
    if (auto* line = qobject_cast<MessageLine*>(object))
        return new Notification(line);
    return nullptr;
}

} // namespace

void installaccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(factory); });
}
