/*
 * Builds the weapon editor window in code and ties its controls to the WeaponModel in m_model.
 * Controls come from kWeaponControls and kWeaponFlagBits and are found by object name, so the page
 * builders must create widgets with those names before connectControls runs. Data moves one way in
 * each direction: cmbweapons_Click copies the selected record into the controls, and the controls'
 * change signals write text back through storeField, or flag bits through ComposeWeaponFlags.
 * LoadFile fills the list from the file; SaveFile writes the model through weaponTargetPath and
 * writeTextFile and reports the outcome through ShowStatus.
 */
#include "weapons/frmweaponeditor.h"

#include "platform/model/clock.h"
#include "platform/model/settings.h"
#include "platform/model/textfile.h"
#include "platform/twips.h"
#include "shell/fixedborder.h"
#include "shell/formcontrols.h"
#include "shell/model/miscfunctions.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"
#include "weapons/model/weaponfile.h"
#include "weapons/model/weaponflags.h"
#include "weapons/weaponpages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace tq {

namespace {
using F = WeaponRecord::Field;

// Client width in twips; ShowPage converts it with twipsToPixels.
constexpr int kClientWidth = 4470;
// The window's outer height is the page's plus 1665; its caption and
// borders take 465 of that.
constexpr int kOuterExtraHeight = 1665;
// The fixed client height is therefore the page height plus 1200 twips.
constexpr int kFrameHeight = 465;

// The same prefix that weaponfile.cpp gives a Name read back from "Removed_["; cmbweapons_Click
// strips it for the caption.
const QString kRemovedMark = QStringLiteral("Removed [");

QPushButton *pageButton(QWidget *parent, const char *name, const QString &caption, int left)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(form::verdana(form::kLabelPoints));
    // All three buttons share top 300 and size 615 by 375. Only left differs (120, 795, 1470),
    // which leaves a gap of 60 between buttons.
    form::place(b, left, 300, 615, 375);
    return b;
}
} // namespace

frmweaponeditor::frmweaponeditor(QWidget *parent)
    : EditorWindow(parent)
{
    setObjectName(QStringLiteral("frmweaponeditor"));
    setWindowTitle(QStringLiteral("Weapon Editor"));
    setFont(form::verdana(form::kBoxPoints));
    // The same grey as the other editors.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);
    setAutoFillBackground(true);
    buildEditorFrame();
    // The order matters: connectControls finds page widgets by name, so the pages must exist
    // first, and Form_Load shows a page from m_pages.
    m_pages << buildAmmoPage(this) << buildAnimPage(this) << buildFlagPage(this);
    connectControls();
    Form_Load();
}

frmweaponeditor::~frmweaponeditor() = default;

void frmweaponeditor::buildEditorFrame()
{
    using namespace form;
    m_frameeditor = frame(this, "frameeditor", QStringLiteral("Editor"), 120, 120, 4245, 825);
    // Made first, the weapon list is the first Tab stop; the page buttons
    // and the shown page follow.
    m_cmbweapons = dropDownList(m_frameeditor, "cmbweapons", {}, 2160, 330, 1965);
    QPushButton *ammo = pageButton(m_frameeditor, "cmdammo", QStringLiteral("Ammo"), 120);
    QPushButton *anim = pageButton(m_frameeditor, "cmdanim", QStringLiteral("Anim"), 795);
    QPushButton *flags = pageButton(m_frameeditor, "cmdflags", QStringLiteral("Flags"), 1470);
    // page() returns null when no group box has that name, and ShowPage then does nothing.
    connect(ammo, &QPushButton::clicked, this, [this] { ShowPage(page("frameammo")); });
    connect(anim, &QPushButton::clicked, this, [this] { ShowPage(page("frameanim")); });
    connect(flags, &QPushButton::clicked, this, [this] { ShowPage(page("frameflag")); });
}

