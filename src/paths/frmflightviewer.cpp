#include "paths/frmflightviewer.h"

#include "paths/pathcanvas.h"
#include "platform/model/folders.h"
#include "platform/model/settings.h"
#include "platform/twips.h"
#include "shell/fixedborder.h"
#include "shell/formcontrols.h"
#include "shell/model/miscfunctions.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"

#include <QCheckBox>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>

namespace tq {

namespace {
constexpr int kClientWidth = 8640;
constexpr int kClientHeight = 5295;

QRadioButton *optionButton(QWidget *parent, const char *name, const QString &caption, int left, int top, int width)
{
    auto *b = new QRadioButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(form::verdana(form::kLabelPoints));
    form::place(b, left, top, width, 255);
    return b;
}
} // namespace

frmflightviewer::frmflightviewer(QWidget *parent)
    : EditorWindow(parent)
    , m_pump([] { QCoreApplication::processEvents(); })
{
    using namespace form;
    setObjectName(QStringLiteral("frmflightviewer"));
    setWindowTitle(QStringLiteral("Flight/Track Viewer"));
    setFont(verdana(kBoxPoints));
    setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));

    m_picdraw = new PathCanvas(6135, 4950, this);
    m_picdraw->move(twipsToPixels(120), twipsToPixels(210));

    QGroupBox *f = frame(this, "framecontrol", QStringLiteral("Controller"), 6330, 120, 2205, 5055);
    label(f, "lblflee", QStringLiteral("File Select:"), 120, 270, 1815);
    m_flpaths = new QListWidget(f);
    m_flpaths->setObjectName(QStringLiteral("flpaths"));
    m_flpaths->setFont(verdana(kBoxPoints));
    m_flpaths->setSelectionMode(QAbstractItemView::ExtendedSelection);
    place(m_flpaths, 120, 510, 1815, 2565);
    label(f, "Label1", QStringLiteral("Draw:"), 120, 3195, 1815, true);
    m_optlines = optionButton(f, "optlines", QStringLiteral("Lines"), 240, 3420, 1695);
    m_optdots = optionButton(f, "optdots", QStringLiteral("Dots"), 240, 3690, 1695);
    m_optlines->setChecked(true);
    label(f, "Label2", QStringLiteral("Options:"), 120, 4035, 1815, true);
    m_chkrandom = checkBox(f, "chkrandom", QStringLiteral("Random Colours"), 240, 4260, 1815);
    m_chktrack = checkBox(f, "chktrack", QStringLiteral("Tracking"), 240, 4530, 1815);
    m_chkrandom->setChecked(true);
    m_chktrack->setChecked(true);

    // A click in the list or a change of its selection from the keyboard
    // starts a run, once, after the list has handled the event. A drag over
    // the list starts it when the button is released.
    connect(m_flpaths, &QListWidget::itemSelectionChanged, this, [this] {
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            m_selectionDragged = true;
        else
            requestRun();
    });
    m_flpaths->viewport()->installEventFilter(this);

    Form_Load();
}

frmflightviewer::~frmflightviewer()
{
    qApp->removeEventFilter(this);
}

bool &frmflightviewer::openFlag()
{
    return shared().FlightViewerOpen;
}

void frmflightviewer::Form_Load()
{
    m_picdraw->drawGrid();
    const QString dirPath = reg::get(kDirPath);
    if (dirPath.isEmpty()) {
        ShowStatus(QStringLiteral("error"), QStringLiteral("Cannot list the path files: no GTA3 directory is set, so "
                                                           "there is no ")
                                                + QuoteText(QStringLiteral("data/paths")) + QStringLiteral(" folder"));
        return;
    }
    m_folder = gameFile(dirPath, QStringLiteral("data/paths"));
    if (!QFileInfo(m_folder).isDir()) {
        ShowStatus(QStringLiteral("error"), QStringLiteral("Cannot list the path files: the folder ")
                                                + QuoteText(m_folder) + QStringLiteral(" does not exist"));
        return;
    }
    m_flpaths->addItems(listPathFiles(m_folder));
}

bool frmflightviewer::event(QEvent *event)
{
    // A fixed border: no maximize button and no resizing.
    if (event->type() == QEvent::ParentChange)
        fixSubWindowBorder(this);
    return EditorWindow::event(event);
}

