#pragma once
// Helpers for the object definitions editor's window tests.
#include "objects/frmideeditor.h"
#include "shell/frmmain.h"
#include "support/guitest.h"
#include "support/mainfixture.h"

#include <QLineEdit>
#include <QStringList>
#include <QtTest>

namespace tq::test {

inline QString gameIdePath(MainFixture &f)
{
    return f.env.gameFile(QStringLiteral("data/default.ide"));
}

// Writes a file of the game's data folder from lines (CR LF after each).
inline void writeGameData(MainFixture &f, const QString &name, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &l : lines)
        bytes += l.toLatin1() + "\r\n";
    TestEnv::writeFile(f.env.gameFile(QStringLiteral("data/") + name), bytes);
}

// The lines of one section of default.ide: its word, the lines, "end".
inline QStringList inSection(const char *word, const QStringList &lines)
{
    return QStringList{QLatin1String(word)} + lines + QStringList{QStringLiteral("end")};
}

// Opens the editor through Editor > "Default.IDE Editor".
inline frmideeditor *openIde(MainFixture &f)
{
    if (!triggerAction(f.main.get(), QStringLiteral("mnudie")))
        return nullptr;
    return f.main->editorAs<frmideeditor>(EditorKind::Ide);
}

template <class T> T *control(QObject *window, const char *name)
{
    T *c = window->findChild<T *>(QLatin1String(name));
    if (!c)
        QTest::qFail(qPrintable(QStringLiteral("No control named ") + QLatin1String(name)), __FILE__, __LINE__);
    return c;
}

// Types into a text box as the user would, replacing its text.
inline void retype(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

} // namespace tq::test
