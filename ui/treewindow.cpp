#include "treewindow.h"

#include "formpalette.h"
#include "treecolors.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSvgGenerator>
#include <QVBoxLayout>

namespace {

QString text(cw::Fraction f)
{
    return QString::number(f.nom) + u'/' + QString::number(f.denom);
}

QString title(cw::Order order)
{
    return order == cw::Order::sb ? QStringLiteral("Stern-Brocot-boom") : QStringLiteral("Calkin-Wilf-boom");
}

} // namespace

TreeWindow::TreeWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , view_(new TreeView(this)) // first of the children, so it has the focus when the window is activated
    , cworder_(new QRadioButton(QStringLiteral("Calkin-Wilf"), this))
    , sborder_(new QRadioButton(QStringLiteral("Stern-Brocot"), this))
    , ranks_(new QCheckBox(QStringLiteral("rangorde"), this))
    , state_(new QLabel(this))
    , info_(new QLabel(this))
    , message_(new QLabel(this))
{
    setObjectName(QStringLiteral("treewindow"));
    setPalette(formpalette());
    setAutoFillBackground(true);
    resize(800, 600);
    auto* fit = new QPushButton(QStringLiteral("passend"), this);
    fit->setObjectName(QStringLiteral("fit"));
    cworder_->setObjectName(QStringLiteral("cworder"));
    sborder_->setObjectName(QStringLiteral("sborder"));
    ranks_->setObjectName(QStringLiteral("ranks"));
    state_->setObjectName(QStringLiteral("state"));
    info_->setObjectName(QStringLiteral("info"));
    message_->setObjectName(QStringLiteral("message"));
    info_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fit->setToolTip(QStringLiteral("de buurt van de huidige knoop passend maken"));
    cworder_->setChecked(true);
    for (auto* label : {state_, info_, message_}) {
        label->setAccessibleName(label == info_ ? QStringLiteral("gegevens") : QStringLiteral("melding"));
        label->setMinimumWidth(1); // long lines are cut, not the window widened
    }

    auto* controls = new QHBoxLayout;
    controls->addWidget(cworder_);
    controls->addWidget(sborder_);
    controls->addSpacing(16);
    controls->addWidget(ranks_);
    controls->addStretch();
    controls->addWidget(fit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(view_, 1);
    layout->addWidget(state_);
    layout->addWidget(info_);
    layout->addWidget(message_);

    connect(cworder_, &QRadioButton::toggled, this, [this](bool on) { setorder(on ? cw::Order::cw : cw::Order::sb); });
    connect(ranks_, &QCheckBox::toggled, this, &TreeWindow::redraw);
    connect(fit, &QPushButton::clicked, view_, &TreeView::fit);
    connect(view_, &TreeView::picked, this, &TreeWindow::picked);
    connect(view_, &TreeView::moved, this, &TreeWindow::keymove);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, &TreeWindow::save);
    setWindowTitle(title(order_));
    redraw();
}

void TreeWindow::follow(cw::Fraction f)
{
    current_ = f;
    redraw();
}

void TreeWindow::setorder(cw::Order order)
{
    order_ = order;
    (order == cw::Order::cw ? cworder_ : sborder_)->setChecked(true);
    setWindowTitle(title(order));
    redraw();
}

void TreeWindow::redraw()
{
    tree::Scene scene = tree::scene(current_, order_);
    QString state;
    switch (scene.state) {
    case tree::State::node:
        if (!tree::rankin(scene.shown, order_))
            state = text(current_) + QStringLiteral(" ligt dieper dan 62: de rangorde valt buiten het bereik");
        break;
    case tree::State::commonfactor:
        state = text(current_) + QStringLiteral(" heeft een gemeenschappelijke factor en is geen knoop; gemarkeerd is ")
            + text(scene.shown);
        break;
    case tree::State::zeroterm:
        state = text(current_) + QStringLiteral(" staat niet in de boom: een term is nul");
        break;
    }
    if (scene.hidden > 0)
        state += (state.isEmpty() ? QString() : QStringLiteral("; "))
            + QStringLiteral("%1 hogere voorouders niet getekend").arg(scene.hidden);
    state_->setText(state);
    const QString line = scene.state == tree::State::zeroterm ? QString() : tree::info(scene.shown, order_);
    // A deep node's path has a letter a level; more than a line can show is
    // cut before it is measured, which would take long for a million.
    constexpr qsizetype longest = 1000;
    info_->setText(line.size() > longest ? line.left(longest) + QStringLiteral("…") : line);
    view_->setscene(std::move(scene), ranks_->isChecked());
}

void TreeWindow::keymove(TreeView::Move move)
{
    if (move == TreeView::Move::root) {
        emit picked({1, 1});
        return;
    }
    if (order_ == cw::Order::cw) {
        emit moved(move);
        return;
    }
    const auto near = tree::neighbours(current_, order_);
    const auto& target = move == TreeView::Move::parent ? near.parent
        : move == TreeView::Move::leftchild             ? near.leftchild
                                                        : near.rightchild;
    if (target)
        emit picked(*target);
}

void TreeWindow::say(const QString& text, const QColor& color)
{
    QPalette p = message_->palette();
    p.setColor(QPalette::WindowText, color);
    message_->setPalette(p);
    message_->setText(text);
}

QString TreeWindow::message() const
{
    return message_->text();
}

bool TreeWindow::exportto(const QString& path)
{
    const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    const bool png = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    if (!svg && !png) {
        say(QStringLiteral("niet opgeslagen: kies een naam op .svg of .png"), treecolors::outofrange);
        return false;
    }
    const QRectF area = view_->bounds();
    const QSize size = area.size().toSize();
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written && svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(), size));
        generator.setTitle(windowTitle());
        QPainter painter(&generator);
        painter.fillRect(QRect(QPoint(), size), treecolors::ground);
        painter.translate(-area.topLeft());
        view_->draw(painter);
        written = painter.end();
    } else if (written) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(treecolors::ground);
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        view_->draw(painter);
        painter.end();
        written = image.save(&file, "PNG");
    }
    written = written && file.commit();
    if (!written) {
        file.cancelWriting();
        say(QStringLiteral("niet opgeslagen: ") + path + QStringLiteral(": ") + file.errorString(),
            treecolors::outofrange);
        return false;
    }
    say(QStringLiteral("opgeslagen: ") + path, treecolors::text);
    return true;
}

void TreeWindow::save()
{
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Boom opslaan"), QStringLiteral("boom.svg"), QStringLiteral("SVG (*.svg);;PNG (*.png)"));
    if (!path.isEmpty())
        exportto(path);
}
