#pragma once

namespace tq {

class frmmain;

// Registers the car colour editor (carcols.dat) and connects its items of Options > "Car Colours Editor".
void installColoursEditor(frmmain &main);

} // namespace tq
