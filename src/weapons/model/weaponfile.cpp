#include "weapons/model/weaponfile.h"

#include "platform/model/folders.h"
#include "platform/model/numbers.h"
#include "platform/model/settings.h"
#include "shell/model/miscfunctions.h"

#include <algorithm>

namespace tq {

namespace {

using F = WeaponRecord::Field;

const QString kEndMarker = QStringLiteral("ENDWEAPONDATA");
const QString kRemovedMark = QStringLiteral("Removed [");
const QString kWrittenRemovedMark = QStringLiteral("Removed_[");

constexpr const char *kFieldNames[WeaponRecord::kFieldCount] = {
    "Name",          "FireType",    "Range",       "FiringRate",  "ReloadTime",     "ClipSize",
    "Damage",        "Speed",       "Radius",      "LifeSpan",    "Spread",         "FireOffsetX",
    "FireOffsetY",   "FireOffsetZ", "Animation1",  "Animation2",  "AnimLoopStart",  "AnimLoopEnd",
    "FirePointStart", "FirePointEnd", "ModelId",   "Flags",
};

// What the game's sscanf skips between fields: blank, tab, LF, VT, FF and CR.
bool isSeparator(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// What the game skips at the start of a line: every byte up to the blank.
bool isIndent(QChar c)
{
    return c.unicode() >= 0x01 && c.unicode() <= 0x20;
}

// The width class of a column: A, B and Q are wide, P wider, the rest narrow.
int widthClass(int field)
{
    if (field == F::Name || field == F::FireType || field == F::Animation2)
        return 0;
    return field == F::Animation1 ? 2 : 1;
}

// The tabs PadField(text, widthClass(field), 1) puts after a text of `size` characters.
int tabCount(int field, qsizetype size)
{
    switch (widthClass(field)) {
    case 0:
        return size <= 7 ? 2 : 1;
    case 2:
        return size == 0 ? 0 : size <= 7 ? 3 : size <= 15 ? 2 : 1;
    default:
        return 1;
    }
}

// A character that would split a column or that the file cannot hold.
QString badCharacter(QChar c, bool blankAllowed)
{
    if (c == u'\t')
        return QStringLiteral("holds a tab");
    if (c == u' ' && !blankAllowed)
        return QStringLiteral("holds a blank");
    if (c == u'\r' || c == u'\n')
        return QStringLiteral("holds a line break");
    // The game splits a field at these as at a blank.
    if (c == u'\v')
        return QStringLiteral("holds a vertical tab");
    if (c == u'\f')
        return QStringLiteral("holds a form feed");
    if (c.unicode() > 0xFF)
        return QStringLiteral("holds the character '%1', which the file cannot hold").arg(c);
    return {};
}

// Why a number field the player changed holds a text the game reads
// otherwise, or "": "." is the decimal sign and the value must fit a float;
// a whole-number field takes an optional sign and digits within the game's
// range, since the game reads "30.5" as 30 and the ".5" as the next field.
// A text read from the file stays as it was read.
QString typedNumberProblem(const WeaponRecord &record, int field)
{
    if (!record.isEdited(field) || !isWeaponNumberField(field))
        return {};
    const QString &text = record[field];
    const bool number = num::isGameFloat(text);
    const bool whole = isWeaponWholeField(field);
    if (whole ? num::isWholeFileNumber(text) : number)
        return {};
    const QString shown = QuoteText(text.size() > 24 ? text.left(20) + QStringLiteral("...") : text);
    if (whole && num::isFileNumber(text)) {
        return QStringLiteral("holds %1, which is no whole number the game reads: it takes digits only, from %2 to %3")
            .arg(shown, QString::number(-num::kGameWholeMax - 1), QString::number(num::kGameWholeMax));
    }
    return QStringLiteral("holds %1, which is no number the game reads").arg(shown);
}

} // namespace

QString weaponColumnLetter(int field)
{
    // Column O is not used: the letters jump from N to P.
    const int letter = field < F::Animation1 ? field : field + 1;
    return QString(QChar(u'A' + letter));
}

QString weaponFieldName(int field)
{
    return QLatin1String(kFieldNames[field]);
}

namespace {
QStringView withoutIndent(QStringView line)
{
    while (!line.isEmpty() && isIndent(line.front()))
        line = line.sliced(1);
    return line;
}
} // namespace

WeaponLine weaponLineKind(QStringView line)
{
    line = withoutIndent(line);
    if (line.isEmpty() || line.front() == u'#')
        return WeaponLine::Skipped;
    return line.startsWith(kEndMarker) ? WeaponLine::End : WeaponLine::Data;
}

qsizetype weaponColumns(QStringView line, WeaponColumns &columns)
{
    // What the game skips before the line and after its last field is no column.
    line = withoutIndent(line);
    while (!line.isEmpty() && isSeparator(line.back()))
        line.chop(1);
    if (line.isEmpty())
        return 0;
    qsizetype count = 0;
    const auto column = [&](qsizetype from, qsizetype to) {
        if (count < WeaponRecord::kFieldCount)
            columns[static_cast<std::size_t>(count)] = line.sliced(from, to - from);
        ++count;
    };
    qsizetype start = 0;
    for (qsizetype at = 0; at < line.size();) {
        if (isSeparator(line[at])) {
            column(start, at);
            while (at < line.size() && isSeparator(line[at]))
                ++at;
            start = at;
        } else {
            ++at;
        }
    }
    column(start, line.size());
    return count;
}

QString readWeaponName(QStringView written)
{
    QString name = written.toString();
    qsizetype depth = 0;
    while (QStringView(name).sliced(depth * kWrittenRemovedMark.size()).startsWith(kWrittenRemovedMark))
        ++depth;
    qsizetype closing = 0;
    while (closing < name.size() && name[name.size() - 1 - closing] == u']')
        ++closing;
    depth = std::min(depth, closing);
    // Each mark needs its own "]" after the prefixes.
    while (depth > 0 && depth * kWrittenRemovedMark.size() > name.size() - depth)
        --depth;
    for (qsizetype k = 0; k < depth; ++k)
        name[k * kWrittenRemovedMark.size() + 7] = u' ';
    return name;
}

QString writtenWeaponName(const QString &name)
{
    return QString(name).replace(u' ', u'_');
}

QString weaponSlotError(int n)
{
    return QStringLiteral("holds weapon %1, and the editor holds at most %2 weapons").arg(n + 1).arg(kWeaponSlots);
}

QString weaponColumnsError(qsizetype count)
{
    return QStringLiteral("has %1 of the %2 columns of a weapon").arg(count).arg(WeaponRecord::kFieldCount);
}

bool ParseWeaponLine(WeaponTable &table, int n, QStringView line, QString &error)
{
    if (n < 0 || n >= kWeaponSlots) {
        error = weaponSlotError(n);
        return false;
    }
    WeaponColumns columns;
    const qsizetype count = weaponColumns(line, columns);
    if (count < WeaponRecord::kFieldCount) {
        error = weaponColumnsError(count);
        return false;
    }
    setWeaponRecord(table[static_cast<std::size_t>(n)], columns);
    return true;
}

void setWeaponRecord(WeaponRecord &record, const WeaponColumns &columns)
{
    record[F::Name] = readWeaponName(columns[0]);
    record.edited = 0;
    for (int k = 1; k < WeaponRecord::kFieldCount; ++k) {
        // A field that holds its own buffer keeps it: reading a file again allocates nothing.
        QString &field = record[k];
        field.resize(0);
        field.append(columns[static_cast<std::size_t>(k)]);
    }
}

QString weaponNameProblem(const QString &name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("is empty");
    for (const QChar c : name) {
        const QString bad = badCharacter(c, true);
        if (!bad.isEmpty())
            return bad;
    }
    // The game skips such a byte before the name and would read another name
    // (a blank is written "_").
    if (name.front() != u' ' && isIndent(name.front()))
        return QStringLiteral("begins with a control character, which the game skips");
    const QString written = writtenWeaponName(name);
    if (written.startsWith(u'#'))
        return QStringLiteral("begins with '#' and would read back as a comment");
    if (written.startsWith(kEndMarker))
        return QStringLiteral("begins with ") + QuoteText(kEndMarker) + QStringLiteral(", which ends the game's reading");
    return {};
}

QString weaponRecordProblem(const WeaponRecord &record, int slot)
{
    if (!record.isNamed())
        return {};
    // Nearly every field is digits, letters and signs: look closer only when one is not.
    bool plain = true;
    for (int k = 0; plain && k < WeaponRecord::kFieldCount; ++k) {
        const QString &text = record[k];
        plain = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c > u' ' && c.unicode() <= 0xFF; });
    }
    for (int k = 1; plain && k < WeaponRecord::kFieldCount; ++k)
        plain = typedNumberProblem(record, k).isEmpty();
    if (plain && !record[F::Name].startsWith(u'#') && !record[F::Name].startsWith(kEndMarker))
        return {};

