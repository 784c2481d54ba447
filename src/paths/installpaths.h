#pragma once

namespace tq {

class frmmain;

// Registers the flight and track path viewer.
void installPathViewer(frmmain &main);

} // namespace tq
