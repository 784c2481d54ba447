#pragma once
// Helpers for the weapon editor's window tests: weapon.dat files of invented
// weapons and the opened editor.
#include "shell/frmmain.h"
#include "support/guitest.h"
#include "support/mainfixture.h"
#include "weapons/frmweaponeditor.h"
#include "weapontestdata.h"

#include <QtTest>

namespace tq::test {

inline QString gameWeaponPath(MainFixture &f)
{
    return f.env.gameFile(QStringLiteral("data/weapon.dat"));
}

// Writes the game folder's weapon.dat from lines (CR LF after each).
inline void writeWeapons(MainFixture &f, const QStringList &lines)
{
    TestEnv::writeFile(gameWeaponPath(f), crlfLines(lines).toLatin1());
}

// Opens the editor through Editor > Weapon Stats Editor.
inline frmweaponeditor *openWeapons(MainFixture &f)
{
    if (!triggerAction(f.main.get(), QStringLiteral("mnuwse")))
        return nullptr;
    return f.main->editorAs<frmweaponeditor>(EditorKind::Weapon);
}

template <class T> T *weaponControl(QObject *window, const char *name)
{
    T *c = window->findChild<T *>(QLatin1String(name));
    if (!c)
        QTest::qFail(qPrintable(QStringLiteral("No control named ") + QLatin1String(name)), __FILE__, __LINE__);
    return c;
}

inline bool weaponEditorGone(MainFixture &f)
{
    return f.main->editor(EditorKind::Weapon) == nullptr;
}

} // namespace tq::test
