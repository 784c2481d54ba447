#pragma once

namespace tq {

class frmmain;

// Registers every built editor with the main window and connects its Options
// items. The program and the tests call it before start-up runs; the list
// itself is in src/app, so that the shell knows no editor.
void installEditors(frmmain &main);

} // namespace tq
