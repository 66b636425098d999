#include "tedit.h"

#include <QValidator>

namespace {

// Refuses an edit that would make the text longer than the limit; setText
// is not validated, so the program's writes pass whole.
class TypingLimit final : public QValidator {
public:
    TypingLimit(int limit, QObject* parent)
        : QValidator(parent)
        , limit_(limit)
    {
    }
    State validate(QString& input, int&) const override { return input.size() <= limit_ ? Acceptable : Invalid; }

private:
    int limit_;
};

} // namespace

TEdit::TEdit(const QString& name, int tag, int maxlength, QWidget* parent)
    : QLineEdit(parent)
    , tag_(tag)
    , maxlength_(maxlength)
{
    setObjectName(name);
    setValidator(new TypingLimit(maxlength, this));
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFocusPolicy(Qt::StrongFocus);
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
