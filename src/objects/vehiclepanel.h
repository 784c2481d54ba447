#pragma once
#include "objects/idepanel.h"

class QLabel;
class QScrollBar;

namespace tq {

// "Vehicles List": one vehicle definition (ids 90 to 159).
class VehiclePanel : public IdePanel
{
    Q_OBJECT
public:
    explicit VehiclePanel(frmideeditor *editor);

    // The vehicle display: shows the chosen vehicle in every control.
    void cmbvehicles_Click();
    void showSelected() override { cmbvehicles_Click(); }

    QComboBox *cmbhandling() const { return m_cmbhandling; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void txtgamename_Change(const QString &text);
    void hfrequency_Change(int position);
    // Selects a word of a list that stores its choice; a word the list lacks is
    // shown as the list's text and kept as it is.
    void showListWord(QComboBox *list, const QString &word);
    void showFrequency(const QString &frequency);

    QLineEdit *m_txtmodelname;
    QLineEdit *m_txttxdname;
    QComboBox *m_cmbvehicletype;
    QComboBox *m_cmbhandling;
    QLineEdit *m_txtgamename;
    QComboBox *m_cmbvehicleclass;
    QScrollBar *m_hfrequency;
    QLabel *m_lblfrequency;
    QLineEdit *m_txtlevel;
    QLineEdit *m_txtrules;
    QLabel *m_lbldataone;
    QComboBox *m_cmbwheels;
    QLabel *m_lbldatatwo;
    QLineEdit *m_txtwheelscale;
};

} // namespace tq
