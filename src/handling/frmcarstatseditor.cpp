#include "handling/frmcarstatseditor.h"

#include "handling/flagpage.h"
#include "shell/formcontrols.h"
#include "handling/frmcarcomments.h"
#include "handling/handlingpages.h"
#include "handling/namelengthvalidator.h"
#include "handling/model/handlingfile.h"
#include "platform/model/clock.h"
#include "platform/model/folders.h"
#include "platform/model/numbers.h"
#include "platform/model/settings.h"
#include "platform/model/textfile.h"
#include "platform/twips.h"
#include "shell/fixedborder.h"
#include "shell/frmmain.h"
#include "shell/model/miscfunctions.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

#include <algorithm>
#include <optional>

namespace tq {

namespace {
using F = HandlingRecord::Field;

constexpr int kClientMarginWidth = 240;   // 120 left and right of the page
constexpr int kClientMarginHeight = 1480; // the editor frame above, 160 below
constexpr int kMaxTypedName = 14;

// The order in which showing a car sets the controls.
enum class Shown { Name, Text, Gears, List, Abs, Flags };
struct ShowStep {
    const char *control;
    int field;
    Shown kind;
};
constexpr ShowStep kShowOrder[] = {
    {"txtidentifier", F::Name, Shown::Name},
    {"txtmass", F::Mass, Shown::Text},
    {"txtdimx", F::DimX, Shown::Text},
    {"txtdimy", F::DimY, Shown::Text},
    {"txtdimz", F::DimZ, Shown::Text},
    {"txtmassx", F::CenterMassX, Shown::Text},
    {"txtmassy", F::CenterMassY, Shown::Text},
    {"txtmassz", F::CenterMassZ, Shown::Text},
    {"txtsubmerged", F::PercentSubmerged, Shown::Text},
    {"txtmultiplier", F::TractionMultiplier, Shown::Text},
    {"txtloss", F::TractionLoss, Shown::Text},
    {"txtbias", F::TractionBias, Shown::Text},
    {"cmbgears", F::Gears, Shown::Gears},
    {"txtvelocity", F::Velocity, Shown::Text},
    {"txtacceleration", F::Acceleration, Shown::Text},
    {"cmbdrivetype", F::DriveType, Shown::List},
    {"cmbenginetype", F::EngineType, Shown::List},
    {"txtdeceleration", F::Deceleration, Shown::Text},
    {"txtbrakebias", F::BrakeBias, Shown::Text},
    {"chkabs", F::ABS, Shown::Abs},
    {"txtsteeringlock", F::SteeringLock, Shown::Text},
    {"txtsuspforce", F::SuspensionForce, Shown::Text},
    {"txtsuspdamp", F::SuspensionDamping, Shown::Text},
    {"txtseatoffset", F::SeatOffset, Shown::Text},
    {"txtcolmultiplier", F::CollisionMultiplier, Shown::Text},
    {"txtmoney", F::MonetaryValue, Shown::Text},
    {"txtsuspupper", F::SuspensionUpper, Shown::Text},
    {"txtsusplower", F::SuspensionLower, Shown::Text},
    {"txtsuspbias", F::SuspensionBias, Shown::Text},
    {"chkflag", F::Flags, Shown::Flags},
    {"cmbfrontlights", F::FrontLights, Shown::List},
    {"cmbrearlights", F::RearLights, Shown::List},
};

// The page selector's items, their pages and the pages' heights in twips.
struct PageItem {
    const char *item;
    const char *frame;
    int height;
};
constexpr PageItem kPageItems[] = {
    {"Engine", "frameengine", 3705},     {"Traction", "frametraction", 1545},
    {"Flags", "frameflags", 3495},       {"Brakes", "framebrakes", 1545},
    {"Suspension", "framesuspension", 1905}, {"Design", "framedesign", 2625},
};

Qt::CheckState absState(int value)
{
    return value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}
} // namespace

frmcarstatseditor::frmcarstatseditor(frmmain *main, QWidget *parent)
    : EditorWindow(parent)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmcarstatseditor"));
    setWindowTitle(QStringLiteral("Car Stats Editor"));
    setFont(form::verdana(form::kBoxPoints));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);
    setAutoFillBackground(true);

    buildEditorFrame();
    m_pages << buildEnginePage(this) << buildDesignPage(this);
    m_flags = new FlagPage(this, [this](const QString &flags) { storeField(F::Flags, flags); });
    m_pages << m_flags << buildSuspensionPage(this) << buildBrakesPage(this) << buildTractionPage(this);
    m_chkabs = findChild<QCheckBox *>(QStringLiteral("chkabs"));
    connectFields();
    Form_Load();
}

