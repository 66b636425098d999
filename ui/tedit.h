#pragma once

#include <QLineEdit>

// A number field. Its typing limit binds only what the user types or pastes;
// the program's own setText is never cut (QLineEdit::setMaxLength would cut
// it). Input methods are off, so every character comes as a key event.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    TEdit(const QString& name, int tag, int maxlength, QWidget* parent);

    int tag() const { return tag_; }
    // The program's own write: the whole text, whatever the typing limit.
    void write(const QString& text);
    int maxLength() const { return maxlength_; }
    QColor fontColor() const;
    void setFontColor(const QColor& color);

private:
    friend class TypingLimit;
    int tag_;
    bool writing_ = false;
    int maxlength_;
};
