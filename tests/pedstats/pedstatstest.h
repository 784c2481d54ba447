#pragma once
// Helpers for the ped stats editor's window tests: small pedstats.dat files
// and the opened editor.
#include "pedstats/frmpedcomments.h"
#include "pedstats/frmpededitor.h"
#include "shell/frmmain.h"
#include "support/guitest.h"
#include "support/mainfixture.h"

#include "shell/model/miscfunctions.h"
#include <QMdiSubWindow>
#include <QMenu>
#include <QStringList>
#include <QtTest>

namespace tq::test {

// A stat line in the file's layout; values default to an invented stat.
inline QString pedLine(const QString &name, const QStringList &values = {})
{
    static const QStringList kDefaults{"20.0", "7.5", "50", "50", "50", "50", "1.0", "1.0", "0"};
    PedStatRecord r;
    r.set(PedStatRecord::Name, name);
    for (int f = 1; f < PedStatRecord::kFieldCount; ++f)
        r.set(f, f - 1 < values.size() ? values[f - 1] : kDefaults[f - 1]);
    return pedStatDataLine(r);
}

inline QString gamePedStatsPath(MainFixture &f)
{
    return f.env.gameFile(QStringLiteral("data/pedstats.dat"));
}

// Writes the game folder's pedstats.dat from lines (CR LF after each).
inline void writePedStats(MainFixture &f, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &l : lines)
        bytes += l.toLatin1() + "\r\n";
    TestEnv::writeFile(gamePedStatsPath(f), bytes);
}

// Opens the editor through Editor > Ped Stat Editor.
inline frmpededitor *openPedStats(MainFixture &f)
{
    if (!triggerAction(f.main.get(), QStringLiteral("mnupse")))
        return nullptr;
    return f.main->editorAs<frmpededitor>(EditorKind::PedStats);
}

inline QMdiSubWindow *subOf(QWidget *w)
{
    return qobject_cast<QMdiSubWindow *>(w->parentWidget());
}

template <class T> T *control(QObject *window, const char *name)
{
    T *c = window->findChild<T *>(QLatin1String(name));
    if (!c)
        QTest::qFail(qPrintable(QStringLiteral("No control named ") + QLatin1String(name)), __FILE__, __LINE__);
    return c;
}

} // namespace tq::test