void frmweaponeditor::connectControls()
{
    // Code that sets a control runs its handler as an edit does; the handler
    // stores the same text back, which changes nothing.
    for (const WeaponControl &c : kWeaponControls) {
        const int field = c.field;
        if (c.kind == WeaponControlKind::Text) {
            auto *box = findChild<QLineEdit *>(QLatin1String(c.name));
            connect(box, &QLineEdit::textChanged, this, [this, field](const QString &t) { storeField(field, t); });
        } else {
            auto *combo = findChild<QComboBox *>(QLatin1String(c.name));
            // Combos are read through their edit text, so a typed value that no item holds is
            // stored as well.
            connect(combo, &QComboBox::editTextChanged, this,
                    [this, field](const QString &t) { storeField(field, t); });
        }
    }
    for (const WeaponFlagBit &b : kWeaponFlagBits) {
        const int bit = b.bit;
        auto *box = findChild<QCheckBox *>(QLatin1String(b.box));
        // These toggles also fire while ShowWeaponFlags sets the boxes; m_showingFlags makes
        // ComposeWeaponFlags ignore them.
        connect(box, &QCheckBox::toggled, this, [this, bit](bool ticked) { ComposeWeaponFlags(bit, ticked); });
    }
    connect(m_cmbweapons, &QComboBox::currentIndexChanged, this, [this] { cmbweapons_Click(); });
}

void frmweaponeditor::Form_Load()
{
    ShowPage(page("frameammo"));
    auto *rate = findChild<QComboBox *>(QStringLiteral("cmbrate"));
    const QSignalBlocker block(rate);
    rate->addItems({QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("250"), QStringLiteral("500"),
                    QStringLiteral("750"), QStringLiteral("1000")});
    // The rate box starts with no item selected and empty edit text until a weapon is shown.
    rate->setCurrentIndex(-1);
    rate->setEditText(QString());
}

QGroupBox *frmweaponeditor::page(const char *frameName) const
{
    return findChild<QGroupBox *>(QLatin1String(frameName));
}

int frmweaponeditor::shownSlot() const
{
    const int i = m_cmbweapons->currentIndex();
    // Returns -1 for an empty selection and for any index the model does not hold.
    return (i >= 0 && i < m_model.count) ? i : -1;
}

void frmweaponeditor::storeField(int field, const QString &text)
{
    const int slot = shownSlot();
    // With no weapon shown, the edit is dropped.
    if (slot >= 0)
        m_model.weapon(slot).edit(field, text);
}

// -- Pages

void frmweaponeditor::ShowPage(QGroupBox *shown)
{
    if (!shown)
        return;
    for (QGroupBox *p : std::as_const(m_pages))
        p->setVisible(p == shown);
    // Any page other than the ammo and anim pages gets the flag page's height.
    const int pageHeight = shown->objectName() == QLatin1String("frameammo") ? kAmmoPageHeight
                           : shown->objectName() == QLatin1String("frameanim") ? kAnimPageHeight
                                                                                : kFlagPageHeight;
    // For example, a 2000-twip page gives a client of 4470 by 3200 twips before conversion.
    setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(pageHeight + kOuterExtraHeight - kFrameHeight));
    fitSubWindow(this);
    // The window takes its new height while its frame still clips it, so the
    // margin below the old height is never painted when the frame grows:
    // paint the whole window again.
    update();
}

bool frmweaponeditor::event(QEvent *event)
{
    // The border is applied again each time the window gets a new parent.
    if (event->type() == QEvent::ParentChange)
        fixSubWindowBorder(this);
    return EditorWindow::event(event);
}

// -- Showing a weapon

