#pragma once

#include <QPixmap>
#include <QWidget>

// A picture, sized to itself and drawn transparent, that reports a left click.
class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(const QString& name, const QPixmap& picture, QWidget* parent);

    void leftclick() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
};
