/*
 * Builds a sandbox for one test in a temporary directory, with its own settings, program, game and
 * root folders and the distribution and fixture files copied in. It fixes the clock, random source
 * and shared state so that runs repeat; the destructor clears the program folder, clock,
 * environment variable and shared state again.
 */
#include "support/testenv.h"

#include "platform/model/clock.h"
#include "platform/model/folders.h"
#include "platform/model/random.h"
#include "platform/model/settings.h"
#include "shell/model/shared.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QtTest>

namespace tq::test {

namespace {
void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    // Hidden entries are included and the walk recurses; QFile::copy does not overwrite, so when
    // two trees hold the same file, the first copy stays.
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(path);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}
} // namespace

TestEnv::TestEnv()
{
    QDir root(m_dir.path());
    root.mkpath(QStringLiteral("settings"));
    root.mkpath(QStringLiteral("program"));
    root.mkpath(QStringLiteral("game"));
    root.mkpath(QStringLiteral("root"));
    // Points user-scope INI settings into the sandbox, so settingsFile() lies under settings/ and
    // not in the user's own settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path() + QStringLiteral("/settings"));
    copyTree(QStringLiteral(TQ_DIST_DIR), programDir());
    copyTree(fixture(QStringLiteral("backups")), programDir());
    copyTree(fixture(QStringLiteral("game")), gameDir());
    setProgramFolder(programDir());
    qputenv("TARNQUILL_ROOT", rootDir().toLocal8Bit());
    // A fixed clock and a reset random source make time-stamped and random output the same on
    // every run.
    clock::setFixed(QDateTime(QDate(2002, 8, 3), QTime(9, 5, 7)));
    rnd::reset();
    resetShared();
    // The version text is set after the reset, so it goes into the fresh shared state.
    shared().VersionText = makeVersionText();
}

TestEnv::~TestEnv()
{
    setProgramFolder(QString());
    clock::setFixed(QDateTime());
    qunsetenv("TARNQUILL_ROOT");
    resetShared();
}

QString TestEnv::programDir() const { return m_dir.path() + QStringLiteral("/program/"); }
QString TestEnv::gameDir() const { return m_dir.path() + QStringLiteral("/game/"); }
QString TestEnv::rootDir() const { return m_dir.path() + QStringLiteral("/root/"); }
QString TestEnv::settingsFile() const { return m_dir.path() + QStringLiteral("/settings/ZOLT/Tarnquill.ini"); }

void TestEnv::setGameFolder()
{
    reg::set(kDirPath, gameDir());
}

QString TestEnv::fixture(const QString &relative)
{
    return QStringLiteral(TQ_FIXTURES_DIR) + u'/' + relative;
}

QByteArray TestEnv::readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void TestEnv::writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // QVERIFY2 returns from this function when the open fails, so nothing is written then.
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

} // namespace tq::test
