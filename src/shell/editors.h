#pragma once

namespace tq {

class frmmain;

// Registers every built editor with the main window and connects its Options
// items. The program and the tests call it before start-up runs.
void installEditors(frmmain &main);

} // namespace tq
