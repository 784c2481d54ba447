#pragma once
#include "platform/dialogs.h"

#include <QList>
#include <QString>

namespace tq::test {

// Answers message and input boxes from a queue of expected prompts. A prompt
// nobody expected fails the test (and is answered Cancel) instead of blocking;
// a queued prompt that was never asked fails it when the service is destroyed
// (or at verifyAllAsked()).
class ScriptedDialogs final : public DialogService
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Expect a message box whose text contains `textPart`, answered with `answer`.
    void expectMessage(const QString &textPart, Answer answer);
    // Expect an input box whose prompt contains `promptPart`, answered with `text`
    // ("" is Cancel).
    void expectInput(const QString &promptPart, const QString &text);

    bool allAnswered() const { return m_queue.isEmpty(); }
    // Fails the test when a queued prompt was not asked yet, and forgets the
    // queue. Returns true when every one was asked.
    bool verifyAllAsked();
    QStringList unexpected() const { return m_unexpected; }

    struct Seen {
        QString text, title, defaultText;
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::Ok;
        Answer defaultButton = Answer::Ok;
        bool input = false;
    };
    QList<Seen> seen; // everything asked, in order

    Answer message(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons,
                   Answer defaultButton) override;
    QString input(const QString &prompt, const QString &title, const QString &defaultText) override;

private:
    struct Expected {
        bool input;
        QString part;
        Answer answer;
        QString text;
    };
    QString pendingText() const;

    QList<Expected> m_queue;
    QStringList m_unexpected;
};

} // namespace tq::test
