#pragma once
#include <QString>

namespace tq {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// Every message box and input box of the program goes through this service,
// so that tests can answer them from a script.
class DialogService
{
public:
    virtual ~DialogService() = default;
    virtual Answer message(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons,
                           Answer defaultButton) = 0;
    // The typed text, or "" when the user cancelled.
    virtual QString input(const QString &prompt, const QString &title, const QString &defaultText) = 0;
};

DialogService &dialogs();
// Replaces the service (not owned); nullptr restores the real dialogs.
void setDialogs(DialogService *service);

} // namespace tq
