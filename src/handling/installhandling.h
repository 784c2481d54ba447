#pragma once

namespace tq {

class frmmain;

// Registers the handling editor with the main window and connects its items
// of Options > Car Stats.
void installHandlingEditor(frmmain &main);

} // namespace tq
