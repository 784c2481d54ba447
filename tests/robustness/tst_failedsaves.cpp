// Saves that cannot be written, for every editor: the old file stays byte for
// byte, the status is an error naming the file, and nothing reports success.
#include "shell/editorwindow.h"
#include "shell/frmmain.h"
#include "support/filesizelimit.h"
#include "support/guitest.h"
#include "support/mainfixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace tq;
using namespace tq::test;

class tst_FailedSaves : public QObject
{
    Q_OBJECT
private slots:
    void editors_data();
    void editors();
};

void tst_FailedSaves::editors_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("rootFolder");

    const struct {
        const char *opener;
        EditorKind kind;
        const char *file;
    } editors[] = {
        {"mnucse", EditorKind::CarStats, "handling.cfg"}, {"mnudie", EditorKind::Ide, "default.ide"},
        {"mnucce", EditorKind::CarCol, "carcols.dat"},    {"mnuwse", EditorKind::Weapon, "weapon.dat"},
        {"mnupse", EditorKind::PedStats, "pedstats.dat"}, {"mnupge", EditorKind::PedGroup, "pedgrp.dat"},
    };
    for (const auto &e : editors) {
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

QTEST_MAIN(tst_FailedSaves)
#include "tst_failedsaves.moc"
