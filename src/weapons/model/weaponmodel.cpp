/*
 * Holds the weapon table between weapon.dat text and the editor window. load parses the text into
 * the 101 slots, fileText writes them back, and the Options commands edit one slot or every named
 * weapon, each returning a WeaponStatus for the window. load collects every data line's columns
 * first and copies them into the slots only after all lines pass, so a failed load leaves table,
 * count, namesAsRead and afterEnd untouched. namesAsRead is set only by load. nameProblem uses it,
 * and DeleteWeapon, Restore and RenameWeapon all call nameProblem before a name changes.
 */
#include "weapons/model/weaponmodel.h"

#include "platform/model/numbers.h"
#include "shell/model/miscfunctions.h"
#include "weapons/model/weaponfile.h"
#include "weapons/model/weaponflags.h"

#include <QDir>
#include <QHash>
#include <QScopeGuard>

#include <cmath>
#include <utility>
#include <vector>

namespace tq {

namespace {

using F = WeaponRecord::Field;

// fileText ends every line it writes with this, whatever line endings the loaded text used.
const QString kCrLf = QStringLiteral("\r\n");
// DeleteWeapon wraps the Name in this mark and "]" instead of clearing the slot, so the fields
// stay and Restore can unwrap the name.
const QString kRemovedMark = QStringLiteral("Removed [");
// The "Heavy [Disable Jumping]" entry of kWeaponFlagBits.
constexpr int kHeavyBit = 512;

QString nativeName(const QString &path)
{
    return QuoteText(QDir::toNativeSeparators(path));
}

// "Cannot read 'file': line n " and the detail; "Line n " and the detail without a file.
QString lineError(const QString &fileName, qsizetype lineNumber, const QString &detail)
{
    // An empty fileName means the text came from no file, so the message starts at the line.
    if (fileName.isEmpty())
        return QStringLiteral("Line %1 ").arg(lineNumber) + detail;
    return QStringLiteral("Cannot read %1: line %2 ").arg(nativeName(fileName), QString::number(lineNumber)) + detail;
}

} // namespace

// This tests only the prefix; Restore also checks the closing "]" and that a name lies inside.
bool isRemovedWeaponName(const QString &name)
{
    return name.startsWith(kRemovedMark);
}

QString plainNumberText(double value)
{
    // The shortest text of 15 significant digits, its exponent written out.
    const QString shortest = num::toFileText(value);
    const qsizetype e = shortest.indexOf(u'e');
    // Without an exponent, the shortest text is already plain.
    if (e < 0)
        return shortest;
    QString digits = shortest.left(e);
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    // With the sign and point removed, digits holds only the significant digits.
    digits.remove(u'.');
    // The mantissa has one digit before its point.
    const int point = 1 + QStringView(shortest).sliced(e + 1).toInt();
    QString text;
    if (point <= 0)
        text = QStringLiteral("0.") + QString(-point, u'0') + digits;
    else if (point >= digits.size())
        text = digits + QString(point - digits.size(), u'0');
    else
        text = digits.left(point) + u'.' + digits.mid(point);
    return negative ? u'-' + text : text;
}

int WeaponModel::findWeapon(const QString &name) const
{
    // Only the read slots 0 to count - 1 are searched. Searching from the end returns the last
    // match, so a slot past count is never returned.
    for (int slot = count - 1; slot >= 0; --slot) {
        if (weapon(slot)[F::Name] == name)
            return slot;
    }
    return -1;
}

namespace {
// Whether two names read to the game as one: compared as written (a blank as
// "_"), letters in either case alike.
bool sameWeaponName(const QString &a, const QString &b)
{
    return QString::compare(writtenWeaponName(a), writtenWeaponName(b), Qt::CaseInsensitive) == 0;
}
} // namespace

QString WeaponModel::nameProblem(int slot, const QString &name) const
{
    // The save's own rules for a name come first; the twin check follows.
    const QString problem = weaponNameProblem(name);
    if (!problem.isEmpty())
        return QStringLiteral("the name ") + QuoteText(name) + u' ' + problem;
    // A weapon whose own name already reads so makes no new twin.
    if (sameWeaponName(weapon(slot)[F::Name], name))
        return {};
    // The file listed both under this name: the game reads them as it read the file.
    const bool nameAsRead = sameWeaponName(namesAsRead[static_cast<std::size_t>(slot)], name);
    // Every slot is checked, including those past count; empty names never clash.
    for (int other = 0; other < kWeaponSlots; ++other) {
        const QString &taken = weapon(other)[F::Name];
        if (other == slot || taken.isEmpty() || !sameWeaponName(taken, name))
            continue;
        // For example, a file that held two "Pistol" weapons lets one be renamed "Gun" and then
        // "pistol" again, since both were read as "Pistol". A third weapon taking "Pistol" is
        // still refused.
        if (nameAsRead && sameWeaponName(namesAsRead[static_cast<std::size_t>(other)], name))
            continue;
        QString twin = QStringLiteral("the name %1 is already the name of weapon %2 [%3]")
                           .arg(QuoteText(name), QuoteText(taken), QString::number(other));
        // The note is added only when the match is not exact, for example "pistol" against
        // "Pistol".
        if (taken != name)
            twin += QStringLiteral(" (names that differ only in case, or in a blank written '_', count as one)");
        // Only the first clashing slot, from slot 0 up, is reported.
        return twin;
    }
    return {};
}

QStringList WeaponModel::listTexts() const
{
    // Names count as one as the twin check counts them: case aside, as written.
    QStringList keys;
    QHash<QString, int> counts;
    for (int slot = 0; slot < count; ++slot) {
        const QString &name = weapon(slot)[F::Name];
        // An empty name gets an empty key and is not counted, so blank slots never count as twins
        // of each other.
        keys << (name.isEmpty() ? QString() : writtenWeaponName(name).toCaseFolded());
        if (!name.isEmpty())
            ++counts[keys.back()];
    }
    QHash<QString, int> seen;
    QStringList texts;
    for (int slot = 0; slot < count; ++slot) {
        const QString &name = weapon(slot)[F::Name];
        // seen[key]++ gives each item its 0-based place among the weapons sharing its key, and
        // counts gives their total. Blank names stay blank.
        texts << (name.isEmpty() ? name : copyLabel(name, seen[keys[slot]]++, counts.value(keys[slot])));
    }
    return texts;
}

bool WeaponModel::load(const QString &text, const EventPump &pump, QString &error, const QString &fileName)
{
    // Every line is checked before any weapon changes, so that a failed load
    // leaves the model as it was. The columns point into the lines.
    // Taken over for this load and handed back emptied, so that reading again
    // allocates no room for the columns.
    std::vector<WeaponColumns> weapons = std::exchange(m_columns, {});
    // Only kWeaponSlots columns are ever added, because the next data line fails before
    // emplace_back. The reserve therefore never has to grow.
    weapons.reserve(kWeaponSlots);
    // The guard runs on every return, including the failing ones, so m_columns always gets its
    // room back.
    const auto handBack = qScopeGuard([&] {
        weapons.clear();
        m_columns = std::move(weapons);
    });
    QString tail;
    const QStringList lines = splitGameLines(text);
    // splitGameLines drops the line endings, so next is rebuilt from each line's length.
    qsizetype next = 0; // where the line after the current one starts in `text`
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const qsizetype lineNumber = i + 1;
        // The line, the CR dropped before its LF, and the LF.
        next += line.size();
        if (next < text.size() && text[next] == u'\r')
            ++next;
        // For "a\r\nb", next becomes 1, then 2 past the CR, then 3 past the LF, which is where "b"
        // starts.
        ++next;
        const WeaponLine kind = weaponLineKind(line);
        if (kind == WeaponLine::End) {
            // The game reads nothing after this line: what follows is kept as
            // it stands and written back after the end.
            tail = text.mid(std::min(next, text.size()));
            if (pump)
                pump();
            break;
        }
        // Only Data lines take a slot. Other lines just pump, but they still count toward line
        // numbers.
        if (kind == WeaponLine::Data) {
            const int n = static_cast<int>(weapons.size());
            // A data line beyond the 101st fails here, before it is parsed.
            if (n >= kWeaponSlots) {
                error = lineError(fileName, lineNumber, weaponSlotError(n));
                return false;
            }
            // The columns are parsed straight into their new element. If the line is short, the
            // guard discards them with the rest.
            const qsizetype columns = weaponColumns(line, weapons.emplace_back());
            if (columns < WeaponRecord::kFieldCount) {
                error = lineError(fileName, lineNumber, weaponColumnsError(columns));
                return false;
            }
        }
        if (pump)
            pump();
    }
    // The model changes only now, after every line has been accepted.
    count = static_cast<int>(weapons.size());
    for (int slot = 0; slot < count; ++slot) {
        setWeaponRecord(weapon(slot), weapons[static_cast<std::size_t>(slot)]);
        namesAsRead[static_cast<std::size_t>(slot)] = weapon(slot)[F::Name];
    }
    // Slots past the new count are cleared, so a shorter file leaves none of the previous file's
    // weapons or read names behind.
    for (int slot = count; slot < kWeaponSlots; ++slot) {
        weapon(slot).clear();
        namesAsRead[static_cast<std::size_t>(slot)].clear();
    }
    afterEnd = tail;
    return true;
}

