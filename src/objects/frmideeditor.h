#pragma once
#include "objects/model/idemodel.h"
#include "shell/editorwindow.h"

#include <array>

class QComboBox;

namespace tq {

class IdePanel;
class VehiclePanel;
class PedPanel;

// The object definitions editor: default.ide on six overlapping panels, one
// per table, of which one is shown. Every edit goes straight into the table;
// the file is written only by SaveFile.
class frmideeditor : public EditorWindow
{
    Q_OBJECT
public:
    explicit frmideeditor(QWidget *parent = nullptr);
    ~frmideeditor() override;

    void LoadFile() override;
    bool SaveFile(bool RootFolder) override;

    IdeModel &model() { return m_model; }
    const IdeModel &model() const { return m_model; }

    // Shows the panel "vehicle", "ped", "wheel", "weapon", "cutscene" or
    // "misc", hides the others and sizes the window to it. Any other word
    // hides them all and leaves the size.
    void ShowFrame(const QString &FrameName);
    IdePanel *panel(IdeKind kind) const;
    VehiclePanel *vehiclePanel() const;
    PedPanel *pedPanel() const;

    // Set while the file is read and while a vehicle is shown: no help hints then.
    bool Refreshing = false;
    // A help status, unless Refreshing.
    void hint(const QString &text);

public slots:
    // -- Options > "Default.IDE" commands; each shows its outcome in the status
    // -- line and the changed panel again (idecommands.cpp in the window folder).
    void ListVehicles(const QString &vtype);
    void ExtremeTires(const QString &Size);
    void IncSecuricar();
    void IncMrWhoopee();
    void IncFrq();
    void EnableGangCars();
    void MakeNormal(const QString &Car, const QString &Section, int TXD);
    void Ped2Criminal();
    void ProsDrive();
    void AllDrive();

protected:
    bool &openFlag() override;
    QString saveQuestion() const override;
    bool event(QEvent *event) override;

private:
    void FillHandlingIds();
    void FillPedTypes();
    // The first word of every line of a data file that is not empty and does
    // not begin with `comment`, added to a list that is then sorted.
    void fillFirstWords(const QString &fileName, QChar comment, bool sscanfFields, QComboBox *list);
    void vehicleCommand(const IdeStatus &status, bool statusFirst);
    void pedCommand(const IdeStatus &status);

    IdeModel m_model;
    std::array<IdePanel *, kIdeKindCount> m_panels{};
};

} // namespace tq
