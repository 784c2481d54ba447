#pragma once

namespace tq {

class frmmain;

// Registers the object definitions editor (default.ide) and connects its items of Options > "Default.IDE".
void installObjectsEditor(frmmain &main);

} // namespace tq