bool WeaponModel::fileText(const QString &versionText, const QString &dateTimeText, QString &text, QString &error,
                           const QString &path) const
{
    // Every slot is checked before text is touched, so a refusal leaves text as it was passed in.
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        const QString problem = weaponRecordProblem(weapon(slot), slot);
        if (!problem.isEmpty()) {
            error = (path.isEmpty() ? QStringLiteral("Nothing was saved: ")
                                    : QStringLiteral("%1 was not saved: ").arg(nativeName(path)))
                + problem;
            return false;
        }
    }
    text.clear();
    // The size is an estimate: room for the header plus about 140 characters per read weapon.
    text.reserve(200 + 140 * count);
    text += QStringLiteral("# Generated By Tarnquill ") + versionText + QStringLiteral(" On ") + dateTimeText + kCrLf;
    text += QStringLiteral("#") + kCrLf;
    text += weaponLetterLine() + kCrLf;
    // Every named slot is written, including any past count, and unnamed slots leave no line.
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        if (weapon(slot).isNamed()) {
            appendWeaponDataLine(text, weapon(slot));
            text += kCrLf;
        }
    }
    // A blank line comes before the end line. afterEnd then follows with its own line endings,
    // unchanged.
    text += kCrLf + QStringLiteral("ENDWEAPONDATA") + kCrLf;
    text += afterEnd;
    return true;
}

