#pragma once

#include "descentmark.h"
#include "hidden.h"
#include "picturelayout.h"
#include "treescene.h"

#include <QString>

#include <optional>
#include <vector>

class QPainter;

// A rule of the lesson: how a node follows from the one above, written
// beside the edge into it (beside the node at the top).
struct EdgeRule {
    int node; // in the scene given
    QString text;
};

// What the tree window's picture shows, without a widget: the scene as the
// window gave it and as it is drawn, where its parts land, a number's best
// fractions to ring and its descent to mark. The view draws it on the
// screen, the exports on pages and into files.
class Picture {
public:
    // A scene as the window gives it (whole rows as one tree), its boxes
    // sized for `font`, its row gaps for a lesson's rules in a lesson.
    void setscene(tree::Scene scene, bool ranks, const QFont& font, bool lesson = false);
    // The scene drawn: the one given laid out anew (whole rows wrapped).
    void setdrawn(tree::Scene scene) { scene_ = std::move(scene); }
    void setrings(std::vector<cw::Fraction> rings) { rings_ = std::move(rings); }
    void setdescent(std::vector<DescentMark> steps);
    // Whether the rings and the descent are drawn: only while the panel
    // that lists them is shown.
    void showmarks(bool shown) { marksshown_ = shown; }
    // The nodes hidden for a class to guess, drawn as empty boxes; none without.
    void sethidden(const tree::Hidden* hidden) { hidden_ = hidden; }
    // The lesson's rules, each beside the edge into its node; none for none.
    void setrules(std::vector<EdgeRule> rules) { rules_ = std::move(rules); }
    // Labels are drawn where their text is at least so many pixels high.
    void setfloor(double pixels) { floor_ = pixels; }

    const tree::Scene& given() const { return given_; }
    const tree::Scene& scene() const { return scene_; }
    const PictureLayout& layout() const { return layout_; }
    bool ringed(const tree::Scene& scene, int node) const;
    bool hidden(const tree::Scene& scene, int node) const;
    const std::vector<EdgeRule>& rules() const { return rules_; }
    // Where each rule is written in a scene (the drawn one or one of
    // wrapped()'s, whose nodes are the given ones): beside its edge, clear
    // of every box and of the rules before it, else on the edge's other
    // side, else nowhere (empty), as in a row too wide for a rule at every
    // edge or at a node written in a line of fractions.
    std::vector<QRectF> ruleplaces(const tree::Scene& scene) const;
    // All of them together; empty for none.
    QRectF rulesarea(const tree::Scene& scene) const;
    std::optional<QString> descentat(const tree::Scene& scene, int node) const;
    // Where a descent's interval is written beside its node: clear of every
    // box, or empty where no place beside it is.
    QRectF descentlabel(const tree::Scene& scene, int node) const;
    // Whether labels drawn at this scale are no smaller than the floor.
    bool readable(double scale) const;
    // The scene given laid out for a picture `width` pixels wide drawn at
    // `scale`: whole rows wrapped to fit across, a neighbourhood as it is.
    tree::Scene wrapped(double width, double scale) const;
    QRectF bounds() const;

    // Draws what lies in `area` of a scene (the one drawn or one of
    // wrapped()'s), for a painter that scales it by `scale`: labels too
    // small to read are left out.
    void draw(QPainter& painter, const tree::Scene& scene, QRectF area, double scale) const;
    void draw(QPainter& painter, QRectF area, double scale) const { draw(painter, scene_, area, scale); }

private:
    tree::Scene given_;
    tree::Scene scene_;
    PictureLayout layout_;
    std::vector<cw::Fraction> rings_;
    std::vector<DescentMark> descent_; // in the order of their terms
    const tree::Hidden* hidden_ = nullptr;
    std::vector<EdgeRule> rules_;
    double floor_ = 0;
    bool marksshown_ = true;
};
