#pragma once

class QWidget;

namespace tq {

// Windows sizes in twips (1/1440 inch): pixels = twips x logical DPI / 1440.
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);
int logicalDpi();

} // namespace tq
