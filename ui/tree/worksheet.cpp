#include "worksheet.h"

#include "fonts.h"
#include "ordernames.h"
#include "orderrule.h"
#include "sheetpage.h"
#include "treescene.h"
#include "words.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace worksheet {

namespace {

constexpr double titlepoints = 16;
constexpr double linepoints = 12; // the name's line, what to do, the questions
constexpr double rulepoints = 11;
constexpr double largestpoints = 20; // the entries, at most and at least
constexpr double smallestpoints = floorpoints;
constexpr double pointstep = 0.5;
constexpr double leastpitch = 1.1; // box widths between the centres of boxes side by side, at least and at most
constexpr double mostpitch = 1.6;
constexpr double rowgap = 0.45; // box heights between rows
constexpr int treerows = 4; // rows 0 to this one are always drawn as a tree
constexpr double questionlines = 2.2; // a question's line height, in lines of its text: room to write
constexpr int mostquestions = 12; // on a ranks sheet
constexpr QColor answered {224, 224, 224}; // the boxes of the answers that were blank
constexpr int borderpixels = 3; // a box's and an edge's, at 300 dpi: a quarter of a millimetre

using sheetpage::font;
using sheetpage::millimetres;
using sheetpage::pixels;

QString term(std::uint64_t t)
{
    return QString::number(t);
}

QString text(cw::Fraction f)
{
    return term(f.nom) + u'/' + term(f.denom);
}

// A run of the sheet kept on one page: the tree, a row written as lines
// under its heading, or a line of questions. Its top and height in pixels
// as laid out, and where it went.
struct Block {
    double top = 0; // in the layout, from the top of the rows
    double height = 0;
    int page = 0;
    double at = 0; // its top on the page, from the top of the page's room
};

// The entries' size and where they go, for one size of their text.
struct Layout {
    QFont font;
    QSizeF box;
    double pitch = leastpitch;
    tree::Scene scene;
    std::vector<Block> blocks; // the tree, then each heading's row, then the lines of questions
    std::vector<int> blockof; // of each node
    int questioncolumns = 1;
    double questionheight = 0;
    int pages = 1;

