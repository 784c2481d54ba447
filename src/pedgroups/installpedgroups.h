#pragma once

namespace tq {

class frmmain;

// Registers the ped groups editor (pedgrp.dat) and connects its items of Options > "Ped Group Editor".
void installPedGroupsEditor(frmmain &main);

} // namespace tq
