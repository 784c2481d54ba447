/*
 * Edits pedestrian groups: a drop-down chooses an area, and kPedsPerArea editable boxes show that
 * area's peds, while m_model does the parsing, storing and every command. LoadFile reads the file
 * and the known peds, fills each box's list, then fills the area list, and only after that enables
 * the controls. Showing an area rewrites every box with m_showing set, so the edit signals this
 * raises store nothing. Any later edit stores all the boxes, followed by the names kept past them,
 * back into the shown area. Each command gets a status from the model, and report reshows the area
 * and the status line.
 */
#include "pedgroups/frmpedgroupeditor.h"

#include "platform/dialogs.h"
#include "platform/model/folders.h"
#include "platform/model/random.h"
#include "platform/model/settings.h"
#include "platform/model/textfile.h"
#include "platform/twips.h"
#include "shell/fixedborder.h"
#include "shell/formcontrols.h"
#include "shell/frmmain.h"
#include "shell/model/miscfunctions.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"

#include <QEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScopedValueRollback>

namespace tq {

namespace {
constexpr int kClientWidth = 5175;
constexpr int kClientHeight = 2940;
constexpr int kBoxTop = 1080;
constexpr int kRowStep = 390;
constexpr int kLeftColumn = 240;
constexpr int kRightColumn = 2520;
constexpr int kBoxWidth = 2160;

const QString kCrLf2 = QStringLiteral("\r\n\r\n");

void runPump()
{
    QCoreApplication::processEvents();
}
} // namespace

frmpedgroupeditor::frmpedgroupeditor(frmmain *main, QWidget *parent)
    : EditorWindow(parent)
    , m_main(main)
{
    using namespace form;
    setObjectName(QStringLiteral("frmpedgroupeditor"));
    setWindowTitle(QStringLiteral("Ped Group Editor"));
    setFont(verdana(kBoxPoints));
    setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));

    m_frame = frame(this, "frameeditor", QStringLiteral("Editor"), 120, 120, kClientWidth - 240, kClientHeight - 240);
    label(m_frame, "Label5", QStringLiteral("Area List:"), kLeftColumn, 375, 1000);
    m_cmbareas = dropDownList(m_frame, "cmbareas", {}, 1320, 330, kRightColumn + kBoxWidth - 1320);
    label(m_frame, "Label1", QStringLiteral("Peds In Area:"), kLeftColumn, 810, 2000);
    for (int k = 0; k < kPedsPerArea; ++k) {
        // Boxes fill two columns row by row: box k is in the left column when k is even, in row k
        // / 2. Box 5 is on the right at top 1080 + 2 * 390 = 1860.
        const int left = k % 2 == 0 ? kLeftColumn : kRightColumn;
        const int top = kBoxTop + (k / 2) * kRowStep;
        QComboBox *box = dropDownCombo(m_frame, "cmbped", {}, left, top, kBoxWidth);
        box->setProperty("index", k);
        m_cmbped[static_cast<std::size_t>(k)] = box;
        // Typing and a choice from the list both change the edit text.
        connect(box, &QComboBox::editTextChanged, this, [this] { cmbped_Change(); });
    }
    connect(m_cmbareas, &QComboBox::currentIndexChanged, this, [this] { cmbareas_Click(); });
    // Everything stays disabled until LoadFile succeeds.
    setControlsEnabled(false);
}

void frmpedgroupeditor::setControlsEnabled(bool enabled)
{
    m_cmbareas->setEnabled(enabled);
    for (QComboBox *box : m_cmbped)
        box->setEnabled(enabled);
}

int frmpedgroupeditor::shownIndex() const
{
    const int i = m_cmbareas->currentIndex();
    // No choice, or an index beyond the model's listed areas, gives -1, and every caller must
    // allow for it.
    return i >= 0 && i < m_model.listedAreas() ? i : -1;
}

// -- Showing and storing

