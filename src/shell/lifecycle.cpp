// Opening, saving and closing the editors; the menus follow the open flags.
#include "platform/model/folders.h"
#include "shell/editorwindow.h"
#include "shell/frmmain.h"
#include "shell/model/miscfunctions.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace tq {

namespace {
// An editor counts as open by its flag in shared(), reached through the member pointer its
// EditorInfo names; commandTarget and saveEditor check this flag as well as the window.
bool isOpen(EditorKind kind)
{
    return shared().*(editorInfo(kind).flag);
}

// The orders in which the group commands visit the editors.
constexpr EditorKind kSaveAllOrder[] = {EditorKind::PedStats, EditorKind::PedGroup, EditorKind::CarCol,
                                        EditorKind::Ide,      EditorKind::Weapon,   EditorKind::CarStats};
// FlightViewer is closed and minimized with the others but left out of Save All, as
// mnufile_DropDown also leaves it out when deciding whether anything can be saved.
constexpr EditorKind kCloseOrder[] = {EditorKind::PedStats, EditorKind::PedGroup, EditorKind::CarCol,
                                      EditorKind::Ide,      EditorKind::Weapon,   EditorKind::CarStats,
                                      EditorKind::FlightViewer};
// Minimizing visits CarStats before Ide and Weapon, unlike the save and close orders.
constexpr EditorKind kMinimizeOrder[] = {EditorKind::PedStats, EditorKind::PedGroup, EditorKind::CarCol,
                                         EditorKind::CarStats, EditorKind::Ide,      EditorKind::Weapon,
                                         EditorKind::FlightViewer};
// The Editor menu's enabling starts with PedGroup, ahead of PedStats.
constexpr EditorKind kEditorMenuOrder[] = {EditorKind::PedGroup, EditorKind::PedStats, EditorKind::CarCol,
                                           EditorKind::Ide,      EditorKind::Weapon,   EditorKind::CarStats,
                                           EditorKind::FlightViewer};
} // namespace

// A second registration replaces the first factory. The item is enabled only while the editor's
// flag is clear.
void frmmain::registerEditor(EditorKind kind, EditorFactory factory)
{
    m_factories[kind] = std::move(factory);
    item(editorInfo(kind).editorItem)->setEnabled(!isOpen(kind));
}

// The QPointer gives nullptr once the window is deleted, and isClosed covers a window that has
// closed but is not yet deleted.
EditorWindow *frmmain::editor(EditorKind kind) const
{
    // A closed window waits for its deletion; a new opening makes a new one.
    const auto it = m_editors.find(kind);
    EditorWindow *w = it == m_editors.end() ? nullptr : it->second.data();
    return w && !w->isClosed() ? w : nullptr;
}

// There are two refusals with one result: a closed editor returns nullptr silently, and one still
// loading returns nullptr after an error status.
EditorWindow *frmmain::commandTarget(EditorKind kind) const
{
    EditorWindow *w = editor(kind);
    if (!w || !isOpen(kind))
        return nullptr;
    if (w->isLoading()) {
        // An editor with no file name gets an empty quoted name in the message.
        const char *file = editorInfo(kind).fileName;
        ShowStatus(QStringLiteral("error"), QStringLiteral("Please wait until ")
                                                + QuoteText(QString::fromLatin1(file ? file : ""))
                                                + QStringLiteral(" has been read"));
        return nullptr;
    }
    return w;
}

// The save and Save To Root items are connected only when saveItem is set; strItem is then
// expected to exist too.
void frmmain::connectLifecycle()
{
    // Until an editor is registered its Editor item stays disabled.
    for (const EditorInfo &info : editorInfos()) {
        item(info.editorItem)->setEnabled(false);
        connect(item(info.editorItem), &QAction::triggered, this, [this, kind = info.kind] { openEditor(kind); });
        if (info.saveItem) {
            connect(item(info.saveItem), &QAction::triggered, this, [this, kind = info.kind] { saveEditor(kind, false); });
            connect(item(info.strItem), &QAction::triggered, this, [this, kind = info.kind] { saveEditor(kind, true); });
        }
    }
    connect(menu("mnufile"), &QMenu::aboutToShow, this, &frmmain::mnufile_DropDown);
    connect(menu("mnueditor"), &QMenu::aboutToShow, this, &frmmain::mnueditor_DropDown);
    connect(menu("mnuoptions"), &QMenu::aboutToShow, this, &frmmain::mnuoptions_DropDown);
    connect(menu("mnusave"), &QMenu::aboutToShow, this, &frmmain::mnusave_DropDown);
    connect(menu("mnustr"), &QMenu::aboutToShow, this, &frmmain::mnustr_DropDown);
    connect(item("mnusaveall"), &QAction::triggered, this, &frmmain::mnusaveall_Click);
    connect(item("mnuminimize"), &QAction::triggered, this, &frmmain::mnuminimize_Click);
    connect(item("mnucloseall"), &QAction::triggered, this, [this] { mnucloseall_Click(); });
    connect(item("mnuclose"), &QAction::triggered, this, &frmmain::mnuclose_Click);
}

