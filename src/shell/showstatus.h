#pragma once
#include <QColor>
#include <QString>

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

// Where ShowStatus writes: the main window's label and the log window's text box.
void setStatusLabel(QLabel *label);
void setLogBox(QPlainTextEdit *box);

// The 16 colours of the status table, indices 0 to 15.
QColor statusColour(int index);

// Adds the whole numbers from..to as text to a combo box's list.
void FillNumberCombo(QComboBox *combo, int from, int to);

} // namespace tq