    double rowheight() const { return box.height() * (1 + rowgap); }
    // A node's box on its page, in a room whose top is the page's room's.
    QRectF rect(QRectF room, int node) const
    {
        const tree::Node& n = scene.nodes[std::size_t(node)];
        const Block& b = blocks[std::size_t(blockof[std::size_t(node)])];
        const QPointF centre(room.center().x() + n.slot.x * box.width() * pitch,
            room.top() + b.at + (n.slot.y * rowheight() - b.top) + box.height() / 2);
        return {centre - QPointF(box.width() / 2, box.height() / 2), box};
    }
};

int lines(const Sheet& sheet)
{
    return sheet.blank == Blank::ranks ? 3 : 2;
}

// The number of nodes of the deepest row always drawn as a tree.
int treewidth(const tree::Scene& rows)
{
    std::uint64_t deepest = 0;
    for (const tree::Node& n : rows.nodes)
        deepest = std::max(deepest, n.depth);
    return 1 << std::min<int>(int(deepest), treerows);
}

// The text of a sheet's questions, for their width; a ranks sheet has them.
QString questiontext(const cw::Survey& rows, int number, int node, bool answers)
{
    const cw::DrawnNode& n = rows.nodes[std::size_t(node)];
    const QString question = number % 2 == 1 ? QString(words::vraagbreuk).arg(number).arg(*n.rank)
                                             : QString(words::vraagrangorde).arg(number).arg(text(n.fraction));
    const QString answer = number % 2 == 1 ? text(n.fraction) : term(std::uint64_t(*n.rank));
    return answers ? words::antwoordgegeven.toString().arg(question, answer)
                   : words::antwoordlijn.toString().arg(question);
}

// Places the blocks on pages: the first page's room is `first` high, each
// next page's `next`; a block that does not fit the room left starts a page.
// Whether each block fits a page.
bool paginate(Layout& l, double first, double next)
{
    double used = 0;
    int page = 0;
    for (Block& b : l.blocks) {
        if (used > 0 && used + b.height > (page == 0 ? first : next)) {
            ++page;
            used = 0;
        }
        if (b.height > (page == 0 ? first : next))
            return false;
        b.page = page;
        b.at = used;
        used += b.height + (l.rowheight() - l.box.height()) * 1.5;
    }
    l.pages = page + 1;
    return true;
}

std::optional<Layout> layout(const tree::Scene& rows, const cw::Survey& survey, const Sheet& sheet,
    const std::vector<int>& questions, double points, QSizeF room, double firstroom)
{
    Layout l {font(points), {}, leastpitch, {}, {}, {}, 1, 0, 1};
    const QFontMetricsF metrics(l.font);
    // Room to write a number of three digits by hand, and the widest one printed.
    double widest = 3 * metrics.horizontalAdvance(u'0');
    for (const tree::Node& n : rows.nodes) {
        widest = std::max({widest, metrics.horizontalAdvance(term(n.fraction.nom)),
            metrics.horizontalAdvance(term(n.fraction.denom))});
        if (sheet.blank == Blank::ranks && n.rank)
            widest = std::max(widest, metrics.horizontalAdvance(term(std::uint64_t(*n.rank))));
    }
    const double padding = metrics.height() * 0.4;
    // The least width inside the border.
    l.box = QSizeF(std::max(widest + 2 * padding, millimetres(boxmillimetres) + borderpixels),
        lines(sheet) * metrics.height() * 1.25 + 2 * padding);
    const double w = l.box.width();
    const int columns = int(std::floor((room.width() + (leastpitch - 1) * w) / (w * leastpitch)));
    if (columns < treewidth(rows))
        return std::nullopt;
    l.scene = tree::wrap(rows, columns);
    // As wide apart as the widest row allows, up to a limit.
    int across = treewidth(rows);
    for (const tree::Node& n : l.scene.nodes)
        if (n.listed)
            across = std::max(across, int(std::lround(2 * std::abs(n.slot.x - 0.5))) + 1);
    if (across > 1)
        l.pitch = std::clamp((room.width() - w) / ((across - 1) * w), leastpitch, mostpitch);
    // The blocks: the tree, each row as lines, the questions.
    double treelast = 0;
    for (const tree::Node& n : l.scene.nodes)
        if (!n.listed)
            treelast = std::max(treelast, n.slot.y);
    l.blocks.push_back({0, treelast * l.rowheight() + l.box.height()});
    l.blockof.assign(l.scene.nodes.size(), 0);
    for (const tree::Heading& h : l.scene.headings) {
        const double last = l.scene.nodes[std::size_t(h.first + h.count - 1)].slot.y;
        const double top = h.slot.y * l.rowheight();
        l.blocks.push_back({top, last * l.rowheight() + l.box.height() - top});
        for (int i = h.first; i < h.first + h.count; ++i)
            l.blockof[std::size_t(i)] = int(l.blocks.size()) - 1;
    }
    if (!questions.empty()) {
        const QFontMetricsF qmetrics(font(linepoints));
        double longest = 0;
        for (std::size_t q = 0; q < questions.size(); ++q)
            longest = std::max(
                longest, qmetrics.horizontalAdvance(questiontext(survey, int(q) + 1, questions[q], true)) * 1.1);
        l.questioncolumns = std::max(1, int(room.width() / longest));
        l.questionheight = qmetrics.height() * questionlines;
        const int qlines = (int(questions.size()) + l.questioncolumns - 1) / l.questioncolumns;
        for (int i = 0; i < qlines; ++i)
            l.blocks.push_back({0, l.questionheight});
    }
    if (!paginate(l, firstroom, room.height()))
        return std::nullopt;
    return l;
}

void drawentry(QPainter& painter, QRectF box, const tree::Node& node, const Sheet& sheet, bool blank, bool answers)
{
    painter.setPen(QPen(Qt::black, borderpixels));
    const bool grey = answers && blank;
    painter.setBrush(grey ? answered : QColor(Qt::white));
    painter.drawRoundedRect(box, 12, 12);
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height() * 1.25;
    QRectF row(box.left(), box.top() + (box.height() - line * lines(sheet)) / 2, box.width(), line);
    QFont font = painter.font();
    font.setBold(grey);
    painter.setFont(font);
    const bool termsshown = !blank || answers || sheet.blank == Blank::ranks;
    if (termsshown)
        painter.drawText(row, Qt::AlignCenter, term(node.fraction.nom));
    painter.drawLine(
        QPointF(box.left() + box.width() * 0.2, row.bottom()), QPointF(box.right() - box.width() * 0.2, row.bottom()));
    row.translate(0, line);
    if (termsshown)
        painter.drawText(row, Qt::AlignCenter, term(node.fraction.denom));
    if (sheet.blank == Blank::ranks && answers && node.rank) {
        row.translate(0, line);
        painter.drawText(row, Qt::AlignCenter, term(std::uint64_t(*node.rank)));
    }
    font.setBold(false);
    painter.setFont(font);
}

struct Page {
    QRectF whole;
    QRectF firstroom; // below the lines over the rows of the first page
    QRectF nextroom; // below the title of a next page
};

void drawrows(QPainter& painter, const Layout& l, const Page& page, int at, const Sheet& sheet,
    const std::set<int>& blank, bool answers)
{
    const QRectF room = at == 0 ? page.firstroom : page.nextroom;
    const auto here = [&](int node) { return l.blocks[std::size_t(l.blockof[std::size_t(node)])].page == at; };
    const auto& nodes = l.scene.nodes;
    painter.setPen(QPen(Qt::black, borderpixels));
    for (int i = 0; i < int(nodes.size()); ++i)
        if (const tree::Node& n = nodes[std::size_t(i)]; n.parent && !n.listed && here(i)) {
            const QRectF from = l.rect(room, *n.parent);
            const QRectF to = l.rect(room, i);
            painter.drawLine(QPointF(from.center().x(), from.bottom()), QPointF(to.center().x(), to.top()));
        }
    painter.setFont(l.font);
    for (int i = 0; i < int(nodes.size()); ++i)
        if (here(i))
            drawentry(painter, l.rect(room, i), nodes[std::size_t(i)], sheet, blank.count(i) > 0, answers);
    for (const tree::Heading& h : l.scene.headings) {
        if (!here(h.first))
            continue;
        const QRectF first = l.rect(room, h.first);
        const auto rank = [&](int i) { return nodes[std::size_t(i)].rank.value_or(0); };
        // The ranks' range would answer a ranks sheet's questions.
        const QString heading = sheet.blank == Blank::ranks && !answers
            ? QString(words::rijkort).arg(h.row)
            : QString(words::rijkop).arg(h.row).arg(rank(h.first)).arg(rank(h.first + h.count - 1));
        const Block& b = l.blocks[std::size_t(l.blockof[std::size_t(h.first)])];
        painter.drawText(QRectF(first.left(), room.top() + b.at, room.width(), QFontMetricsF(l.font).height()),
            Qt::AlignLeft | Qt::AlignVCenter, heading);
    }
}

void drawquestions(QPainter& painter, const Layout& l, const cw::Survey& rows, const Page& page, int at,
    const std::vector<int>& questions, bool answers)
{
    const QRectF room = at == 0 ? page.firstroom : page.nextroom;
    const std::size_t first
        = l.blocks.size() - (questions.size() + std::size_t(l.questioncolumns) - 1) / std::size_t(l.questioncolumns);
    painter.setFont(font(linepoints, answers));
    painter.setPen(Qt::black);
    for (std::size_t q = 0; q < questions.size(); ++q) {
        const Block& b = l.blocks[first + q / std::size_t(l.questioncolumns)];
        if (b.page != at)
            continue;
        const double width = room.width() / l.questioncolumns;
        const QRectF line(room.left() + double(q % std::size_t(l.questioncolumns)) * width, room.top() + b.at, width,
            l.questionheight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, questiontext(rows, int(q) + 1, questions[q], answers));
    }
}

// The lines over a first page's rows; returns their height. Draws only
// where a painter is given.
double header(QPainter* painter, QRectF page, const QStringList& lines, const QString& rule)
{
    double y = page.top();
    const auto line = [&](const QFont& f, const QString& text, int flags, double after) {
        const QFontMetricsF metrics(f);
        const QRectF box = metrics.boundingRect(QRectF(page.left(), y, page.width(), page.height()), flags, text);
        if (painter) {
            painter->setFont(f);
            painter->setPen(Qt::black);
            painter->drawText(QRectF(page.left(), y, page.width(), box.height()), flags, text);
        }
        y += box.height() + metrics.height() * after;
    };
    line(font(titlepoints, true), lines[0], Qt::AlignLeft | Qt::AlignVCenter, 0.5);
    for (qsizetype i = 1; i < lines.size(); ++i)
        line(font(linepoints), lines[i], Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, 0.5);
    if (!rule.isEmpty())
        line(font(rulepoints), rule, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, 0.5);
    return y - page.top() + pixels(linepoints);
}

// The largest size of the entries at which the rows need no more pages
// than at the smallest.
Layout fitted(const tree::Scene& rows, const cw::Survey& survey, const Sheet& sheet, const std::vector<int>& questions,
    const Page& page)
{
    std::optional<Layout> best;
    for (double points = smallestpoints; points <= largestpoints; points += pointstep) {
        std::optional<Layout> l
            = layout(rows, survey, sheet, questions, points, page.nextroom.size(), page.firstroom.height());
        if (l && (!best || l->pages <= best->pages))
            best = std::move(l);
    }
    return *best;
}

// Whether row 4's boxes need a page's long side.
bool landscape(const tree::Scene& rows, double portraitwidth)
{
    const double w = millimetres(boxmillimetres);
    return treewidth(rows) * w * leastpitch - (leastpitch - 1) * w > portraitwidth;
}

std::vector<int> questionsof(const cw::Survey& rows, const Sheet& sheet)
{
    if (sheet.blank != Blank::ranks)
        return {};
    std::vector<int> chosen = asked(rows, sheet);
    if (chosen.size() <= std::size_t(mostquestions))
        return chosen;
    // Spread over all the rows, not the first ones only.
    std::vector<int> spread;
    for (int q = 0; q < mostquestions; ++q)
        spread.push_back(chosen[std::size_t(q) * chosen.size() / std::size_t(mostquestions)]);
    return spread;
}

} // namespace