    // One arg() call: a name that holds "%1" must not take the later values.
    const auto problem = [&](int field, const QString &what) {
        return QStringLiteral("weapon %1 [%2], %3 (column %4) %5")
            .arg(QuoteText(record[F::Name]), QString::number(slot), weaponFieldName(field), weaponColumnLetter(field),
                 what);
    };
    const QString nameProblem = weaponNameProblem(record[F::Name]);
    if (!nameProblem.isEmpty())
        return problem(F::Name, nameProblem);
    for (int k = 1; k < WeaponRecord::kFieldCount; ++k) {
        if (record[k].isEmpty())
            return problem(k, QStringLiteral("is empty"));
        for (const QChar c : record[k]) {
            const QString bad = badCharacter(c, false);
            if (!bad.isEmpty())
                return problem(k, bad);
        }
        const QString typed = typedNumberProblem(record, k);
        if (!typed.isEmpty())
            return problem(k, typed);
    }
    return {};
}

void appendWeaponDataLine(QString &out, const WeaponRecord &record)
{
    for (int k = 0; k < WeaponRecord::kFieldCount; ++k) {
        const QString &text = record[k];
        if (k == F::Name && text.contains(u' '))
            out += writtenWeaponName(text);
        else
            out += text;
        for (int tabs = tabCount(k, text.size()); tabs > 0; --tabs)
            out += u'\t';
    }
}

QString weaponDataLine(const WeaponRecord &record)
{
    QString line;
    appendWeaponDataLine(line, record);
    return line;
}

const QString &weaponLetterLine()
{
    static const QString line = [] {
        QString text = PadField(QStringLiteral("# A"), 0, 1);
        for (int k = 1; k < WeaponRecord::kFieldCount; ++k)
            text += PadField(weaponColumnLetter(k), widthClass(k), 1);
        return text;
    }();
    return line;
}

QString weaponFilePath()
{
    return gameDataFile(QStringLiteral("weapon.dat"));
}

bool weaponTargetPath(bool RootFolder, QString &path, QString &error)
{
    if (RootFolder) {
        path = rootFolder() + QStringLiteral("weapon.dat");
        return true;
    }
    if (reg::get(kDirPath).isEmpty()) {
        error = QStringLiteral("No game folder is set, so weapon.dat cannot be saved into it");
        return false;
    }
    path = weaponFilePath();
    return true;
}

} // namespace tq
