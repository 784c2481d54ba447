/*
 * Shows status messages on a registered label and in a log text box, taking each message's colour
 * and caption from the statustext section of info.ini. The label and log box are kept in
 * function-local QPointer statics set by setStatusLabel and setLogBox, so a destroyed widget reads
 * back as null and is skipped. StatusErrors objects form a stack through currentErrors: each
 * constructor pushes itself and each destructor restores the one it saved, so only the innermost
 * collector gets error messages. ShowStatus ends the message with a dot if needed, hands errors to
 * the collector, colours and sets the label, then logs the message unless it repeats the last one
 * logged.
 */
#include "shell/showstatus.h"

#include "platform/model/clock.h"
#include "platform/model/numbers.h"
#include "shell/model/miscfunctions.h"
#include "shell/model/shared.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

namespace tq {

namespace {
QPointer<QLabel> &statusLabel()
{
    static QPointer<QLabel> label;
    return label;
}

QPointer<QPlainTextEdit> &logBox()
{
    static QPointer<QPlainTextEdit> box;
    return box;
}

// Top of the collector stack, null while no StatusErrors lives.
StatusErrors *&currentErrors()
{
    static StatusErrors *current = nullptr;
    return current;
}

// A switch or colour index of info.ini: missing or not a number gives nothing.
bool readWhole(const QString &section, const QString &key, long long &value)
{
    const QString text = ReadINI(section, key);
    if (!num::isFileNumber(text))
        return false;
    // A fractional text is rounded to a whole value here, and the caller then checks its range.
    value = num::roundHalfEven(num::fileNumber(text));
    return true;
}
} // namespace

QColor statusColour(int index)
{
    static const QColor table[16] = {
        {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    // An index outside 0..15 gets a fixed fallback colour instead of reading past the table.
    return (index >= 0 && index < 16) ? table[index] : QColor(0, 0, 0);
}

void ShowStatus(const QString &kind, QString &message)
{
    // Help messages are dropped when options/showhelp is missing, not a number, or exactly 0; any
    // other number, such as 1 or 0.5, lets them through.
    if (kind == QStringLiteral("help")) {
        const QString showHelp = ReadINI(QStringLiteral("options"), QStringLiteral("showhelp"));
        if (!num::isFileNumber(showHelp) || num::fileNumber(showHelp) == 0.0)
            return;
    }
    // This runs before the error append and the log comparison, so both see the finished text;
    // because message is a reference, the caller's string gains the dot too. For example "Saved"
    // becomes "Saved.", "Done!" is left alone, and an empty message becomes ".".
    if (!message.endsWith(u'.') && !message.endsWith(u'!'))
        message += u'.';
    if (kind == QStringLiteral("error")) {
        // Only the innermost collector gets the message; outer collectors never see it.
        if (StatusErrors *errors = currentErrors())
            errors->m_messages.append(message);
    }

    // A colour that info.ini lacks must not swallow the message (an error
    // would go unseen): such a message is shown in black.
    long long colourIndex = 0;
    if (!readWhole(QStringLiteral("statustext"), kind + QStringLiteral("colour"), colourIndex)
        || colourIndex < 0 || colourIndex > 15)
        colourIndex = 0;

    if (QLabel *label = statusLabel()) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, statusColour(static_cast<int>(colourIndex)));
        label->setPalette(pal);
        // For kind "error", the caption comes from statustext/error and the colour from
        // statustext/errorcolour.
        label->setText(ReadINI(QStringLiteral("statustext"), kind) + QStringLiteral(": ") + message);
        // The line may show it cut short.
        label->setToolTip(label->text());
    }

    SharedState &s = shared();
    // A repeat of the last logged message is not logged again, though the label still shows it.
    // LastStatusMessage is updated whenever the log is open, even if no box is registered.
    if (s.LogOpen && message != s.LastStatusMessage) {
        if (QPlainTextEdit *box = logBox()) {
            // For example, "error" is logged as "Error".
            const QString word = kind.left(1).toUpper() + kind.mid(1).toLower();
            box->appendPlainText(u'[' + clock::timeText() + QStringLiteral("] ") + word + QStringLiteral(": ")
                                 + message);
        }
        s.LastStatusMessage = message;
    }
}

// m_outer keeps the previous top of the stack, so that top comes back when this collector ends.
StatusErrors::StatusErrors()
    : m_outer(currentErrors())
{
    currentErrors() = this;
}

StatusErrors::~StatusErrors()
{
    // This relies on collectors ending in the reverse order of their creation, as scoped locals
    // do.
    currentErrors() = m_outer;
}

void ShowStatus(const QString &kind, const QString &message)
{
    // The added dot stays in the local copy and never reaches the caller's const string.
    QString copy = message;
    ShowStatus(kind, copy);
}

void setStatusLabel(QLabel *label)
{
    statusLabel() = label;
}

void setLogBox(QPlainTextEdit *box)
{
    logBox() = box;
}

void FillNumberCombo(QComboBox *combo, int from, int to)
{
    // Both ends are included, and nothing is added when from > to. New items go after any that the
    // box already holds.
    for (int i = from; i <= to; ++i)
        combo->addItem(QString::number(i));
}

} // namespace tq
