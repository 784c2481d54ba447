#pragma once
#include "shell/editorkind.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <functional>

namespace tq {
class EditorWindow;
}

namespace tq::bench {

// Times opening an editor from its Editor menu command on a game folder that
// holds `text` as data/`fileName`, until `shown` finds its first record shown
// (otherwise the run stops with `notShown`). Each round ends by removing the
// editor and its companion windows without the closing question.
void timeOpening(benchmark::State &state, EditorKind kind, const QString &fileName, const QString &text,
                 const std::function<bool(EditorWindow *)> &shown, const char *notShown);

// main() of a window benchmark: a QApplication on the offscreen platform. Runs
// the program's benchmarks beside BM_BareWindow (a bare main window built and
// shown) and closes the report with each one's time as a ratio to it.
int runWindowBenchmarks(int argc, char **argv);

} // namespace tq::bench
