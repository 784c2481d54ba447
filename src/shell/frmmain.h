#pragma once
#include "shell/editorkind.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace tq {

class EditorWindow;
class frmlog;

// The main window: the MDI frame, its menus, the status line and the editors'
// lifecycle. Every command of the program is reached from here.
class frmmain : public QMainWindow
{
    Q_OBJECT
public:
    using EditorFactory = std::function<EditorWindow *()>;

    explicit frmmain(QWidget *parent = nullptr);
    ~frmmain() override;

    // Makes an editor available; until then its Editor item stays disabled.
    void registerEditor(EditorKind kind, EditorFactory factory);
    // The open window of an editor, or nullptr.
    EditorWindow *editor(EditorKind kind) const;
    template <class T> T *editorAs(EditorKind kind) const { return qobject_cast<T *>(editor(kind)); }
    // The open editor a menu command acts on, or nullptr. While the editor is
    // still reading its file the command is refused with an error status.
    EditorWindow *commandTarget(EditorKind kind) const;
    template <class T> T *commandTargetAs(EditorKind kind) const { return qobject_cast<T *>(commandTarget(kind)); }

    // Start-up. Returns false when the program must end (no usable info.ini);
    // the message box has then been shown and nothing was written.
    bool Form_Load();
    // The command-line text after the program's name.
    void setCommandLine(const QString &text) { m_commandLine = text; }

    QMdiArea *mdiArea() const { return m_mdi; }
    // Adds a child window to the MDI area and shows it wholly inside the
    // workspace; a companion window (one whose "tqOwner" names an open
    // window) beside its owner where there is room. Before the main window is
    // first shown the workspace has no size yet, so that waits for the show.
    QMdiSubWindow *addChild(QWidget *widget);
    // Moves a child window (and shrinks one larger than the workspace, as far
    // as it allows) so that all of it is in view.
    void keepInWorkspace(QMdiSubWindow *sub);

    // Window > Child Windows > Tile All and Cascade All: the windows that are
    // not minimized, arranged inside the workspace as it is. The main window
    // keeps its size; a fixed-size window larger than its tile overlaps the
    // next one instead. Cascading leaves every caption in view where the
    // workspace is tall enough.
    void tileChildren();
    void cascadeChildren();

    QAction *item(const char *name) const;
    QMenu *menu(const char *name) const;

    // Openers and commands that other windows reach.
    void openEditor(EditorKind kind);
    // False when the editor is open and its file was not written.
    bool saveEditor(EditorKind kind, bool rootFolder);
    void mnusaveall_Click();
    void mnuminimize_Click();
    // Closes the editors in the Close All order; false when one stayed open.
    bool mnucloseall_Click();
    void mnuclose_Click();

    // Copies a backup of the program folder over a game file (File > Restore BackUp).
    void Restore(const QString &originalfile, const QString &restorefile);
    // Restores pedgrp.dat; the ped groups editor calls it for a damaged file.
    void mnurestorepedgroup_Click();

signals:
    // Emitted by File > Close once every editor agreed to close.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildFileMenu();
    void buildWindowsAndHelpMenus();
    void buildOptionsMenus();
    QMenu *addMenu(QMenu *parent, const char *name, const QString &caption);
    QAction *addItem(QMenu *parent, const char *name, const QString &caption, const QKeySequence &shortcut = {});
    QAction *addSeparator(QMenu *parent, const char *name);
    void nameItem(QAction *a, const char *name);

    void connectLifecycle();
    // Game folder and backups, the log window, external programs and help.
    void connectFolderAndRestore();
    void connectLog();
    void connectExternalPrograms();
    void mnufile_DropDown();
    void mnueditor_DropDown();
    void mnuoptions_DropDown();
    void mnusave_DropDown();
    void mnustr_DropDown();
    void mnurestore_DropDown();
    // The drop-down handlers' enabling, run also whenever an open flag
    // changes, so that every shortcut acts as its menu would show it.
    void followOpenFlags();
    void enableRootItems();
    // Creates the window of an editor and adds it to the workspace.
    EditorWindow *createEditor(EditorKind kind);
    // Brings an opened editor to the front with the keyboard focus in it,
    // rather than in a companion window its reading showed.
    void focusEditor(EditorWindow *w);

    void buildMenuList(const QString &section, const char *arrayName, QMenu *parent);
    void ProcessCommandLine();
    void rebuildWindowList();
    // Shows an activated window that has no maximize button framed again.
    void neverMaximizeFixed(QMdiSubWindow *sub);
    // Places a new child window in the workspace (addChild).
    void placeChild(QMdiSubWindow *sub);

    QMdiArea *m_mdi = nullptr;
    QLabel *m_status = nullptr;
    QMenu *m_windowsMenu = nullptr;
    QList<QAction *> m_windowListActions;
    QPointer<QActionGroup> m_windowGroup;
    QString m_commandLine;
    std::map<EditorKind, EditorFactory> m_factories;
    std::map<EditorKind, QPointer<EditorWindow>> m_editors;
    QPointer<frmlog> m_log; // the open log window
    // Child windows added before the first show, placed by it.
    QList<QPointer<QMdiSubWindow>> m_unplaced;
    // The menu tree's items and menus by name, the first of each name, so
    // item() and menu() need not search the whole window.
    QHash<QString, QPointer<QAction>> m_itemsByName;
    QHash<QString, QPointer<QMenu>> m_menusByName;
};

} // namespace tq
