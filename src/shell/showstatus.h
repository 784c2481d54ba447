#pragma once
#include <QColor>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace tq {

// Shows a status message of a kind ("info", "error", "help") in the main
// window's status line and appends it to the log while the log is open. A final
// "." is added unless the message ends in "." or "!"; the lvalue form writes it
// back into the caller's text.
void ShowStatus(const QString &kind, QString &message);
void ShowStatus(const QString &kind, const QString &message);

// Collects the error messages ShowStatus shows while it lives (the innermost
// one of nested collectors), for a command that sums up several steps whose
// own messages would overwrite each other in the status line.
class StatusErrors
{
public:
    StatusErrors();
    ~StatusErrors();
    StatusErrors(const StatusErrors &) = delete;
    StatusErrors &operator=(const StatusErrors &) = delete;

    const QStringList &messages() const { return m_messages; }

private:
    friend void ShowStatus(const QString &kind, QString &message);
    StatusErrors *m_outer;
    QStringList m_messages;
};

// Where ShowStatus writes: the main window's label and the log window's text box.
void setStatusLabel(QLabel *label);
void setLogBox(QPlainTextEdit *box);

// The 16 colours of the status table, indices 0 to 15.
QColor statusColour(int index);

// Adds the whole numbers from..to as text to a combo box's list.
void FillNumberCombo(QComboBox *combo, int from, int to);

} // namespace tq
