// File > Log Window: collecting status messages, clearing and saving the log.
#include "support/filesizelimit.h"
#include "support/guitest.h"
#include "support/mainfixture.h"

#include "platform/model/clock.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QtTest>

using namespace tq;
using namespace tq::test;

namespace {
// The line every log starts with. A fresh or cleared log reads kHeader + "\n", and the first entry
// adds a blank line after it ("\n\n").
const QString kHeader = QStringLiteral("Log Window For GTA3 Tarnquill V1.2");

// The open log windows (a closed one may wait for its deletion, hidden).
QList<QWidget *> shownLogs(const MainFixture &f)
{
    // Filters on the object name "frmlog" and on visibility. A closed log may linger hidden until
    // it is deleted, and that one must not count.
    QList<QWidget *> logs;
    for (QMdiSubWindow *sub : f.main->mdiArea()->subWindowList()) {
        if (sub->widget() && sub->widget()->objectName() == QStringLiteral("frmlog") && sub->isVisible())
            logs << sub->widget();
    }
    return logs;
}

QPlainTextEdit *txtlog(const MainFixture &f)
{
    // Null unless exactly one log window is shown.
    const QList<QWidget *> logs = shownLogs(f);
    return logs.size() == 1 ? logs.first()->findChild<QPlainTextEdit *>(QStringLiteral("txtlog")) : nullptr;
}

QString entry(const QString &kindWord, const QString &message)
{
    // Builds an expected line "[time] Kind: message", taking the time from clock::timeText() at
    // the moment of comparison.
    return u'[' + clock::timeText() + QStringLiteral("] ") + kindWord + QStringLiteral(": ") + message;
}

QString openLogCaption(const MainFixture &f)
{
    // The caption reads "Open" while LogOpen is false and "Close" while it is true.
    return f.main->item("mnuopenlog")->text();
}
} // namespace

class tst_logwindow : public QObject
{
    Q_OBJECT

private slots:
    void openShowsHeaderOnly();
    void collectsMessagesSkippingRepeats();
    void repeatOfLastLoggedIsSkippedAfterReopening();
    void closeByMenuAndCloseBox();
    void saveAndClearFollowLogOpen();
    void clearKeepsLastLoggedMessage();
    void saveWritesDatedFile();
    void saveFailureIsReported();
    void ctrlCFromTextBoxes();
};