EditorWindow *frmmain::createEditor(EditorKind kind)
{
    // at() throws for an unregistered kind; openEditor checks m_factories first.
    EditorWindow *w = m_factories.at(kind)();
    m_editors[kind] = w;
    // When an editor closes, the menus and their shortcuts are enabled again to match its flag.
    connect(w, &EditorWindow::closed, this, &frmmain::followOpenFlags);
    addChild(w);
    return w;
}

void frmmain::openEditor(EditorKind kind)
{
    const EditorInfo &info = editorInfo(kind);
    if (!m_factories.count(kind))
        return;
    EditorWindow *w = editor(kind);
    // This case comes from a re-entrant opening during runLoad's event pump: the window is only
    // brought forward, with no second load.
    if (w && w->isLoading()) {
        // Opened again from the event pump of its own reading: it is on its way.
        if (QWidget *sub = w->parentWidget())
            m_mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(sub));
        return;
    }
    // PedGroup and FlightViewer open without the opening status.
    if (kind != EditorKind::PedGroup && kind != EditorKind::FlightViewer)
        ShowStatus(QStringLiteral("info"), QString::fromLatin1(info.openStatus));
    // A window that exists and is not closed is shown and activated again rather than replaced.
    if (!w) {
        w = createEditor(kind);
    } else if (QWidget *sub = w->parentWidget()) {
        sub->show();
        m_mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(sub));
    }
    // The flag is set before loading, so a menu command sent during the read reaches commandTarget
    // and gets its "Please wait" error instead of being ignored.
    shared().*(info.flag) = true;
    // FlightViewer reads no file, so it only updates the menus.
    if (kind == EditorKind::FlightViewer) {
        followOpenFlags();
        return;
    }
    // runLoad may pump events and close or delete the window, so a guarded pointer decides whether
    // focus can still be given.
    QPointer<EditorWindow> alive(w);
    // No second opening while the file is read.
    item(info.editorItem)->setEnabled(false);
    w->runLoad(QString::fromLatin1(info.fileName ? info.fileName : ""));
    // Once the read is done, the Editor item stays disabled because the flag is set, and the save
    // and options entries become available.
    followOpenFlags();
    if (alive && !alive->isClosed())
        focusEditor(alive);
}

