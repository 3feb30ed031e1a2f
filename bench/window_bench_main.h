// What a benchmark of the window runs as its main(): the window is measured as it builds and
// paints, without a display, with the look the program gives it.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/look.h"

namespace orvanta::bench {

inline int RunWindowBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::ApplyLook(application);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace orvanta::bench
