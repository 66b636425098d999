#pragma once

#include <QLabel>

// The message line. A label on the screen; to assistive technology a
// notification whose one label holds what it says, which it reports shown
// after each command: the message and the values the command showed. A
// screen reader speaks a shown notification wherever the focus is, which it
// does not do for a change of name, and shows its label on the braille
// display.
class MessageLine : public QLabel {
    Q_OBJECT
public:
    explicit MessageLine(QWidget* parent)
        : QLabel(parent)
    {
    }

    // Shows text in color; a screen reader is told spoken if given (the
    // words of a rich text), else text.
    void showmessage(const QString& text, const QColor& color, const QString& spoken = {});
    // Tells assistive technology of the message shown last, with the values
    // that go with it ("rangorde 30"), if any.
    void announce(const QString& values);
    // Tells assistive technology of something that shows no message, such
    // as a window opened beside this one; the line itself is unchanged.
    void tell(const QString& words);
    // What was shown or told last.
    const QString& spoken() const { return spoken_; }

private:
    void shown();

    QString said_; // the message shown last, in words
    QString spoken_;
};
