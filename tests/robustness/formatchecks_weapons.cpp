#include "robustness/formatchecks.h"
#include "robustness/formatchecks_common.h"

#include "weapons/model/weaponfile.h"
#include "weapons/model/weaponmodel.h"

#include <algorithm>

namespace tq::robust {

namespace {

// How the game reads a weapon's 22 fields: names and the fire type as words,
// whole numbers (%d) and floats (%f).
constexpr char kGameFields[] = "ssfddddfffffffssffffdd";
static_assert(sizeof(kGameFields) == WeaponRecord::kFieldCount + 1);

// A field as the file holds it: a removal mark's blank is held as a blank and
// written "_", and the game reads the name as written.
QString fileText(const WeaponRecord &w, int k)
{
    return k == WeaponRecord::Name ? writtenWeaponName(w[k]) : w[k];
}

// The weapons as the editor holds them against the game's reading of the same
// bytes, field by field: each field of the table read as the game reads that
// field must be what the game read there. "" when all agree.
QString tableAgainstGame(const WeaponModel &model, const game::Reading &game)
{
    if (model.count != game.size())
        return QStringLiteral("the editor holds %1 weapons, the game reads %2").arg(model.count).arg(game.size());
    for (int slot = 0; slot < model.count; ++slot) {
        const WeaponRecord &w = model.weapon(slot);
        const QStringList &read = game[slot];
        const auto differs = [&](int k, const QString &held, const QString &what) {
            return QStringLiteral("weapon %1 (%2), %3 (column %4) holds '%5', %6")
                .arg(QString::number(slot + 1), shown(w[WeaponRecord::Name]), weaponFieldName(k),
                     weaponColumnLetter(k), shown(held), what);
        };
        const auto gameReads = [&](int k) {
            return QStringLiteral("where the game reads '%1'").arg(shown(read.value(k)));
        };
        // No field holds what the game splits a line at, also where the game
        // does not read the field in its column.
        for (int k = 0; k < WeaponRecord::kFieldCount; ++k) {
            const QByteArray bytes = toFileBytes(fileText(w, k));
            if (bytes.isEmpty() || std::any_of(bytes.begin(), bytes.end(), game::isSpace))
                return differs(k, fileText(w, k), QStringLiteral("where the game splits its fields"));
        }
        for (int k = 0; k < WeaponRecord::kFieldCount; ++k) {
            const QByteArray bytes = toFileBytes(fileText(w, k));
            const char conversion[] = {kGameFields[k], '\0'};
            const QStringList value = game::scanLine(bytes, conversion, game::Rest::None);
            if (value.isEmpty()) {
                // The game stops reading the line at this field: what it keeps
                // of the line from here are its words as written.
                for (int rest = k; rest < WeaponRecord::kFieldCount; ++rest) {
                    if (fileText(w, rest) != read.value(rest))
                        return differs(rest, fileText(w, rest), gameReads(rest));
                }
                break;
            }
            if (value.first() != read.value(k))
                return differs(k, fileText(w, k), gameReads(k));
            // A field the game reads only in part (a fraction or an exponent
            // in a whole-number field, letters after a number) leaves the rest
            // to its next field: from here on the game's fields no longer fall
            // on the editor's columns. The editor keeps such a line's texts as
            // read and writes them back as they stand; the game's reading of
            // the save is held to its reading of the input below.
            if (game::scanLine(bytes, conversion, game::Rest::Always).size() > 1)
                break;
        }
    }
    return {};
}

} // namespace

QString checkWeaponFile(const QByteArray &bytes)
{
    const QString file = QStringLiteral("weapon.dat");
    WeaponModel &model = emptyModel<WeaponModel>(0);
    QString error;
    if (!model.load(fromFileBytes(bytes), {}, error, file)) {
        if (model.count != 0)
            return QStringLiteral("a failed read changed the model");
        return describeLoadFailure(error, file);
    }
    const game::Reading asRead = game::readWeapons(bytes);
    if (const QString differs = tableAgainstGame(model, asRead); !differs.isEmpty())
        return file + QStringLiteral(": the editor's table is not the game's reading: ") + differs;
    QString text;
    if (!model.fileText(kVersion, kDate, text, error, file))
        return error.isEmpty() ? roundTripBroken(file, QStringLiteral("the save was refused without saying why"))
                               : QString();
    if (const QString change = game::compare(asRead, game::readWeapons(toFileBytes(text))); !change.isEmpty())
        return roundTripBroken(file, QStringLiteral("the save changed what the game reads: ") + change);
    WeaponModel &again = emptyModel<WeaponModel>(1);
    if (!again.load(text, {}, error, file))
        return roundTripBroken(file, QStringLiteral("the written file does not read back: ") + error);
    if (again.count != model.count)
        return roundTripBroken(file, QStringLiteral("%1 weapons written, %2 read back").arg(model.count).arg(again.count));
    const auto same = [](const WeaponRecord &a, const WeaponRecord &b) { return a.fields == b.fields; };
    if (const int i = firstDifference(model.table, again.table, same); i >= 0)
        return roundTripBroken(file, QStringLiteral("weapon %1 (%2) changed on the round trip")
                                         .arg(i + 1)
                                         .arg(model.weapon(i)[WeaponRecord::Name]));
    return sameSecondSave(file, text, [&](QString &out, QString &why) {
        return again.fileText(kVersion, kDate, out, why, file);
    });
}

} // namespace tq::robust
