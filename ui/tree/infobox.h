#pragma once

#include <QPlainTextEdit>

// The tree window's description of its node under the picture: read-only,
// selectable text wrapped between words (inside one only where it is longer
// than a line, as a deep node's path), of a fixed height of `shown` lines,
// so that the picture keeps its size whatever the text. Every line it shows
// is whole: a longer text scrolls a line at a time, and the slivers of the
// lines above and below that the box would show at its edges are painted
// over.
class InfoBox : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int shown = 2;

    explicit InfoBox(QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitlines();
};
