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
};

} // namespace tq
