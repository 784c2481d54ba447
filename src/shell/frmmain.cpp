#include "shell/frmmain.h"

#include "platform/dialogs.h"
#include "platform/model/folders.h"
#include "platform/model/numbers.h"
#include "platform/model/settings.h"
#include "platform/twips.h"
#include "shell/editorwindow.h"
#include "shell/fixedborder.h"
#include "shell/formcontrols.h"
#include "shell/model/miscfunctions.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"
#include "shell/statuslabel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tq {

frmmain::frmmain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmmain"));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName(QStringLiteral("mdiarea"));
    // A window larger than the workspace can still be scrolled to in full.
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(m_mdi, 1);

    auto *picstatus = new QFrame(central);
    picstatus->setObjectName(QStringLiteral("picstatus"));
    picstatus->setFrameShape(QFrame::Panel);
    picstatus->setFrameShadow(QFrame::Sunken);
    picstatus->setFixedHeight(twipsToPixels(255));
    auto *statusLayout = new QHBoxLayout(picstatus);
    statusLayout->setContentsMargins(4, 0, 4, 0);
    m_status = new StatusLabel(picstatus);
    m_status->setObjectName(QStringLiteral("lblstatus"));
    m_status->setFont(form::verdana(form::kBoxPoints, true));
    statusLayout->addWidget(m_status);
    layout->addWidget(picstatus);
    setCentralWidget(central);
    setStatusLabel(m_status);

    buildMenus();
    connectLifecycle();
    connectFolderAndRestore();
    connectLog();
    connectExternalPrograms();

    connect(item("mnumax"), &QAction::triggered, this, [this] { setWindowState(Qt::WindowMaximized); });
    connect(item("mnumin"), &QAction::triggered, this, [this] { setWindowState(Qt::WindowMinimized); });
    connect(item("mnunormal"), &QAction::triggered, this, [this] { setWindowState(Qt::WindowNoState); });
    connect(item("mnucascade"), &QAction::triggered, this, &frmmain::cascadeChildren);
    connect(item("mnutile"), &QAction::triggered, this, &frmmain::tileChildren);
    connect(m_windowsMenu, &QMenu::aboutToShow, this, &frmmain::rebuildWindowList);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &frmmain::neverMaximizeFixed);

    resize(twipsToPixels(10755), twipsToPixels(7470) + menuBar()->sizeHint().height());
    qApp->installEventFilter(this);
}

frmmain::~frmmain()
{
    setStatusLabel(nullptr);
    // The workspace activates other windows while its windows are deleted.
    disconnect(m_mdi, nullptr, this, nullptr);
}

QAction *frmmain::item(const char *name) const
{
    const QString key = QLatin1String(name);
    if (QAction *a = m_itemsByName.value(key); a && a->objectName() == key)
        return a;
    return findChild<QAction *>(key);
}

QMenu *frmmain::menu(const char *name) const
{
    const QString key = QLatin1String(name);
    if (QMenu *m = m_menusByName.value(key); m && m->objectName() == key)
        return m;
    return findChild<QMenu *>(key);
}

QMdiSubWindow *frmmain::addChild(QWidget *widget)
{
    QMdiSubWindow *sub = m_mdi->addSubWindow(widget);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    keepMinimizedUsable(sub);
    widget->show();
    sub->show();
    placeChild(sub);
    return sub;
}

void frmmain::placeChild(QMdiSubWindow *sub)
{
    if (!isVisible()) {
        m_unplaced.append(sub);
        return;
    }
    const auto *owner =
        qobject_cast<QWidget *>(sub->widget() ? sub->widget()->property("tqOwner").value<QObject *>() : nullptr);
    auto *ownerSub = owner ? qobject_cast<QMdiSubWindow *>(owner->parentWidget()) : nullptr;
    if (!ownerSub || ownerSub == sub) {
        keepInWorkspace(sub);
        return;
    }
    // Right of the owner, else left of it, below or above it, slid along that
    // side as far as the workspace needs; where none has room, on the side
    // where it covers least of the owner.
    const QRect view = m_mdi->viewport()->rect();
    const QRect o = ownerSub->geometry();
    const QSize size = sub->size();
    const QPoint sides[] = {{o.right() + 1, o.top()},
                            {o.left() - size.width(), o.top()},
                            {o.left(), o.bottom() + 1},
                            {o.left(), o.top() - size.height()}};
    QRect best;
    qint64 bestCover = -1;
    for (const QPoint &at : sides) {
        QRect r(at, size);
        r.moveLeft(std::max(view.left(), std::min(r.left(), view.right() + 1 - r.width())));
        r.moveTop(std::max(view.top(), std::min(r.top(), view.bottom() + 1 - r.height())));
        const QRect covered = r.intersected(o);
        const qint64 cover = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
        if (bestCover < 0 || cover < bestCover) {
            best = r;
            bestCover = cover;
        }
        if (cover == 0)
            break;
    }
    sub->move(best.topLeft());
    keepInWorkspace(sub);
}

