// The ped stats editor's comment window: its text, its refusal to close
// alone, its close with the editor and the main window, Minimize All and its
// resize rule.
#include "pedstatstest.h"

#include "platform/twips.h"
#include "shell/model/shared.h"

#include <QGroupBox>
#include <QMdiArea>
#include <QPlainTextEdit>

using namespace tq;
using namespace tq::test;

// Tests the ped stats editor's comment window, which each test reaches through the editor's
// comments() accessor after opening the editor in a fresh MainFixture with openPedStats. The
// window shows the comment text with its CR LF line ends and tabs, sits in twips-based positions
// converted to pixels, and is listed in the Windows menu by its caption. A close aimed at the
// window alone, or at its MDI sub-window, is refused and puts a help text in the status bar.
// Closing the editor or the main window takes it along once the save question is answered.
// shared().PedCommentsMayClose must read false after every path, so the next comment window
// refuses again. The tests also cover Minimize All, the minimum size with its inset layout, and
// the wrap mode chosen for one huge word.
class PedCommentsTest : public QObject
{
    Q_OBJECT
private slots:
    void showsTheComments();
    void refusesToCloseAlone();
    void closesWithTheMainWindow_data();
    void closesWithTheMainWindow();
    void minimizeAllTakesIt();
    void resizeRule();
    void wrapsAVeryLongWordAnywhere();
};

void PedCommentsTest::showsTheComments()
{
    MainFixture f;
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    frmpedcomments *c = e->comments();
    QVERIFY(c);
    QCOMPARE(c->objectName(), QStringLiteral("frmpedcomments"));
    QCOMPARE(c->windowTitle(), QStringLiteral("Ped Editor Comments"));
    // The tqOwner property must point at the editor itself, tying this window to the editor that
    // opened it.
    QCOMPARE(c->property("tqOwner").value<QObject *>(), static_cast<QObject *>(e));
    // The text keeps CR LF and tab characters as read; the editor does not turn them into the
    // box's own line breaks.
    QVERIFY(c->commentText().startsWith(QStringLiteral("# Pedestrian stats of the Tarnquill test game")));
    QVERIFY(c->commentText().contains(QStringLiteral("\r\n#\tName\t\t\tFlee\t")));
    auto *frame = control<QGroupBox>(c, "framecomments");
    QCOMPARE(frame->title(), QStringLiteral("Comments"));
    // Expected positions are given in twips and passed through the same twipsToPixels conversion,
    // so the test does not depend on the screen's pixel density.
    QCOMPARE(frame->pos(), QPoint(twipsToPixels(120), twipsToPixels(100)));
    auto *box = control<QPlainTextEdit>(c, "txtcomments");
    QCOMPARE(box->pos(), QPoint(twipsToPixels(120), twipsToPixels(280)));
    QCOMPARE(box->font().family(), QStringLiteral("Verdana"));
    // The vertical scroll bar is always shown, not only when the text overflows.
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Listed in the Windows menu by its caption.
    openMenu(f.main.get(), QStringLiteral("mnuwindows"));
    // The loop checks every action in the menu; endsWith rather than equality lets an entry carry
    // text before the caption.
    bool listed = false;
    for (QAction *a : f.main->menu("mnuwindows")->actions())
        listed = listed || a->text().endsWith(QStringLiteral("Ped Editor Comments"));
    QVERIFY(listed);
}

void PedCommentsTest::refusesToCloseAlone()
{
    MainFixture f;
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    frmpedcomments *c = e->comments();
    // Both paths must return false: closing the MDI sub-window and closing the widget directly.
    QVERIFY(!subOf(c)->close());
    QVERIFY(!c->close());
    // After the refused closes the editor still returns the same window, and that window is still
    // shown.
    QVERIFY(e->comments());
    QVERIFY(c->isVisible());
    QCOMPARE(f.status(), QStringLiteral("Help: Close down the main Pedestrian Stat Editor window instead."));
    // The flag that lets the window close must be false again once the close is refused.
    QVERIFY(!shared().PedCommentsMayClose);

    // Closing the editor takes it along; the next one refuses again.
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing ped stat editor?"), Answer::No);
    QVERIFY(e->closeWindow());
    // Sub-windows may leave the MDI area only after queued events run, so QTRY_COMPARE waits for
    // the count to reach 0.
    QTRY_COMPARE(f.main->mdiArea()->subWindowList().size(), 0);
    e = openPedStats(f);
    QVERIFY(e);
    // A second editor's comment window refuses alone as well, so nothing from the first close
    // stays set.
    QVERIFY(!e->comments()->close());
    QVERIFY(!shared().PedCommentsMayClose);
}

