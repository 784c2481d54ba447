// File > Log Window: open or close the log, save it to a dated file, clear it.
#include "shell/frmlog.h"
#include "shell/frmmain.h"

#include "platform/model/clock.h"
#include "platform/model/folders.h"
#include "platform/model/textfile.h"
#include "shell/model/miscfunctions.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

namespace tq {

void frmmain::connectLog()
{
    // Save and Clear are enabled from the shared LogOpen flag each time the submenu is about to
    // show, so they track the log without other code updating them.
    connect(menu("mnulogwindow"), &QMenu::aboutToShow, this, [this] {
        item("mnusavelog")->setEnabled(shared().LogOpen);
        item("mnuclearlog")->setEnabled(shared().LogOpen);
    });

    connect(item("mnuopenlog"), &QAction::triggered, this, [this] {
        // With the log open, the command closes it: the window that contains the log is closed,
        // and the flag and caption go back to the closed state.
        if (shared().LogOpen) {
            if (m_log && m_log->parentWidget())
                m_log->parentWidget()->close();
            shared().LogOpen = false;
            item("mnuopenlog")->setText(QStringLiteral("Open"));
            return;
        }
        // A new window each time: the log starts again with its header.
        m_log = new frmlog;
        // If the user closes the log window directly, this sets the caption back to Open.
        connect(m_log, &frmlog::closing, this, [this] { item("mnuopenlog")->setText(QStringLiteral("Open")); });
        addChild(m_log);
        shared().LogOpen = true;
        item("mnuopenlog")->setText(QStringLiteral("Close"));
    });

    connect(item("mnuclearlog"), &QAction::triggered, this, [this] {
        if (m_log && shared().LogOpen)
            m_log->Clear();
    });

    connect(item("mnusavelog"), &QAction::triggered, this, [this] {
        if (!m_log || !shared().LogOpen)
            return;
        // The file goes to the root folder, named by the date and time patterns joined by a hyphen
        // and ending in -Log.TXT.
        const QDateTime now = clock::now();
        const QString path = rootFolder() + clock::datePattern(now) + u'-' + clock::timePattern(now)
                             + QStringLiteral("-Log.TXT");
        QString error;
        // A CRLF line end is added after the log text; on failure the write's error text is shown
        // as an error status and no success message follows.
        if (!writeTextFile(path, m_log->logText() + QStringLiteral("\r\n"), error)) {
            ShowStatus(QStringLiteral("error"), error);
            return;
        }
        ShowStatus(QStringLiteral("info"), QStringLiteral("Complete log saved to ") + QuoteText(path));
    });
}

} // namespace tq
