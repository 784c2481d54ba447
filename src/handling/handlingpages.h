#pragma once

class QGroupBox;
class QWidget;

namespace tq {

// The field pages of the handling editor, each a frame of its own at the
// page place of the window. Only the controls are made here; the window binds
// them to the car table. The flag page is FlagPage.
QGroupBox *buildEnginePage(QWidget *parent);
QGroupBox *buildDesignPage(QWidget *parent);
QGroupBox *buildSuspensionPage(QWidget *parent);
QGroupBox *buildBrakesPage(QWidget *parent);
QGroupBox *buildTractionPage(QWidget *parent);

// Where every page stands in the window, in twips.
inline constexpr int kPageLeft = 120;
inline constexpr int kPageTop = 1320;
inline constexpr int kPageWidth = 4845;

} // namespace tq
