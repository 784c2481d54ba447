#pragma once
// Helpers for the handling editor's window tests: small handling.cfg files and
// the opened editor.
#include "handling/frmcarstatseditor.h"
#include "shell/frmmain.h"
#include "support/guitest.h"
#include "support/mainfixture.h"

#include <QMap>
#include <QStringList>
#include <QtTest>

namespace tq::test {

// Columns A to AF of an invented car as the file holds them.
inline QStringList carColumns(const QString &name)
{
    return (name + QStringLiteral(" 1700.0 2.2 4.5 1.4 0.0 -0.1 -0.2 75 0.85 0.8 0.5 5 160.0 25.0 R P 8.0 0.55 0 "
                                  "35.0 1.6 0.1 0.3 0.5 15000 0.25 -0.15 0.5 0002 0 3"))
        .split(u' ');
}

// A data line of that car, with some columns (by field number) replaced.
inline QString carLine(const QString &name, const QMap<int, QString> &columns = {})
{
    QStringList c = carColumns(name);
    for (auto it = columns.begin(); it != columns.end(); ++it)
        c[it.key()] = it.value();
    return c.join(u'\t');
}

// Writes the game folder's handling.cfg from lines (CR LF after each).
inline void writeHandling(MainFixture &f, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &l : lines)
        bytes += l.toLatin1() + "\r\n";
    TestEnv::writeFile(f.env.gameFile(QStringLiteral("data/handling.cfg")), bytes);
}

inline QString gameHandlingPath(MainFixture &f)
{
    return f.env.gameFile(QStringLiteral("data/handling.cfg"));
}

// Opens the editor through Editor > Car Stats Editor.
inline frmcarstatseditor *openCarStats(MainFixture &f)
{
    if (!triggerAction(f.main.get(), QStringLiteral("mnucse")))
        return nullptr;
    return f.main->editorAs<frmcarstatseditor>(EditorKind::CarStats);
}

template <class T> T *control(QObject *window, const char *name)
{
    T *c = window->findChild<T *>(QLatin1String(name));
    if (!c)
        QTest::qFail(qPrintable(QStringLiteral("No control named ") + QLatin1String(name)), __FILE__, __LINE__);
    return c;
}

} // namespace tq::test