void frmflightviewer::closeEvent(QCloseEvent *event)
{
    EditorWindow::closeEvent(event);
    if (event->isAccepted())
        m_stop = true;
}

bool frmflightviewer::eventFilter(QObject *watched, QEvent *event)
{
    // A click on no file (below the last one) would clear the selection and
    // wipe the drawing: it only takes the focus, and the drawing stays.
    if (watched == m_flpaths->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && !m_flpaths->itemAt(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        m_flpaths->setFocus(Qt::MouseFocusReason);
        return true;
    }
    if (watched == m_flpaths->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton
            && (m_selectionDragged || m_flpaths->itemAt(mouse->position().toPoint()))) {
            m_selectionDragged = false;
            requestRun();
        }
    }
    // The program is ending (its last window closed, or a quit): a paced run
    // must give the event loop back.
    if (event->type() == QEvent::Quit && watched == qApp)
        m_stop = true;
    return EditorWindow::eventFilter(watched, event);
}

void frmflightviewer::requestRun()
{
    if (m_runQueued || m_drawing)
        return;
    m_runQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_runQueued = false;
            flpaths_Click();
        },
        Qt::QueuedConnection);
}

void frmflightviewer::setRunControlsEnabled(bool enabled)
{
    m_optlines->setEnabled(enabled);
    m_optdots->setEnabled(enabled);
    m_chkrandom->setEnabled(enabled);
    m_flpaths->setEnabled(enabled);
}

void frmflightviewer::flpaths_Click()
{
    if (m_drawing || m_stop)
        return;
    m_drawing = true;
    qApp->installEventFilter(this);
    m_picdraw->clear();
    // Disabling the file list moves the focus on to "Tracking"; it comes back
    // after the run, so the arrow keys go on choosing files.
    const QPointer<QWidget> hadFocus = focusWidget();
    setRunControlsEnabled(false);
    m_picdraw->drawGrid();
    QStringList chosen;
    for (int i = 0; i < m_flpaths->count(); ++i) {
        if (m_flpaths->item(i)->isSelected())
            chosen.append(m_flpaths->item(i)->text());
    }
    const QPointer<frmflightviewer> self(this);
    for (const QString &name : std::as_const(chosen)) {
        if (!processfile(name))
            break;
    }
    if (!self)
        return; // closed and deleted during the run: touch nothing
    qApp->removeEventFilter(this);
    setRunControlsEnabled(true);
    if (hadFocus && focusWidget() != hadFocus) {
        // Unless the player took the focus to another window meanwhile.
        const QWidget *now = QApplication::focusWidget();
        if (!now || isAncestorOf(now))
            hadFocus->setFocus(Qt::OtherFocusReason);
    }
    m_drawing = false;
    m_picdraw->update();
}

bool frmflightviewer::processfile(const QString &filenumber)
{
    const bool track = isTrackFile(filenumber);
    const PathColour c = drawingColour(m_chkrandom->isChecked());
    m_colour = QColor(c.red, c.green, c.blue);
    m_last.reset();

    QString text, error;
    if (!readTextFile(gameFile(m_folder, filenumber), text, error)) {
        // The others of the run are still drawn.
        ShowStatus(QStringLiteral("error"), error);
        return true;
    }
    const QStringList lines = splitLines(text);
    for (const QString &line : lines) {
        if (!sort(line, track))
            return false;
    }
    return true;
}

bool frmflightviewer::sort(const QString &text, bool ISTrack)
{
    QPoint p;
    if (!readPathPoint(text, p))
        return true;
    if (m_optlines->isChecked()) {
        if (m_last)
            m_picdraw->drawLine(*m_last, p, m_colour);
        m_last = p;
    } else {
        m_picdraw->setPoint(p, m_colour);
    }
    if (m_chktrack->isChecked())
        return pause(ISTrack);
    return true;
}

bool frmflightviewer::pause(bool fast)
{
    const QPointer<frmflightviewer> self(this);
    const EventPump pump = m_pump; // the window may be deleted while it runs
    const int limit = fast ? kTrackPauseLimit : kFlightPauseLimit;
    for (int counter = 0; counter <= limit; ++counter) {
        pump();
        if (!self || m_stop)
            return false;
        // Unticking Tracking finishes the rest at full speed, this wait included.
        if (!m_chktrack->isChecked())
            break;
    }
    return true;
}

} // namespace tq
