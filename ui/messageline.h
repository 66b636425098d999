#pragma once

#include <QLabel>

// The message line. A label on the screen; to assistive technology a
// notification named by the message, which it reports shown after each
// command, with the values the command showed as its description. A screen
// reader speaks a shown notification wherever the focus is, which it does not
// do for a change of name.
class MessageLine : public QLabel {
    Q_OBJECT
public:
    explicit MessageLine(QWidget* parent)
        : QLabel(parent)
    {
    }

    // Shows text in color.
    void showmessage(const QString& text, const QColor& color);
    // Tells assistive technology of the message shown last, with the values
    // that go with it ("rangorde 30").
    void announce(const QString& values);
    const QString& values() const { return values_; }

private:
    QString values_;
};
