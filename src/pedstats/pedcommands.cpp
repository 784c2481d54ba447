// Options > Ped Stat Editor: the presets, the author line and the new stat.
#include "pedstats/frmpedcomments.h"
#include "pedstats/frmpededitor.h"
#include "platform/dialogs.h"
#include "shell/model/miscfunctions.h"
#include "shell/showstatus.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace tq {

namespace {
using F = PedStatRecord::Field;

struct Question {
    int field;
    const char *prompt;
    const char *title;
    const char *defaultText;
};
// After the name, in the order they are asked.
constexpr Question kNewStatQuestions[] = {
    {F::FleeDistance, "Enter the flee distance for your stat. The normal value is '17.0'", "Flee Value", "17.0"},
    {F::HeadingChangeRate, "Enter the heading change rate for your stat. The normal value is '7.5'",
     "Heading Change Rate Value", "7.5"},
    {F::Fear, "Enter the fear for your stat. This should be between 0 [not scared] and 100 [scared].", "Fear Value",
     "50"},
    {F::Temper, "Enter the temper for your stat. This should be between 0 [calm] and 100 [bad temper].", "Temper Value",
     "50"},
    {F::Lawfulness, "Enter the lawfullness for your stat. This should be between 0 [criminal] and 100 [boy scout].",
     "Lawfullness Value", "50"},
    {F::Sexiness, "Enter the sexiness for your stat. This should be between 0 [ugly] and 100 [quornella].",
     "Sexiness Value", "50"},
    {F::AttackStrength,
     "Enter the attack strength for your stat. This should be between 0.1 [old person] and 3.0 [strong person].",
     "Strength Value", "1.0"},
    {F::DefendWeakness,
     "Enter the defend weakness for your stat. This should be between 0.1 [little damage taken] and 3.0 [lots of "
     "damage taken].",
     "Defend Weakness Value", "1.0"},
};
} // namespace

// The status of a preset: what it did, or why it did nothing.
void frmpededitor::reportPreset(bool hasTargets, const QString &noTargets, bool changed, const QString &done,
                                const QString &already)
{
    // Without targets it reports the error and returns before showAgain. Otherwise the `+` binds
    // before `?:`, so only the "already" text gets the suffix; IncDifficulty with nothing changed
    // shows "Difficulty has been raised already: nothing changed".
    if (!hasTargets) {
        ShowStatus(QStringLiteral("error"), noTargets);
        return;
    }
    showAgain();
    ShowStatus(QStringLiteral("info"), changed ? done : already + QStringLiteral(": nothing changed"));
}

void frmpededitor::OneAll()
{
    // All or nothing: a stat whose flags cannot take the bit stops it.
    if (const QString why = m_model.oneAllProblem(); !why.isEmpty()) {
        ShowStatus(QStringLiteral("error"), why);
        return;
    }
    // Read before the model call, which runs even without targets. Per the message, the first stat
    // is never a target, so one stat alone counts as none.
    const bool hasTargets = m_model.statCount() > 1;
    const bool changed = m_model.OneAll();
    // The last stat stays shown, as if each had been ticked in turn.
    const int last = m_cmbpeds->count() - 1;
    if (hasTargets) {
        // Stops the combo emitting signals while its index moves; the block ends with this scope.
        const QSignalBlocker block(m_cmbpeds);
        m_cmbpeds->setCurrentIndex(last);
    }
    reportPreset(hasTargets, QStringLiteral("There is no stat after the first to change"), changed,
                 QStringLiteral("Peds, Gang Members and Emergency Services will now fall down after just one hit"),
                 QStringLiteral("Every stat after the first falls down after just one hit already"));
}

void frmpededitor::IncDifficulty()
{
    const bool hasTargets = m_model.statCount() > 1;
    const bool changed = m_model.IncDifficulty();
    reportPreset(hasTargets, QStringLiteral("There is no stat after the first to change"), changed,
                 QStringLiteral("Difficulty has been raised"), QStringLiteral("Difficulty has been raised already"));
}

void frmpededitor::AllHarmless()
{
    // Unlike the other presets, this one has the first stat as a target too, so any stat at all is
    // enough.
    const bool hasTargets = m_model.statCount() > 0;
    const bool changed = m_model.AllHarmless();
    reportPreset(hasTargets, QStringLiteral("There is no stat to change"), changed,
                 QStringLiteral("Everyone is now harmless"), QStringLiteral("Everyone is harmless already"));
}

void frmpededitor::SwitchGangs()
{
    // Per the message, the gang stats are those whose names begin with STAT_GANG.
    const bool hasTargets = m_model.gangStatCount() > 0;
    const bool changed = m_model.SwitchGangs();
    reportPreset(hasTargets, QStringLiteral("No stat's name begins with STAT_GANG, so no gang was changed"), changed,
                 QStringLiteral("All gangs are now harmless"), QStringLiteral("All gangs are harmless already"));
}

