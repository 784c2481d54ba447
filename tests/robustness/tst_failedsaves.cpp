// Saves that cannot be written, for every editor: the old file stays byte for
// byte, the status is an error naming the file, and nothing reports success.
// A save after the game folder changed is refused the same way.
#include "platform/model/settings.h"
#include "shell/editorkind.h"
#include "shell/editorwindow.h"
#include "shell/frmmain.h"
#include "shell/model/shared.h"
#include "support/filesizelimit.h"
#include "support/guitest.h"
#include "support/mainfixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace tq;
using namespace tq::test;

namespace {
const struct {
    const char *opener;
    EditorKind kind;
    const char *file;
} kEditors[] = {
    {"mnucse", EditorKind::CarStats, "handling.cfg"}, {"mnudie", EditorKind::Ide, "default.ide"},
    {"mnucce", EditorKind::CarCol, "carcols.dat"},    {"mnuwse", EditorKind::Weapon, "weapon.dat"},
    {"mnupse", EditorKind::PedStats, "pedstats.dat"}, {"mnupge", EditorKind::PedGroup, "pedgrp.dat"},
};

// One row an editor: its opener, kind and file.
void addEditorRows()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    for (const auto &e : kEditors)
        QTest::addRow("%s", e.file) << e.opener << int(e.kind) << e.file;
}
} // namespace

class tst_FailedSaves : public QObject
{
    Q_OBJECT
private slots:
    void editors_data();
    void editors();
    void yesWithFailedSaveKeepsWindow_data();
    void yesWithFailedSaveKeepsWindow();
    void changedGameFolder_data();
    void changedGameFolder();
};

void tst_FailedSaves::editors_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("rootFolder");

    for (const auto &e : kEditors) {
        QTest::addRow("%s full disk", e.file) << e.opener << int(e.kind) << e.file << false;
        QTest::addRow("%s root folder unwritable", e.file) << e.opener << int(e.kind) << e.file << true;
    }
}

void tst_FailedSaves::editors()
{
    QFETCH(QString, opener);
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(bool, rootFolder);

    MainFixture f;
    const QString target = rootFolder ? f.env.rootDir() + file : f.env.gameFile(QStringLiteral("data/") + file);
    if (rootFolder) {
        // Permissions do not stop root, so the root folder is made a file.
        QDir(f.env.rootDir()).removeRecursively();
        TestEnv::writeFile(f.env.rootDir().chopped(1), "not a folder\r\n");
    }
    QVERIFY(triggerAction(f.main.get(), opener));
    QVERIFY(f.main->editor(EditorKind(kind)));
    const QByteArray before = rootFolder ? QByteArray() : TestEnv::readFile(target);

    bool saved = true;
    if (rootFolder) {
        saved = f.main->saveEditor(EditorKind(kind), true);
    } else {
        FileSizeLimit limit(16);
        QVERIFY(limit.active());
        saved = f.main->saveEditor(EditorKind(kind), false);
    }
    QVERIFY(!saved);
    QVERIFY2(f.status().startsWith(QStringLiteral("Error:")), qPrintable(f.status()));
    QVERIFY2(f.status().contains(file, Qt::CaseInsensitive), qPrintable(f.status()));
    if (rootFolder)
        QVERIFY(!QFile::exists(target));
    else
        QCOMPARE(TestEnv::readFile(target), before);
    QVERIFY(f.main->editor(EditorKind(kind)));
}

void tst_FailedSaves::yesWithFailedSaveKeepsWindow_data()
{
    addEditorRows();
}

void tst_FailedSaves::yesWithFailedSaveKeepsWindow()
{
    QFETCH(QString, opener);
    QFETCH(int, kind);
    QFETCH(QString, file);

    MainFixture f;
    QVERIFY(triggerAction(f.main.get(), opener));
    EditorWindow *e = f.main->editor(EditorKind(kind));
    QVERIFY(e);
    // The file's place is taken by a folder: nothing can be written there.
    const QString path = f.env.gameFile(QStringLiteral("data/") + file);
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing"), Answer::Yes);
    QVERIFY(!e->closeWindow());
    QVERIFY(f.main->editor(EditorKind(kind)));
    for (const EditorInfo &info : editorInfos()) {
        if (info.kind == EditorKind(kind))
            QVERIFY(shared().*(info.flag));
    }
    QVERIFY2(f.status().startsWith(QStringLiteral("Error: ")), qPrintable(f.status()));
    QVERIFY2(f.status().contains(file), qPrintable(f.status()));
}

void tst_FailedSaves::changedGameFolder_data()
{
    addEditorRows();
}

void tst_FailedSaves::changedGameFolder()
{
    QFETCH(QString, opener);
    QFETCH(int, kind);
    QFETCH(QString, file);

    MainFixture f;
    QVERIFY(triggerAction(f.main.get(), opener));
    EditorWindow *e = f.main->editor(EditorKind(kind));
    QVERIFY(e);

    // Another game, set while the editor holds the first one's file.
    const QString first = reg::get(kDirPath);
    const QString other = f.env.rootDir() + QStringLiteral("other/");
    const QString otherFile = other + QStringLiteral("data/") + file;
    TestEnv::writeFile(other + QStringLiteral("gta3.exe"), "MZ");
    TestEnv::writeFile(otherFile, "the other game's file\r\n");
    f.dialogs.expectInput(QStringLiteral("Enter your GTA3 directory"), other);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusetdir")));
    QCOMPARE(reg::get(kDirPath), other);

    QVERIFY(!f.main->saveEditor(EditorKind(kind), false));
    QVERIFY2(f.status().startsWith(QStringLiteral("Error: Cannot save '%1'").arg(file)), qPrintable(f.status()));
    QVERIFY2(f.status().contains(first) && f.status().contains(other), qPrintable(f.status()));
    QCOMPARE(TestEnv::readFile(otherFile), QByteArray("the other game's file\r\n"));
    // Yes in the close question saves the same way: refused, the editor stays.
    f.dialogs.expectMessage(QStringLiteral("Save changes"), Answer::Yes);
    QVERIFY(!e->closeWindow());
    QVERIFY(f.main->editor(EditorKind(kind)));
    QCOMPARE(TestEnv::readFile(otherFile), QByteArray("the other game's file\r\n"));
    // Save To Root Folder does not write into a game folder.
    QVERIFY2(f.main->saveEditor(EditorKind(kind), true), qPrintable(f.status()));

    // With the first game's folder set again it saves there.
    f.dialogs.expectInput(QStringLiteral("Enter your GTA3 directory"), first);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusetdir")));
    QVERIFY2(f.main->saveEditor(EditorKind(kind), false), qPrintable(f.status()));
    QVERIFY(TestEnv::readFile(f.env.gameFile(QStringLiteral("data/") + file)) != QByteArray());
    QCOMPARE(TestEnv::readFile(otherFile), QByteArray("the other game's file\r\n"));
    QVERIFY(f.dialogs.allAnswered());
}

QTEST_MAIN(tst_FailedSaves)
#include "tst_failedsaves.moc"
