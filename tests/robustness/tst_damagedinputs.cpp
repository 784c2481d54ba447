// Damaged game files given to the editors and the viewer, and a damaged
// info.ini at start: each ends in a clear error naming the file (and the line
// where it helps) and a clean close, or reads what can be read; none of them
// crashes, asks an unexpected question or writes a file.
#include "robustness/damagedinputs.h"

#include "handling/frmcarstatseditor.h"
#include "paths/frmflightviewer.h"
#include "paths/pathcanvas.h"
#include "shell/editors.h"
#include "shell/model/shared.h"
#include "support/guitest.h"
#include "support/mainfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QListWidget>
#include <QtTest>

using namespace tq;
using namespace tq::test;

namespace {
QByteArray fixtureBytes(const QString &relative)
{
    return TestEnv::readFile(TestEnv::fixture(relative));
}

// Puts `bytes` at `path`, or a folder there when `folder` is set.
void plant(const QString &path, const QByteArray &bytes, bool folder)
{
    QFile::remove(path);
    if (folder)
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    else
        TestEnv::writeFile(path, bytes);
}

// A snapshot of every file below a folder, to show that nothing was written.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = TestEnv::readFile(path);
    }
    return files;
}

QByteArray carLine(const QByteArray &name, int columns)
{
    QByteArray line = name;
    for (int i = 1; i < columns; ++i)
        line += " " + QByteArray::number(i % 7);
    return line;
}

QByteArray handlingWithCars(int cars, int columnsOfLast = 32)
{
    QByteArray out = "; invented cars\r\n";
    for (int i = 0; i < cars; ++i)
        out += carLine("CAR" + QByteArray::number(i), i == cars - 1 ? columnsOfLast : 32) + "\r\n";
    return out;
}
} // namespace

class tst_DamagedInputs : public QObject
{
    Q_OBJECT
private slots:
    void handlingFile_data();
    void handlingFile();
    void pathFile_data();
    void pathFile();
    void infoIni_data();
    void infoIni();
};

void tst_DamagedInputs::handlingFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("cars");       // -1: the load fails
    QTest::addColumn<QString>("named"); // what the error names besides the file

    const QByteArray good = fixtureBytes(QStringLiteral("game/data/handling.cfg"));
    // Line 45 is the fixture's second car.
    QTest::newRow("truncated mid-line") << truncatedMidLine(good, 45) << false << -1 << "line 45";
    QTest::newRow("binary bytes") << binaryBytes() << false << -1 << "line 1";
    QTest::newRow("NUL bytes") << nulBytes(4096) << false << -1 << "line 1";
    QTest::newRow("a single line of 1 MB") << oneMegabyteLine('A') << false << -1 << "line 1";
    QTest::newRow("a comment of 1 MB") << QByteArray(";" + oneMegabyteLine('c')) << false << 0 << "";
    QTest::newRow("lone CR line ends") << loneCrLineEnds(good) << false << 56 << "";
    QTest::newRow("UTF-8 byte-order mark") << utf8Bom(good) << false << -1 << "line 1";
    QTest::newRow("UTF-16") << utf16(good) << false << -1 << "line 1";
    QTest::newRow("too many cars") << handlingWithCars(202) << false << -1 << "line 203";
    QTest::newRow("as many cars as it holds") << handlingWithCars(201) << false << 201 << "";
    QTest::newRow("too few columns") << handlingWithCars(3, 31) << false << -1 << "line 4";
    QTest::newRow("too many columns") << handlingWithCars(3, 40) << false << 3 << "";
    QTest::newRow("empty file") << QByteArray() << false << 0 << "";
    QTest::newRow("a folder in place of the file") << QByteArray() << true << -1 << "";
}

void tst_DamagedInputs::handlingFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    QFETCH(int, cars);
    QFETCH(QString, named);
    MainFixture f;
    const QString path = f.env.gameFile(QStringLiteral("data/handling.cfg"));
    plant(path, bytes, folder);
    const auto before = snapshot(f.env.gameDir());

    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnucse")));
    auto *e = f.main->editorAs<frmcarstatseditor>(EditorKind::CarStats);
    if (cars < 0) {
        QVERIFY2(f.status().startsWith(QStringLiteral("Error")), qPrintable(f.status()));
        QVERIFY2(f.status().contains(QStringLiteral("handling.cfg")), qPrintable(f.status()));
        QVERIFY2(f.status().contains(named), qPrintable(f.status()));
        QVERIFY(!shared().CarStatsEditorOpen);
        QTRY_VERIFY(!f.main->editor(EditorKind::CarStats));
    } else {
        QVERIFY(e);
        QCOMPARE(e->model().carCount(), cars);
        f.dialogs.expectMessage(QStringLiteral("Save changes"), Answer::No);
        QVERIFY(e->closeWindow());
    }
    QVERIFY(f.dialogs.unexpected().isEmpty());
    QCOMPARE(snapshot(f.env.gameDir()), before);
}

