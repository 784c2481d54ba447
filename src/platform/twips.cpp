/*
 * Converts between twips and pixels with the primary screen's logical vertical DPI, read at every
 * call.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace tq {

int logicalDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

int twipsToPixels(int twips)
{
    // For example, 1440 twips at 96 DPI gives 96 pixels, and lround rounds halves away from zero.
    return static_cast<int>(std::lround(static_cast<double>(twips) * logicalDpi() / 1440.0));
}

int pixelsToTwips(int pixels)
{
    return static_cast<int>(std::lround(static_cast<double>(pixels) * 1440.0 / logicalDpi()));
}

} // namespace tq
