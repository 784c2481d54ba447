#include "shell/frmlog.h"

#include "platform/twips.h"
#include "shell/formcontrols.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tq {

frmlog::frmlog(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmlog"));
    setWindowTitle(QStringLiteral("Log Window"));

    // The text box fills the window and follows its size.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_txtlog = new QPlainTextEdit(this);
    m_txtlog->setObjectName(QStringLiteral("txtlog"));
    m_txtlog->setFont(form::courierNew(9));
    m_txtlog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_txtlog);
    resize(twipsToPixels(7200), twipsToPixels(3600));

    Clear();
    setLogBox(m_txtlog);
}

frmlog::~frmlog()
{
    // Gone without a close request (the main window went first): nothing logs
    // any more. A closed log may be deleted after a new one opened.
    if (!m_closed)
        shared().LogOpen = false;
}

QString frmlog::header()
{
    return QStringLiteral("Log Window For GTA3 Tarnquill ") + shared().VersionText + QStringLiteral("\r\n");
}

QString frmlog::logText() const
{
    // The box keeps its lines apart with LF; the log file has CR LF.
    return m_txtlog->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void frmlog::Clear()
{
    // The header's line end leaves an empty line, and each entry starts a new line.
    m_txtlog->setPlainText(QString(header()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void frmlog::closeEvent(QCloseEvent *event)
{
    m_closed = true;
    shared().LogOpen = false;
    setLogBox(nullptr);
    emit closing();
    event->accept();
}

} // namespace tq
