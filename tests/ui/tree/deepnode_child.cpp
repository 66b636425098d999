// Shows one fraction in the tree window, offscreen, and writes what the
// window shows of it: its state line, its description line, the picture's
// hidden ancestors and nodes, the items assistive technology reads, and
// where each key move goes. Run by deepnode_test, which measures it.
// Usage: deepnode_child NOM DENOM cw|sb
#include "accessibility.h"
#include "form1.h"
#include "treewindow.h"
#include "urlopener.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>

#include <cstdio>
#include <string>

namespace {

class NoOpener final : public UrlOpener {
public:
    void open(const QUrl&) override { }
};

void line(const char* name, const QString& text)
{
    std::printf("%s: %s\n", name, text.toUtf8().constData());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installaccessibility();
    const cw::Fraction f {std::stoull(argv[1]), std::stoull(argv[2])};
    const auto order = std::string(argv[3]) == "sb" ? cw::Order::sb : cw::Order::cw;

    NoOpener opener;
    TForm1 form(opener);
    form.show();
    form.toggletree();
    TreeWindow& tree = *form.treewindow();
    tree.setorder(order);
    QCoreApplication::processEvents(); // the start's announcement, and the window following it
    tree.follow(f);

    line("state", tree.findChild<QLabel*>(QStringLiteral("state"))->text());
    line("info", tree.infoline());
    const auto& scene = tree.view().scene();
    line("hidden", QString::number(scene.hidden));
    line("nodes", QString::number(scene.nodes.size()));
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(&tree.view());
    QStringList names;
    for (int i = 0; i < picture->childCount(); ++i)
        names << picture->child(i)->text(QAccessible::Name);
    line("items", QString::number(names.size()));
    line("marked", picture->child(*scene.marked)->text(QAccessible::Name));
    for (const auto& [name, move] : {std::pair {"up", cw::Move::parent}, std::pair {"left", cw::Move::leftchild},
             std::pair {"right", cw::Move::rightchild}}) {
        const auto target = cw::moveto(f, move, order);
        line(name, target ? QString::number(target->nom) + u'/' + QString::number(target->denom) : QStringLiteral("-"));
    }
    return 0;
}
