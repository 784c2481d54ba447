// The weapon editor's commands of Options > Weapon Stat Editor.
#include "weapons/frmweaponeditor.h"

#include "platform/dialogs.h"
#include "shell/showstatus.h"

#include <QComboBox>

namespace tq {

namespace {
using F = WeaponRecord::Field;
} // namespace

void frmweaponeditor::showSlot(int slot)
{
    // An out-of-range slot such as -1 skips the list, but the page is still refreshed below.
    if (slot >= 0 && slot < m_model.count) {
        // The list keeps item i and slot i together. A new name may make or
        // end twins elsewhere in the list, so every item is written again.
        const QStringList texts = m_model.listTexts();
        for (int i = 0; i < m_model.count; ++i)
            m_cmbweapons->setItemText(i, texts[i]);
        // The blocker stops setCurrentIndex from emitting signals, so the page is refreshed only
        // by the direct call below.
        const QSignalBlocker block(m_cmbweapons);
        m_cmbweapons->setCurrentIndex(slot);
    }
    cmbweapons_Click();
}

void frmweaponeditor::afterCommand(const WeaponStatus &status, int slot)
{
    showSlot(slot);
    if (!status.kind.isEmpty())
        ShowStatus(status.kind, status.text);
}

void frmweaponeditor::DeleteWeapon()
{
    const int slot = shownSlot();
    afterCommand(m_model.DeleteWeapon(slot), slot);
}

void frmweaponeditor::Restore()
{
    const int slot = shownSlot();
    afterCommand(m_model.Restore(slot), slot);
}

void frmweaponeditor::RenameWeapon()
{
    const int slot = shownSlot();
    if (slot < 0) {
        // With no weapon shown, the model returns its "no weapon" status without a name being
        // asked for.
        afterCommand(m_model.RenameWeapon(slot, QString()), slot);
        return;
    }
    const QString answer = dialogs().input(QStringLiteral("Enter a new name for the current weapon or press cancel."),
                                           QStringLiteral("Rename"), m_model.weapon(slot)[F::Name]);
    // An empty answer returns before any command or status.
    if (answer.isEmpty())
        return;
    afterCommand(m_model.RenameWeapon(slot, answer), slot);
}

void frmweaponeditor::EditDamage(double Amount)
{
    afterCommand(m_model.EditDamage(Amount), shownSlot());
}

void frmweaponeditor::IncreaseClipSize()
{
    afterCommand(m_model.IncreaseClipSize(), shownSlot());
}

void frmweaponeditor::RemoveLoadTimes()
{
    afterCommand(m_model.RemoveLoadTimes(), shownSlot());
}

void frmweaponeditor::DisableNoJumpRocket()
{
    int slot = -1;
    const WeaponStatus status = m_model.DisableNoJumpRocket(slot);
    // The window moves to the rocket launcher's slot when one was found, and otherwise stays on
    // the shown weapon.
    afterCommand(status, slot >= 0 ? slot : shownSlot());
}

} // namespace tq
