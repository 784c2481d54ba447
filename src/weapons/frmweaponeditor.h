#pragma once
#include "shell/editorwindow.h"
#include "weapons/model/weaponmodel.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

namespace tq {

// The weapon stats editor: weapon.dat one weapon at a time on three pages
// (ammunition, animation, flags). Every edit goes straight into the shown
// weapon's record of the table; the file is written only by SaveFile.
class frmweaponeditor : public EditorWindow
{
    Q_OBJECT
public:
    explicit frmweaponeditor(QWidget *parent = nullptr);
    ~frmweaponeditor() override;

    void LoadFile() override;
    bool SaveFile(bool RootFolder) override;

    WeaponModel &model() { return m_model; }
    const WeaponModel &model() const { return m_model; }

    // The slot of the weapon shown: the selected item of cmbweapons, -1 when none.
    int shownSlot() const;
    // The display routine: shows the selected weapon in every control and the
    // frame caption. Showing never changes a field.
    void cmbweapons_Click();
    // Shows one of the three pages and sizes the window for it.
    void ShowPage(QGroupBox *page);
    // Sets the 11 flag boxes from a Flags text, each by its own bit.
    void ShowWeaponFlags(const QString &flags);

    QComboBox *cmbweapons() const { return m_cmbweapons; }
    QGroupBox *page(const char *frameName) const;

public slots:
    // -- Options > Weapon Stat Editor. Each reports its outcome in the status
    // -- line and shows the selected weapon again (weaponcommands.cpp).
    void DeleteWeapon();
    void Restore();
    void RenameWeapon();
    void EditDamage(double Amount);
    void IncreaseClipSize();
    void RemoveLoadTimes();
    void DisableNoJumpRocket();

protected:
    bool &openFlag() override;
    QString saveQuestion() const override;
    bool event(QEvent *event) override;

private:
    void Form_Load();
    void buildEditorFrame();
    void connectControls();
    void storeField(int field, const QString &text);
    // A flag box changed: only its bit of the shown weapon's Flags changes.
    void ComposeWeaponFlags(int bit, bool ticked);
    // Sets a box from its bit of the value and returns the value without it.
    int DecodeWeaponFlagBit(QCheckBox *box, int value, int bit);
    // Shows `slot` (selecting it) and reports a command's outcome.
    void afterCommand(const WeaponStatus &status, int slot);
    void showSlot(int slot);

    WeaponModel m_model;
    bool m_showingFlags = false;
    QGroupBox *m_frameeditor = nullptr;
    QComboBox *m_cmbweapons = nullptr;
    QList<QGroupBox *> m_pages;
};

} // namespace tq
