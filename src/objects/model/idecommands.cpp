// The Options > "Default.IDE" commands that change the tables. They touch
// only records the file has: a slot without its key field stays empty, so no
// command makes a record appear that the player did not have.
#include "objects/model/idemodel.h"

#include "platform/model/numbers.h"
#include "shell/model/miscfunctions.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace tq {

namespace {
using C = CarDef;
using P = PedDef;

// A preset that found every value already set says so rather than reporting a change.
IdeStatus info(const QString &text, bool changed)
{
    // A change returns the text as is, with true. Otherwise the final full stop is dropped and a
    // note is appended, with false; for example, "Extreme tire mode enabled" becomes "Extreme tire
    // mode enabled; nothing was changed, ...".
    if (changed)
        return {QStringLiteral("info"), text, true};
    QString said = text;
    if (said.endsWith(u'.'))
        said.chop(1);
    return {QStringLiteral("info"), said + QStringLiteral("; nothing was changed, as the file already had these values"),
            false};
}

IdeStatus error(const QString &text)
{
    return {QStringLiteral("error"), text, false};
}

// Sets a field; true when its text changed.
bool set(Definition &record, int field, const QString &text)
{
    // Comparing before writing lets callers OR the results to learn whether any field really
    // changed.
    QString &f = record[static_cast<std::size_t>(field)];
    if (f == text)
        return false;
    f = text;
    return true;
}

// "vehicle 101", "vehicles 101 and 119", "vehicles 92, 101 and 119".
QString idList(const QList<int> &ids)
{
    QStringList n;
    for (const int id : ids)
        n << QString::number(id);
    // The last number is taken off so it can be joined with "and": for {92, 101, 119}, n becomes
    // "92, 101" and the result is "vehicles 92, 101 and 119". Callers pass only non-empty lists.
    const QString last = n.takeLast();
    return (ids.size() == 1 ? QStringLiteral("vehicle ") : QStringLiteral("vehicles "))
           + (n.isEmpty() ? last : n.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last);
}

QString notInFile(const QList<int> &missing)
{
    return idList(missing) + (missing.size() == 1 ? QStringLiteral(" is") : QStringLiteral(" are"))
           + QStringLiteral(" not in the file");
}

// Lets a ped drive every class: the seven class bits are set, the other bits
// the game reads kept. A mask that already has them keeps its text.
bool allowAllClasses(QString &mask)
{
    // 0x7F covers the low seven bits. A value of 0x05 becomes 0x7F and 0x180 becomes 0x1FF, both
    // written back through hexMask.
    const quint32 value = maskValue(mask);
    if ((value & 0x7F) == 0x7F)
        return false;
    mask = hexMask(value | 0x7F);
    return true;
}
} // namespace

QString IdeModel::ListVehicles(const QString &vtype, int *count) const
{
    QString list;
    int n = 0;
    // Every vehicle command in this file scans ids 90 to 159. An absent id is skipped before its
    // class is compared.
    for (int id = 90; id <= 159; ++id) {
        const Definition &r = CarDefs[id];
        if (!CarDefs.exists(id) || r[C::Class] != vtype)
            continue;
        const QString &name = r[C::GameName];
        // Only the first letter of the game name stays upper case, followed by the id in brackets;
        // for example, "CAR" at id 95 gives "Car\t [95]".
        list += QStringLiteral("\r\n") + name.left(1).toUpper() + name.mid(1).toLower() + QStringLiteral("\t [")
                + QString::number(id) + u']';
        ++n;
    }
    // count may be null, as in the window's call, since the message already states n.
    if (count)
        *count = n;
    return QStringLiteral("Vehicles found for ") + QuoteText(vtype) + QStringLiteral(":  \r\n") + list
           + QStringLiteral("\r\n\r\n") + QString::number(n) + QStringLiteral(" vehicles found.");
}