void frmmain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The workspace has its size now, before anything is painted.
    const QList<QPointer<QMdiSubWindow>> unplaced = std::exchange(m_unplaced, {});
    for (QMdiSubWindow *sub : unplaced) {
        if (sub)
            placeChild(sub);
    }
}

void frmmain::tileChildren()
{
    // Minimized windows keep their caption bars at the foot, out of the tiles.
    QRect area = m_mdi->viewport()->rect();
    QList<QMdiSubWindow *> tiles;
    int captionsTop = area.bottom() + 1;
    for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
        if (!sub->isVisible())
            continue;
        if (sub->isMinimized())
            captionsTop = std::min(captionsTop, sub->y());
        else
            tiles.append(sub);
    }
    if (captionsTop > area.top())
        area.setBottom(captionsTop - 1);
    const auto n = static_cast<int>(tiles.size());
    if (n == 0)
        return;
    const int columns = static_cast<int>(std::ceil(std::sqrt(double(n))));
    const int rows = (n + columns - 1) / columns;
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *sub = tiles[i];
        if (sub->isMaximized())
            sub->showNormal();
        const int column = i % columns;
        const int row = i / columns;
        const int left = area.left() + area.width() * column / columns;
        const int top = area.top() + area.height() * row / rows;
        const int right = area.left() + area.width() * (column + 1) / columns;
        const int bottom = area.top() + area.height() * (row + 1) / rows;
        sub->setGeometry(left, top, right - left, bottom - top);
        keepSubWindowInside(sub, area);
    }
}

void frmmain::cascadeChildren()
{
    // Each window one caption lower and further right than the one behind
    // it, so that none covers another's caption. The tallest go to the back,
    // as they need the most room below; the active window comes to the front
    // where it fits there. Minimized windows keep their caption bars at the
    // foot, out of the cascade.
    QRect area = m_mdi->viewport()->rect();
    int captionsTop = area.bottom() + 1;
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *sub : m_mdi->subWindowList(QMdiArea::StackingOrder)) {
        if (!sub->isVisible())
            continue;
        if (sub->isMinimized()) {
            captionsTop = std::min(captionsTop, sub->y());
            continue;
        }
        if (sub->isMaximized())
            sub->showNormal();
        windows.append(sub);
    }
    if (captionsTop > area.top())
        area.setBottom(captionsTop - 1);
    const auto n = static_cast<int>(windows.size());
    if (n == 0)
        return;
    int step = 0;
    for (const QMdiSubWindow *sub : std::as_const(windows))
        step = std::max(step, sub->contentsMargins().top());
    std::stable_sort(windows.begin(), windows.end(),
                     [](const QMdiSubWindow *a, const QMdiSubWindow *b) { return a->height() > b->height(); });
    QMdiSubWindow *active = m_mdi->activeSubWindow();
    if (windows.contains(active) && step * (n - 1) + active->height() <= area.height()) {
        windows.removeOne(active);
        windows.append(active);
    }
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *sub = windows[i];
        const QPoint at(area.left() + step * i, area.top() + step * i);
        // A window that can shrink does so rather than rise over the captions above.
        const int room = area.bottom() + 1 - at.y();
        if (sub->height() > room)
            sub->resize(sub->width(), std::max(room, sub->minimumHeight()));
        sub->move(at);
        keepInWorkspace(sub);
        sub->raise();
    }
    m_mdi->setActiveSubWindow(windows.constLast());
}

void frmmain::keepInWorkspace(QMdiSubWindow *sub)
{
    keepSubWindowInView(sub);
}

void frmmain::rebuildWindowList()
{
    // The open child windows after the menu's own items, the active one ticked;
    // a window the player hid (a comment window) is not offered.
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();
    delete m_windowGroup;
    QList<QMdiSubWindow *> subs = m_mdi->subWindowList();
    subs.removeIf([](const QMdiSubWindow *sub) { return sub->isHidden(); });
    if (subs.isEmpty())
        return;
    m_windowListActions << m_windowsMenu->addSeparator();
    auto *group = new QActionGroup(m_windowsMenu);
    m_windowGroup = group;
    int n = 0;
    for (QMdiSubWindow *sub : subs) {
        const QString caption = sub->widget() ? sub->widget()->windowTitle() : sub->windowTitle();
        QAction *a = m_windowsMenu->addAction((++n < 10 ? QStringLiteral("&%1 ").arg(n) : QString()) + caption);
        a->setCheckable(true);
        a->setChecked(sub == m_mdi->activeSubWindow());
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, sub] {
            // A minimized window comes back as it was; each comes into view,
            // so that the keys go where the player can see.
            if (sub->isMinimized())
                sub->showNormal();
            m_mdi->setActiveSubWindow(sub);
            keepInWorkspace(sub);
        });
        m_windowListActions << a;
    }
}

