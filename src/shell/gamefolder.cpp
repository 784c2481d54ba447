// File > Set GTA3 Directory and File > Restore BackUp.
#include "shell/editorkind.h"
#include "shell/frmmain.h"

#include "platform/dialogs.h"
#include "platform/model/folders.h"
#include "platform/model/settings.h"
#include "platform/model/textfile.h"
#include "shell/model/miscfunctions.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace tq {

namespace {
// Each Restore BackUp item: its editor, the game file and the backup copy
// (the exact names of the copies shipped in the program folder).
struct RestoreEntry {
    EditorKind kind;
    const char *originalfile;
    const char *restorefile;
};

constexpr RestoreEntry kRestoreEntries[] = {
    {EditorKind::CarCol, "carcols.dat", "carcols.backup"},
    {EditorKind::CarStats, "handling.cfg", "handling.backup"},
    {EditorKind::Ide, "default.ide", "default.backup"},
    {EditorKind::PedGroup, "pedgrp.dat", "pedgrps.backup"},
    {EditorKind::PedStats, "pedstats.dat", "pedstats.backup"},
    {EditorKind::Weapon, "weapon.dat", "Weapon.BACKUP"},
};

// Where a Linux player's copy of the game usually lives: a Wine install.
QString proposedFolder()
{
    return QDir::homePath() + QStringLiteral("/.wine/drive_c/Program Files/Rockstar Games/GTAIII/");
}

// "~" at the start of a typed folder stands for the home folder, as in a shell.
QString expandHome(const QString &folder)
{
    if (folder == QStringLiteral("~") || folder.startsWith(QStringLiteral("~/")))
        return QDir::homePath() + folder.mid(1);
    return folder;
}

void mnusetdir_Click(frmmain &main)
{
    const QString current = reg::get(kDirPath);
    const QString answer = dialogs().input(QStringLiteral("Enter your GTA3 directory or press cancel."),
                                           QStringLiteral("Set Directory"),
                                           current.isEmpty() ? proposedFolder() : current);
    if (answer.isEmpty()) {
        ShowStatus(QStringLiteral("error"), QStringLiteral("No path specified or user pressed cancel, no changes made"));
        return;
    }

    // Stored whole: a folder relative to where the program was started would
    // name another folder (or none) after the next start from elsewhere.
    const QString folder = normalizeFolder(
        QDir::cleanPath(QDir(expandHome(QString(answer).replace(u'\\', u'/'))).absolutePath()));
    const QFileInfo exe(gameFile(folder, QStringLiteral("gta3.exe")));
    if (!exe.isFile()) {
        ShowStatus(QStringLiteral("error"), QStringLiteral("File not found: ")
                                                + QuoteText(QDir::toNativeSeparators(exe.filePath()))
                                                + QStringLiteral(". No changes have been made"));
        return;
    }
    // An empty gta3.exe is no game: say so rather than doing nothing unseen.
    if (exe.size() == 0) {
        ShowStatus(QStringLiteral("error"), QStringLiteral("The file ")
                                                + QuoteText(QDir::toNativeSeparators(exe.filePath()))
                                                + QStringLiteral(" is empty. No changes have been made"));
        return;
    }

    main.menu("mnueditor")->menuAction()->setEnabled(true);
    reg::set(kDirPath, folder);
    ShowStatus(QStringLiteral("info"), QStringLiteral("Directory verified and set to ") + QuoteText(folder));
}
} // namespace

void frmmain::mnurestore_DropDown()
{
    // A game file can be restored only while its editor holds no copy of it.
    for (const RestoreEntry &entry : kRestoreEntries) {
        const EditorInfo &info = editorInfo(entry.kind);
        item(info.restoreItem)->setEnabled(!(shared().*(info.flag)));
    }
}

void frmmain::connectFolderAndRestore()
{
    connect(item("mnusetdir"), &QAction::triggered, this, [this] { mnusetdir_Click(*this); });
    connect(menu("mnurestore"), &QMenu::aboutToShow, this, &frmmain::mnurestore_DropDown);
    for (const RestoreEntry &entry : kRestoreEntries) {
        QAction *a = item(editorInfo(entry.kind).restoreItem);
        if (entry.kind == EditorKind::PedGroup) {
            connect(a, &QAction::triggered, this, &frmmain::mnurestorepedgroup_Click);
            continue;
        }
        connect(a, &QAction::triggered, this, [this, entry] {
            Restore(QLatin1String(entry.originalfile), QLatin1String(entry.restorefile));
        });
    }
}

void frmmain::Restore(const QString &originalfile, const QString &restorefile)
{
    const QString dirPath = reg::get(kDirPath);
    if (dirPath.isEmpty()) {
        ShowStatus(QStringLiteral("error"), noGameFolderText());
        return;
    }
    // The data folder and the file in it are found whatever the case of their
    // letters; a missing file is created under its own name.
    const QString dataFolder = gameFile(dirPath, QStringLiteral("data"));
    const QString target = gameFile(dataFolder, originalfile);
    // The copies are the player's to supply: say which one, and where it goes.
    const QString backup = programFolder() + restorefile;
    if (!QFileInfo(backup).isFile()) {
        ShowStatus(QStringLiteral("error"),
                   QStringLiteral("The backup copy %1 is missing. Put a copy of the original %2 into the program "
                                  "folder %3 under the exact name %1")
                       .arg(QuoteText(restorefile), QuoteText(originalfile),
                            QuoteText(QDir::toNativeSeparators(programFolder()))));
        return;
    }
    QString error;
    if (!copyFileOver(backup, target, error)) {
        ShowStatus(QStringLiteral("error"), error);
        return;
    }
    ShowStatus(QStringLiteral("info"), QStringLiteral("Backup file ") + QuoteText(originalfile) + QStringLiteral(" restored"));
}

void frmmain::mnurestorepedgroup_Click()
{
    Restore(QStringLiteral("pedgrp.dat"), QStringLiteral("pedgrps.backup"));
}

} // namespace tq
