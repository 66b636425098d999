// A repaint of the tree window's default view: the neighbourhood of a node
// at depth 62 with every label and rank, drawn into an image the size of the
// view; the same for whole rows 0 to 10 (2,047 nodes), fitted and zoomed in;
// and the survey and scene of a change of the fraction (with its description
// and its ranks around), which each change of the fraction costs. The bound
// to hold is 4 ms for a repaint, a quarter of a frame.
#include "survey.h"
#include "treescene.h"
#include "treewindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QSpinBox>

#include "offscreenmain.h"

#include <benchmark/benchmark.h>

namespace {

// 63/1, and the node of depth 62 whose path alternates left and right.
const cw::Fraction deep[] = {{63, 1}, {10610209857723, 6557470319842}};

void BM_repaint_depth62(benchmark::State& state)
{
    const cw::Surveyor engine;
    TreeWindow window(nullptr, engine);
    window.resize(800, 600);
    window.findChild<QCheckBox*>(QStringLiteral("ranks"))->setChecked(true);
    window.follow(deep[state.range(0)]);
    window.show();
    QImage image(window.view().size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.view().render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["nodes"] = double(window.view().scene().nodes.size());
}

// Whole rows to row 10 with ranks, fitted (every node, no labels legible)
// and zoomed in four steps around the centre (labels drawn, most nodes out
// of view).
void BM_repaint_rows10(benchmark::State& state)
{
    const cw::Surveyor engine;
    TreeWindow window(nullptr, engine);
    window.resize(800, 600);
    window.findChild<QCheckBox*>(QStringLiteral("ranks"))->setChecked(true);
    window.findChild<QCheckBox*>(QStringLiteral("rows"))->setChecked(true);
    window.findChild<QSpinBox*>(QStringLiteral("lastrow"))->setValue(10);
    window.follow({3, 5});
    window.show();
    TreeView& view = window.view();
    for (int step = 0; step < state.range(0); ++step)
        view.zoom(4, QPointF(view.width() / 2.0, view.height() / 2.0));
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["nodes"] = double(view.scene().nodes.size());
}

void BM_rowsscene_10(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tree::scene(cw::survey({3, 5}, cw::Order(state.range(0)), {10})));
}

void BM_scene_depth62(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tree::scene(cw::survey(deep[state.range(0)], cw::Order(state.range(1)), {})));
}

} // namespace

BENCHMARK(BM_repaint_depth62)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_repaint_rows10)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_rowsscene_10)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_scene_depth62)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[])
{
    return offscreenbenchmarks(argc, argv);
}
