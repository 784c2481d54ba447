#pragma once
#include <QString>
#include <QTemporaryDir>

namespace tq::test {

// A sandbox for one test: its own settings store, program folder (a copy of
// dist/ and the backup fixtures), game folder (a copy of fixtures/game) and
// drive-C stand-in. Everything goes back when it is destroyed.
class TestEnv
{
public:
    TestEnv();
    ~TestEnv();
    TestEnv(const TestEnv &) = delete;
    TestEnv &operator=(const TestEnv &) = delete;

    QString programDir() const; // ends with "/"
    QString gameDir() const;    // ends with "/"
    QString rootDir() const;    // ends with "/"
    QString settingsFile() const;

    // Sets DirPath to the sandbox's game folder.
    void setGameFolder();
    QString gameFile(const QString &relative) const { return gameDir() + relative; }

    static QString fixture(const QString &relative);
    static QByteArray readFile(const QString &path);
    static void writeFile(const QString &path, const QByteArray &bytes);

private:
    QTemporaryDir m_dir;
};

} // namespace tq::test