bool typedTireSize(const QString &answer, QString &size, QString &why)
{
    const QString t = answer.trimmed();
    // The game reads "." only: a size typed with the user's sign is written with ".".
    QString text = t;
    // Text already in the file's form is kept as typed. Only a number in the user's form is
    // converted; for example, "1,5" with a comma decimal sign becomes "1.5". The result is then
    // checked by floatProblem.
    if (!num::isFileNumber(t) && num::isNumber(t))
        text = num::toFileText(num::toNumber(t));
    const QString problem = floatProblem(text);
    if (!problem.isEmpty()) {
        why = QStringLiteral("The tire size %1 was not used: it %2").arg(QuoteText(t), problem);
        return false;
    }
    size = text;
    return true;
}

IdeStatus IdeModel::ExtremeTires(const QString &Size)
{
    bool any = false;
    bool changed = false;
    for (int id = 90; id <= 159; ++id) {
        // Only vehicles that already have a wheel scale are changed, so no field is added to a
        // line that lacked one.
        if (!CarDefs.exists(id) || CarDefs[id][C::WheelScale].isEmpty())
            continue;
        any = true;
        changed |= set(CarDefs[id], C::WheelScale, Size);
    }
    // any separates "nothing to change", which is an error, from "every scale already equal",
    // which is info with changed false.
    if (!any)
        return error(QStringLiteral("No vehicle has a wheel scale, so no tire size was changed"));
    return info(QStringLiteral("Extreme tire mode enabled"), changed);
}

IdeStatus IdeModel::raiseVehicle(int id, const char *what, const char *message, bool onNormalRoads)
{
    // The command is about this vehicle alone: without it there is nothing to do.
    if (!CarDefs.exists(id))
        return error(QStringLiteral("Vehicle %1 (%2) is not in the file, so nothing was changed")
                         .arg(id)
                         .arg(QLatin1String(what)));
    // Frequency is always set to 100. MrWhoopee also gets level 7 and class poorfamily, while the
    // Securicar keeps its own values.
    bool changed = set(CarDefs[id], C::Frequency, QStringLiteral("100"));
    if (onNormalRoads) {
        changed |= set(CarDefs[id], C::Level, QStringLiteral("7"));
        changed |= set(CarDefs[id], C::Class, QStringLiteral("poorfamily"));
    }
    return info(QLatin1String(message), changed);
}

IdeStatus IdeModel::IncSecuricar()
{
    return raiseVehicle(118, "the Securicar", "The Securicar will appear more in Liberty City.", false);
}

IdeStatus IdeModel::IncMrWhoopee()
{
    return raiseVehicle(113, "the MrWhoopee ice cream van",
                        "The MrWhoopee IceCream Van will appear more in Liberty City.", true);
}

IdeStatus IdeModel::IncFrq()
{
    // Every vehicle with a frequency, other than these four, drops to 1. These four then get
    // frequency 100, class poorfamily and level 7.
    static constexpr int kFast[] = {92, 101, 105, 119};
    bool any = false;
    bool changed = false;
    for (int id = 90; id <= 159; ++id) {
        if (!CarDefs.exists(id))
            continue;
        any = true;
        // The fast vehicles get their own frequency below, not this one first.
        if (!CarDefs[id][C::Frequency].isEmpty() && std::find(std::begin(kFast), std::end(kFast), id) == std::end(kFast))
            changed |= set(CarDefs[id], C::Frequency, QStringLiteral("1"));
    }
    // This error fires only for a file without vehicles. Missing fast ids are named in the info
    // text instead, e.g. " (vehicle 105 is not in the file)".
    if (!any)
        return error(QStringLiteral("The file has no vehicles, so no frequency was changed"));
    QList<int> missing;
    for (const int id : kFast) {
        if (!CarDefs.exists(id)) {
            missing << id;
            continue;
        }
        changed |= set(CarDefs[id], C::Frequency, QStringLiteral("100"));
        changed |= set(CarDefs[id], C::Class, QStringLiteral("poorfamily"));
        changed |= set(CarDefs[id], C::Level, QStringLiteral("7"));
    }
    QString text = QStringLiteral("Faster vehicles will appear more in Liberty City now");
    if (!missing.isEmpty())
        text += QStringLiteral(" (") + notInFile(missing) + u')';
    return info(text, changed);
}