void tst_logwindow::openShowsHeaderOnly()
{
    MainFixture f;
    QCOMPARE(openLogCaption(f), QStringLiteral("Open"));
    QVERIFY(!shared().LogOpen);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuopenlog")));

    QVERIFY(shared().LogOpen);
    QCOMPARE(openLogCaption(f), QStringLiteral("Close"));
    QCOMPARE(shownLogs(f).size(), 1);
    QWidget *log = shownLogs(f).first();
    QCOMPARE(log->windowTitle(), QStringLiteral("Log Window"));
    QPlainTextEdit *box = txtlog(f);
    QVERIFY(box);
    // A fresh log holds only the header and one newline.
    QCOMPARE(box->toPlainText(), kHeader + u'\n');
    QCOMPARE(box->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(box->font().pointSize(), 9);

    // The text box fills the window whatever its size.
    log->parentWidget()->resize(500, 320);
    // QTRY_COMPARE waits for the resize to be laid out before the text box geometry is compared.
    QTRY_COMPARE(box->geometry(), log->rect());
}

void tst_logwindow::collectsMessagesSkippingRepeats()
{
    MainFixture f;
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuopenlog")));
    ShowStatus(QStringLiteral("info"), QStringLiteral("All files saved"));
    ShowStatus(QStringLiteral("info"), QStringLiteral("All files saved"));
    // The second identical message adds nothing. The logged text carries the "." that ShowStatus
    // appends.
    QCOMPARE(txtlog(f)->toPlainText(), kHeader + QStringLiteral("\n\n") + entry(QStringLiteral("Info"), QStringLiteral("All files saved.")));

    // Only an immediate repeat is skipped; the status line shows every message.
    ShowStatus(QStringLiteral("error"), QStringLiteral("Something failed!"));
    ShowStatus(QStringLiteral("info"), QStringLiteral("All files saved"));
    QCOMPARE(f.status(), QStringLiteral("Info: All files saved."));
    QCOMPARE(txtlog(f)->toPlainText(),
             kHeader + QStringLiteral("\n\n") + entry(QStringLiteral("Info"), QStringLiteral("All files saved.")) + u'\n'
                 + entry(QStringLiteral("Error"), QStringLiteral("Something failed!")) + u'\n'
                 + entry(QStringLiteral("Info"), QStringLiteral("All files saved.")));
}

void tst_logwindow::repeatOfLastLoggedIsSkippedAfterReopening()
{
    MainFixture f;
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuopenlog")));
    // "First" is logged, then the log is closed. While it is closed, "Shown while closed" reaches
    // only the status line.
    ShowStatus(QStringLiteral("info"), QStringLiteral("First"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuopenlog")));
    ShowStatus(QStringLiteral("info"), QStringLiteral("Shown while closed"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuopenlog")));

    // The comparison is with the last logged message, not the last shown one.
    ShowStatus(QStringLiteral("info"), QStringLiteral("First"));
    // The reopened log starts fresh, yet "First" is skipped, because the last logged message
    // survives the close.
    QCOMPARE(txtlog(f)->toPlainText(), kHeader + u'\n');
    ShowStatus(QStringLiteral("info"), QStringLiteral("Shown while closed"));
    // "Shown while closed" was never logged, so it is added as the first entry.
    QCOMPARE(txtlog(f)->toPlainText(),
             kHeader + QStringLiteral("\n\n") + entry(QStringLiteral("Info"), QStringLiteral("Shown while closed.")));
}

void tst_logwindow::closeByMenuAndCloseBox()
{
    MainFixture f;
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuopenlog")));
    ShowStatus(QStringLiteral("info"), QStringLiteral("Before closing"));

    // The menu item closes the window.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuopenlog")));
    QVERIFY(!shared().LogOpen);
    QCOMPARE(openLogCaption(f), QStringLiteral("Open"));
    QVERIFY(shownLogs(f).isEmpty());

    // Reopened: a fresh log with only its header.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuopenlog")));
    QCOMPARE(txtlog(f)->toPlainText(), kHeader + u'\n');

    // The window's own close box does what the menu item does.
    QVERIFY(shownLogs(f).first()->parentWidget()->close());
    QVERIFY(!shared().LogOpen);
    QCOMPARE(openLogCaption(f), QStringLiteral("Open"));
    ShowStatus(QStringLiteral("info"), QStringLiteral("While closed"));

    // Open again before the closed window is gone: the new log must stay open
    // when the old one is finally deleted.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuopenlog")));
    QCOMPARE(openLogCaption(f), QStringLiteral("Close"));
    // Runs the pending deletion of the closed window now. Its deletion must leave LogOpen set and
    // the new window shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(shared().LogOpen);
    QCOMPARE(shownLogs(f).size(), 1);
    ShowStatus(QStringLiteral("info"), QStringLiteral("After reopening"));
    // "While closed" came before the reopening, so only the later message appears.
    QCOMPARE(txtlog(f)->toPlainText(),
             kHeader + QStringLiteral("\n\n") + entry(QStringLiteral("Info"), QStringLiteral("After reopening.")));
}

void tst_logwindow::saveAndClearFollowLogOpen()
{
    MainFixture f;
    openMenu(f.main.get(), QStringLiteral("mnulogwindow"));
    // Save and Clear are enabled only while a log is open. The Log Window menu is opened before
    // each check.
    QVERIFY(!f.main->item("mnusavelog")->isEnabled());
    QVERIFY(!f.main->item("mnuclearlog")->isEnabled());

    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuopenlog")));
    openMenu(f.main.get(), QStringLiteral("mnulogwindow"));
    QVERIFY(f.main->item("mnusavelog")->isEnabled());
    QVERIFY(f.main->item("mnuclearlog")->isEnabled());

    QVERIFY(shownLogs(f).first()->parentWidget()->close());
    openMenu(f.main.get(), QStringLiteral("mnulogwindow"));
    QVERIFY(!f.main->item("mnusavelog")->isEnabled());
    QVERIFY(!f.main->item("mnuclearlog")->isEnabled());
}

void tst_logwindow::clearKeepsLastLoggedMessage()
{
    MainFixture f;
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuopenlog")));
    ShowStatus(QStringLiteral("info"), QStringLiteral("Old news"));
    // Text typed into the box is discarded by Clear too.
    txtlog(f)->appendPlainText(QStringLiteral("typed by the user"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuclearlog")));
    QCOMPARE(txtlog(f)->toPlainText(), kHeader + u'\n');

    // Clear empties the text but keeps the last logged message, so repeating "Old news" is still
    // skipped.
    ShowStatus(QStringLiteral("info"), QStringLiteral("Old news"));
    QCOMPARE(txtlog(f)->toPlainText(), kHeader + u'\n');
    ShowStatus(QStringLiteral("help"), QStringLiteral("Fresh news"));
    QCOMPARE(txtlog(f)->toPlainText(), kHeader + QStringLiteral("\n\n") + entry(QStringLiteral("Help"), QStringLiteral("Fresh news.")));
}

void tst_logwindow::saveWritesDatedFile()
{
    MainFixture f;
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuopenlog")));
    ShowStatus(QStringLiteral("info"), QStringLiteral("All files saved"));
    ShowStatus(QStringLiteral("error"), QStringLiteral("Broken line!"));

    // 9:05:07 on 3 August 2002.
    const QString path = f.env.rootDir() + QStringLiteral("080302-957-Log.TXT");
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavelog")));
    // The saved file uses CRLF line ends in Latin-1, with a CRLF after the last entry as well.
    const QByteArray expected = (kHeader + QStringLiteral("\r\n\r\n") + entry(QStringLiteral("Info"), QStringLiteral("All files saved."))
                                 + QStringLiteral("\r\n") + entry(QStringLiteral("Error"), QStringLiteral("Broken line!"))
                                 + QStringLiteral("\r\n"))
                                    .toLatin1();
    QCOMPARE(TestEnv::readFile(path), expected);
    const QString saved = QStringLiteral("Complete log saved to '") + path + QStringLiteral("'.");
    QCOMPARE(f.status(), QStringLiteral("Info: ") + saved);

    // A second save within the same second replaces the file, now with the
    // first save's message in it.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavelog")));
    // The first save's status was logged as an Info entry, so the second file is the first one
    // with that entry appended. The name is the same, so the file is replaced and the folder still
    // holds one file.
    QCOMPARE(TestEnv::readFile(path),
             expected.chopped(2) + "\r\n" + entry(QStringLiteral("Info"), saved).toLatin1() + "\r\n");
    QCOMPARE(QDir(f.env.rootDir()).entryList(QDir::Files), QStringList{QStringLiteral("080302-957-Log.TXT")});
}

void tst_logwindow::saveFailureIsReported()
{
    MainFixture f;
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuopenlog")));
    ShowStatus(QStringLiteral("info"), QStringLiteral("All files saved"));

    // The root folder stand-in does not exist.
    const QString missing = f.env.rootDir() + QStringLiteral("missing/");
    // TARNQUILL_ROOT selects the folder the log is saved to. Pointing it at a folder that does not
    // exist makes the write fail.
    qputenv("TARNQUILL_ROOT", missing.toLocal8Bit());
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavelog")));

    const QString prefix = QStringLiteral("Error: Cannot write '") + missing + QStringLiteral("080302-957-Log.TXT': ");
    // The error names the file and is followed by the reason the write failed.
    QVERIFY2(f.status().startsWith(prefix), qPrintable(f.status()));
    QVERIFY(f.status().size() > prefix.size() + 1); // the reason follows
    QVERIFY(!txtlog(f)->toPlainText().contains(QStringLiteral("Complete log saved")));
    // The failed save creates neither the folder nor a "Complete log saved" entry.
    QVERIFY(!QFileInfo::exists(missing));

    // A full disk: the log saved before in the same second stays whole.
    qputenv("TARNQUILL_ROOT", f.env.rootDir().toLocal8Bit());
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavelog")));
    const QString path = f.env.rootDir() + QStringLiteral("080302-957-Log.TXT");
    const QByteArray before = TestEnv::readFile(path);
    QVERIFY(!before.isEmpty());
    {
        // While the limit is in scope, writes beyond it fail. The header alone is longer than 16
        // bytes, so the save cannot complete, and the file saved earlier must come through
        // unchanged.
        tq::test::FileSizeLimit limit(16);
        QVERIFY(limit.active());
        QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavelog")));
    }
    QCOMPARE(TestEnv::readFile(path), before);
    QCOMPARE(f.status(), QStringLiteral("Error: Cannot write '") + path + QStringLiteral("': File too large."));
}

// The existing comment holds for the second key only. Ctrl+C typed in the log's own text box
// closes the log rather than copying.
void tst_logwindow::ctrlCFromTextBoxes()
{
    // Ctrl+C reaches the log from any child window, text boxes included.
    MainFixture f;
    QMainWindow *m = f.main.get();
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    QVERIFY(triggerAction(m, QStringLiteral("mnuopenlog")));
    QPlainTextEdit *box = txtlog(f);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!shared().LogOpen);
    QCOMPARE(openLogCaption(f), QStringLiteral("Open"));
    auto *other = new QLineEdit;
    // A line edit of another child window, given focus so that Ctrl+C starts from outside the log.
    f.main->addChild(other);
    other->setFocus();
    QTest::keyClick(other, Qt::Key_C, Qt::ControlModifier);
    // From the other box, Ctrl+C reopens the log.
    QVERIFY(shared().LogOpen);
}

QTEST_MAIN(tst_logwindow)
#include "tst_logwindow.moc"
