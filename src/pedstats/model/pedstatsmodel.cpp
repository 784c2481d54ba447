/*
 * Reads, checks and writes the text of pedstats.dat for the 99-slot stat table and its comment
 * text, and holds the preset commands that rewrite fields. load splits the text into the game's
 * lines, sorts them into stat lines and comment lines, and replaces the table and comments only
 * after every line was accepted. saveText first runs statProblem on every stat in use and
 * commentLineProblem on every comment line, then builds the header, the comments and one data line
 * per stat. The presets change fields through edit, so a field they change is marked edited and a
 * later save checks it as a typed number.
 */
#include "pedstats/model/pedstatsmodel.h"

#include "platform/model/folders.h"
#include "platform/model/numbers.h"
#include "platform/model/settings.h"
#include "platform/model/wildcard.h"
#include "shell/model/miscfunctions.h"

#include <QDir>

#include <algorithm>

#include <vector>

namespace tq {

namespace {
using F = PedStatRecord::Field;
// The line end the writer puts after every line and load joins comment pieces with.
const QString kCrLf = QStringLiteral("\r\n");

QString nativeName(const QString &path)
{
    return QuoteText(QDir::toNativeSeparators(path));
}

QString readError(const QString &fileName, const QString &detail)
{
    if (fileName.isEmpty())
        return detail.left(1).toUpper() + detail.mid(1);
    return QStringLiteral("Cannot read %1: %2").arg(nativeName(fileName), detail);
}

// Why a text cannot stand in the file as it is, or "".
QString textProblem(QStringView text)
{
    for (QChar c : text) {
        if (c == u'\r' || c == u'\n')
            return QStringLiteral("holds a line break");
        // A character above 0xff has no single byte in the file.
        if (c.unicode() > 0xff)
            return QStringLiteral("holds the character %1, which pedstats.dat cannot hold").arg(QuoteText(c));
    }
    return {};
}
} // namespace

bool isPedSpace(QChar c)
{
    // Blank plus tab, LF, vertical tab, form feed and CR (0x09 to 0x0D), the separators between
    // values.
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool isPedLeadingBlank(QChar c)
{
    // Wider than isPedSpace: every control character from 0x01 up to the blank counts, but only at
    // the start of a line.
    return c.unicode() >= 0x01 && c.unicode() <= 0x20;
}

bool isPedStatLine(QStringView line)
{
    // The game skips leading blanks, then empty lines and lines of "#".
    for (QChar c : line) {
        if (!isPedLeadingBlank(c))
            return c != u'#';
    }
    // A line of leading blanks alone counts as empty, so it is no stat.
    return false;
}

int splitPedStatLine(QStringView line, std::array<QStringView, PedStatRecord::kFieldCount> &fields)
{
    fields.fill(QStringView());
    int count = 0;
    const qsizetype n = line.size();
    qsizetype i = 0;
    // Control characters outside isPedSpace are skipped only here; further on they stay inside a
    // value.
    while (i < n && isPedLeadingBlank(line[i]))
        ++i;
    while (i < n) {
        while (i < n && isPedSpace(line[i]))
            ++i;
        if (i == n)
            break;
        const qsizetype start = i;
        while (i < n && !isPedSpace(line[i]))
            ++i;
        // Values past the tenth are counted but not kept, so a line of eleven values loads with
        // its eleventh dropped.
        if (count < PedStatRecord::kFieldCount)
            fields[static_cast<std::size_t>(count)] = line.sliced(start, i - start);
        ++count;
    }
    return count;
}

int PedStatsModel::statCount() const
{
    int count = 0;
    // Stops at the first free slot, so a stat in use after a gap is not counted.
    while (count < kPedStatSlots && m_table[static_cast<std::size_t>(count)].inUse())
        ++count;
    return count;
}

int PedStatsModel::firstFreeSlot() const
{
    for (int slot = 1; slot <= kPedStatSlots; ++slot) {
        if (!stat(slot).inUse())
            return slot;
    }
    return 0;
}

bool PedStatsModel::load(const QString &text, const EventPump &pump, QString &error, const QString &fileName)
{
    // Nothing changes until every line has been read.
    std::vector<std::array<QStringView, PedStatRecord::kFieldCount>> stats;
    QString newComments;
    // The game's lines: only LF ends one. A CR at the very end goes as well.
    QStringList lines = splitGameLines(text);
    // Example: "a\nb\r" has no final LF, so its last line "b\r" loses the CR.
    if (!text.endsWith(u'\n') && !lines.isEmpty() && lines.last().endsWith(u'\r'))
        lines.last().chop(1);
    int lineNumber = 0;
    for (const QString &line : lines) {
        ++lineNumber;
        const auto fail = [&](const QString &why) {
            error = readError(fileName, QStringLiteral("line %1 %2").arg(QString::number(lineNumber), why));
            return false;
        };
        // A CR inside a stat line separates two values, as a blank does.
        if (isPedStatLine(line)) {
            // Checked before emplace_back, so 99 stat lines load and the hundredth fails.
            if (static_cast<int>(stats.size()) >= kPedStatSlots) {
                return fail(QStringLiteral("holds stat %1, and the editor holds at most %2 stats")
                                .arg(stats.size() + 1)
                                .arg(kPedStatSlots));
            }
            // The views point into `lines`, which is not changed again before the table is filled
            // below, so they stay valid.
            const int count = splitPedStatLine(line, stats.emplace_back());
            // Nine values are enough: a missing Flags stays blank, which fieldProblem accepts.
            if (count < PedStatRecord::kFieldCount - 1) {
                return fail(QStringLiteral("holds %1 values, and a stat line needs %2 or %3")
                                .arg(count)
                                .arg(PedStatRecord::kFieldCount - 1)
                                .arg(PedStatRecord::kFieldCount));
            }
        } else {
            // Any CR in a comment line would end it for the editor's own lines
            // and the comment window, but not for the game, which skips it whole.
            for (const QString &piece : line.split(u'\r')) {
                if (isPedStatLine(piece))
                    return fail(QStringLiteral("holds a carriage return that does not end it, and the text after it "
                                               "would be read as a stat"));
                // The header of an earlier save (and any line naming "created") goes.
                if (piece.toLower().contains(QLatin1String("created")))
                    continue;
                // An empty piece still adds a CR LF, so empty lines between comments survive.
                newComments += piece;
                newComments += kCrLf;
            }
        }
        if (pump)
            pump();
    }
    // Blanks around the text go, then its final line break.
    newComments = trimBlanks(newComments);
    // Only one trailing CR LF goes: "# a\r\n\r\n" keeps "# a\r\n".
    if (newComments.endsWith(kCrLf))
        newComments.chop(2);

    const int count = static_cast<int>(stats.size());
    for (int slot = 1; slot <= kPedStatSlots; ++slot) {
        PedStatRecord &r = stat(slot);
        // Every slot is cleared, so a file with fewer stats than the table held leaves no old stat
        // behind.
        r.clear();
        if (slot > count)
            continue;
        for (int f = 0; f < PedStatRecord::kFieldCount; ++f)
            r.set(f, stats[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(f)]);
    }
    // Reached only when every line was accepted; each early return leaves the table and comments
    // as they were.
    comments = newComments;
    return true;
}

QString PedStatsModel::statProblem(const PedStatRecord &record, int slot)
{
    // A free slot is never checked, whatever its fields hold.
    if (!record.inUse())
        return {};
    for (int f = 0; f < PedStatRecord::kFieldCount; ++f) {
        // Fields are checked in order and only the first fault found is reported.
        const QString why = fieldProblem(f, record[f], record.isEdited(f));
        if (!why.isEmpty()) {
            return QStringLiteral("stat %1 #%2, %3 %4")
                .arg(QuoteText(record.value(F::Name)), QString::number(slot),
                     QLatin1String(PedStatRecord::kFieldNames[static_cast<std::size_t>(f)]), why);
        }
    }
    return {};
}

QString PedStatsModel::valueProblem(QStringView value)
{
    const QStringView v = trimBlanksView(value);
    if (v.contains(u' '))
        return QStringLiteral("holds a blank");
    if (v.contains(u'\t'))
        return QStringLiteral("holds a tab");
    // Runs on the untrimmed value; it differs from v only by blanks, which textProblem passes.
    if (QString why = textProblem(value); !why.isEmpty())
        return why;
    // Blank, tab, CR and LF were caught above, so only a vertical tab or form feed can be found
    // here.
    if (std::any_of(v.begin(), v.end(), isPedSpace))
        return QStringLiteral("holds a vertical tab or form feed, which the game reads as a blank");
    return {};
}

QString PedStatsModel::fieldProblem(int field, QStringView value, bool typed)
{
    const QStringView v = trimBlanksView(value);
    // An empty Flags is allowed, as a nine-value line leaves it.
    if (v.isEmpty())
        return field == F::Flags ? QString() : QStringLiteral("is empty");
    if (QString why = valueProblem(v); !why.isEmpty())
        return why;
    if (field == F::Name) {
        if (v.startsWith(u'#'))
            return QStringLiteral("begins with '#', and the game would skip the line");
        // The game skips them at the start of a line, and a "#" after them
        // would make it skip the whole line.
        if (isPedLeadingBlank(v.front()))
            return QStringLiteral("begins with a control character, which the game skips");
        return {};
    }
    // A number field as read from the file is kept without checks; only edited values must read
    // back as written.
    if (!typed)
        return {};
    // The game reads these with %d, the others with %f; a line is read in
    // one pass, so what a field leaves unread becomes the next field.
    const QString text = v.toString();
    // The other four number fields go on to the decimal checks below.
    const bool whole =
        field == F::Fear || field == F::Temper || field == F::Lawfulness || field == F::Sexiness || field == F::Flags;
    if (whole) {
        if (num::isWholeFileNumber(text))
            return {};
        return QStringLiteral("holds %1, and the game reads a whole number there (a sign and digits, from %2 to %3)")
            .arg(QuoteText(text), QString::number(-num::kGameWholeMax - 1), QString::number(num::kGameWholeMax));
    }
    if (!num::isFileNumber(text))
        return QStringLiteral("holds %1, and the game reads a number there (digits with '.' as the decimal sign)")
            .arg(QuoteText(text));
    // A number that passed the format check can still be refused here as too large for the game.
    if (!num::isGameFloat(text))
        return QStringLiteral("holds %1, which is too large for the game").arg(QuoteText(text));
    return {};
}

QString PedStatsModel::commentLineProblem(QStringView line)
{
    if (QString why = textProblem(line); !why.isEmpty())
        return why;
    // The game reads a line that does not begin with "#" as the next stat.
    if (isPedStatLine(line))
        return QStringLiteral("does not begin with '#', and the game would read it as a stat");
    return {};
}

int PedStatsModel::slotNamed(QStringView name) const
{
    const int count = statCount();
    for (int slot = 1; slot <= count; ++slot) {
        // The trimmed Name is compared with `name` exactly: case counts and `name` itself is not
        // trimmed.
        if (trimBlanksView(stat(slot)[F::Name]) == name)
            return slot;
    }
    return 0;
}

QString pedStatDataLine(const PedStatRecord &record)
{
    QString line;
    line.reserve(64);
    // Name through DefendWeakness keep their padding plus one blank, which lines the columns up:
    // Name "STAT_COP" fills 20 characters and a blank, so FleeDistance starts at column 22. Flags
    // comes last, trimmed, so the line ends without blanks.
    for (int f = 0; f < F::Flags; ++f) {
        line += record[f];
        line += u' ';
    }
    line += trimBlanksView(record[F::Flags]);
    return line;
}

bool PedStatsModel::saveText(const QString &versionText, const QString &dateTimeText, QString &text, QString &error,
                             const QString &path)
{
    const auto refuse = [&](const QString &why) {
        error = path.isEmpty() ? QStringLiteral("Cannot save: %1").arg(why)
                               : QStringLiteral("Cannot save %1: %2").arg(nativeName(path), why);
        return false;
    };
    for (int slot = 1; slot <= kPedStatSlots; ++slot) {
        PedStatRecord &r = stat(slot);
        if (!r.inUse())
            continue;
        // Only a leading blank needs trimming, as the stored text ends in padding anyway; set, not
        // edit, leaves the edited mark as it was.
        if (r[F::Flags].startsWith(u' '))
            r.set(F::Flags, trimBlanksView(r[F::Flags]));
        const QString why = statProblem(r, slot);
        if (!why.isEmpty())
            return refuse(why);
    }
    const QStringList commentLines = splitLines(comments);
    for (qsizetype i = 0; i < commentLines.size(); ++i) {
        const QString &line = commentLines[i];
        if (const QString why = commentLineProblem(line); !why.isEmpty())
            return refuse(QStringLiteral("comment line %1 %2 %3").arg(QString::number(i + 1), QuoteText(line), why));
    }

    // Cleared only after every check passed, so a refusal leaves `text` as it was.
    text.clear();
    text.reserve(200 + comments.size() + statCount() * 70);
    // The header holds "Created", so load drops it the next time this file is read and headers do
    // not pile up.
    text +=
        QStringLiteral("#    Created with Tarnquill ") + versionText + QStringLiteral(" On ") + dateTimeText + kCrLf;
    // The text box gives lines ended by LF alone; every line end becomes CR LF.
    for (qsizetype i = 0; i < comments.size(); ++i) {
        const QChar c = comments[i];
        if (c == u'\r' || c == u'\n') {
            text += kCrLf;
            // A CR LF pair counts as one line end; a lone CR and a lone LF each become CR LF.
            if (c == u'\r' && i + 1 < comments.size() && comments[i + 1] == u'\n')
                ++i;
        } else {
            text += c;
        }
    }
    // Ends the comment block; with empty comments it leaves one empty line after the header.
    text += kCrLf;
    // Walks the whole table rather than statCount, writing every slot in use in slot order.
    for (const PedStatRecord &r : m_table) {
        if (!r.inUse())
            continue;
        text += pedStatDataLine(r);
        text += kCrLf;
    }
    return true;
}

bool PedStatsModel::OneAll()
{
    bool changed = false;
    const int count = statCount();
    // From slot 2: the first stat is left as it is.
    for (int slot = 2; slot <= count; ++slot) {
        PedStatRecord &r = stat(slot);
        // 32 is the ONE_HIT_KNOCK_DOWN bit (bit 5). Flags "14" gives "46"; a Flags the game reads
        // no number from becomes "32"; one beyond the game's whole numbers gives nullopt and is
        // skipped, which oneAllProblem reports.
        const std::optional<QString> flags = withPedFlag(r[F::Flags], 32, true, 32);
        // Compared with the trimmed value, so an existing "46" is not rewritten, while "+46"
        // becomes "46".
        if (flags && *flags != r.value(F::Flags)) {
            r.edit(F::Flags, *flags);
            changed = true;
        }
    }
    return changed;
}

QString PedStatsModel::oneAllProblem() const
{
    const int count = statCount();
    for (int slot = 2; slot <= count; ++slot) {
        // Walks the same slots as OneAll, so it names the first stat OneAll would skip.
        if (const QString why = pedFlagProblem(stat(slot), slot); !why.isEmpty())
            return why;
    }
    return {};
}

bool PedStatsModel::IncDifficulty()
{
    static const std::pair<int, const char *> kValues[] = {
        {F::AttackStrength, "4.0"}, {F::DefendWeakness, "0.2"}, {F::Fear, "0"},
        {F::Flags, "14"},           {F::FleeDistance, "17.0"},  {F::HeadingChangeRate, "7.5"},
        {F::Lawfulness, "0"},       {F::Sexiness, "0"},         {F::Temper, "100"},
    };
    // The copy lets the change be found by comparing whole fields afterwards, however many of the
    // nine edits took effect.
    const PedStatTable before = m_table;
    // A free slot holds nothing the game reads, nor anything a new stat keeps.
    const int count = statCount();
    for (int slot = 2; slot <= count; ++slot) {
        // Flags is set to "14" outright, so every other bit, ONE_HIT_KNOCK_DOWN included, is
        // cleared.
        for (const auto &[field, value] : kValues)
            stat(slot).edit(field, QString::fromLatin1(value));
    }
    return before != m_table;
}

bool PedStatsModel::AllHarmless()
{
    bool changed = false;
    const int count = statCount();
    for (int slot = 1; slot <= count; ++slot) {
        PedStatRecord &r = stat(slot);
        // Checked before the edit; once one change was found the || skips the comparison, but edit
        // still runs for every slot.
        changed = changed || r.value(F::Fear) != QLatin1String("100");
        r.edit(F::Fear, u"100");
    }
    return changed;
}

bool PedStatsModel::isGangStat(const PedStatRecord &record)
{
    // The pattern is matched against the padded Name, whose trailing blanks the final * covers.
    return record.inUse() && Like(record[F::Name], QStringLiteral("STAT_GANG*"));
}

int PedStatsModel::gangStatCount() const
{
    // Counts over all 99 slots; isGangStat leaves out the free ones.
    return static_cast<int>(std::count_if(m_table.begin(), m_table.end(), isGangStat));
}

bool PedStatsModel::SwitchGangs()
{
    bool changed = false;
    for (PedStatRecord &r : m_table) {
        if (!isGangStat(r))
            continue;
        changed = changed || r.value(F::Fear) != QLatin1String("100");
        r.edit(F::Fear, u"100");
    }
    return changed;
}

QString PedStatsModel::authorLine(const QString &author)
{
    // Begins with "#", so commentLineProblem accepts it as long as the author holds no line break
    // and no character above 0xff.
    return QStringLiteral("#\tAuthor:\t") + author;
}

void PedStatsModel::addAuthorLine(const QString &author)
{
    // Joined with CR LF, as comment lines are; with an empty comment text the result ends in that
    // CR LF.
    comments = authorLine(author) + kCrLf + comments;
}

QString pedStatsFilePath()
{
    return gameDataFile(QStringLiteral("pedstats.dat"));
}

bool pedStatsTargetPath(bool RootFolder, QString &path, QString &error)
{
    if (RootFolder) {
        // A root-folder save gets its path without any check.
        path = rootFolder() + QStringLiteral("pedstats.dat");
        return true;
    }
    // An empty game-folder setting refuses the save before any path is built.
    if (reg::get(kDirPath).isEmpty()) {
        error = QStringLiteral("No game folder is set, so pedstats.dat cannot be saved into it");
        return false;
    }
    path = pedStatsFilePath();
    return true;
}

} // namespace tq