frmcarstatseditor::~frmcarstatseditor() = default;

void frmcarstatseditor::buildEditorFrame()
{
    using namespace form;
    QGroupBox *f = frame(this, "frameeditor", QStringLiteral("Editor"), 120, 120, 4845, 1065);
    m_lblrename = label(f, "lblrename", QStringLiteral("Rename:"), 120, 345, 1020);
    m_txtidentifier = textBox(f, "txtidentifier", 1200, 300, 1560);
    m_nameValidator = new NameLengthValidator(m_txtidentifier, kMaxTypedName);
    m_txtidentifier->setValidator(m_nameValidator);
    m_cmbcars = dropDownList(f, "cmbcars", {}, 2880, 300, 1845);
    label(f, "lbleditor", QStringLiteral("Select Editor:"), 120, 705, 1020);
    QStringList items;
    for (const PageItem &p : kPageItems)
        items << QLatin1String(p.item);
    m_cmbeditor = dropDownList(f, "cmbeditor", items, 1200, 660, 3525);
    // A sorted list, whatever order its items came in.
    m_cmbeditor->model()->sort(0);
    m_cmbeditor->setCurrentIndex(-1);
}

void frmcarstatseditor::connectFields()
{
    // Each change of a field control, typed or set from code, goes into the
    // shown car at once; a number typed is checked when saving.
    for (const ShowStep &step : kShowOrder) {
        const int field = step.field;
        switch (step.kind) {
        case Shown::Text: {
            auto *box = findChild<QLineEdit *>(QLatin1String(step.control));
            connect(box, &QLineEdit::textChanged, this, [this, field](const QString &t) { storeField(field, t); });
            break;
        }
        case Shown::Gears: {
            auto *combo = findChild<QComboBox *>(QLatin1String(step.control));
            connect(combo, &QComboBox::editTextChanged, this, [this, field](const QString &t) { storeField(field, t); });
            break;
        }
        case Shown::List: {
            auto *list = findChild<QComboBox *>(QLatin1String(step.control));
            connect(list, &QComboBox::currentIndexChanged, this, [this, list, field](int index) {
                if (index >= 0)
                    storeField(field, list->itemText(index));
            });
            break;
        }
        case Shown::Name:
        case Shown::Abs:
        case Shown::Flags:
            break;
        }
    }
    connect(m_txtidentifier, &QLineEdit::textChanged, this, [this] { txtidentifier_Change(); });
    connect(m_chkabs, &QCheckBox::stateChanged, this, [this] { chkabs_Click(); });
    connect(m_cmbcars, &QComboBox::currentIndexChanged, this, [this] { cmbcars_Click(); });
    connect(m_cmbeditor, &QComboBox::currentIndexChanged, this, [this] { cmbeditor_Click(); });
}

void frmcarstatseditor::Form_Load()
{
    ShowFrame(page("frameengine"));
}

QGroupBox *frmcarstatseditor::page(const char *frameName) const
{
    return findChild<QGroupBox *>(QLatin1String(frameName));
}

int frmcarstatseditor::shownSlot() const
{
    const int i = m_cmbcars->currentIndex();
    return (i >= 0 && i < kHandlingSlots) ? i : -1;
}

void frmcarstatseditor::storeField(int field, const QString &text)
{
    const int slot = shownSlot();
    if (slot >= 0)
        m_model.car(slot).edit(field, text);
}

// -- Pages

void frmcarstatseditor::ShowFrame(QGroupBox *FrameName)
{
    if (ShowingFrame || !FrameName)
        return;
    for (QGroupBox *p : std::as_const(m_pages))
        p->hide();
    FrameName->show();

    int pageHeight = 0;
    for (const PageItem &p : kPageItems) {
        if (FrameName->objectName() == QLatin1String(p.frame))
            pageHeight = p.height;
    }
    setFixedSize(twipsToPixels(kPageWidth + kClientMarginWidth), twipsToPixels(pageHeight + kClientMarginHeight));
    fitSubWindow(this);
    // The window takes its new height while its frame still clips it, so the
    // margin below the old height is never painted when the frame grows:
    // paint the whole window again.
    update();

    ShowingFrame = true;
    m_cmbeditor->setCurrentIndex(m_cmbeditor->findText(FrameName->objectName().mid(5), Qt::MatchFixedString));
    ShowingFrame = false;
}

