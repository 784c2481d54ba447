#pragma once
#include "pedgroups/model/pedgroupsmodel.h"
#include "shell/editorwindow.h"

#include <array>

class QComboBox;
class QGroupBox;

namespace tq {

class frmmain;

// The ped groups editor: pedgrp.dat one area at a time, its eight peds in
// eight boxes offering the known peds. A change in any box stores all eight
// into the shown area at once; the file is written only by SaveFile.
class frmpedgroupeditor : public EditorWindow
{
    Q_OBJECT
public:
    // `main` restores the backup of a damaged file.
    explicit frmpedgroupeditor(frmmain *main = nullptr, QWidget *parent = nullptr);

    void LoadFile() override;
    bool SaveFile(bool RootFolder) override;

    PedGroupsModel &model() { return m_model; }
    const PedGroupsModel &model() const { return m_model; }

    QComboBox *cmbareas() const { return m_cmbareas; }
    QComboBox *cmbped(int index) const { return m_cmbped[static_cast<std::size_t>(index)]; }
    QGroupBox *frameeditor() const { return m_frame; }
    // The shown area's slot index (entry of cmbareas), -1 when none.
    int shownIndex() const;

    // Shows the selected area in the frame caption and the eight boxes, each
    // name in its own box; showing stores nothing. An area short of eight
    // names shows what it has, the other boxes empty, and the damaged-area
    // message.
    void cmbareas_Click();

public slots:
    // -- Options > Ped Group Editor; installPedGroupsEditor connects the items.
    // Each changes the tables, shows the area again and reports in the status line.
    void CreateArea();
    void ErrorScan();
    void RandomizeLiberty();
    void RandomizeArea();
    void SetCombo(const QString &PedCombo);
    void Replace();
    void SetGangWars();
    void FixGangWars(const QString &Gangs, const QString &Desc);
    void SetArea();
    void SetLiberty();

protected:
    bool &openFlag() override;
    QString saveQuestion() const override;
    bool event(QEvent *event) override;

private:
    void cmbped_Change();
    void fillAreaList(int select);
    void setControlsEnabled(bool enabled);
    // Shows a command's status; after a change, the shown area again (or
    // the last area, for the commands that visit every area).
    void report(const PedGroupStatus &status, bool showLast = false);
    void damagedFile(const QString &description);

    frmmain *m_main = nullptr;
    PedGroupsModel m_model;
    bool m_showing = false;
    // The names after the eighth that box 7 shows after it.
    QStringList m_shownLater;

    QGroupBox *m_frame = nullptr;
    QComboBox *m_cmbareas = nullptr;
    std::array<QComboBox *, kPedsPerArea> m_cmbped{};
};

} // namespace tq
