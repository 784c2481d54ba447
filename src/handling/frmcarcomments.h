#pragma once
#include "shell/commentwindow.h"

namespace tq {

// The comment window of the handling editor: the comment lines before the
// first car of handling.cfg, in one free text box. It belongs to its editor and
// closes only when the editor lets it (CarCommentsMayClose).
class frmcarcomments : public CommentWindow
{
    Q_OBJECT
public:
    explicit frmcarcomments(QWidget *owner, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace tq