// Two answers to the editor's save question: No lets the main window close, and Cancel keeps both
// windows open.
void PedCommentsTest::closesWithTheMainWindow_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("No: the program ends") << int(Answer::No);
    QTest::newRow("Cancel: both stay") << int(Answer::Cancel);
}

void PedCommentsTest::closesWithTheMainWindow()
{
    QFETCH(int, answer);
    MainFixture f;
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    // QPointer reads null once the comment window is deleted, so the No row can wait for that
    // without a dangling pointer.
    QPointer<frmpedcomments> c = e->comments();
    // The editor is asked first, so the comment window never holds the program open.
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing ped stat editor?"), Answer(answer));
    const bool closed = f.main->close();
    // allAnswered confirms that the queued save question was actually asked.
    QVERIFY(f.dialogs.allAnswered());
    if (Answer(answer) == Answer::No) {
        QVERIFY(closed);
        // Deletion may happen after queued events, so the check polls until the pointer is null.
        QTRY_VERIFY(c.isNull());
    } else {
        QVERIFY(!closed);
        QVERIFY(c && c->isVisible());
        // With Cancel the ped stats editor is still registered with the main window.
        QVERIFY(f.main->editor(EditorKind::PedStats));
    }
    QVERIFY(!shared().PedCommentsMayClose);
}

void PedCommentsTest::minimizeAllTakesIt()
{
    MainFixture f;
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    // A single Minimize All action must minimize both the editor's sub-window and the comment
    // window's sub-window.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuminimize")));
    QVERIFY(subOf(e)->isMinimized());
    QVERIFY(subOf(e->comments())->isMinimized());
}

void PedCommentsTest::resizeRule()
{
    MainFixture f;
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    frmpedcomments *c = e->comments();
    QMdiSubWindow *sub = subOf(c);
    // The layout rule: the frame is inset 120 twips from the left and right edges and 100 twips
    // from the top and bottom. The text box is inset 120 twips on each side within the frame and
    // is 450 twips shorter than the frame.
    const auto checkLayout = [&] {
        QCOMPARE(c->framecomments()->width(), c->width() - 2 * twipsToPixels(120));
        QCOMPARE(c->framecomments()->height(), c->height() - 2 * twipsToPixels(100));
        QCOMPARE(c->txtcomments()->width(), c->framecomments()->width() - 2 * twipsToPixels(120));
        QCOMPARE(c->txtcomments()->height(), c->framecomments()->height() - twipsToPixels(450));
    };
    checkLayout();
    sub->resize(twipsToPixels(7000), twipsToPixels(6000));
    QCOMPARE(sub->size(), QSize(twipsToPixels(7000), twipsToPixels(6000)));
    checkLayout();
    // Each dimension has a 3000-twip minimum, applied on its own: 2000 by 2000 grows to 3000 by
    // 3000.
    sub->resize(twipsToPixels(2000), twipsToPixels(2000));
    QCOMPARE(sub->size(), QSize(twipsToPixels(3000), twipsToPixels(3000)));
    checkLayout();
    // A width of 5000 is kept while a height of 1000 rises to 3000, so the minimum is applied per
    // dimension and not as one scale.
    sub->resize(twipsToPixels(5000), twipsToPixels(1000));
    QCOMPARE(sub->size(), QSize(twipsToPixels(5000), twipsToPixels(3000)));
    checkLayout();
}

// Qt's word-then-anywhere wrapping takes minutes over a word of 1 MB in a
// shown box; such a text wraps anywhere instead, and stays whole.
void PedCommentsTest::wrapsAVeryLongWordAnywhere()
{
    MainFixture f;
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    frmpedcomments *c = e->comments();
    QVERIFY(c && c->isVisible());
    auto *box = control<QPlainTextEdit>(c, "txtcomments");
    // The default mode wraps at word boundaries and falls back to wrapping anywhere.
    QCOMPARE(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

    // 1 << 20 is 1,048,576 characters with no word boundary.
    const QString word(1 << 20, u'A');
    const QString text = QStringLiteral("# before\r\n") + word + QStringLiteral("\r\n# after");
    c->setComments(text);
    // After setComments the mode has switched, yet commentText returns the text unchanged, with
    // its CR LF breaks and the whole long word.
    QCOMPARE(box->wordWrapMode(), QTextOption::WrapAnywhere);
    QCOMPARE(c->commentText(), text);

    // A 1000-character word switches the mode back, so the limit lies somewhere between 1000 and
    // 1,048,576 characters.
    c->setComments(QStringLiteral("# a word of ") + QString(1000, u'w'));
    QCOMPARE(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

QTEST_MAIN(PedCommentsTest)
#include "tst_pedcomments.moc"
