#pragma once

#include <QLabel>

// The message line. A label on the screen; to assistive technology a status
// bar whose name is the message, so a screen reader is told of each new one.
class MessageLine : public QLabel {
    Q_OBJECT
public:
    explicit MessageLine(QWidget* parent)
        : QLabel(parent)
    {
    }

    // Shows text in color; QLabel tells assistive technology of the new name.
    void showmessage(const QString& text, const QColor& color);
};
