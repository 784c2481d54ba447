#pragma once

namespace tq {

class frmmain;

// Registers the weapon stats editor (weapon.dat) and connects its items of Options > "Weapon Stat Editor".
void installWeaponsEditor(frmmain &main);

} // namespace tq
