#pragma once

namespace tq {

class frmmain;

// Registers the ped stats editor (pedstats.dat) and connects its items of Options > "Ped Stat Editor".
void installPedStatsEditor(frmmain &main);

} // namespace tq