void frmpedgroupeditor::cmbareas_Click()
{
    const int i = shownIndex();
    const QStringList peds = i < 0 ? QStringList() : m_model.AreaPeds[static_cast<std::size_t>(i)];
    {
        // The rollback resets m_showing when this block ends, so cmbped_Change ignores the
        // edit-text signals raised inside it.
        const QScopedValueRollback showing(m_showing, true);
        m_frame->setTitle(i < 0 ? QStringLiteral("Editor")
                                : QStringLiteral("Editor: [") + m_cmbareas->itemText(i) + u']');
        // Every box is set, so that no name of the area shown before stays in
        // one. No area, or a new one whose peds are not in yet: eight empty boxes.
        const QStringList texts = areaBoxTexts(peds);
        for (int k = 0; k < kPedsPerArea; ++k) {
            // No list entry stays chosen, so that choosing any entry changes the box.
            QComboBox *box = m_cmbped[static_cast<std::size_t>(k)];
            box->setCurrentIndex(-1);
            box->setEditText(texts[k]);
        }
        // Names past the boxes are never shown. They are kept so that cmbped_Change can store them
        // again after the boxes' names.
        m_shownLater = peds.mid(kPedsPerArea);
    }
    // A non-empty area with fewer names than boxes comes from a short line in the file. The boxes
    // are filled before the message is shown.
    if (!peds.isEmpty() && peds.size() < kPedsPerArea) {
        dialogs().message(
            QStringLiteral("An error occured during processing of this area.") + kCrLf2
                + QStringLiteral("The original 'pedgrps.dat' is not written correctly, this is the most likely cause "
                                 "of this error.")
                + kCrLf2
                + QStringLiteral("You can either restore the working backup from the file menu or add the comma's "
                                 "manually yourself.")
                + kCrLf2 + QStringLiteral("Damaged Area: ") + QuoteText(m_cmbareas->itemText(i)) + u'.' + kCrLf2
                + QStringLiteral("Damaged Data: ") + QuoteText(peds.join(u',')) + u'.',
            QStringLiteral("Error"), MsgIcon::Exclamation, MsgButtons::Ok, Answer::Ok);
    }
}

void frmpedgroupeditor::cmbped_Change()
{
    if (m_showing)
        return;
    const int i = shownIndex();
    if (i < 0)
        return;
    QStringList boxes;
    for (QComboBox *box : m_cmbped)
        boxes << box->currentText();
    // All boxes are stored at once, so one typed letter rewrites the whole area in the model.
    m_model.storeBoxes(i, boxes, m_shownLater);
}

void frmpedgroupeditor::fillAreaList(int select)
{
    {
        // Blocked so that clearing and refilling the list raises no cmbareas_Click on a half-built
        // list; it is called once below instead. With 3 areas, select 5 gives -1 and empty boxes.
        const QSignalBlocker block(m_cmbareas);
        m_cmbareas->clear();
        const int n = m_model.listedAreas();
        for (int i = 0; i < n; ++i)
            m_cmbareas->addItem(m_model.label(i));
        m_cmbareas->setCurrentIndex(select < n ? select : -1);
    }
    cmbareas_Click();
}

// -- File

void frmpedgroupeditor::LoadFile()
{
    // Without a game folder there is no file to read.
    if (reg::get(kDirPath).isEmpty()) {
        failLoad(noGameFolderText());
        return;
    }
    const QString path = pedGroupsFilePath();
    QString text;
    QString error;
    if (!readTextFile(path, text, error)) {
        failLoad(error);
        return;
    }
    // runPump lets the model process pending events while it works through the file.
    const PedGroupsModel::LoadResult result = m_model.load(text, runPump, error, path);
    // Known peds are read only after a clean load. A Damaged result is handled first, even though
    // knownRead is then false.
    const bool knownRead = result == PedGroupsModel::LoadResult::Loaded && m_model.loadKnownPeds(runPump, error);
    if (result == PedGroupsModel::LoadResult::Damaged) {
        damagedFile(error);
        return;
    }
    if (!knownRead) {
        failLoad(error);
        return;
    }

    {
        const QScopedValueRollback showing(m_showing, true);
        // Refilling a box's list can change its edit text, and m_showing keeps that from being
        // stored into an area.
        for (QComboBox *box : m_cmbped) {
            box->clear();
            box->addItems(m_model.KnownPeds);
        }
    }
    // Area 0 is shown, or no area when the file lists none.
    fillAreaList(0);
    setControlsEnabled(true);
    // The keyboard starts at the area list.
    m_cmbareas->setFocus(Qt::OtherFocusReason);
    ShowStatus(QStringLiteral("info"), QStringLiteral("Loaded Pedestrian Group Editor"));
}

void frmpedgroupeditor::damagedFile(const QString &description)
{
    // Nothing of the file stays; the restored copy is read at the next opening.
    skipsaveprompt = true;
    openFlag() = false;
    ShowStatus(QStringLiteral("error"), description);
    const Answer answer =
        dialogs().message(QStringLiteral("Your \"pedgrps.dat\" file contains errors. Restore backup?"),
                          QStringLiteral("Information"), MsgIcon::Question, MsgButtons::YesNo, Answer::Yes);
    // The restore runs only when a main window was given; the window closes either way.
    if (answer == Answer::Yes && m_main)
        m_main->mnurestorepedgroup_Click();
    closeWindow();
}

bool frmpedgroupeditor::SaveFile(bool RootFolder)
{
    QString path;
    QString error;
    QString text;
    // Each step fills error when it fails, and the first failure stops the rest, so nothing is
    // written when the path or the text cannot be made.
    if (!pedGroupsTargetPath(RootFolder, path, error) || !m_model.fileText(text, error, path)
        || !writeTextFile(path, text, error)) {
        ShowStatus(QStringLiteral("error"), error);
        return false;
    }
    ShowStatus(QStringLiteral("info"), QStringLiteral("File save complete for ") + QuoteText(path));
    return true;
}