QString title(const Sheet& sheet, cw::Order order)
{
    const QString tree = treename(order);
    return words::oefenbladtitel.toString().arg(tree).arg(sheet.lastrow).arg(sheet.number);
}

std::vector<int> asked(const cw::Survey& rows, const Sheet& sheet)
{
    std::vector<std::optional<int>> parents;
    for (const cw::DrawnNode& n : rows.nodes)
        parents.push_back(n.parent ? std::optional(int(*n.parent)) : std::nullopt);
    return tree::blanks(parents, sheet.amount, sheet.number);
}

bool pdf(QIODevice& file, const cw::Survey& rows, const Sheet& sheet)
{
    const tree::Scene scene = tree::scene(rows);
    QPdfWriter writer(&file);
    const double portraitwidth = millimetres(210 - 2 * sheetpage::margin);
    sheetpage::setup(writer, title(sheet, rows.order),
        landscape(scene, portraitwidth) ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    const std::vector<int> chosen = sheet.blank == Blank::fractions ? asked(rows, sheet) : std::vector<int>();
    const std::set<int> blank(chosen.begin(), chosen.end());
    const std::vector<int> questions = questionsof(rows, sheet);
    const QString name = title(sheet, rows.order);
    QString rule = orderrule(rows.order);
    if (sheet.blank == Blank::ranks)
        rule += u' ' + QString(words::rangordetelt);
    const QString task = sheet.blank == Blank::ranks ? QString(words::vulrangordesin) : QString(words::vulbreukenin);
    const QStringList exercise {name, QString(words::naamlijn), task};
    const QStringList key {name, QString(words::antwoorden), QString(words::vetwasleeg)};
    Page page;
    page.whole = QRectF(0, 0, writer.width(), writer.height());
    const double first = std::max(header(nullptr, page.whole, exercise, rule), header(nullptr, page.whole, key, rule));
    const double next = header(nullptr, page.whole, {words::vervolg.arg(name)}, {});
    page.firstroom = page.whole.adjusted(0, first, 0, 0);
    page.nextroom = page.whole.adjusted(0, next, 0, 0);
    const Layout l = fitted(scene, rows, sheet, questions, page);
    for (const bool answers : {false, true})
        for (int at = 0; at < l.pages; ++at) {
            if ((answers || at > 0) && !writer.newPage())
                return false;
            if (at == 0)
                header(&painter, page.whole, answers ? key : exercise, rule);
            else
                header(&painter, page.whole, {words::vervolg.arg(name)}, {});
            drawrows(painter, l, page, at, sheet, blank, answers);
            drawquestions(painter, l, rows, page, at, questions, answers);
        }
    return painter.end();
}

} // namespace worksheet
