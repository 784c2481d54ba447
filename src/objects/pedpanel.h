#pragma once
#include "objects/idepanel.h"

#include <array>

class QCheckBox;

namespace tq {

// "Pedestrian List": one ped definition (ids 0 to 89) with its vehicle mask
// as seven check boxes.
class PedPanel : public IdePanel
{
    Q_OBJECT
public:
    explicit PedPanel(frmideeditor *editor);

    // The ped display: shows the chosen ped in every control.
    void cmbpeds_Click();
    void showSelected() override { cmbpeds_Click(); }

    QComboBox *cmbpedtypes() const { return m_cmbpedtypes; }

private:
    // A box changed state: its own bit of the mask follows it.
    void UpdatePedCars(int bit, bool ticked);
    void txtpedname_Change(const QString &text);

    QLineEdit *m_txtpedmodel;
    QLineEdit *m_txtpedname;
    QLineEdit *m_txtpedtxd;
    QComboBox *m_cmbpedtypes;
    QComboBox *m_cmbpedanim;
    std::array<QCheckBox *, 7> m_boxes{}; // bit 0 (Poor) to bit 6 (Taxi)
    // Set while the display ticks the boxes: showing never stores a mask.
    bool m_showing = false;
};

// The wheel, weapon, misc and cut-scene panels: a name box and data boxes.
class DefinitionPanel : public IdePanel
{
    Q_OBJECT
public:
    DefinitionPanel(frmideeditor *editor, IdeKind kind);

    void showSelected() override;

private:
    void nameChanged(const QString &text);

    QLineEdit *m_name = nullptr;
    QList<QLineEdit *> m_data;
};

} // namespace tq
