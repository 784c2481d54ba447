// The handling editor's comment window and the Options > Car Stats > Comments items.
#include "carstatstest.h"

#include "handling/frmcarcomments.h"
#include "platform/model/numbers.h"
#include "platform/twips.h"
#include "shell/model/shared.h"

#include <QAction>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

using namespace tq;
using namespace tq::test;

namespace {
QMdiSubWindow *subOf(QWidget *w)
{
    return qobject_cast<QMdiSubWindow *>(w->parentWidget());
}

// A file whose comment lines are a legend "; (A)" to "; (Z)".
QStringList legendFile()
{
    QStringList lines{QStringLiteral("; Handling legend")};
    for (char c = 'A'; c <= 'Z'; ++c)
        lines << QStringLiteral("; (%1) column %1").arg(QLatin1Char(c));
    lines << carLine(QStringLiteral("ALPHA"));
    return lines;
}
} // namespace

class CarCommentsTest : public QObject
{
    Q_OBJECT
private slots:
    void shownAfterLoad();
    void everyByteSurvivesSaving();
    void refusesToCloseAlone();
    void closesWithEditor();
    void minimizeAllTakesIt();
    void resizeRule();
    void tooltipCountsTwips();
    void authorLine_data();
    void authorLine();
    void clearComments();
    void showHide();
    void jumpToStats_data();
    void jumpToStats();
};

