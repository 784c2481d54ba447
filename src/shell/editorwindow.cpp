/*
 * Gives every editor window one shared load, save and close procedure around the LoadFile and
 * SaveFile that each subclass supplies. runLoad records the game folder at read time and sets the
 * reading flag around LoadFile. saveGameFile compares that recorded folder with the current one
 * before it hands over to SaveFile. readGameFile and failLoad turn a failed read or parse into an
 * error status and a close that asks nothing. closeEvent refuses to close while a file is being
 * read, asks the save question, and then clears the open flag, closes companions, sets m_closed
 * and emits closed().
 */
#include "shell/editorwindow.h"

#include "platform/dialogs.h"
#include "platform/model/folders.h"
#include "platform/model/settings.h"
#include "shell/model/miscfunctions.h"
#include "shell/showstatus.h"

#include <QCloseEvent>
#include <QDir>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QPointer>

namespace tq {

EditorWindow::EditorWindow(QWidget *parent)
    : QWidget(parent)
{
    // The widget deletes itself once a close is accepted, so runLoad watches it through a
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
}

QMdiSubWindow *EditorWindow::subWindow() const
{
    // Null when the editor is not inside a workspace frame; closeWindow then closes the widget
    // itself.
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

void EditorWindow::runLoad()
{
    runLoad(QString());
}

void EditorWindow::runLoad(const QString &fileName)
{
    // A failed load closes the window, which is deleted later, not now.
    QPointer<EditorWindow> self(this);
    m_loadingName = fileName;
    // Recorded here for saveGameFile, which refuses a save into the game folder once this value no
    // longer matches.
    m_readFolder = reg::get(kDirPath);
    // Set before LoadFile so that a close arriving through the readers' event pump is refused by
    // closeEvent.
    m_readingFile = true;
    LoadFile();
    // The flag is cleared only while the object still exists, since a failed load may have closed
    // it.
    if (self)
        m_readingFile = false;
}

bool EditorWindow::saveGameFile(bool RootFolder)
{
    const QString now = reg::get(kDirPath);
    // Both folders go through normalizeFolder and cleanPath, so only a real change of folder
    // blocks the save, not a difference in how the path is spelled.
    const auto folder = [](const QString &path) { return QDir::cleanPath(normalizeFolder(path)); };
    // Saving to the root folder, or a window with an empty save question, is never checked.
    if (!RootFolder && !saveQuestion().isEmpty() && folder(now) != folder(m_readFolder)) {
        ShowStatus(QStringLiteral("error"),
                   QStringLiteral("Cannot save %1: it was read from the game folder %2, and the game folder is now %3. "
                                  "Set the game folder back, or use Save To Root Folder")
                       .arg(QuoteText(m_loadingName), QuoteText(m_readFolder), QuoteText(now)));
        return false;
    }
    return SaveFile(RootFolder);
}

bool EditorWindow::closeWindow()
{
    if (QMdiSubWindow *sub = subWindow())
        return sub->close();
    return close();
}

bool EditorWindow::readGameFile(const QString &path, const FileParser &parse)
{
    QString text;
    QString error;
    // The parser runs only after the read succeeds. Both steps write to the same error string, so
    // failLoad gets the message of the step that failed.
    if (!readTextFile(path, text, error) || !parse(text, [] { QCoreApplication::processEvents(); }, error)) {
        failLoad(error);
        return false;
    }
    return true;
}

void EditorWindow::failLoad(const QString &description)
{
    ShowStatus(QStringLiteral("error"), description);
    openFlag() = false;
    // Must be set before closeWindow: closeEvent then accepts at once, even though m_readingFile
    // is still true.
    skipsaveprompt = true;
    closeWindow();
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    // Half a table must not be saved (Yes) nor the reader's window pulled
    // away under it; a failed load closes through skipsaveprompt.
    if (m_readingFile && !skipsaveprompt) {
        ShowStatus(QStringLiteral("error"),
                   QStringLiteral("Please wait until ")
                       + (m_loadingName.isEmpty() ? QStringLiteral("the file") : QuoteText(m_loadingName))
                       + QStringLiteral(" has been read"));
        event->ignore();
        return;
    }
    if (skipsaveprompt || saveQuestion().isEmpty()) {
        openFlag() = false;
        allowCompanionsToClose();
        closeCompanions();
        m_closed = true;
        event->accept();
        emit closed();
        return;
    }
    const Answer answer = dialogs().message(saveQuestion(), QStringLiteral("Prompt"), MsgIcon::Exclamation,
                                            MsgButtons::YesNoCancel, Answer::Yes);
    if (answer == Answer::Cancel) {
        event->ignore();
        return;
    }
    // On No the window closes without saving. On Yes it closes only when saveGameFile returned
    // true.
    if (answer == Answer::Yes && !saveGameFile(false)) {
        // The error is in the status line; closing now would lose the changes.
        event->ignore();
        return;
    }
    openFlag() = false;
    allowCompanionsToClose();
    closeCompanions();
    m_closed = true;
    event->accept();
    emit closed();
}

} // namespace tq
