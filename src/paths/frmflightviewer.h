#pragma once
#include "paths/model/pathfile.h"
#include "platform/model/textfile.h"
#include "shell/editorwindow.h"

#include <QColor>

#include <optional>

class QCheckBox;
class QListWidget;
class QRadioButton;

namespace tq {

class PathCanvas;

// The flight and track path viewer: lists the path files of the game's
// data/paths folder and draws the chosen ones on a grid, as lines or dots,
// paced so that a path is seen being drawn or at full speed. It only reads.
class frmflightviewer : public EditorWindow
{
    Q_OBJECT
public:
    explicit frmflightviewer(QWidget *parent = nullptr);
    ~frmflightviewer() override;

    // The viewer reads its files when they are chosen and writes nothing.
    void LoadFile() override {}
    bool SaveFile(bool) override { return true; }

    // The drawing run of a click on the file list: every selected file anew.
    void flpaths_Click();
    // Draws one path file of the folder. The operations below return false when
    // the run must end at once (the window closed, or the program ends); the
    // window may then already be gone.
    bool processfile(const QString &filenumber);
    // Draws one line of a path file.
    bool sort(const QString &text, bool ISTrack);
    // The pacing wait after a point.
    bool pause(bool fast);

    bool isDrawing() const { return m_drawing; }
    // The folder the file list shows ("" when no game folder is set).
    QString pathsFolder() const { return m_folder; }

    // What the pacing runs once a pass; tests count the passes.
    void setEventPump(EventPump pump) { m_pump = std::move(pump); }

    PathCanvas *picdraw() const { return m_picdraw; }
    QListWidget *flpaths() const { return m_flpaths; }

protected:
    bool &openFlag() override;
    QString saveQuestion() const override { return {}; }
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void setRunControlsEnabled(bool enabled);
    void requestRun();

    PathCanvas *m_picdraw = nullptr;
    QListWidget *m_flpaths = nullptr;
    QRadioButton *m_optlines = nullptr;
    QRadioButton *m_optdots = nullptr;
    QCheckBox *m_chkrandom = nullptr;
    QCheckBox *m_chktrack = nullptr;

    QString m_folder;
    QColor m_colour;
    std::optional<QPoint> m_last; // LastX, LastY
    EventPump m_pump;
    bool m_drawing = false;
    bool m_stop = false;
    bool m_runQueued = false;
    bool m_selectionDragged = false;
};

} // namespace tq
