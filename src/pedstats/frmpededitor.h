#pragma once
#include "pedstats/model/pedstatsmodel.h"
#include "shell/editorwindow.h"

#include <QPointer>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QScrollBar;

namespace tq {

class frmmain;
class frmpedcomments;

// The ped stats editor: pedstats.dat one stat at a time. Every edit of a box,
// a spinner or a flag box goes straight into the shown slot; the file is
// written only by SaveFile. The comment window belongs to it.
class frmpededitor : public EditorWindow
{
    Q_OBJECT
public:
    // `main` places the comment window beside the editor; without it the
    // comment window is a window of its own.
    explicit frmpededitor(frmmain *main = nullptr, QWidget *parent = nullptr);
    ~frmpededitor() override;

    void LoadFile() override;
    bool SaveFile(bool RootFolder) override;

    PedStatsModel &model() { return m_model; }
    const PedStatsModel &model() const { return m_model; }

    // The slot the boxes show, 0 until a stat has been shown.
    int CurrentStat = 0;

    // Shows the selected stat in every box.
    void cmbpeds_Click();
    // Ticks the flag boxes of a Flags text, storing nothing.
    void ShowStatFlags(const QString &value);

    // The comment window, nullptr until a load or a command made it;
    // commentsWindow() makes one when there is none.
    frmpedcomments *comments() const;
    frmpedcomments *commentsWindow();

    QComboBox *cmbpeds() const { return m_cmbpeds; }
    QGroupBox *frameeditor() const { return m_frame; }

public slots:
    // Options > Ped Stat Editor (pedcommands.cpp). None writes the file.
    void OneAll();
    void IncDifficulty();
    void AllHarmless();
    void SwitchGangs();
    void AddAuthor();
    void NewStat();
    void ClearComments();

protected:
    bool &openFlag() override;
    QString saveQuestion() const override;
    void closeCompanions() override;
    bool event(QEvent *event) override;

private:
    struct ValueBox {
        QLineEdit *box = nullptr;
        QScrollBar *spinner = nullptr; // nullptr for the boxes without one
        int field = 0;
    };
    void buildControls();
    void valueChanged(const ValueBox &v);
    void spinnerChanged(const ValueBox &v, int value);
    void flagChanged(int b, bool on); // b: the bit number, 0 to 7
    int tickedFlags() const;
    // Shows the stat again after a command changed the table.
    void showAgain();
    void reportPreset(bool hasTargets, const QString &noTargets, bool changed, const QString &done,
                      const QString &already);

    frmmain *m_main = nullptr;
    PedStatsModel m_model;
    QPointer<frmpedcomments> m_comments;
    bool m_showing = false;   // showing a stat stores nothing
    bool m_following = false; // a spinner following its box writes nothing back

    QGroupBox *m_frame = nullptr;
    QComboBox *m_cmbpeds = nullptr;
    std::array<ValueBox, 8> m_values;
    std::array<QCheckBox *, kPedFlagCount> m_flags{}; // from bit 1 up
};

} // namespace tq
