/*
 * Works out the program folder, the root folder and game file paths, always as '/'-separated text,
 * with folders ending in '/'. gameFile first tries the path as given. If that does not exist, it
 * walks the path part by part, taking the first directory entry that matches each part regardless
 * of case.
 */
#include "platform/model/folders.h"

#include "platform/model/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tq {

namespace {
QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

QString withSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}
} // namespace

QString programFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    return withSlash(QCoreApplication::applicationDirPath());
}

void setProgramFolder(const QString &folder)
{
    // An empty folder removes the override, so programFolder goes back to the application's
    // folder.
    programFolderOverride() = folder.isEmpty() ? QString() : withSlash(folder);
}

QString rootFolder()
{
    // TARNQUILL_ROOT wins when set and not empty; otherwise the home folder is used.
    const QString env = qEnvironmentVariable("TARNQUILL_ROOT");
    return withSlash(env.isEmpty() ? QDir::homePath() : env);
}

QString normalizeFolder(const QString &folder)
{
    QString f = folder;
    f.replace(u'\\', u'/');
    return withSlash(f);
}

QString gameFile(const QString &folder, const QString &relative)
{
    QString rel = relative;
    rel.replace(u'\\', u'/');
    const QString base = normalizeFolder(folder);
    const QString plain = base + rel;
    // An exact match skips the case-insensitive walk.
    if (QFileInfo::exists(plain))
        return plain;
    QString current = base;
    const QStringList parts = rel.split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
        QString found;
        const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        }
        // A part with no match gives back the plain path, which does not exist.
        if (found.isEmpty())
            return plain;
        current += found;
        // A slash goes between parts only: base "/g/", rel "DATA\ped.dat", entries "data" and
        // "Ped.DAT" give "/g/data/Ped.DAT".
        if (&part != &parts.back())
            current += u'/';
    }
    return current;
}

QString gameDataFile(const QString &fileName)
{
    // The game folder comes from the kDirPath setting, and the file is looked for under its data
    // folder.
    return gameFile(reg::get(kDirPath), QStringLiteral("data/") + fileName);
}

QString noGameFolderText()
{
    return QStringLiteral("Please set your GTA3 directory first.");
}

} // namespace tq