// -- Commands

void frmpedgroupeditor::report(const PedGroupStatus &status, bool showLast)
{
    if (status.changed) {
        // The loops that show each area in turn leave the last one shown.
        if (showLast) {
            // Blocked so that moving to the last index does not run cmbareas_Click in addition to
            // the call below.
            const QSignalBlocker block(m_cmbareas);
            m_cmbareas->setCurrentIndex(m_cmbareas->count() - 1);
        }
        cmbareas_Click();
    }
    if (!status.kind.isEmpty())
        ShowStatus(status.kind, status.text);
}

void frmpedgroupeditor::CreateArea()
{
    // Nothing is asked when the area could not be made.
    QString error;
    // Only the sign of newAreaIndex is used here; the index the area actually gets comes from
    // CreateArea.
    if (m_model.newAreaIndex(error) < 0) {
        ShowStatus(QStringLiteral("error"), error);
        return;
    }
    const QString answer = dialogs().input(QStringLiteral("Enter a name for your new area."),
                                           QStringLiteral("New Area"), QStringLiteral("New Place 1"));
    int index = -1;
    const PedGroupStatus status = m_model.CreateArea(answer, index);
    // The list is rebuilt and the new area shown only when one was made.
    if (index >= 0)
        fillAreaList(index);
    if (!status.kind.isEmpty())
        ShowStatus(status.kind, status.text);
}

void frmpedgroupeditor::ErrorScan()
{
    report(m_model.ErrorScan());
}

void frmpedgroupeditor::RandomizeLiberty()
{
    // The generator is seeded again on each use, unlike in SetGangWars.
    rnd::randomize();
    report(m_model.RandomizeLiberty(rnd::next), true);
}

void frmpedgroupeditor::RandomizeArea()
{
    rnd::randomize();
    // shownIndex is -1 when no area is chosen, and it is passed to the model unchanged.
    report(m_model.RandomizeArea(shownIndex(), rnd::next));
}

void frmpedgroupeditor::SetCombo(const QString &PedCombo)
{
    report(m_model.SetCombo(PedCombo));
}

void frmpedgroupeditor::Replace()
{
    PedGroupStatus status;
    if (!m_model.hasAreas(status)) {
        report(status);
        return;
    }
    // The first box's text is offered as the default answer to both questions.
    const QString shown = m_cmbped[0]->currentText();
    const QString from =
        dialogs().input(QStringLiteral("Enter the ped to replace in all areas:"), QStringLiteral("Replace"), shown);
    if (from.isEmpty())
        return;
    const QString to =
        dialogs().input(QStringLiteral("Enter the new ped you want to use:"), QStringLiteral("Replace"), shown);
    // An empty answer, or one equal to the first (compared case-sensitively), ends the command
    // without touching the model.
    if (to.isEmpty() || to == from)
        return;
    report(m_model.Replace(from, to), true);
}

void frmpedgroupeditor::SetGangWars()
{
    // Not seeded: the same wars follow each start of the program.
    report(m_model.SetGangWars(rnd::next));
}

void frmpedgroupeditor::FixGangWars(const QString &Gangs, const QString &Desc)
{
    report(m_model.FixGangWars(Gangs, Desc));
}

void frmpedgroupeditor::SetArea()
{
    PedGroupStatus status;
    if (!m_model.hasAreas(status)) {
        report(status);
        return;
    }
    const QString ped = dialogs().input(
        QStringLiteral("Enter the name of the ped to use, it will be checked to make sure it exists."),
        QStringLiteral("Set All In Area"), QString());
    if (ped.isEmpty())
        return;
    report(m_model.SetArea(shownIndex(), ped));
}

void frmpedgroupeditor::SetLiberty()
{
    PedGroupStatus status;
    if (!m_model.hasAreas(status)) {
        report(status);
        return;
    }
    const QString ped = dialogs().input(QStringLiteral("Enter the name of the ped to use in every area in every "
                                                       "city, it will be checked to make sure it exists."),
                                        QStringLiteral("Set All In LIberty"), QString());
    if (ped.isEmpty())
        return;
    report(m_model.SetLiberty(ped), true);
}

// -- Closing

bool &frmpedgroupeditor::openFlag()
{
    return shared().PedGroupEditorOpen;
}

QString frmpedgroupeditor::saveQuestion() const
{
    return QStringLiteral("Save changes before closing ped group editor?");
}

bool frmpedgroupeditor::event(QEvent *event)
{
    // Runs each time the window's parent changes, so that the frame it is placed in gets the fixed
    // border.
    if (event->type() == QEvent::ParentChange)
        fixSubWindowBorder(this);
    return EditorWindow::event(event);
}

} // namespace tq
