#pragma once

#include <QPlainTextEdit>

// The tree window's description of its node under the picture: read-only,
// selectable text wrapped between words (inside one only where it is longer
// than a line, as a deep node's path), as tall as its wrapped lines from
// one line up to `mostlines`, so that every line it shows is whole. Longer
// text shows its first lines whole and scrolls a line at a time; the slivers
// of the lines above and below that scrolling brings in are painted over.
class InfoBox : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int mostlines = 5;

    explicit InfoBox(QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitlines();
};