// -- Commands

namespace {
WeaponStatus noWeapon(const QString &what)
{
    // The third field, false, reports the table as unchanged.
    return {QStringLiteral("error"), QStringLiteral("There is no weapon to ") + what, false};
}

bool isShownSlot(const WeaponModel &model, int slot)
{
    // This rejects -1 (no weapon shown) and any slot not read from the file.
    return slot >= 0 && slot < model.count;
}
} // namespace

WeaponStatus WeaponModel::DeleteWeapon(int slot)
{
    if (!isShownSlot(*this, slot))
        return noWeapon(QStringLiteral("remove"));
    QString &name = weapon(slot)[F::Name];
    // For example, "Pistol" becomes "Removed [Pistol]".
    const QString marked = kRemovedMark + name + u']';
    // The marked name is checked like any rename, so a second weapon of one name cannot be marked
    // while a "Removed [...]" of that name exists elsewhere.
    const QString taken = nameProblem(slot, marked);
    if (!taken.isEmpty())
        return {QStringLiteral("error"), QStringLiteral("The weapon was not removed: ") + taken, false};
    name = marked;
    return {QStringLiteral("info"),
            QStringLiteral("You can edit the removed weapon and restore it at a later point"), true};
}

WeaponStatus WeaponModel::Restore(int slot)
{
    if (!isShownSlot(*this, slot))
        return noWeapon(QStringLiteral("restore"));
    QString &name = weapon(slot)[F::Name];
    // The mark alone ("Removed [" as a whole name) has no name inside to give back.
    if (!isRemovedWeaponName(name) || name.size() <= kRemovedMark.size() + 1 || !name.endsWith(u']'))
        return {QStringLiteral("error"), QStringLiteral("The current weapon does not appear to have been deleted"), false};
    // For "Removed [Pistol]" (16 characters, mark 9), mid(9, 6) gives "Pistol".
    const QString restored = name.mid(kRemovedMark.size(), name.size() - kRemovedMark.size() - 1);
    // Another weapon may have taken the name since the removal, so it is checked again.
    const QString taken = nameProblem(slot, restored);
    if (!taken.isEmpty())
        return {QStringLiteral("error"), QStringLiteral("The weapon was not restored: ") + taken, false};
    name = restored;
    return {QStringLiteral("info"), QStringLiteral("The weapon ") + QuoteText(name) + QStringLiteral(" has been restored"),
            true};
}

