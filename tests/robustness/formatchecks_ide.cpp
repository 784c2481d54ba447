#include "robustness/formatchecks.h"
#include "robustness/formatchecks_common.h"

#include "objects/model/idemodel.h"
#include "support/gamereading_ide.h"

#include <QHash>

namespace tq::robust {

namespace {
// The section a table is read from.
QString sectionWord(IdeKind kind)
{
    switch (kind) {
    case IdeKind::Ped:
        return QStringLiteral("peds");
    case IdeKind::Car:
        return QStringLiteral("cars");
    case IdeKind::Cutscene:
        return QStringLiteral("hier");
    default:
        return QStringLiteral("objs");
    }
}

// The first field of a definition that the table holds otherwise than the
// game reads it from the same line (`reading`: the section, the id, then what
// the game reads), or "". Each field is read alone with the game's conversion
// for it; the fields the line holds beyond the record's own follow as words.
QString definitionAsTheGameReadsIt(const DefTable &table, int id, const QStringList &reading)
{
    const DefTableInfo &info = table.info();
    const bool ped = info.kind == IdeKind::Ped;
    QStringList held;
    for (int k = 0; k < info.fieldCount; ++k)
        held << table[id][static_cast<std::size_t>(k)];
    // The game reads a ped line to its seventh field and no further: what the
    // editor keeps after it (a remark, more fields) is not the game's.
    if (!ped)
        held += table.extras(id);
    const char *format = game::ideLineFormat(reading.front().toLatin1(), toFileBytes(reading.mid(1).join(u' ')));
    // The conversions after the id. Where one finds nothing, the game reads no
    // more of a ped line, and the rest of the others as words.
    const FieldDifference d = firstDifferenceFromGame(held, reading.mid(2), *format ? format + 1 : format, !ped);
    if (d.field < 0)
        return {};
    const int k = d.field;
    const QString field = k < info.fieldCount ? QLatin1String(info.columns[static_cast<std::size_t>(k)].name)
                                              : QStringLiteral("word %1 after the fields").arg(k - info.fieldCount + 1);
    return QStringLiteral("%1 %2: its %3 holds '%4', the game reads '%5' there%6")
        .arg(QLatin1String(info.word), QString::number(id), field, shown(held.value(k)), shown(reading.value(k + 2)),
             d.separator ? QStringLiteral(", and the value holds a separator of the game's") : QString());
}

// The first record of the tables that differs from the game's reading of the
// same bytes, or "": every line of a table's section with an id of the table's
// range is the record of that id, read as the game reads it.
QString tablesAsTheGameReadsThem(const IdeModel &model, const game::Reading &reading)
{
    QHash<QString, QList<const QStringList *>> lines;
    for (const QStringList &record : reading) {
        if (record.size() >= 2)
            lines[record[0] + u' ' + record[1]] << &record;
    }
    for (const IdeKind kind : {IdeKind::Ped, IdeKind::Car, IdeKind::Wheel, IdeKind::Weapon, IdeKind::Cutscene,
                               IdeKind::Misc}) {
        const DefTable &table = model.table(kind);
        const DefTableInfo &info = table.info();
        for (int id = info.first; id <= info.last; ++id) {
            const QList<const QStringList *> read = lines.value(sectionWord(kind) + u' ' + QString::number(id));
            if (read.size() != (table.exists(id) ? 1 : 0))
                return QStringLiteral("the table %1 %2 %3, the game reads %4 lines of it")
                    .arg(table.exists(id) ? QStringLiteral("holds") : QStringLiteral("does not hold"),
                         QLatin1String(info.word), QString::number(id), QString::number(read.size()));
            if (read.isEmpty())
                continue;
            if (const QString why = definitionAsTheGameReadsIt(table, id, *read.front()); !why.isEmpty())
                return why;
        }
    }
    return {};
}
} // namespace

QString checkIdeFile(const QByteArray &bytes)
{
    const QString file = QStringLiteral("default.ide");
    IdeModel model;
    QString error;
    if (!model.load(fromFileBytes(bytes), {}, error, file))
        return describeLoadFailure(error, file);
    // The tables as read are the game's reading of the same bytes, record by
    // record and field by field, so that no command writes through a
    // misplaced field.
    if (const QString why = tablesAsTheGameReadsThem(model, game::readIde(bytes)); !why.isEmpty())
        return QStringLiteral("default.ide: the tables differ from the game's reading: ") + why;
    for (const char *vtype : {"normal", "poorfamily", "richfamily", "executive", "worker", "big", "taxi", "moped",
                              "motorbike", "leisureboat", "workerboat", "ignore"})
        (void)model.ListVehicles(QLatin1String(vtype));
    QString text;
    if (!model.fileText(QStringLiteral("1.2"), kDate, text, error, file))
        return error.isEmpty() ? roundTripBroken(file, QStringLiteral("the save was refused without saying why"))
                               : QString();
    const QString changed = game::compare(game::readIde(bytes), game::readIde(toFileBytes(text)));
    if (!changed.isEmpty())
        return roundTripBroken(file, QStringLiteral("the save changes what the game reads: ") + changed);
    IdeModel again;
    if (!again.load(text, {}, error, file))
        return roundTripBroken(file, QStringLiteral("the written file does not read back: ") + error);
    for (IdeKind kind : {IdeKind::Ped, IdeKind::Car, IdeKind::Wheel, IdeKind::Weapon, IdeKind::Cutscene,
                         IdeKind::Misc}) {
        const DefTable &a = model.table(kind);
        const DefTable &b = again.table(kind);
        for (int id = a.info().first; id <= a.info().last; ++id) {
            if (a.exists(id) != b.exists(id) || (a.exists(id) && a[id] != b[id]))
                return roundTripBroken(file, QStringLiteral("%1 %2 changed on the round trip")
                                                 .arg(QLatin1String(a.info().word))
                                                 .arg(id));
        }
    }
    return sameSecondSave(file, text, [&](QString &out, QString &why) {
        return again.fileText(QStringLiteral("1.2"), kDate, out, why, file);
    });
}

} // namespace tq::robust
