#pragma once
#include <array>

class QGroupBox;
class QWidget;

namespace tq {

// The controls that show one field of the shown weapon, in the order the
// display routine sets them.
enum class WeaponControlKind { Text, Combo };
struct WeaponControl {
    const char *name;
    int field;
    WeaponControlKind kind;
};
extern const std::array<WeaponControl, 20> kWeaponControls;

// The three pages of the weapon editor, each a frame at the page place of the
// window, hidden; the window binds their controls to the table.
QGroupBox *buildAmmoPage(QWidget *parent);
QGroupBox *buildAnimPage(QWidget *parent);
// The 11 flag boxes, named after kWeaponFlagBits.
QGroupBox *buildFlagPage(QWidget *parent);

// Where the pages stand in the window, in twips, and their heights.
inline constexpr int kWeaponPageLeft = 120;
inline constexpr int kWeaponPageTop = 1080;
inline constexpr int kWeaponPageWidth = 4245;
inline constexpr int kAmmoPageHeight = 4035;
inline constexpr int kAnimPageHeight = 2625;
inline constexpr int kFlagPageHeight = 2505;

} // namespace tq
