#pragma once

#include <QLineEdit>

// A number field. Its typing limit binds only what the user inserts (a typed
// digit, a paste): an insertion that would leave the text longer than the
// limit is refused whole, a deletion always goes through, and the program's
// own writes are never cut (QLineEdit::setMaxLength would cut them). Input
// methods are off, so every character comes as a key event.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    TEdit(const QString& name, int tag, int maxlength, QWidget* parent);

    int tag() const { return tag_; }
    // The program's own write: the whole text, whatever the typing limit.
    void write(const QString& text);
    QColor fontColor() const;
    void setFontColor(const QColor& color);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Qt's standard edit menu, without the shortcuts beside its items: the
    // window swallows those keys (Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A).
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class TypingLimit;
    int tag_;
    int maxlength_;
    bool writing_ = false;
    bool typing_ = false; // inside a key press that inserts a character
    QString accepted_; // the text before the edit being checked
};
