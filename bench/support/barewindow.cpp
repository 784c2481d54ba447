/*
 * Builds the baseline window: a titled QMainWindow whose central widget is an MDI area, with five
 * menus of one item each, returned unshown.
 */
#include "support/barewindow.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

namespace tq::bench {

std::unique_ptr<QMainWindow> bareWindow()
{
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("Baseline"));
    window->setCentralWidget(new QMdiArea(window.get()));
    for (const char *caption : {"&File", "&Editor", "&Options", "&Windows", "&Help"})
        window->menuBar()->addMenu(QString::fromLatin1(caption))->addAction(QStringLiteral("Item"));
    return window;
}

} // namespace tq::bench
