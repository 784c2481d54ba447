#pragma once
// Helpers for the ped groups editor's window tests: small pedgrp.dat files and
// the opened editor.
#include "pedgroups/frmpedgroupeditor.h"
#include "shell/frmmain.h"
#include "support/guitest.h"
#include "support/mainfixture.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QtTest>

namespace tq::test {

inline QString pedGroupsPath(MainFixture &f)
{
    return f.env.gameFile(QStringLiteral("data/pedgrp.dat"));
}

// Writes the game folder's pedgrp.dat from lines (CR LF after each).
inline void writePedGroups(MainFixture &f, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &l : lines)
        bytes += l.toLatin1() + "\r\n";
    TestEnv::writeFile(pedGroupsPath(f), bytes);
}

// Opens the editor through Editor > "Ped Group Editor".
inline frmpedgroupeditor *openPedGroups(MainFixture &f)
{
    if (!triggerAction(f.main.get(), QStringLiteral("mnupge")))
        return nullptr;
    return f.main->editorAs<frmpedgroupeditor>(EditorKind::PedGroup);
}

// The texts of the eight ped boxes.
inline QStringList boxTexts(frmpedgroupeditor *e)
{
    QStringList texts;
    for (int k = 0; k < kPedsPerArea; ++k)
        texts << e->cmbped(k)->currentText();
    return texts;
}

inline QStringList comboItems(QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Triggers one element of a menu array (by its caption) after opening its menus.
inline bool triggerArrayItem(MainFixture &f, const char *name, const QString &caption)
{
    for (QAction *a : f.main->findChildren<QAction *>(QLatin1String(name))) {
        if (a->text() != caption)
            continue;
        openMenu(f.main.get(), QStringLiteral("mnuoptions"));
        if (!f.main->menu("mnuoptpge")->menuAction()->isEnabled()) {
            QTest::qFail("Options > Ped Group Editor is disabled", __FILE__, __LINE__);
            return false;
        }
        a->trigger();
        return true;
    }
    QTest::qFail(qPrintable(QStringLiteral("No item ") + caption), __FILE__, __LINE__);
    return false;
}

} // namespace tq::test