IdeStatus IdeModel::EnableGangCars()
{
    // The classes are indexed by id - 132: 132 and 133 get worker, 134 to 136 executive, 137
    // poorfamily, 138 richfamily and 139 worker.
    static const char *const kClasses[] = {"worker",    "worker",     "executive", "executive",
                                           "executive", "poorfamily", "richfamily", "worker"};
    bool changed = false;
    QList<int> missing;
    for (int id = 132; id <= 139; ++id) {
        if (!CarDefs.exists(id)) {
            missing << id;
            continue;
        }
        changed |= set(CarDefs[id], C::Frequency, QStringLiteral("10"));
        changed |= set(CarDefs[id], C::Level, QStringLiteral("7"));
        changed |= set(CarDefs[id], C::Class, QLatin1String(kClasses[id - 132]));
    }
    // 8 is the count of ids 132 to 139, so this is an error only when all of them are absent. When
    // some are absent, they are named in the info text.
    if (missing.size() == 8)
        return error(QStringLiteral("The gang cars (vehicles 132 to 139) are not in the file, so nothing was changed"));
    QString text = QStringLiteral("All gang cars enabled");
    if (!missing.isEmpty())
        text += QStringLiteral(" (") + notInFile(missing) + u')';
    return info(text, changed);
}

IdeStatus IdeModel::MakeNormal(const QString &Car, const QString &Section, int TXD)
{
    // A TXD of 1 matches the TXD name, any other value the game name. The stored field is
    // lower-cased but Car is not, so Car must be lower case to match.
    const int keyField = TXD == 1 ? C::TxdName : C::GameName;
    for (int id = 90; id <= 159; ++id) {
        if (!CarDefs.exists(id) || CarDefs[id][keyField].toLower() != Car)
            continue;
        // Only the first matching id is changed and reported; later ids with the same name stay as
        // they are.
        bool changed = set(CarDefs[id], C::Class, Section);
        changed |= set(CarDefs[id], C::Frequency, QStringLiteral("10"));
        changed |= set(CarDefs[id], C::Level, QStringLiteral("7"));
        return info(QStringLiteral("The ") + QuoteText(Car) + QStringLiteral(" will now be driven by peds on normal roads"),
                    changed);
    }
    return error(QStringLiteral("No vehicle has the %1 %2, so nothing was changed")
                     .arg(TXD == 1 ? QStringLiteral("TXD name") : QStringLiteral("game name"), QuoteText(Car)));
}

IdeStatus IdeModel::Ped2Criminal()
{
    bool any = false;
    bool changed = false;
    // Only ped ids 7 to 89 are changed, so ids below 7 keep their types.
    for (int id = 7; id <= 89; ++id) {
        if (!PedDefs.exists(id))
            continue;
        any = true;
        changed |= set(PedDefs[id], P::PedType, QStringLiteral("STAT_CRIMINAL"));
    }
    if (!any)
        return error(QStringLiteral("The file has no peds from 7 to 89, so no ped type was changed"));
    return info(QStringLiteral("All peds will now be more aggresive"), changed);
}

IdeStatus IdeModel::ProsDrive()
{
    bool any = false;
    bool changed = false;
    // Only peds whose type is exactly STAT_PROSTITUTE get the seven class bits; the masks of all
    // other peds are untouched.
    for (int id = 0; id <= 89; ++id) {
        if (!PedDefs.exists(id) || PedDefs[id][P::PedType] != QStringLiteral("STAT_PROSTITUTE"))
            continue;
        any = true;
        changed |= allowAllClasses(PedDefs[id][P::VehicleMask]);
    }
    if (!any)
        return error(QStringLiteral("No ped has the type 'STAT_PROSTITUTE', so nothing was changed"));
    return info(QStringLiteral("Prostitutes will now drive all vehicles."), changed);
}

IdeStatus IdeModel::AllDrive()
{
    bool any = false;
    bool changed = false;
    // This works like ProsDrive without the type test, covering every ped id from 0 to 89 that the
    // file has.
    for (int id = 0; id <= 89; ++id) {
        if (!PedDefs.exists(id))
            continue;
        any = true;
        changed |= allowAllClasses(PedDefs[id][P::VehicleMask]);
    }
    if (!any)
        return error(QStringLiteral("The file has no peds, so nothing was changed"));
    return info(QStringLiteral("All peds will now drive all vehicles."), changed);
}

} // namespace tq
