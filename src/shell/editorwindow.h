#pragma once
#include "platform/model/textfile.h"

#include <QWidget>

#include <functional>

class QMdiSubWindow;

namespace tq {

// The base of every editor window: loading and saving its game file, the
// failed-load close and the save question on closing, written once.
class EditorWindow : public QWidget
{
    Q_OBJECT
public:
    explicit EditorWindow(QWidget *parent = nullptr);

    // Reads the game file into the tables and controls. A failure calls failLoad().
    virtual void LoadFile() = 0;
    // Writes the game file (to the drive-C stand-in when RootFolder is set) and
    // reports the outcome. Returns false when nothing was written.
    virtual bool SaveFile(bool RootFolder) = 0;
    // SaveFile for the commands and the close question. Into the game folder
    // only while it is the one the file was read from: after "Set GTA3
    // Directory" changed it, these tables would overwrite another game's file.
    bool saveGameFile(bool RootFolder);

    // Runs LoadFile() with isLoading() set. The readers pump events once a
    // line, so menu commands can arrive meanwhile; frmmain refuses them.
    void runLoad();
    // The same, naming the file in the refusal of a close meanwhile.
    void runLoad(const QString &fileName);
    bool isLoading() const { return m_readingFile; }

    // Set only by a failed load; closing then asks no question.
    bool skipsaveprompt = false;

    // Closes the window the way its close box does (the save question included).
    // Returns true when it closed.
    bool closeWindow();
    // True once the window agreed to close; it is deleted later and must not
    // be used again.
    bool isClosed() const { return m_closed; }

signals:
    // The window agreed to close; its open flag is clear.
    void closed();

protected:
    // The editor's shared open flag.
    virtual bool &openFlag() = 0;
    // "Save changes before closing ...?"; empty for a window that asks nothing.
    virtual QString saveQuestion() const = 0;
    // Lets companion windows (comments) close: runs before saving on Yes.
    virtual void allowCompanionsToClose() {}
    // Closes companion windows once the file is written.
    virtual void closeCompanions() {}

    // Reports a failed load as an error, clears the open flag and closes
    // without the save question.
    void failLoad(const QString &description);
    // Reads the game file at `path` whole and hands its text to `parse`, with
    // the event pump (the base holds off closing and commands meanwhile). A
    // failure of either ends in failLoad(); returns true when both succeeded.
    using FileParser = std::function<bool(const QString &text, const EventPump &pump, QString &error)>;
    bool readGameFile(const QString &path, const FileParser &parse);

    void closeEvent(QCloseEvent *event) override;

private:
    QMdiSubWindow *subWindow() const;
    bool m_closed = false;
    bool m_readingFile = false;
    QString m_loadingName;
    QString m_readFolder;
};

} // namespace tq