// Focus moves only when it is not already somewhere inside the editor.
void frmmain::focusEditor(EditorWindow *w)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
        m_mdi->setActiveSubWindow(sub);
    if (w->isAncestorOf(w->window()->focusWidget()))
        return;
    // Its first Tab stop.
    for (QWidget *n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain()) {
        // The walk goes round the focus chain once, stopping back at w. It takes the first
        // descendant that accepts Tab, is enabled and is visible within w.
        if (w->isAncestorOf(n) && (n->focusPolicy() & Qt::TabFocus) && n->isEnabled() && n->isVisibleTo(w)) {
            n->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// A closed editor counts as saved (true). False comes from a refusal while loading or from
// saveGameFile failing.
bool frmmain::saveEditor(EditorKind kind, bool rootFolder)
{
    EditorWindow *w = editor(kind);
    if (!w || !isOpen(kind))
        return true;
    if (EditorWindow *target = commandTarget(kind))
        return target->saveGameFile(rootFolder);
    return false;
}

// FlightViewer is ignored here, so with only it open the save menus stay disabled.
void frmmain::mnufile_DropDown()
{
    bool any = false;
    for (const EditorInfo &info : editorInfos())
        any = any || (info.kind != EditorKind::FlightViewer && isOpen(info.kind));
    menu("mnusave")->menuAction()->setEnabled(any);
    menu("mnustr")->menuAction()->setEnabled(any);
    item("mnusaveall")->setEnabled(any);
}

// An item is enabled only for a registered editor whose flag is clear.
void frmmain::mnueditor_DropDown()
{
    for (EditorKind kind : kEditorMenuOrder)
        item(editorInfo(kind).editorItem)->setEnabled(!isOpen(kind) && m_factories.count(kind));
}

void frmmain::mnuoptions_DropDown()
{
    for (const EditorInfo &info : editorInfos()) {
        if (info.optionsMenu)
            menu(info.optionsMenu)->menuAction()->setEnabled(isOpen(info.kind));
    }
}

void frmmain::mnusave_DropDown()
{
    for (const EditorInfo &info : editorInfos()) {
        if (info.saveItem)
            item(info.saveItem)->setEnabled(isOpen(info.kind));
    }
}

// This is kept apart from mnustr_DropDown so that followOpenFlags enables the items without
// showing its help status.
void frmmain::enableRootItems()
{
    for (const EditorInfo &info : editorInfos()) {
        if (info.strItem)
            item(info.strItem)->setEnabled(isOpen(info.kind));
    }
}

void frmmain::mnustr_DropDown()
{
    enableRootItems();
    ShowStatus(QStringLiteral("help"), QStringLiteral("Using ") + QuoteText(QStringLiteral("Save To Root"))
                                           + QStringLiteral(" options will save to ")
                                           + QuoteText(rootFolder() + QStringLiteral("file.name"))
                                           + QStringLiteral(" instead of your GTA3 data directory"));
}

// Runs every drop-down's enabling except mnustr_DropDown's help text, so shortcuts follow the
// flags even when no menu is opened.
void frmmain::followOpenFlags()
{
    mnufile_DropDown();
    mnueditor_DropDown();
    mnuoptions_DropDown();
    mnusave_DropDown();
    enableRootItems();
    mnurestore_DropDown();
}

void frmmain::mnusaveall_Click()
{
    // Each refusal shows its reason, and the next save overwrites it: the
    // closing status carries them all, the first in full.
    QStringList reasons;
    for (EditorKind kind : kSaveAllOrder) {
        // A fresh StatusErrors is made for each editor, so its messages are only those shown while
        // this one was saved.
        const StatusErrors errors;
        if (saveEditor(kind, false))
            continue;
        const QString file = QString::fromLatin1(editorInfo(kind).fileName);
        QString reason = errors.messages().isEmpty() ? QString() : errors.messages().constLast();
        if (reason.endsWith(u'.'))
            reason.chop(1);
        // A reason already naming the file is kept. With no message at all the reason becomes the
        // quoted file name followed by "was not saved".
        if (!reason.contains(file, Qt::CaseInsensitive))
            reason = QuoteText(file) + QStringLiteral(" was not saved") +
                     (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
        reasons.append(reason);
    }
    if (reasons.isEmpty()) {
        ShowStatus(QStringLiteral("info"), QStringLiteral("All files saved"));
        return;
    }
    // With three refusals a, b and c the status reads "Not all files were saved: a; and 2 more: b;
    // c".
    QString text = QStringLiteral("Not all files were saved: ") + reasons.takeFirst();
    if (!reasons.isEmpty())
        text += QStringLiteral("; and %1 more: %2")
                    .arg(QString::number(reasons.size()), reasons.join(QStringLiteral("; ")));
    ShowStatus(QStringLiteral("error"), text);
}

// Only editors that exist and have their flag set are minimized.
void frmmain::mnuminimize_Click()
{
    // Each open editor, then its comment window: a companion window names its
    // editor in the property "tqOwner".
    for (EditorKind kind : kMinimizeOrder) {
        EditorWindow *w = editor(kind);
        if (!w || !isOpen(kind))
            continue;
        if (QWidget *sub = w->parentWidget())
            sub->showMinimized();
        for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
            // A companion the player hid stays hidden.
            if (sub->isVisible() && sub->widget() && sub->widget()->property("tqOwner").value<QObject *>() == w)
                sub->showMinimized();
        }
    }
}

// A refusal does not stop the loop, so every open editor is still asked; the result is false if
// any stayed open.
bool frmmain::mnucloseall_Click()
{
    bool allClosed = true;
    for (EditorKind kind : kCloseOrder) {
        EditorWindow *w = editor(kind);
        if (!w)
            continue;
        if (!w->closeWindow())
            allClosed = false;
    }
    return allClosed;
}

void frmmain::mnuclose_Click()
{
    // Cancel in an editor's save question keeps the program running, so that
    // nothing unsaved is lost by answering it.
    if (!mnucloseall_Click())
        return;
    // The remaining child windows, such as companions and the log, are closed only after every
    // editor agreed.
    m_mdi->closeAllSubWindows();
    emit quitRequested();
}

} // namespace tq
