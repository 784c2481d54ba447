#pragma once
#include <memory>

class QMainWindow;

namespace tq::bench {

// The baseline the editors are measured against: a main window with an MDI
// area and a menu bar, as a plain Qt program would build it. Not shown yet.
std::unique_ptr<QMainWindow> bareWindow();

} // namespace tq::bench