void frmpededitor::AddAuthor()
{
    const QString author = dialogs().input(QStringLiteral("Enter the name of the author of this file:"),
                                           QStringLiteral("Author"), QStringLiteral("Your Name / Handle"));
    // An empty answer, from Cancel or from nothing typed, quits without a message.
    if (author.isEmpty())
        return;
    // A line every later save would refuse does not get in.
    if (const QString why = PedStatsModel::commentLineProblem(PedStatsModel::authorLine(author)); !why.isEmpty()) {
        // The whole line authorLine builds is checked, not the bare name, since that line is what
        // a save would see.
        ShowStatus(QStringLiteral("error"),
                   QStringLiteral("Cannot add the author line: the name %1 %2").arg(QuoteText(author), why));
        return;
    }
    // The window's text is copied into the model first, so text typed there but not yet taken is
    // kept; otherwise setComments would replace it with the model's older copy.
    frmpedcomments *c = commentsWindow();
    m_model.comments = c->commentText();
    m_model.addAuthorLine(author);
    c->setComments(m_model.comments);
    ShowStatus(QStringLiteral("info"), QStringLiteral("Author line added"));
}

void frmpededitor::ClearComments()
{
    // Only the window's text box is cleared; m_model.comments is not touched here.
    commentsWindow()->txtcomments()->clear();
}

void frmpededitor::NewStat()
{
    // Slots are numbered from 1, and 0 means none is free.
    const int n = m_model.firstFreeSlot();
    if (n == 0) {
        ShowStatus(QStringLiteral("error"),
                   QStringLiteral("All %1 stat slots are in use, so no stat can be added").arg(kPedStatSlots));
        return;
    }
    // The answers go into the slot only when all of them are good.
    PedStatRecord added;
    // Captures `added` by reference, so the message names the stat as it stands when the refusal
    // happens, "STAT_" plus the typed name.
    const auto refuse = [&](const QString &why) {
        ShowStatus(QStringLiteral("error"),
                   QStringLiteral("Cannot add the stat %1: %2").arg(QuoteText(added.value(F::Name)), why));
    };
    // Nothing has been stored yet, so leaving here keeps the slot as it was; only the message is
    // shown.
    const auto abandon = [] {
        ShowStatus(QStringLiteral("error"),
                   QuoteText(QStringLiteral("New Stat")) + QStringLiteral(" function exited, cleared saved data"));
    };

    const QString name = dialogs().input(QStringLiteral("Enter the name for your new stat line. This will be number ") +
                                             QuoteText(QString::number(n)),
                                         QStringLiteral("Name Value"), QStringLiteral("NEW_PERSON"));
    if (name.isEmpty())
        return abandon();
    // The prefix is always added: typing NEW_PERSON gives STAT_NEW_PERSON. Since `added` starts
    // empty, the edit also sets the Name field's edited bit.
    added.edit(F::Name, QStringLiteral("STAT_") + name);
    // Stats cannot be renamed: a name no save would take must not get in.
    if (const QString why = PedStatsModel::valueProblem(added.value(F::Name)); !why.isEmpty())
        return refuse(QStringLiteral("its name ") + why);
    // The game reads every line as a stat, but a ped names its stat: of two
    // lines of one name, a ped gets only one.
    if (const int other = m_model.slotNamed(added.value(F::Name)); other > 0) {
        // slotNamed returns the slot holding that name, or a number no greater than 0 when there
        // is none.
        return refuse(
            QStringLiteral("stat #%1 has that name already, and a ped that names it would get only one of the two")
                .arg(other));
    }
    // The first bad answer refuses and stops, so later questions are not asked and the slot is not
    // written.
    for (const Question &q : kNewStatQuestions) {
        const QString answer =
            dialogs().input(QLatin1String(q.prompt), QLatin1String(q.title), QLatin1String(q.defaultText));
        if (answer.isEmpty())
            return abandon();
        if (const QString why = PedStatsModel::fieldProblem(q.field, answer, true); !why.isEmpty()) {
            // The field's index picks its name from kFieldNames for the message.
            return refuse(QStringLiteral("its %1 %2")
                              .arg(QLatin1String(PedStatRecord::kFieldNames[static_cast<std::size_t>(q.field)]), why));
        }
        added.edit(q.field, answer);
    }

    // Bit b is set when flag b gets Yes, and Yes is the default button; Yes to flags 0 and 2 gives
    // 1 + 4 = 5. Each bit is added once, so `+=` acts as `|=`.
    int flags = 0;
    for (int b = 0; b < kPedFlagCount; ++b) {
        const Answer a =
            dialogs().message(QStringLiteral("Enable flag ") + QuoteText(QLatin1String(PedFlagWords[b])) + u'?',
                              QStringLiteral("Flag"), MsgIcon::None, MsgButtons::YesNo, Answer::Yes);
        if (a == Answer::Yes)
            flags += 1 << b;
    }
    // The mask is stored as decimal text, like the other fields.
    added.edit(F::Flags, QString::number(flags));
    PedStatRecord &r = m_model.stat(n);
    // The whole record, with its edited bits, replaces the slot in one step.
    r = added;

    // The slots in use form one run from slot 1, so the new entry is slot n.
    m_cmbpeds->addItem(r[F::Name]);
    // The combo counts from 0, so slot 12 is index 11.
    m_cmbpeds->setCurrentIndex(n - 1);
    ShowStatus(QStringLiteral("info"),
               QStringLiteral("New stat line ") + QuoteText(r[F::Name]) + QStringLiteral(" has been added."));
}

} // namespace tq
