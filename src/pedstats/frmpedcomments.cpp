/*
 * Sets up the ped stats comment window and picks a wrap mode for each text it shows. The
 * constructor fixes the layout, font, eight-blank tab stops and a permanent vertical scroll bar.
 * setComments scans the text with holdsLongWord before passing it to the base window.
 */
#include "pedstats/frmpedcomments.h"

#include "shell/formcontrols.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>

namespace tq {

namespace {
// Longer words would slow the word-then-anywhere wrapping down noticeably.
constexpr qsizetype kLongestWrappedWord = 1000;

// True as soon as a run of non-blank characters passes kLongestWrappedWord: a 1001-character word
// counts, a 1000-character one does not.
bool holdsLongWord(const QString &text)
{
    qsizetype run = 0;
    for (QChar c : text) {
        // Any whitespace, line ends included, restarts the count.
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestWrappedWord)
            return true;
    }
    return false;
}

constexpr CommentWindowLayout kLayout{.clientWidth = 5295,
                                      .clientHeight = 4140,
                                      .frameLeft = 120,
                                      .frameTop = 100,
                                      .boxLeft = 120,
                                      .boxTop = 280,
                                      .boxBelow = 450,
                                      .minimumOuter = 3000};
} // namespace

frmpedcomments::frmpedcomments(QWidget *owner, QWidget *parent)
    : CommentWindow(owner, &SharedState::PedCommentsMayClose,
                    QStringLiteral("Close down the main Pedestrian Stat Editor window instead"), kLayout, parent)
{
    setObjectName(QStringLiteral("frmpedcomments"));
    setWindowTitle(QStringLiteral("Ped Editor Comments"));
    QPlainTextEdit *box = txtcomments();
    QFont font = form::verdana(form::kBoxPoints);
    box->setFont(font);
    // Tab stops every eight blanks, so that the file's tabbed columns line up.
    box->setTabStopDistance(QFontMetricsF(font).horizontalAdvance(u' ') * 8);
    // A multi-line box with only a vertical scroll bar wraps its lines.
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void frmpedcomments::setComments(const QString &text)
{
    // The mode is set before the text goes in, so the box never lays the long word out the slow
    // way.
    txtcomments()->setWordWrapMode(holdsLongWord(text) ? QTextOption::WrapAnywhere
                                                       : QTextOption::WrapAtWordBoundaryOrAnywhere);
    setCommentText(text);
}

} // namespace tq