WeaponStatus WeaponModel::RenameWeapon(int slot, const QString &newName)
{
    if (!isShownSlot(*this, slot))
        return noWeapon(QStringLiteral("rename"));
    // An empty kind shows no status, and changed is false.
    if (newName.isEmpty())
        return {};
    // The name unchanged (the default answer taken): nothing was renamed.
    if (newName == weapon(slot)[F::Name])
        return {QStringLiteral("info"), QStringLiteral("The weapon is already named ") + QuoteText(newName), false};
    const QString problem = nameProblem(slot, newName);
    if (!problem.isEmpty())
        return {QStringLiteral("error"), QStringLiteral("The weapon was not renamed: ") + problem, false};
    weapon(slot)[F::Name] = newName;
    return {QStringLiteral("info"), QStringLiteral("Weapon has been renamed to: ") + QuoteText(newName), true};
}

bool WeaponModel::hasNamedWeapon() const
{
    // All slots are checked, not only the read ones, which matches what fileText writes.
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        if (weapon(slot).isNamed())
            return true;
    }
    return false;
}

WeaponStatus WeaponModel::EditDamage(double Amount)
{
    if (!hasNamedWeapon())
        return noWeapon(QStringLiteral("change"));
    // The game reads Damage as a whole number: each product is cut to its whole
    // part, as the game would read it, and one beyond the game's whole numbers
    // refuses the command before any weapon changes.
    std::vector<std::pair<int, QString>> products;
    QStringList skipped;
    int rounded = 0;
    int differs = 0; // the damages the game reads differently afterwards
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        const WeaponRecord &w = weapon(slot);
        if (!w.isNamed())
            continue;
        const QString &damage = w[F::Damage];
        // A damage that is not a whole file number is left as it is and named in the message.
        if (!num::isWholeFileNumber(damage)) {
            skipped << QStringLiteral("%1 [%2] (%3: %4)")
                           .arg(QuoteText(w[F::Name]), QString::number(slot), QuoteText(damage),
                                num::isFileNumber(damage) ? QStringLiteral("not a whole number")
                                                          : QStringLiteral("no number"));
            continue;
        }
        // Damage "25" with Amount 1.5 gives 37.5, cut to 37, which counts as rounded and
        // differing. The cut is toward zero, so -7.5 gives -7. A damage of 0 stays 0 for any
        // finite Amount.
        const double product = static_cast<double>(*num::gameWhole(damage)) * Amount;
        const double whole = std::trunc(product);
        // A single product out of range refuses the whole command. No slot has changed yet,
        // because the writes happen in the loop below.
        if (!std::isfinite(whole) || whole > static_cast<double>(num::kGameWholeMax)
            || whole < static_cast<double>(-num::kGameWholeMax - 1)) {
            return {QStringLiteral("error"),
                    QStringLiteral("Damage was not changed: the damage of %1 [%2], %3, would become %4, beyond the "
                                   "game's whole numbers (%5 to %6)")
                        .arg(QuoteText(w[F::Name]), QString::number(slot), damage,
                             std::isfinite(whole) ? plainNumberText(whole) : QStringLiteral("no number"),
                             QString::number(-num::kGameWholeMax - 1), QString::number(num::kGameWholeMax)),
                    false};
        }
        if (whole != product)
            ++rounded;
        if (whole != static_cast<double>(*num::gameWhole(damage)))
            ++differs;
        // The product is written as the plain text of its whole number.
        products.emplace_back(slot, QString::number(static_cast<qint64>(whole)));
    }
    bool changed = false;
    for (const auto &[slot, text] : products) {
        QString &damage = weapon(slot)[F::Damage];
        // changed compares texts while differs compares values. A damage rewritten in another form
        // therefore counts as a change even when no value differs.
        changed |= text != damage;
        damage = text;
    }
    QString text;
    if (differs > 0) {
        // Any Amount below 1 is reported as a decrease. The figure is Amount × 100, so 0.5 reads
        // "50%".
        text = (Amount < 1 ? QStringLiteral("Damage from all weapons decreased by: ")
                           : QStringLiteral("Damage from all weapons increased by: "))
            + num::toText(Amount * 100) + u'%';
    } else {
        // Nothing to increase or decrease: no success is claimed.
        text = QStringLiteral("No damage was changed");
        if (!products.empty())
            text += skipped.isEmpty() ? QStringLiteral(": the damage of every weapon is 0")
                                      : QStringLiteral(": the damage of every weapon whose damage is a whole number is 0");
    }
    if (!skipped.isEmpty()) {
        text += QStringLiteral(", except the damage of ") + skipped.join(QStringLiteral(", "))
            + QStringLiteral(", which was left as it was");
    }
    if (rounded > 0) {
        text += rounded == 1 ? QStringLiteral("; the damage of 1 weapon was rounded to a whole number")
                             : QStringLiteral("; the damage of %1 weapons was rounded to a whole number").arg(rounded);
    }
    // The kind is "error" whenever any weapon was skipped, even if others changed.
    return {skipped.isEmpty() ? QStringLiteral("info") : QStringLiteral("error"), text, changed};
}

