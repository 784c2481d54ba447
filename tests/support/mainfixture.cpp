#include "support/mainfixture.h"

#include "shell/editors.h"

#include <QLabel>

namespace tq::test {

MainFixture::MainFixture(bool withGameFolder, const QString &commandLine)
{
    if (withGameFolder)
        env.setGameFolder();
    main = std::make_unique<frmmain>();
    main->setCommandLine(commandLine);
    installEditors(*main);
    started = main->Form_Load();
    main->show();
}

MainFixture::~MainFixture()
{
    // Close the children without questions so that no test leaves a prompt behind.
    main.reset();
}

QString MainFixture::status() const
{
    return main->findChild<QLabel *>(QStringLiteral("lblstatus"))->text();
}

} // namespace tq::test
