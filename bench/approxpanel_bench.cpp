// Listing a number's best fractions in the tree window, from Enter in the
// field to the list and the picture's rings: pi's list up to the default
// largest denominator, and the longest list the window allows, 1e-5 up to
// 100,000 (every 1/q from 1/50001 on: 50,001 entries).
#include "approxpanel.h"
#include "treewindow.h"

#include <QLineEdit>
#include <QListView>
#include <QSpinBox>
#include <QTest>

#include "offscreenmain.h"

#include <benchmark/benchmark.h>

namespace {

void BM_list(benchmark::State& state, const char* number, int maxdenominator)
{
    const cw::Surveyor engine;
    TreeWindow window(nullptr, engine);
    window.resize(800, 600);
    window.show();
    ApproxPanel& panel = window.approximations();
    panel.field().setText(QString::fromLatin1(number));
    panel.denominator().setValue(maxdenominator);
    for (auto _ : state) {
        QTest::keyClick(&panel.field(), Qt::Key_Return);
        benchmark::DoNotOptimize(panel.list().model()->rowCount());
    }
    state.counters["entries"] = double(panel.list().model()->rowCount());
}

} // namespace

BENCHMARK_CAPTURE(BM_list, pi_upto_1000, "3.14159265358979", 1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_list, longest_1e - 5_upto_100000, "1e-5", 100000)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    return offscreenbenchmarks(argc, argv);
}