void frmweaponeditor::cmbweapons_Click()
{
    const int slot = shownSlot();
    const WeaponRecord empty;
    // With no weapon selected, the controls are filled from a default-built WeaponRecord.
    const WeaponRecord &w = slot >= 0 ? m_model.weapon(slot) : empty;
    for (const WeaponControl &c : kWeaponControls) {
        if (c.kind == WeaponControlKind::Text)
            findChild<QLineEdit *>(QLatin1String(c.name))->setText(w[c.field]);
        else
            findChild<QComboBox *>(QLatin1String(c.name))->setEditText(w[c.field]);
    }
    ShowWeaponFlags(w[F::Flags]);

    // The controls are set before this return, so an empty selection still refreshes them.
    if (slot < 0) {
        m_frameeditor->setTitle(QStringLiteral("Editor"));
        return;
    }
    // For example, Name "Removed [Colt45]" in slot 3 gives the caption "Removed Weapon: Colt45
    // [3]": mid drops the 9-character prefix and chop removes the last character.
    if (w[F::Name].startsWith(kRemovedMark)) {
        QString inner = w[F::Name].mid(kRemovedMark.size());
        inner.chop(1);
        m_frameeditor->setTitle(QStringLiteral("Removed Weapon: %1 [%2]").arg(inner, QString::number(slot)));
    } else {
        m_frameeditor->setTitle(QStringLiteral("Current Weapon: %1 [%2]").arg(w[F::Name], QString::number(slot)));
    }
}

void frmweaponeditor::ShowWeaponFlags(const QString &flags)
{
    // Showing ticks each box by its own bit and stores nothing: bits no box
    // shows, and a text that is no flag value, stay as they are.
    m_showingFlags = true;
    // A text that readWeaponFlags cannot read shows as 0, with every box clear.
    auto value = static_cast<int>(readWeaponFlags(flags).value_or(0));
    for (const WeaponFlagBit &b : kWeaponFlagBits)
        value = DecodeWeaponFlagBit(findChild<QCheckBox *>(QLatin1String(b.box)), value, b.bit);
    m_showingFlags = false;
}

int frmweaponeditor::DecodeWeaponFlagBit(QCheckBox *box, int value, int bit)
{
    const bool ticked = (value & bit) != 0;
    box->setChecked(ticked);
    // For example, value 5 and bit 4 tick the box and return 1.
    return ticked ? value - bit : value;
}

void frmweaponeditor::ComposeWeaponFlags(int bit, bool ticked)
{
    const int slot = shownSlot();
    if (m_showingFlags || slot < 0)
        return;
    QString &flags = m_model.weapon(slot)[F::Flags];
    // Flags is rewritten in place through the reference, and only the given bit changes.
    flags = setWeaponFlag(flags, bit, ticked);
}

// -- File

void frmweaponeditor::LoadFile()
{
    // With no game folder set, nothing is read and the current selection is shown again.
    if (reg::get(kDirPath).isEmpty()) {
        cmbweapons_Click();
        return;
    }
    const QString path = weaponFilePath();
    // When the read fails, this returns before the list is touched, so the weapon list stays as it
    // was.
    if (!readGameFile(path, [this, &path](const QString &text, const EventPump &pump, QString &error) {
            return m_model.load(text, pump, error, path);
        }))
        return;
    {
        // Signals are blocked so that clearing and refilling the list does not run
        // cmbweapons_Click on each change; it runs once below.
        const QSignalBlocker block(m_cmbweapons);
        m_cmbweapons->clear();
        m_cmbweapons->addItems(m_model.listTexts());
        m_cmbweapons->setCurrentIndex(m_model.count > 0 ? 0 : -1);
    }
    cmbweapons_Click();
}

bool frmweaponeditor::SaveFile(bool RootFolder)
{
    QString path;
    QString error;
    QString text;
    // The steps short-circuit: the first one that fails leaves its message in error, and
    // ShowStatus shows that message as an error with a dot added.
    if (!weaponTargetPath(RootFolder, path, error)
        || !m_model.fileText(shared().VersionText, clock::dateTimeText(), text, error, path)
        || !writeTextFile(path, text, error)) {
        ShowStatus(QStringLiteral("error"), error);
        return false;
    }
    ShowStatus(QStringLiteral("info"), QStringLiteral("File save complete for ") + QuoteText(path));
    return true;
}

// -- Closing

bool &frmweaponeditor::openFlag()
{
    // Returns a reference so the caller can set and clear the shared flag itself.
    return shared().WeaponEditorOpen;
}

QString frmweaponeditor::saveQuestion() const
{
    return QStringLiteral("Save changes before closing weapon stat editor?");
}

} // namespace tq
