#include "tedit.h"

#include <QValidator>

// Refuses an edit that would make the text longer than the limit. The
// program's writes are accepted whole: QLineEdit only reverts an edit that
// leaves valid text invalid, so a long text it was given must count as valid.
class TypingLimit final : public QValidator {
public:
    explicit TypingLimit(TEdit& edit)
        : QValidator(&edit)
        , edit_(edit)
    {
    }
    State validate(QString& input, int&) const override
    {
        return edit_.writing_ || input.size() <= edit_.maxlength_ ? Acceptable : Invalid;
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
}

void TEdit::write(const QString& text)
{
    writing_ = true;
    setText(text);
    writing_ = false;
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
