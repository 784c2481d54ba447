/*
 * Answers the program's message and input boxes from an ordered queue of expectations. Each prompt
 * must match the front entry by kind and by containing its text part, and consumes it. Everything
 * asked is logged in `seen`; a mismatch is logged, fails the test and gets a default answer so
 * nothing blocks.
 */
#include "support/scripteddialogs.h"

#include <QtTest>

namespace tq::test {

ScriptedDialogs::ScriptedDialogs() { setDialogs(this); }

ScriptedDialogs::~ScriptedDialogs()
{
    setDialogs(nullptr);
    // Unexpected prompts are only warned about here; each already failed the test when it was
    // asked.
    if (!m_unexpected.isEmpty())
        qWarning("Unexpected dialogs: %s", qPrintable(m_unexpected.join(QStringLiteral(" | "))));
    // A prompt the test waited for and nothing asked is a failure too; the
    // first failure of a test is the one worth reading, so none is added to it.
    if (!m_queue.isEmpty() && QTest::currentTestFunction() && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(QStringLiteral("Prompts expected but never asked: ") + pendingText()), __FILE__,
                     __LINE__);
}

QString ScriptedDialogs::pendingText() const
{
    QStringList parts;
    for (const Expected &e : m_queue)
        parts << (e.input ? QStringLiteral("input: ") : QStringLiteral("message: ")) + e.part;
    return parts.join(QStringLiteral(" | "));
}

bool ScriptedDialogs::verifyAllAsked()
{
    if (m_queue.isEmpty())
        return true;
    const QString pending = pendingText();
    // The queue is cleared before failing so the destructor does not report the same prompts
    // again.
    m_queue.clear();
    QTest::qFail(qPrintable(QStringLiteral("Prompts expected but never asked: ") + pending), __FILE__, __LINE__);
    return false;
}

void ScriptedDialogs::expectMessage(const QString &textPart, Answer answer)
{
    m_queue.append({false, textPart, answer, {}});
}

void ScriptedDialogs::expectInput(const QString &promptPart, const QString &text)
{
    m_queue.append({true, promptPart, Answer::Ok, text});
}

Answer ScriptedDialogs::message(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons,
                                Answer defaultButton)
{
    seen.append({text, title, {}, icon, buttons, defaultButton, false});
    // Only the front entry is tried. For example, with the queue [input "Name", message "Save"], a
    // "Save?" box is unexpected.
    if (m_queue.isEmpty() || m_queue.front().input || !text.contains(m_queue.front().part)) {
        m_unexpected << QStringLiteral("message: ") + text;
        QTest::qFail(qPrintable(QStringLiteral("Unexpected message box: ") + text), __FILE__, __LINE__);
        // A stray box is answered Ok when Ok is its only button, else Cancel, and the queue is
        // left as it was.
        return buttons == MsgButtons::Ok ? Answer::Ok : Answer::Cancel;
    }
    return m_queue.takeFirst().answer;
}

QString ScriptedDialogs::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    seen.append({prompt, title, defaultText, MsgIcon::None, MsgButtons::OkCancel, Answer::Ok, true});
    if (m_queue.isEmpty() || !m_queue.front().input || !prompt.contains(m_queue.front().part)) {
        m_unexpected << QStringLiteral("input: ") + prompt;
        QTest::qFail(qPrintable(QStringLiteral("Unexpected input box: ") + prompt), __FILE__, __LINE__);
        return {};
    }
    return m_queue.takeFirst().text;
}

} // namespace tq::test
