#pragma once
#include <QWidget>

class QPlainTextEdit;

namespace tq {

// The log window: collects the status messages while it is open. Its text is
// the text box's; nothing else is kept, so closing it discards the log.
class frmlog : public QWidget
{
    Q_OBJECT
public:
    explicit frmlog(QWidget *parent = nullptr);
    ~frmlog() override;

    // "Log Window For GTA3 Tarnquill " + the version text + CR LF.
    static QString header();

    // The log as the file holds it: lines ended by CR LF, the header first.
    QString logText() const;
    // Empties the log down to its header.
    void Clear();

signals:
    // The window is about to close (menu item or its own close box).
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPlainTextEdit *m_txtlog = nullptr;
    bool m_closed = false;
};

} // namespace tq