void tst_DamagedInputs::pathFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("drawn"); // something besides the grid

    const QByteArray good = fixtureBytes(QStringLiteral("game/data/paths/flight.dat"));
    QTest::newRow("truncated mid-line") << truncatedMidLine(good, 100) << false << true << true;
    QTest::newRow("binary bytes") << binaryBytes() << false << true << false;
    QTest::newRow("NUL bytes") << nulBytes(4096) << false << true << false;
    QTest::newRow("a single line of 1 MB") << oneMegabyteLine(' ') << false << true << false;
    QTest::newRow("lone CR line ends") << loneCrLineEnds(good) << false << true << true;
    QTest::newRow("UTF-8 byte-order mark") << utf8Bom(good) << false << true << true;
    QTest::newRow("UTF-16") << utf16(good) << false << true << false;
    QTest::newRow("far-off and huge numbers")
        << QByteArray("1e8 1e8 0\r\n-1e8 5 0\r\n1e300 1 0\r\n99999999999 0 0\r\n0 0 0\r\n") << false << true << true;
    QTest::newRow("empty file") << QByteArray() << false << true << false;
    QTest::newRow("a folder in place of the file") << QByteArray() << true << false << false;
}

void tst_DamagedInputs::pathFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    QFETCH(bool, listed);
    QFETCH(bool, drawn);
    MainFixture f;
    const QString dir = f.env.gameFile(QStringLiteral("data/paths/"));
    QDir(dir).removeRecursively();
    plant(dir + QStringLiteral("flight.dat"), bytes, folder);
    const auto before = snapshot(f.env.gameDir());

    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuftw")));
    auto *v = f.main->editorAs<frmflightviewer>(EditorKind::FlightViewer);
    QVERIFY(v);
    QCOMPARE(v->flpaths()->count(), listed ? 1 : 0);
    if (listed) {
        v->findChild<QCheckBox *>(QStringLiteral("chktrack"))->setChecked(false);
        {
            const QSignalBlocker blocker(v->flpaths());
            v->flpaths()->item(0)->setSelected(true);
        }
        v->flpaths_Click();
        QVERIFY(!v->isDrawing());
        const QImage &image = v->picdraw()->image();
        bool any = false;
        for (int y = 0; y < image.height() && !any; ++y) {
            for (int x = 0; x < image.width() && !any; ++x) {
                const QColor c = image.pixelColor(x, y);
                any = c != PathCanvas::background() && c != PathCanvas::gridColour();
            }
        }
        QCOMPARE(any, drawn);
    }
    QVERIFY(v->closeWindow());
    QVERIFY(f.dialogs.seen.isEmpty());
    QCOMPARE(snapshot(f.env.gameDir()), before);
}

void tst_DamagedInputs::infoIni_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("starts");

    const QByteArray good = TestEnv::readFile(QStringLiteral(TQ_DIST_DIR) + QStringLiteral("/info.ini"));
    QTest::newRow("truncated mid-line") << truncatedMidLine(good, 3) << false << true;
    QTest::newRow("truncated in the title") << good.left(good.indexOf("title") + 8) << false << true;
    QTest::newRow("binary bytes") << binaryBytes() << false << false;
    QTest::newRow("NUL bytes") << nulBytes(4096) << false << false;
    QTest::newRow("a single line of 1 MB") << QByteArray("[main]\r\ntitle=" + oneMegabyteLine('t')) << false << true;
    QTest::newRow("lone CR line ends") << loneCrLineEnds(good) << false << true;
    QTest::newRow("UTF-8 byte-order mark") << utf8Bom(good) << false << true;
    QTest::newRow("UTF-16") << utf16(good) << false << false;
    QTest::newRow("empty file") << QByteArray() << false << false;
    QTest::newRow("a folder in place of the file") << QByteArray() << true << false;
}

void tst_DamagedInputs::infoIni()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    QFETCH(bool, starts);
    TestEnv env;
    env.setGameFolder();
    const QString path = env.programDir() + QStringLiteral("info.ini");
    plant(path, bytes, folder);
    const auto before = snapshot(env.programDir());
    ScriptedDialogs dialogs;
    if (!starts)
        dialogs.expectMessage(QStringLiteral("INI file was not found"), Answer::Ok);
    frmmain main;
    installEditors(main);
    QCOMPARE(main.Form_Load(), starts);
    if (starts)
        QVERIFY(!main.windowTitle().isEmpty());
    QVERIFY(dialogs.allAnswered());
    QVERIFY(dialogs.unexpected().isEmpty());
    QCOMPARE(snapshot(env.programDir()), before);
}

QTEST_MAIN(tst_DamagedInputs)
#include "tst_damagedinputs.moc"