bool frmmain::Form_Load()
{
    SharedState &s = shared();
    s.VersionText = makeVersionText();

    QString title = ReadINI(QStringLiteral("main"), QStringLiteral("title"));
    setWindowTitle(ReplaceFirst(QStringLiteral("$version"), s.VersionText, title));
    if (title.isEmpty()) {
        dialogs().message(QStringLiteral("INI file was not found. Please download the program again or make sure "
                                         "\"info.ini\" is in the applications directory."),
                          QStringLiteral("Error"), MsgIcon::Critical, MsgButtons::Ok, Answer::Ok);
        return false;
    }

    // A switch that is missing or not a number hides its feature.
    const auto switchOn = [](const char *key) {
        const QString v = ReadINI(QStringLiteral("options"), QLatin1String(key));
        return num::isFileNumber(v) && num::fileNumber(v) != 0.0;
    };

    const QString dirPath = reg::get(kDirPath);
    if (dirPath.isEmpty()) {
        menu("mnueditor")->menuAction()->setEnabled(false);
        QString text = ReadINI(QStringLiteral("main"), QStringLiteral("nodir"));
        ShowStatus(QStringLiteral("info"), ReplaceFirst(QStringLiteral("$version"), s.VersionText, text));
    } else {
        menu("mnueditor")->menuAction()->setEnabled(true);
        QString text = ReadINI(QStringLiteral("main"), QStringLiteral("welcome"));
        ShowStatus(QStringLiteral("info"), ReplaceFirst(QStringLiteral("$version"), s.VersionText, text));
        if (!switchOn("direntry")) {
            item("mnusetdir")->setVisible(false);
            item("mnubreak3")->setVisible(false);
        }
    }

    buildMenuList(QStringLiteral("pedcombinations"), "mnusetpeds", menu("mnusetallcombo"));
    buildMenuList(QStringLiteral("colours"), "mnusetcolour", menu("mnusetcol"));
    buildMenuList(QStringLiteral("original"), "mnuaddcol", menu("mnuaddoriginal"));
    if (!switchOn("manualedit"))
        menu("mnumanualedit")->menuAction()->setVisible(false);
    buildMenuList(QStringLiteral("manualedit"), "mnuedit", menu("mnumanualedit"));
    if (!switchOn("winprograms")) {
        menu("mnumiscwindows")->menuAction()->setVisible(false);
        item("mnubreak26")->setVisible(false);
    }

    ProcessCommandLine();

    const QString folder = programFolder();
    reg::set(kTarnquillPath, folder);
    reg::set(kTarnquillIni, folder + QStringLiteral("info.ini"));
    return true;
}

void frmmain::buildMenuList(const QString &section, const char *arrayName, QMenu *parent)
{
    SharedState &s = shared();
    QAction *first = item(arrayName);
    for (int i = 0; i < SharedState::kListSize; ++i) {
        QString entry = ReadINI(section, i);
        if (entry.isEmpty())
            break;
        QString caption;
        if (section == QStringLiteral("pedcombinations")) {
            ReplaceChar(QStringLiteral(" "), entry, QString());
            ReplaceChar(QStringLiteral("~"), entry, QStringLiteral(" "));
            caption = entry.section(u'-', 0, 0);
            s.PedComboValues[i] = entry.mid(caption.size() + 1);
        } else if (section == QStringLiteral("colours")) {
            ReplaceChar(QStringLiteral(" "), entry, QString());
            caption = entry.section(u'-', 0, 0);
            s.ColourValues[i] = entry.mid(caption.size() + 1);
        } else if (section == QStringLiteral("original")) {
            const QString sep = QStringLiteral(" - ");
            const qsizetype p = entry.indexOf(sep);
            caption = (p < 0 ? entry : entry.left(p)).trimmed();
            const QString rest = p < 0 ? QString() : entry.mid(p + sep.size()).trimmed();
            const qsizetype q = rest.indexOf(sep);
            s.OriginalPresetA[i] = (q < 0 ? rest : rest.left(q)).trimmed();
            s.OriginalPresetB[i] = q < 0 ? QString() : rest.mid(q + sep.size()).trimmed();
        } else { // manualedit
            if (entry.contains(u'>')) {
                ReplaceChar(QStringLiteral("  "), entry, QString());
                QString copy = entry;
                caption = ReplaceChar(QStringLiteral("> "), copy, QStringLiteral("[")) + QStringLiteral(" ]");
                const qsizetype dash = entry.indexOf(u'-');
                s.ManualEditCommands[i] = dash < 0 ? entry.trimmed() : entry.mid(dash + 2).trimmed();
            } else {
                caption = entry;
                // The bare name of a data file after the caption's "-", or the whole entry.
                const qsizetype dash = entry.indexOf(u'-');
                s.ManualEditCommands[i] = (dash < 0 ? entry : entry.mid(dash + 1)).trimmed();
            }
        }
        QAction *a = first;
        if (i > 0) {
            a = parent->addAction(caption);
            a->setObjectName(QLatin1String(arrayName));
            a->setData(i);
        } else {
            a->setText(caption);
        }
        // Menu captions show "&" literally.
        a->setText(QString(caption).replace(u'&', QStringLiteral("&&")));
        QCoreApplication::processEvents();
    }
}

