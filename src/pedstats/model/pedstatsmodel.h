#pragma once
#include "pedstats/model/pedstatrecord.h"
#include "platform/model/textfile.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tq {

inline constexpr int kPedStatSlots = 99;
using PedStatTable = std::array<PedStatRecord, kPedStatSlots>;

// The ped stats editor's data without any widget: the 99 stat slots (numbered
// 1 to 99) and the comment text, with the reader, the writer and the presets.
// The slots in use always form one run from slot 1; entry i of the window's
// stat list is slot i + 1.
class PedStatsModel
{
public:
    // Every line that is no stat line, joined by CR LF, no final line end.
    QString comments;

    PedStatRecord &stat(int slot) { return m_table[static_cast<std::size_t>(slot - 1)]; }
    const PedStatRecord &stat(int slot) const { return m_table[static_cast<std::size_t>(slot - 1)]; }
    const PedStatTable &table() const { return m_table; }

    // The number of slots in use from slot 1.
    int statCount() const;
    // The first slot not in use, 0 when all 99 are.
    int firstFreeSlot() const;

    // Reads a whole pedstats.dat the way the game does: every line that is
    // not empty and does not begin with "#" (leading blanks skipped) is the
    // next stat, its values split where the game's sscanf splits them.
    // `pump` runs once a line (may be empty). On success the table and the
    // comments are replaced. On failure (stat 100, a stat line of fewer than
    // nine values, a CR inside a comment line that the editor's line ends
    // would turn into a stat) `error` names the file (when `fileName` is
    // given), the line and the fault, and the model is left as it was.
    bool load(const QString &text, const EventPump &pump, QString &error, const QString &fileName = {});

    // The whole text of a save, every line ending in CR LF. Trims the Flags of
    // every stat in use first, in the table too. Refuses (false, `error` naming
    // `path`, and the stat and field or the comment line) a value that would
    // not read back as one field, or a comment line that would not read back
    // as a comment.
    bool saveText(const QString &versionText, const QString &dateTimeText, QString &text, QString &error,
                  const QString &path = {});

    // Why a stat cannot be written so that it reads back the same, or "": a
    // field (Flags excepted) that is empty, a value holding a blank, a tab, a
    // line break, another character the game reads as a blank or a character
    // the single-byte file cannot hold, a name beginning with "#" or a control
    // character, or a number typed or computed (an edited field) that
    // the game does not read as written (fieldProblem).
    static QString statProblem(const PedStatRecord &record, int slot);
    // Why a value (blanks around it trimmed) cannot stand as one field, or "":
    // a blank or tab inside it, a line break, another character the game reads
    // as a blank (vertical tab, form feed) or a character the file cannot hold.
    static QString valueProblem(QStringView value);
    // Why a value cannot be written into a field, or "": the rules of
    // statProblem for one field; `typed` also checks that a number field holds
    // a number the game reads as written: a whole number within the game's
    // limits in Fear, Temper, Lawfulness, Sexiness and Flags, a number with
    // "." in the others.
    static QString fieldProblem(int field, QStringView value, bool typed);
    // Why a line of the comment text cannot be written so that the game skips
    // it, or "".
    static QString commentLineProblem(QStringView line);
    // The first slot in use whose Name is `name`, 0 when none is.
    int slotNamed(QStringView name) const;

    // Presets; each returns whether the table changed.
    // ONE_HIT_KNOCK_DOWN on every stat in use but the first (but a Flags
    // value too large to keep its bits, see oneAllProblem).
    bool OneAll();
    // Why OneAll cannot set the flag on every stat, naming the first one, or "".
    QString oneAllProblem() const;
    // Fixed harder values in every stat in use but the first.
    bool IncDifficulty();
    // Fear 100 in every stat in use.
    bool AllHarmless();
    // Fear 100 in every stat in use whose Name begins with STAT_GANG.
    bool SwitchGangs();
    static bool isGangStat(const PedStatRecord &record);
    int gangStatCount() const;
    // The author line "#<tab>Author:<tab>name".
    static QString authorLine(const QString &author);
    // Puts the author line before the comment text.
    void addAuthorLine(const QString &author);

private:
    PedStatTable m_table;
};

// What the game's sscanf takes for a separator within a stat line: blank,
// tab, line feed, vertical tab, form feed and carriage return.
bool isPedSpace(QChar c);
// What the game skips at the start of a line: every character up to the blank.
bool isPedLeadingBlank(QChar c);
// A line the game reads as a stat: after its leading blanks (isPedLeadingBlank)
// it is not empty and does not begin with "#".
bool isPedStatLine(QStringView line);
// The stat line's values as the game splits them: its leading blanks skipped,
// then runs of isPedSpace between values; the first ten go into `fields`, the
// others empty. Returns how many values the line holds.
int splitPedStatLine(QStringView line, std::array<QStringView, PedStatRecord::kFieldCount> &fields);
// The data line the writer makes for a stat, without its line end.
QString pedStatDataLine(const PedStatRecord &record);

// Where the files live.
QString pedStatsFilePath(); // the game folder's data/pedstats.dat, in whatever case it exists
// The file a save writes: the drive-C stand-in's pedstats.dat when RootFolder,
// else the game folder's. False and `error` when no game folder is set.
bool pedStatsTargetPath(bool RootFolder, QString &path, QString &error);

} // namespace tq
