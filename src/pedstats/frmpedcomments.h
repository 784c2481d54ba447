#pragma once
#include "shell/commentwindow.h"

namespace tq {

// The comment window of the ped stats editor: every line of pedstats.dat that
// is no stat line. It closes only with its editor (PedCommentsMayClose).
class frmpedcomments : public CommentWindow
{
    Q_OBJECT
public:
    explicit frmpedcomments(QWidget *owner, QWidget *parent = nullptr);

    // Puts `text` in the box. Lines wrap at blanks, and a word wider than the
    // box breaks anywhere; a text holding a very long word (a damaged file)
    // breaks every line anywhere, since Qt's word-then-anywhere wrapping takes
    // time in the square of a word's length.
    void setComments(const QString &text);
};

} // namespace tq