bool frmcarstatseditor::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        fixSubWindowBorder(this);
    return EditorWindow::event(event);
}

void frmcarstatseditor::cmbeditor_Click()
{
    const QString item = m_cmbeditor->currentText();
    for (const PageItem &p : kPageItems) {
        if (item == QLatin1String(p.item)) {
            ShowFrame(page(p.frame));
            break;
        }
    }
    ShowStatus(QStringLiteral("info"), QStringLiteral("Showing the ") + QuoteText(item) + QStringLiteral(" editor"));
}

// -- Showing a car

void frmcarstatseditor::showListWord(QComboBox *list, const QString &word)
{
    // A word the list does not hold shows no item and leaves the field alone.
    list->setCurrentIndex(word.isEmpty() ? -1 : list->findText(word, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void frmcarstatseditor::showAbs(const QString &abs)
{
    // The box shows what the game reads ("1.5" and "1e5" are 1 to it), so a
    // state change during the display stores that same value.
    if (const std::optional<qint32> value = num::gameWhole(abs); value && *value >= 0 && *value <= 2) {
        m_chkabs->setCheckState(absState(*value));
        return;
    }
    // Not 0, 1 or 2: show a clear box and keep the field's text.
    const QSignalBlocker block(m_chkabs);
    m_chkabs->setCheckState(Qt::Unchecked);
}

void frmcarstatseditor::cmbcars_Click()
{
    // Every set that changes what a control shows runs its handler at once,
    // as an edit would: ABS is normalised. The name and the flag page store
    // nothing while they show a car, so a name in lower case stays as read.
    const int slot = shownSlot();
    for (const ShowStep &step : kShowOrder) {
        const QString value = slot >= 0 ? m_model.car(slot)[step.field] : QString();
        switch (step.kind) {
        case Shown::Name:
            // The name is shown as read: only a typed one is upper-cased.
            m_showingName = true;
            setNameText(value);
            m_showingName = false;
            m_nameAsShown = value;
            m_nameTypedAsShown = slot >= 0 && m_model.car(slot).isEdited(F::Name);
            // A name a command changed (a restored line) goes into the list.
            if (slot >= 0 && !FullNamesShown)
                labelCarList();
            break;
        case Shown::Text:
            findChild<QLineEdit *>(QLatin1String(step.control))->setText(value);
            break;
        case Shown::Gears:
            findChild<QComboBox *>(QLatin1String(step.control))->setEditText(value);
            break;
        case Shown::List:
            showListWord(findChild<QComboBox *>(QLatin1String(step.control)), value);
            break;
        case Shown::Abs:
            showAbs(value);
            break;
        case Shown::Flags:
            ShowHandlingFlags(value);
            if (slot < 0)
                m_flags->showCaption(QStringLiteral("Flag Value:"));
            break;
        }
    }
}

void frmcarstatseditor::ShowHandlingFlags(const QString &flags)
{
    m_flags->ShowHandlingFlags(flags);
}

void frmcarstatseditor::chkabs_Click()
{
    const Qt::CheckState state = m_chkabs->checkState();
    storeField(F::ABS, state == Qt::Checked ? QStringLiteral("1")
                       : state == Qt::PartiallyChecked ? QStringLiteral("2")
                                                       : QStringLiteral("0"));
}

void frmcarstatseditor::txtidentifier_Change()
{
    if (FullNamesShown || m_showingName)
        return;
    const int caret = m_txtidentifier->cursorPosition();
    const QString upper = upperCaseName(m_txtidentifier->text());
    if (upper != m_txtidentifier->text())
        setNameText(upper); // runs this handler once more, nested
    m_txtidentifier->setCursorPosition(caret);

    const int slot = shownSlot();
    if (slot < 0)
        return;
    const QString name = upper.isEmpty() ? QStringLiteral("NONAME") : upper;
    // A typed name counts as changed: the save checks that no other car has it.
    // The name as read, typed back, is the file's own again.
    HandlingRecord &car = m_model.car(slot);
    car.edit(F::Name, name);
    if (name == m_nameAsShown && !m_nameTypedAsShown)
        car.edited &= ~(1u << F::Name);
    // The new name may make or end a pair of cars of one name.
    labelCarList();
}

void frmcarstatseditor::labelCarList()
{
    const int n = std::min(m_cmbcars->count(), m_model.LastCar + 1);
    QStringList shown;
    shown.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QVariant given = m_cmbcars->itemData(i);
        shown << (FullNamesShown && given.isValid() ? given.toString() : m_model.car(i)[F::Name]);
    }
    const QStringList texts = m_model.carListTexts(shown);
    for (int i = 0; i < n; ++i) {
        if (m_cmbcars->itemText(i) != texts[i])
            m_cmbcars->setItemText(i, texts[i]);
    }
}

void frmcarstatseditor::setNameText(const QString &text)
{
    const bool before = m_nameValidator->fromCode;
    m_nameValidator->fromCode = true;
    m_txtidentifier->setText(text);
    m_nameValidator->fromCode = before;
}

// -- The comment window

frmcarcomments *frmcarstatseditor::comments() const
{
    return m_comments;
}

frmcarcomments *frmcarstatseditor::commentsWindow()
{
    if (!m_comments) {
        m_comments = new frmcarcomments(this);
        if (m_main) {
            m_main->addChild(m_comments);
            m_comments->parentWidget()->hide();
        }
    }
    return m_comments;
}

void frmcarstatseditor::showComments()
{
    frmcarcomments *c = commentsWindow();
    QWidget *window = qobject_cast<QMdiSubWindow *>(c->parentWidget()) ? c->parentWidget() : c;
    c->show();
    window->show();
    window->raise();
}

// -- File

void frmcarstatseditor::LoadFile()
{
    if (reg::get(kDirPath).isEmpty()) {
        failLoad(noGameFolderText());
        return;
    }
    const QString path = handlingFilePath();
    if (!readGameFile(path, [this, &path](const QString &text, const EventPump &pump, QString &error) {
            return m_model.load(text, pump, error, path);
        }))
        return;

    {
        const QSignalBlocker block(m_cmbcars);
        m_cmbcars->clear();
        for (int slot = 0; slot <= m_model.LastCar; ++slot)
            m_cmbcars->addItem(m_model.car(slot)[F::Name]);
        labelCarList();
        m_cmbcars->setCurrentIndex(m_model.LastCar >= 0 ? 0 : -1);
    }
    cmbcars_Click();

    commentsWindow()->setCommentText(m_model.comments);
    showComments();
}

bool frmcarstatseditor::SaveFile(bool RootFolder)
{
    QString path;
    QString error;
    if (!handlingTargetPath(RootFolder, path, error)) {
        ShowStatus(QStringLiteral("error"), error);
        return false;
    }
    if (m_comments)
        m_model.comments = m_comments->commentText();
    QString text;
    if (!m_model.fileText(shared().VersionText, clock::dateTimeText(), text, error, path)
        || !writeTextFile(path, text, error)) {
        ShowStatus(QStringLiteral("error"), error);
        return false;
    }
    ShowStatus(QStringLiteral("info"), QStringLiteral("File save complete for ") + QuoteText(path));
    return true;
}

// -- Closing

bool &frmcarstatseditor::openFlag()
{
    return shared().CarStatsEditorOpen;
}

QString frmcarstatseditor::saveQuestion() const
{
    return QStringLiteral("Save changes before closing car stat editor?");
}

void frmcarstatseditor::allowCompanionsToClose()
{
    if (m_comments)
        shared().CarCommentsMayClose = true;
}

void frmcarstatseditor::closeCompanions()
{
    if (m_comments) {
        auto *sub = qobject_cast<QMdiSubWindow *>(m_comments->parentWidget());
        if (sub)
            sub->close();
        else
            m_comments->close();
    }
    // The next comment window is protected again, closed or not.
    shared().CarCommentsMayClose = false;
}

void frmcarstatseditor::closeEvent(QCloseEvent *event)
{
    EditorWindow::closeEvent(event);
}

} // namespace tq
