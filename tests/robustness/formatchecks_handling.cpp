#include "robustness/formatchecks.h"
#include "robustness/formatchecks_common.h"

#include "handling/model/handlingmodel.h"
#include "support/gamereading_handling.h"

#include <QStringList>

namespace tq::robust {

namespace {
// "" when each field of the car, read on its own as the game reads that
// field, is what the game reads there from the file (`expected`), else the
// first field that is not.
QString carAsTheGameReads(const HandlingRecord &car, const QStringList &expected)
{
    for (int k = 0; k < HandlingRecord::kFieldCount; ++k) {
        const QString &text = handlingWrittenText(k, car[k]);
        const auto field = [&] {
            return QStringLiteral("'%1' column %2 (%3)")
                .arg(shown(car[HandlingRecord::Name]), handlingColumnLetter(k), handlingFieldName(k));
        };
        // A line of 31 columns and a trailing blank: the game finds no last
        // field there, and the table holds it empty (a save refuses it so).
        if (k >= expected.size()) {
            if (!text.isEmpty())
                return field() + QStringLiteral(" holds '%1' where the game reads no field").arg(shown(text));
            continue;
        }
        const QString read = game::handlingField(k, toFileBytes(text));
        if (read != expected[k])
            return field() + QStringLiteral(" holds '%1', which the game would read as '%2', but it reads '%3' there")
                                 .arg(shown(text), shown(read), shown(expected[k]));
    }
    return {};
}

// The table as read against the game's reading of the same bytes, car by car
// and field by field, so that a field split where the game does not split it
// is caught as soon as the file is read.
QString tableAsTheGameReads(const HandlingModel &model, const game::Reading &game, const QString &what)
{
    if (model.carCount() != game.size())
        return what + QStringLiteral(": the table holds %1 cars, the game reads %2").arg(model.carCount()).arg(game.size());
    for (int slot = 0; slot <= model.LastCar; ++slot) {
        if (const QString why = carAsTheGameReads(model.car(slot), game[slot]); !why.isEmpty())
            return what + QStringLiteral(": car #%1, ").arg(slot + 1) + why;
    }
    return {};
}

// Writes the model, reads the text again and compares; the game must read
// the saved text as `expected`. `what` names the step.
QString handlingRoundTrip(const HandlingModel &model, const game::Reading &expected, const QString &what)
{
    QString text, error;
    if (!model.fileText(kVersion, kDate, text, error, QStringLiteral("handling.cfg")))
        return error.isEmpty() ? what + QStringLiteral(": the save was refused without saying why") : QString();
    if (const QString change = game::compare(expected, game::readHandling(toFileBytes(text))); !change.isEmpty())
        return what + QStringLiteral(": the save changed what the game reads: ") + change;
    HandlingModel &again = emptyModel<HandlingModel>(1);
    if (!again.load(text, {}, error, QStringLiteral("handling.cfg")))
        return what + QStringLiteral(": the written file does not read back: ") + error;
    if (again.LastCar != model.LastCar)
        return what + QStringLiteral(": %1 cars written, %2 read back").arg(model.carCount()).arg(again.carCount());
    for (int slot = 0; slot <= model.LastCar; ++slot) {
        for (int field = 0; field < HandlingRecord::kFieldCount; ++field) {
            if (again.car(slot)[field] != model.car(slot)[field])
                return what + QStringLiteral(": car %1 field %2 was '%3', reads back as '%4'")
                                  .arg(slot + 1)
                                  .arg(handlingFieldName(field), model.car(slot)[field], again.car(slot)[field]);
        }
    }
    QString text2;
    if (!again.fileText(kVersion, kDate, text2, error, QStringLiteral("handling.cfg")))
        return what + QStringLiteral(": the file read back cannot be saved again: ") + error;
    if (text2 != text)
        return what + (model.LastCar < 0 ? QStringLiteral(" without cars") : QString())
               + QStringLiteral(": writing the file read back gives another text");
    return {};
}

// The other texts the handling editor writes from its table.
void handlingReports(const HandlingModel &model)
{
    (void)model.errorReportText(kDate);
    for (const char *type : {"identifier", "acceleration", "velocity", "mass", "money", "other"})
        (void)model.listFileText(QLatin1String(type));
}

} // namespace

QString checkHandlingFile(const QByteArray &bytes)
{
    HandlingModel &model = emptyModel<HandlingModel>(0);
    QString error;
    if (!model.load(fromFileBytes(bytes), {}, error, QStringLiteral("handling.cfg"))) {
        if (model.LastCar != -1 || !model.comments.isEmpty())
            return QStringLiteral("a failed read changed the model");
        return describeLoadFailure(error, QStringLiteral("handling.cfg"));
    }
    const game::Reading reading = game::readHandling(bytes);
    if (const QString why = tableAsTheGameReads(model, reading, QStringLiteral("handling.cfg as read")); !why.isEmpty())
        return why;
    handlingReports(model);
    return handlingRoundTrip(model, reading, QStringLiteral("handling.cfg"));
}

QString checkHandlingBackup(const QByteArray &bytes)
{
    // A table of three cars, ALPHA twice; the backup copy restores them and
    // adds a car made from the first name the backup holds.
    static const QString base = QStringLiteral(
        "; cars\r\n"
        "ALPHA 1700.0 2.2 4.5 1.4 0.0 -0.1 -0.2 75 0.85 0.8 0.5 5 160.0 25.0 R P 8.0 0.55 0 35.0 1.6 0.1 0.3 0.5 "
        "15000 0.25 -0.15 0.5 0002 0 3\r\n"
        "BETA 1200.0 2.0 4.0 1.4 0.0 0.0 -0.1 70 0.8 0.8 0.5 4 150.0 20.0 F P 7.0 0.5 0 30.0 1.4 0.1 0.3 0.5 "
        "9000 0.25 -0.1 0.5 0 1 1\r\n"
        "ALPHA 1750.0 2.2 4.5 1.4 0.0 -0.1 -0.2 75 0.85 0.8 0.5 5 160.0 25.0 R P 8.0 0.55 0 35.0 1.6 0.1 0.3 0.5 "
        "15000 0.25 -0.15 0.5 0002 0 3\r\n");
    HandlingModel &model = emptyModel<HandlingModel>(0);
    QString error;
    if (!model.load(base, {}, error))
        return QStringLiteral("the base table does not read: ") + error;
    const QString backup = fromFileBytes(bytes);
    const QString backupName = QStringLiteral("handling.backup");
    const QStringList firstLine = splitLines(backup).value(0).split(u' ');
    const QString source = firstLine.value(0);
    // The cars as the game reads the backup; a car's line is the first whose
    // name begins with the car's name.
    const game::Reading backupCars = game::readHandling(bytes);
    const auto backupCar = [&](const QString &name) -> const QStringList * {
        for (const QStringList &car : backupCars) {
            if (!name.isEmpty() && car.value(0).startsWith(name))
                return &car;
        }
        return nullptr;
    };

    // A command that reports an error changes nothing; one that reports
    // success leaves the car of `slot` as the game reads the backup's line of
    // `source`, under `newName` when that is given.
    const auto checkCommand = [&](const char *command, int slot, const QString &sourceName, const QString &newName,
                                  const auto &run) -> QString {
        const HandlingRecord before = model.car(slot);
        const int lastBefore = model.LastCar;
        const HandlingStatus s = run();
        const QString what = QLatin1String(command);
        if (s.kind != QLatin1String("info") && s.kind != QLatin1String("error") && !s.kind.isEmpty())
            return what + QStringLiteral(": unknown status kind ") + s.kind;
        if (s.kind != QLatin1String("info")) {
            if (s.changed || model.LastCar != lastBefore || model.car(slot) != before)
                return what + QStringLiteral(": reported an error and changed the table");
            return {};
        }
        const QStringList *line = backupCar(sourceName);
        if (!line)
            return what + QStringLiteral(": reported success, but the game reads no backup line of '%1'")
                              .arg(shown(sourceName));
        // A line of 31 fields and a trailing blank gives a car with an empty
        // last field, as the file does when it is read (carAsTheGameReads).
        QStringList expected = *line;
        if (!newName.isEmpty())
            expected[0] = upperCaseName(newName);
        if (const QString why = carAsTheGameReads(model.car(slot), expected); !why.isEmpty())
            return what + QStringLiteral(": car #%1 is not the backup's line as the game reads it: ").arg(slot + 1) + why;
        return {};
    };
    const auto restore = [&](int slot) {
        return checkCommand("RestoreOriginalLine", slot, model.car(slot)[HandlingRecord::Name], QString(),
                            [&] { return model.RestoreOriginalLine(slot, backup, backupName); });
    };
    const auto add = [&](const QString &newName, const QString &sourceName) {
        return checkCommand("AddNewCar", model.LastCar + 1, sourceName, newName,
                            [&] { return model.AddNewCar(newName, sourceName, backup, backupName); });
    };
    // The first ALPHA is a line the game does not read: restoring it is refused.
    const HandlingStatus copy = model.RestoreOriginalLine(0, backup, backupName);
    if (copy.kind != QLatin1String("error") || copy.changed)
        return QStringLiteral("RestoreOriginalLine: restored a car the game does not read");
    QString problem = restore(1);
    if (problem.isEmpty())
        problem = restore(2);
    if (problem.isEmpty())
        problem = add(QStringLiteral("NEWCAR"), source);
    if (problem.isEmpty())
        problem = add(QStringLiteral("OTHER"), QStringLiteral("ALPHA"));
    if (!problem.isEmpty())
        return problem;
    handlingReports(model);
    // The game reads each car as the table holds it, codes for words.
    QByteArray cars;
    for (int slot = 0; slot <= model.LastCar; ++slot) {
        QStringList fields;
        for (int k = 0; k < HandlingRecord::kFieldCount; ++k)
            fields << handlingWrittenText(k, model.car(slot)[k]);
        // CR LF, as the editor writes: a last field that is a lone CR stays one.
        cars += toFileBytes(fields.join(u'\t')) + "\r\n";
    }
    return handlingRoundTrip(model, game::readHandling(cars), QStringLiteral("handling.cfg after the backup's cars"));
}

} // namespace tq::robust
