/*
 * timeOpening prepares a temporary settings store and game folder holding the given file, starts
 * frmmain with its editors installed, then each round times the editor's opening plus one event
 * pass, checks it with the caller's predicate and removes it through discard so the next round
 * opens it anew. runWindowBenchmarks is main for the window benchmarks: offscreen platform unless
 * one is set, one warning filtered from Qt's log, the bare-window baseline registered, and
 * RatioReporter printing each time over the baseline's.
 */
#include "support/openeditorbench.h"

#include "support/barewindow.h"

#include "platform/model/folders.h"
#include "platform/model/settings.h"
#include "platform/model/textfile.h"
#include "shell/editors.h"
#include "shell/editorwindow.h"
#include "shell/frmmain.h"
#include "shell/model/shared.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

namespace tq::bench {

namespace {
// Deletes the editor's windows directly, then clears the flag that editorInfo(kind) names in
// shared(); with no editor open it does nothing.
void discard(frmmain &main, EditorKind kind)
{
    EditorWindow *e = main.editor(kind);
    if (!e)
        return;
    // Companions (comment windows) name their editor in "tqOwner".
    for (QMdiSubWindow *sub : main.mdiArea()->subWindowList()) {
        // subWindowList returns a copy, so deleting a subwindow inside the loop leaves the
        // iteration intact.
        if (sub->widget() && sub->widget()->property("tqOwner").value<QObject *>() == e)
            delete sub;
    }
    // Deleting the parent widget deletes e with it as its Qt child.
    delete e->parentWidget();
    shared().*(editorInfo(kind).flag) = false;
}
} // namespace

void timeOpening(benchmark::State &state, EditorKind kind, const QString &fileName, const QString &text,
                 const std::function<bool(EditorWindow *)> &shown, const char *notShown)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QStringLiteral("/settings"));
    // TQ_DIST_DIR is a build-time path; the program folder is cleared again once the rounds end.
    setProgramFolder(QStringLiteral(TQ_DIST_DIR));
    QDir().mkpath(dir.path() + QStringLiteral("/game/data"));
    QString error;
    if (!writeTextFile(dir.path() + QStringLiteral("/game/data/") + fileName, text, error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    reg::set(kDirPath, dir.path() + QStringLiteral("/game/"));

    frmmain main;
    installEditors(main);
    if (!main.Form_Load()) {
        state.SkipWithError("start-up failed");
        return;
    }
    main.show();

    for (auto _ : state) {
        QElapsedTimer timer;
        // The timed span is openEditor plus one event pass, so work the opening queues counts too.
        timer.start();
        main.openEditor(kind);
        QCoreApplication::processEvents();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

        EditorWindow *e = main.editor(kind);
        // The check runs after the clock is read, so the predicate's own cost stays out of the
        // time.
        if (!e || !e->isVisible() || !shown(e)) {
            state.SkipWithError(notShown);
            break;
        }
        state.SetIterationTime(seconds);
        discard(main, kind);
        QCoreApplication::processEvents();
    }
    setProgramFolder(QString());
}

namespace {

const char *const kBareWindow = "BM_BareWindow";

// The baseline beside each editor: building and showing a bare window.
void BM_BareWindow(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QMainWindow> window = bareWindow();
        window->show();
        QCoreApplication::processEvents();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        if (!window->isVisible()) {
            state.SkipWithError("the bare window was not shown");
            break;
        }
        state.SetIterationTime(seconds);
        window.reset();
        QCoreApplication::processEvents();
    }
}

// The console report, closed by each benchmark's time as a ratio to the bare
// window's (medians when repeated).
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            Entry &e = m_seconds[run.run_name.function_name];
            // A median replaces any plain run stored for the name and is never overwritten by one:
            // with three repetitions the median wins over the three runs, while mean and stddev
            // were skipped above.
            if (median || !e.median) {
                e.median = median;
                // Adjusted real time is per iteration in the run's unit; dividing by the unit's
                // multiplier gives seconds, so 12 ms becomes 12 / 1000 = 0.012.
                e.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto bare = m_seconds.find(kBareWindow);
        // Without a positive baseline time no ratio is printed.
        if (bare == m_seconds.end() || bare->second.seconds <= 0)
            return;
        // Ratios print in the map's name order; an editor at 24 ms beside an 8 ms bare window
        // prints 3.00.
        for (const auto &[name, e] : m_seconds) {
            if (name != kBareWindow)
                std::printf("%s / %s: %.2f\n", name.c_str(), kBareWindow, e.seconds / bare->second.seconds);
        }
        std::fflush(stdout);
    }

private:
    struct Entry {
        double seconds = 0;
        bool median = false;
    };
    std::map<std::string, Entry> m_seconds;
};

} // namespace

int runWindowBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns on every new main window; keep the report readable.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    // The lambda cannot capture because QtMessageHandler is a plain function pointer, so it
    // reaches the earlier handler through the static above.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.contains(QLatin1String("propagateSizeHints")))
            previous(type, context, text);
    });
    QApplication app(argc, argv);
    // Registered at run time so every window benchmark program carries the baseline under the name
    // RatioReporter looks up.
    benchmark::RegisterBenchmark(kBareWindow, BM_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace tq::bench
