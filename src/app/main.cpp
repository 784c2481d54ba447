/*
 * Starts the program: it names the organisation and application, hands the command-line arguments
 * to the main window, installs the editors, then shows the window and runs the event loop unless
 * Form_Load refuses.
 */
#include "shell/editors.h"
#include "shell/frmmain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZOLT"));
    QApplication::setApplicationName(QStringLiteral("Tarnquill"));

    tq::frmmain window;
    QStringList args = QCoreApplication::arguments();
    // The program path is dropped, so only the arguments are joined with spaces.
    args.removeFirst();
    window.setCommandLine(args.join(u' '));
    tq::installEditors(window);
    // A refused Form_Load ends the program with exit code 0 before the window is shown.
    if (!window.Form_Load())
        return 0;
    // Queued, so quit runs from the event loop after the emitting code has returned.
    QObject::connect(&window, &tq::frmmain::quitRequested, &app, &QApplication::quit, Qt::QueuedConnection);
    window.show();
    return app.exec();
}