void frmmain::ProcessCommandLine()
{
    if (m_commandLine.isEmpty())
        return;
    const QString sw = m_commandLine.mid(1);
    // Without a game folder the Editor menu is disabled: an editor switch
    // opens nothing either and says why.
    static const QStringList editorSwitches = {QStringLiteral("carcoleditor"),  QStringLiteral("pedgrpeditor"),
                                               QStringLiteral("pedstateditor"), QStringLiteral("defaultideeditor"),
                                               QStringLiteral("weaponeditor"),  QStringLiteral("carstatseditor")};
    if (editorSwitches.contains(sw) && reg::get(kDirPath).isEmpty()) {
        ShowStatus(QStringLiteral("error"), noGameFolderText());
        return;
    }
    if (sw == QStringLiteral("minimize")) {
        setWindowState(Qt::WindowMinimized);
    } else if (sw == QStringLiteral("maximize")) {
        setWindowState(Qt::WindowMaximized);
    } else if (sw == QStringLiteral("carcoleditor")) {
        openEditor(EditorKind::CarCol);
    } else if (sw == QStringLiteral("pedgrpeditor")) {
        openEditor(EditorKind::PedGroup);
    } else if (sw == QStringLiteral("pedstateditor")) {
        openEditor(EditorKind::PedStats);
    } else if (sw == QStringLiteral("defaultideeditor")) {
        openEditor(EditorKind::Ide);
    } else if (sw == QStringLiteral("weaponeditor")) {
        openEditor(EditorKind::Weapon);
    } else if (sw == QStringLiteral("carstatseditor")) {
        openEditor(EditorKind::CarStats);
    } else if (sw == QStringLiteral("flightviewer")) {
        // Only shows the viewer; its flag and menus stay as they are.
        if (m_factories.count(EditorKind::FlightViewer) && !editor(EditorKind::FlightViewer))
            createEditor(EditorKind::FlightViewer);
    } else if (sw == QStringLiteral("readme")) {
        item("mnureadme")->trigger();
    } else if (sw == QStringLiteral("website")) {
        item("mnusite")->trigger();
    }
}

void frmmain::neverMaximizeFixed(QMdiSubWindow *sub)
{
    // The workspace hands the maximized state on to the window it activates
    // next; a window without a maximize button takes it as a frameless one
    // without a restore button, so it stays as it was designed. The window
    // that was maximized has been restored by then.
    if (sub && sub->isMaximized() && !(sub->windowFlags() & Qt::WindowMaximizeButtonHint)) {
        sub->showNormal();
        keepInWorkspace(sub);
    }
}

bool frmmain::eventFilter(QObject *watched, QEvent *event)
{
    // A workspace that gets smaller brings back into view the windows it
    // would leave outside.
    if (event->type() == QEvent::Resize && watched == m_mdi->viewport()) {
        const auto *resize = static_cast<QResizeEvent *>(event);
        const QSize now = resize->size();
        if (now.width() < resize->oldSize().width() || now.height() < resize->oldSize().height()) {
            for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
                if (sub->isVisible())
                    keepInWorkspace(sub);
            }
        }
    }
    // Ctrl+C opens and closes the log from every child window: text boxes
    // must not claim it for copying first.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_C) && widget
            && isAncestorOf(widget))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmmain::closeEvent(QCloseEvent *event)
{
    // The close box closes the editors as File > Close does; an editor that
    // keeps its window open (Cancel) keeps the program running.
    if (!mnucloseall_Click()) {
        event->ignore();
        return;
    }
    m_mdi->closeAllSubWindows();
    event->accept();
}

} // namespace tq