// Loads a file whose comment block has a blank line, an author line, an indented comment and a
// comment after the first car, then checks which lines reach the window and how the window is laid
// out in twips.
void CarCommentsTest::shownAfterLoad()
{
    MainFixture f;
    writeHandling(f, {QStringLiteral("; first comment"), QString(), QStringLiteral("; Author: someone"),
                      QStringLiteral(";   second comment"), carLine(QStringLiteral("ALPHA")),
                      QStringLiteral("; after the first car")});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    frmcarcomments *c = e->comments();
    QVERIFY(c);
    QVERIFY(c->isVisible());
    QCOMPARE(c->windowTitle(), QStringLiteral("Car Stats Editor Comments"));
    QCOMPARE(c->property("tqOwner").value<QObject *>(), static_cast<QObject *>(e));
    // Only the comment lines before the first car appear; the blank line and the "; Author:" line
    // are left out, and the stored text joins lines with CRLF.
    QCOMPARE(c->commentText(), QStringLiteral("; first comment\r\n;   second comment"));
    // The editor widget itself holds the same lines separated by LF, so the CRLF form exists only
    // in commentText().
    QCOMPARE(c->txtcomments()->toPlainText(), QStringLiteral("; first comment\n;   second comment"));

    QPlainTextEdit *box = control<QPlainTextEdit>(c, "txtcomments");
    QCOMPARE(box->font().family(), QStringLiteral("Courier New"));
    QVERIFY(!box->font().bold());
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    auto *frame = control<QGroupBox>(c, "framecomments");
    QCOMPARE(frame->title(), QStringLiteral("Comments"));
    QVERIFY(frame->font().bold());
    QCOMPARE(frame->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(c->size(), QSize(twipsToPixels(4965), twipsToPixels(4335)));
    QCOMPARE(frame->geometry(), QRect(twipsToPixels(120), twipsToPixels(120), twipsToPixels(4725), twipsToPixels(4095)));
    QCOMPARE(box->pos(), QPoint(twipsToPixels(120), twipsToPixels(280)));
    // The text box fills the frame's height less 450 twips, the same rule resizeRule checks after
    // every resize.
    QCOMPARE(box->height(), frame->height() - twipsToPixels(450));

    // What is typed there is what the next save writes after the header.
    c->setCommentText(QStringLiteral("; rewritten\r\n; two lines"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    const QByteArray text = TestEnv::readFile(gameHandlingPath(f));
    // The save writes one first line before the comments; skipping past its CRLF puts the comment
    // text at the start of the remainder.
    const qsizetype headerEnd = text.indexOf("\r\n") + 2;
    // The comment lines must come out exactly as typed, followed by the legend row that begins ";
    // A" and a tab.
    QVERIFY(text.mid(headerEnd).startsWith("; rewritten\r\n; two lines\r\n; A\t\t\tB\t"));
}

void CarCommentsTest::everyByteSurvivesSaving()
{
    // A non-breaking space (byte A0) in a comment is written back as it was.
    MainFixture f;
    // The file is written byte for byte rather than through writeHandling, so bytes above 0x7F,
    // among them A0, reach the loader unchanged.
    TestEnv::writeFile(gameHandlingPath(f), "; caf\xe9\xa0" "bar\xa0\r\n" + carLine(QStringLiteral("ALPHA")).toLatin1() + "\r\n");
    QVERIFY(openCarStats(f));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    // The leading CRLF anchors the match to the start of a line, so the comment must have survived
    // as a whole line, including its trailing A0.
    QVERIFY(TestEnv::readFile(gameHandlingPath(f)).contains("\r\n; caf\xe9\xa0" "bar\xa0\r\n; A\t"));
}

void CarCommentsTest::refusesToCloseAlone()
{
    MainFixture f;
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    frmcarcomments *c = e->comments();
    // Both the MDI frame's close and the widget's own close must be refused; either path alone
    // would leave a way to orphan the comments.
    QVERIFY(!subOf(c)->close());
    QVERIFY(!c->close());
    QVERIFY(e->comments());
    QVERIFY(c->isVisible());
    QCOMPARE(f.status(), QStringLiteral("Help: Close down the main Car Stat Editor window instead."));
    // The shared flag stays false after a refused close; closesWithEditor relies on it being false
    // for the next editor too.
    QVERIFY(!shared().CarCommentsMayClose);
}

void CarCommentsTest::closesWithEditor()
{
    MainFixture f;
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    // A QPointer turns null once the comment window is deleted, so the test can see the deletion
    // without touching a dangling pointer.
    QPointer<frmcarcomments> c = e->comments();
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing car stat editor?"), Answer::No);
    QVERIFY(subOf(e)->close());
    // The windows disappear only after queued events run, so the QTRY macros keep polling the
    // event loop instead of checking once.
    QTRY_VERIFY(c.isNull());
    QTRY_COMPARE(f.main->mdiArea()->subWindowList().size(), 0);
    QVERIFY(!shared().CarCommentsMayClose);

    // The next opening's comment window is protected again.
    e = openCarStats(f);
    QVERIFY(e);
    QVERIFY(e->comments());
    // A fresh editor's comment window must refuse closing again, which shows the flag set while
    // the first editor closed did not stay set.
    QVERIFY(!e->comments()->close());
    QVERIFY(e->comments());

    // Closing the whole program asks the editor, which takes its comments along.
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing car stat editor?"), Answer::No);
    // Close All goes through the editor's own save prompt, and the comment window must leave with
    // it.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnucloseall")));
    QTRY_COMPARE(f.main->mdiArea()->subWindowList().size(), 0);
}

void CarCommentsTest::minimizeAllTakesIt()
{
    MainFixture f;
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuminimize")));
    QVERIFY(subOf(e)->isMinimized());
    // Minimize All must reach the comment window's sub-window as well as the editor's.
    QVERIFY(subOf(e->comments())->isMinimized());

    // Comments the player hid stay hidden.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnushowhidecomments")));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuminimize")));
    QVERIFY(!subOf(e->comments())->isVisible());
}

void CarCommentsTest::resizeRule()
{
    MainFixture f;
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    frmcarcomments *c = e->comments();
    QMdiSubWindow *sub = subOf(c);
    // Checks the rule applied on every resize: a 120-twip margin around the frame on each side,
    // and inside it the box is 120 twips narrower on each side and 450 twips shorter.
    const auto checkLayout = [&] {
        QCOMPARE(c->framecomments()->width(), c->width() - 2 * twipsToPixels(120));
        QCOMPARE(c->framecomments()->height(), c->height() - 2 * twipsToPixels(120));
        QCOMPARE(c->txtcomments()->width(), c->framecomments()->width() - 2 * twipsToPixels(120));
        QCOMPARE(c->txtcomments()->height(), c->framecomments()->height() - twipsToPixels(450));
    };

    sub->resize(twipsToPixels(7000), twipsToPixels(6000));
    QCOMPARE(sub->size(), QSize(twipsToPixels(7000), twipsToPixels(6000)));
    checkLayout();

    // Smaller than 3000 by 3000 twips snaps back to that size.
    sub->resize(twipsToPixels(1000), twipsToPixels(8000));
    QCOMPARE(sub->size(), QSize(twipsToPixels(3000), twipsToPixels(8000)));
    checkLayout();
    sub->resize(twipsToPixels(200), twipsToPixels(200));
    QCOMPARE(sub->size(), QSize(twipsToPixels(3000), twipsToPixels(3000)));
    checkLayout();

    // Minimized, the window keeps its layout.
    const QSize boxSize = c->txtcomments()->size();
    sub->showMinimized();
    QVERIFY(sub->isMinimized());
    QCOMPARE(c->txtcomments()->size(), boxSize);
    sub->showNormal();
    // Restoring returns to the last normal size, 3000 by 3000 twips, and the layout rule still
    // holds.
    QCOMPARE(sub->size(), QSize(twipsToPixels(3000), twipsToPixels(3000)));
    checkLayout();
}

void CarCommentsTest::tooltipCountsTwips()
{
    MainFixture f;
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    QPlainTextEdit *box = e->comments()->txtcomments();
    QWidget *viewport = box->viewport();
    // Mouse positions arrive in viewport coordinates; the tooltip counts from the top of the text
    // box, so the viewport's own offset inside the box is added.
    const int offset = viewport->mapTo(box, QPoint(0, 0)).y();
    for (int y : {0, 10, 40}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, y), viewport->mapToGlobal(QPointF(5, y)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        // For y = 10, the tooltip must read the twip count of 10 plus that offset in pixels,
        // formatted by num::toText.
        QCOMPARE(box->toolTip(), num::toText(pixelsToTwips(y + offset)));
    }
}

void CarCommentsTest::authorLine_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    // An empty status column means the row expects the status line to keep the text it had before
    // the action.
    QTest::addColumn<QString>("status"); // "" when the status line is left alone
    QTest::newRow("Tom") << "Tom" << "; Author: Tom\r\n; Handling legend" << "";
    // An empty answer stands for a cancelled prompt: nothing is added and the comment text keeps
    // its single legend line.
    QTest::newRow("cancel") << "" << "; Handling legend" << "";
    QTest::newRow("Latin-1 letters") << "J\u00f6rg" << "; Author: J\u00f6rg\r\n; Handling legend" << "";
    // A line every later save would refuse is refused now, by the save's rule.
    QTest::newRow("not single-byte") << "\u0141ukasz" << "; Handling legend"
                                     << "Error: The author line '; Author: \u0141ukasz' was not added: it holds the "
                                        "character '\u0141', which the file cannot hold.";
    // An answer with a line break would give a second comment line without a leading ';', which
    // the save rule rejects, so the whole author line is refused.
    QTest::newRow("a line break") << "Tom\nand Ann" << "; Handling legend"
                                  << "Error: The author line '; Author: Tom\nand Ann' was not added: its line 2 does "
                                     "not begin with ';'.";
}

void CarCommentsTest::authorLine()
{
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    QFETCH(QString, status);
    MainFixture f;
    writeHandling(f, {QStringLiteral("; Handling legend"), carLine(QStringLiteral("ALPHA"))});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    // Captured before the action so rows that leave the status alone can compare against it.
    const QString statusBefore = f.status();
    f.dialogs.expectInput(QStringLiteral("Enter name of author:"), answer);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuaddcarauthor")));
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.dialogs.seen.last().title, QStringLiteral("Author"));
    QCOMPARE(f.dialogs.seen.last().defaultText, QString());
    // An accepted author line goes above the existing comments, joined with CRLF.
    QCOMPARE(e->comments()->commentText(), expected);
    QCOMPARE(f.status(), status.isEmpty() ? statusBefore : status);
    // Whatever was taken, the next save is not refused.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    // Saving right after proves that a refused author line left nothing behind that the save would
    // later reject.
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
}

void CarCommentsTest::clearComments()
{
    MainFixture f;
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    QVERIFY(!e->comments()->commentText().isEmpty());
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuclscarcomments")));
    // Clearing leaves an empty string, not a single empty line.
    QCOMPARE(e->comments()->commentText(), QString());
    // No comments: one empty line after the header.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    const QByteArray text = TestEnv::readFile(gameHandlingPath(f));
    // With no comments, the save writes an empty line between the first line and the legend row.
    QVERIFY(text.mid(text.indexOf("\r\n") + 2).startsWith("\r\n; A\t\t\tB\t"));
}

void CarCommentsTest::showHide()
{
    MainFixture f;
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    QAction *item = action(f.main.get(), QStringLiteral("mnushowhidecomments"));
    QCOMPARE(item->text(), QStringLiteral("Hide Comments"));
    e->comments()->setCommentText(QStringLiteral("; kept while hidden"));
    // Opens the Windows menu so its list is rebuilt, then collects the checkable entries, one per
    // listed window, cutting the three-character prefix placed before each title.
    const auto windowList = [&f] {
        openMenu(f.main.get(), QStringLiteral("mnuwindows"));
        QStringList listed;
        for (QAction *a : f.main->menu("mnuwindows")->actions())
            if (a->isCheckable())
                listed << a->text().mid(3);
        return listed;
    };
    // Two entries here: the editor and its comment window.
    QCOMPARE(windowList().size(), 2);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnushowhidecomments")));
    QVERIFY(!e->comments()->isVisible());
    QCOMPARE(item->text(), QStringLiteral("Show Comments"));
    // The Windows menu offers only what can be seen.
    QCOMPARE(windowList(), QStringList{e->windowTitle()});
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnushowhidecomments")));
    QVERIFY(e->comments()->isVisible());
    QCOMPARE(windowList().size(), 2);
    QCOMPARE(item->text(), QStringLiteral("Hide Comments"));
    // Hiding and showing keeps the text that was typed before the window was hidden.
    QCOMPARE(e->comments()->commentText(), QStringLiteral("; kept while hidden"));

    // A hidden comment window still closes with its editor.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnushowhidecomments")));
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing car stat editor?"), Answer::No);
    // closeWindow must remove the hidden comment window too, leaving no sub-windows at all.
    QVERIFY(e->closeWindow());
    QTRY_COMPARE(f.main->mdiArea()->subWindowList().size(), 0);
    // The caption stays as it was left.
    QCOMPARE(item->text(), QStringLiteral("Show Comments"));
}

void CarCommentsTest::jumpToStats_data()
{
    // The box height, in twips, decides which legend marker the jump lands on; larger heights go
    // further down the legend and stop at "; (Z)".
    QTest::addColumn<int>("boxHeight"); // twips
    QTest::addColumn<QString>("marker");
    QTest::newRow("2260 twips: G") << 2260 << "; (G)";
    QTest::newRow("9000 twips: capped at Z") << 9000 << "; (Z)";
    QTest::newRow("1800 twips: E") << 1800 << "; (E)";
    // Same height as the G row, but the "; (G)" line is removed from the file, so the jump has no
    // target.
    QTest::newRow("marker missing") << 2260 << "";
}

void CarCommentsTest::jumpToStats()
{
    QFETCH(int, boxHeight);
    QFETCH(QString, marker);
    MainFixture f;
    QStringList lines = legendFile();
    if (marker.isEmpty())
        lines.removeAt(7); // "; (G) ..."
    writeHandling(f, lines);
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    // The comments start out hidden, so the test can show that the jump makes them visible again.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnushowhidecomments"))); // hidden now
    QPlainTextEdit *box = e->comments()->txtcomments();
    box->resize(box->width(), twipsToPixels(boxHeight));
    // The cursor is moved to the end first, so a final position of 0 can only come from the jump
    // and not from where the cursor started.
    QTextCursor end = box->textCursor();
    end.movePosition(QTextCursor::End);
    box->setTextCursor(end);

    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnujumpstats")));
    QVERIFY(e->comments()->isVisible());
    // The cursor should land one character past the start of the marker, just after its ';'; with
    // no marker it goes to position 0.
    const int expected = marker.isEmpty() ? 0 : static_cast<int>(box->toPlainText().indexOf(marker)) + 1;
    QCOMPARE(box->textCursor().position(), expected);
    if (!marker.isEmpty())
        QCOMPARE(box->toPlainText().at(expected - 1), QLatin1Char(';'));
}

QTEST_MAIN(CarCommentsTest)
#include "tst_carcomments.moc"
