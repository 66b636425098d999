#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

// The main of a benchmark of the window's widgets: an application object on
// the offscreen platform, then the benchmarks.
inline int offscreenbenchmarks(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