WeaponStatus WeaponModel::setEveryWeapon(int field, const QString &value, const QString &message,
                                         const QString &unchanged)
{
    if (!hasNamedWeapon())
        return noWeapon(QStringLiteral("change"));
    bool changed = false;
    // Every slot of the table is visited. Only named ones are set, and each is assigned even when
    // it already holds value.
    for (WeaponRecord &w : table) {
        if (w.isNamed()) {
            changed |= w[field] != value;
            w[field] = value;
        }
    }
    return {QStringLiteral("info"), changed ? message : unchanged, changed};
}

WeaponStatus WeaponModel::IncreaseClipSize()
{
    return setEveryWeapon(F::ClipSize, QStringLiteral("1000000"), QStringLiteral("Clip size increased for all weapons"),
                          QStringLiteral("The clip size of every weapon is already 1000000"));
}

WeaponStatus WeaponModel::RemoveLoadTimes()
{
    return setEveryWeapon(F::ReloadTime, QStringLiteral("0"),
                          QStringLiteral("Ammo load times are now minimum for each weapon"),
                          QStringLiteral("The ammo load time of every weapon is already 0"));
}

WeaponStatus WeaponModel::DisableNoJumpRocket(int &slot)
{
    // The match is exact and case-sensitive and takes the last such slot. slot is -1 on failure.
    slot = findWeapon(QStringLiteral("RocketLauncher"));
    if (slot < 0) {
        return {QStringLiteral("error"),
                QStringLiteral("There is no weapon named ") + QuoteText(QStringLiteral("RocketLauncher"))
                    + QStringLiteral(", so no weapon was changed"),
                false};
    }
    QString &flags = weapon(slot)[F::Flags];
    // When the bit is already clear, the command changes nothing and reports that.
    if (!weaponFlagTicked(flags, kHeavyBit))
        return {QStringLiteral("info"), QStringLiteral("You can already jump when using the Rocket Launcher"), false};
    // Only the Heavy bit changes; the other bits keep the value the game reads.
    flags = setWeaponFlag(flags, kHeavyBit, false);
    return {QStringLiteral("info"), QStringLiteral("You can now jump when using the Rocket Launcher"), true};
}

} // namespace tq
