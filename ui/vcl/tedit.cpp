#include "tedit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QValidator>

namespace {

// Whether `after` is `before` with one run of characters taken out.
bool isdeletion(const QString& before, const QString& after)
{
    if (after.size() >= before.size())
        return false;
    qsizetype prefix = 0;
    while (prefix < after.size() && after[prefix] == before[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < after.size() - prefix && after[after.size() - 1 - suffix] == before[before.size() - 1 - suffix])
        ++suffix;
    return prefix + suffix == after.size();
}

} // namespace

// Checks each edit against the typing limit. QLineEdit undoes an edit that
// this refuses, so a refused insertion leaves the field as it was.
class TypingLimit final : public QValidator {
public:
    explicit TypingLimit(TEdit& edit)
        : QValidator(&edit)
        , edit_(edit)
    {
    }
    State validate(QString& input, int&) const override
    {
        const bool fits = input.size() <= edit_.maxlength_;
        const bool deletion = !edit_.typing_ && isdeletion(edit_.accepted_, input);
        return edit_.writing_ || fits || deletion ? Acceptable : Invalid;
    }

private:
    TEdit& edit_;
};

TEdit::TEdit(const QString& name, int tag, int maxlength, QWidget* parent)
    : QLineEdit(parent)
    , tag_(tag)
    , maxlength_(maxlength)
{
    setObjectName(name);
    setValidator(new TypingLimit(*this));
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
}

void TEdit::write(const QString& text)
{
    writing_ = true;
    setText(text);
    writing_ = false;
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    // A typed character replacing a selection can leave a text that a
    // deletion could also leave; only the key tells the two apart.
    typing_ = !event->text().isEmpty() && event->text().front().isPrint();
    QLineEdit::keyPressEvent(event);
    typing_ = false;
}

QColor TEdit::fontColor() const
{
    return palette().color(QPalette::Text);
}

void TEdit::setFontColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The shortcut is the text after a tab, in any language.
    for (QAction* action : menu->actions())
        action->setText(action->text().section(u'\t', 0, 0));
    menu->popup(event->globalPos());
}
