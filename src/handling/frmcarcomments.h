#pragma once
#include <QWidget>

class QGroupBox;
class QPlainTextEdit;

namespace tq {

// The comment window of the handling editor: the comment lines before the
// first car of handling.cfg, in one free text box. It belongs to its editor and
// closes only when the editor lets it (CarCommentsMayClose).
class frmcarcomments : public QWidget
{
    Q_OBJECT
public:
    explicit frmcarcomments(QWidget *owner, QWidget *parent = nullptr);

    // The text of txtcomments with CR LF between its lines.
    QString commentText() const;
    void setCommentText(const QString &text);

    QPlainTextEdit *txtcomments() const { return m_text; }
    QGroupBox *framecomments() const { return m_frame; }

    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Resize();

    QGroupBox *m_frame = nullptr;
    QPlainTextEdit *m_text = nullptr;
};

} // namespace tq
