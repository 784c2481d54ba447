#include "objects/frmideeditor.h"

#include "handling/model/handlingfile.h"
#include "objects/pedpanel.h"
#include "objects/vehiclepanel.h"
#include "platform/model/clock.h"
#include "platform/model/folders.h"
#include "platform/model/settings.h"
#include "platform/model/textfile.h"
#include "platform/twips.h"
#include "shell/fixedborder.h"
#include "shell/formcontrols.h"
#include "shell/model/miscfunctions.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"

#include <QEvent>
#include <QComboBox>
#include <QCoreApplication>

namespace tq {

namespace {
// ShowFrame's words and their panels, in the order they are compared.
constexpr std::pair<const char *, IdeKind> kFrames[] = {
    {"vehicle", IdeKind::Car},   {"ped", IdeKind::Ped},           {"wheel", IdeKind::Wheel},
    {"weapon", IdeKind::Weapon}, {"cutscene", IdeKind::Cutscene}, {"misc", IdeKind::Misc},
};
constexpr int kMargin = 240; // 120 on every side of the panel
} // namespace

frmideeditor::frmideeditor(QWidget *parent)
    : EditorWindow(parent)
{
    setObjectName(QStringLiteral("frmideeditor"));
    setWindowTitle(QStringLiteral("Default.IDE Editor"));
    setFont(form::verdana(form::kLabelPoints));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);
    setAutoFillBackground(true);

    // Opening: the panels with their id lists, the vehicle panel shown, then
    // the handling ids and the ped types.
    m_panels[static_cast<int>(IdeKind::Car)] = new VehiclePanel(this);
    m_panels[static_cast<int>(IdeKind::Ped)] = new PedPanel(this);
    for (const IdeKind kind : {IdeKind::Wheel, IdeKind::Weapon, IdeKind::Misc, IdeKind::Cutscene})
        m_panels[static_cast<int>(kind)] = new DefinitionPanel(this, kind);
    ShowFrame(QStringLiteral("vehicle"));
    FillHandlingIds();
    FillPedTypes();
}

frmideeditor::~frmideeditor() = default;

IdePanel *frmideeditor::panel(IdeKind kind) const
{
    return m_panels[static_cast<int>(kind)];
}

VehiclePanel *frmideeditor::vehiclePanel() const
{
    return static_cast<VehiclePanel *>(panel(IdeKind::Car));
}

PedPanel *frmideeditor::pedPanel() const
{
    return static_cast<PedPanel *>(panel(IdeKind::Ped));
}

void frmideeditor::hint(const QString &text)
{
    if (!Refreshing)
        ShowStatus(QStringLiteral("help"), text);
}

void frmideeditor::ShowFrame(const QString &FrameName)
{
    for (IdePanel *p : m_panels)
        p->hide();
    for (const auto &[word, kind] : kFrames) {
        if (FrameName == QLatin1String(word)) {
            IdePanel *p = panel(kind);
            p->show();
            setFixedSize(twipsToPixels(p->panelWidth() + kMargin), twipsToPixels(p->panelHeight() + kMargin));
            fitSubWindow(this);
            // The client area grows before its frame does, so the margin it
            // gains lies outside the frame when it is resized and is never
            // painted: paint the whole area once the frame has followed.
            update();
            return;
        }
    }
}

bool frmideeditor::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        fixSubWindowBorder(this);
    return EditorWindow::event(event);
}

// -- Opening

void frmideeditor::fillFirstWords(const QString &fileName, QChar comment, bool sscanfFields, QComboBox *list)
{
    QString text;
    QString error;
    // A file that cannot be read leaves the list empty; the editor opens all the same.
    if (reg::get(kDirPath).isEmpty() || !readTextFile(gameDataFile(fileName), text, error))
        return;
    // The first word as the game reads it: handling.cfg parts its fields at
    // blanks and tabs, pedstats.dat at every white space sscanf skips, after
    // every byte up to the blank.
    const auto lead = [sscanfFields](QChar c) {
        return sscanfFields ? c.unicode() >= 0x01 && c.unicode() <= 0x20 : c == u' ' || c == u'\t';
    };
    const auto separator = [sscanfFields](QChar c) {
        return c == u' ' || c == u'\t' || (sscanfFields && c >= u'\n' && c <= u'\r');
    };
    QStringList words;
    for (const QString &line : splitGameLines(text)) {
        if (!sscanfFields && isHandlingEndLine(line))
            break;
        qsizetype start = 0;
        while (start < line.size() && lead(line[start]))
            ++start;
        // A comment begins its line in handling.cfg, and follows the skipped bytes in pedstats.dat.
        if (start == line.size() || (sscanfFields ? line[start] : line.front()) == comment)
            continue;
        qsizetype end = start;
        while (end < line.size() && !separator(line[end]))
            ++end;
        // A line of one word holds no record.
        if (end < line.size())
            words << line.mid(start, end - start);
    }
    list->addItems(words);
    list->model()->sort(0);
    list->setCurrentIndex(-1);
    list->setEditText(QString());
}

void frmideeditor::FillHandlingIds()
{
    fillFirstWords(QStringLiteral("handling.cfg"), u';', false, vehiclePanel()->cmbhandling());
}

void frmideeditor::FillPedTypes()
{
    fillFirstWords(QStringLiteral("pedstats.dat"), u'#', true, pedPanel()->cmbpedtypes());
}

// -- File

void frmideeditor::LoadFile()
{
    if (reg::get(kDirPath).isEmpty())
        return;
    Refreshing = true;
    const QString path = ideFilePath();
    QString text;
    QString error;
    const auto relabel = [this](IdeKind kind, int id) {
        const DefTableInfo &t = defTableInfo(kind);
        panel(kind)->idList()->setItemText(id - t.first,
                                           DefinitionLabel(kind, id, m_model.table(kind)[id][static_cast<std::size_t>(t.labelField)]));
    };
    if (!readTextFile(path, text, error)
        || !m_model.load(text, [] { QCoreApplication::processEvents(); }, error, path, relabel)) {
        Refreshing = false;
        failLoad(error);
        return;
    }
    // Choosing the first entry of each list shows its record; the vehicle
    // display ends the quiet time for the panels after it.
    for (const IdeKind kind : {IdeKind::Car, IdeKind::Wheel, IdeKind::Weapon, IdeKind::Misc, IdeKind::Cutscene,
                               IdeKind::Ped})
        panel(kind)->idList()->setCurrentIndex(0);
    Refreshing = false;
}

bool frmideeditor::SaveFile(bool RootFolder)
{
    QString path;
    QString error;
    QString text;
    if (!ideTargetPath(RootFolder, path, error)
        || !m_model.fileText(versionNumber(), clock::dateTimeText(), text, error, path)
        || !writeTextFile(path, text, error)) {
        ShowStatus(QStringLiteral("error"), error);
        return false;
    }
    ShowStatus(QStringLiteral("info"), QStringLiteral("File save complete for ") + QuoteText(path));
    return true;
}

// -- Closing

bool &frmideeditor::openFlag()
{
    return shared().IdeEditorOpen;
}

QString frmideeditor::saveQuestion() const
{
    return QStringLiteral("Save changes before closing default.ide editor?");
}

} // namespace tq
