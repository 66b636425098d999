#include "accessibility.h"

#include "messageline.h"
#include "timage.h"
#include "tspeedbutton.h"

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

QAccessibleInterface* factory(const QString& classname, QObject* object)
{
    // A top-level QWidget reads as a nameless filler; the form is a window
    // named by its title.
    if (classname == QLatin1String("TForm1"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (classname == QLatin1String("TSpeedButton"))
        return new Pressable<TSpeedButton>(static_cast<TSpeedButton*>(object), QAccessible::Button);
    if (classname == QLatin1String("TImage"))
        return new Pressable<TImage>(static_cast<TImage*>(object), QAccessible::Link);
    if (classname == QLatin1String("MessageLine"))
        return new Notification(static_cast<MessageLine*>(object));
    return nullptr;
}

} // namespace

void installaccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(factory); });
}
