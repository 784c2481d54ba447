#include "robustness/formatchecks.h"
#include "robustness/formatchecks_common.h"

#include "handling/model/handlingmodel.h"

#include <QStringList>

namespace tq::robust {

namespace {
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
    handlingReports(model);
    return handlingRoundTrip(model, game::readHandling(bytes), QStringLiteral("handling.cfg"));
}

QString checkHandlingBackup(const QByteArray &bytes)
{
    // A table of two cars; the backup copy restores the first and adds a car
    // made from the first name the backup holds.
    static const QString base = QStringLiteral(
        "; cars\r\n"
        "ALPHA 1700.0 2.2 4.5 1.4 0.0 -0.1 -0.2 75 0.85 0.8 0.5 5 160.0 25.0 R P 8.0 0.55 0 35.0 1.6 0.1 0.3 0.5 "
        "15000 0.25 -0.15 0.5 0002 0 3\r\n"
        "BETA 1200.0 2.0 4.0 1.4 0.0 0.0 -0.1 70 0.8 0.8 0.5 4 150.0 20.0 F P 7.0 0.5 0 30.0 1.4 0.1 0.3 0.5 "
        "9000 0.25 -0.1 0.5 0 1 1\r\n");
    HandlingModel &model = emptyModel<HandlingModel>(0);
    QString error;
    if (!model.load(base, {}, error))
        return QStringLiteral("the base table does not read: ") + error;
    const QString backup = fromFileBytes(bytes);
    const QString backupName = QStringLiteral("handling.backup");
    const QStringList firstLine = splitLines(backup).value(0).split(u' ');
    const QString source = firstLine.value(0);

    const auto checkStatus = [](const HandlingStatus &s, const char *command) -> QString {
        if (s.kind != QLatin1String("info") && s.kind != QLatin1String("error") && !s.kind.isEmpty())
            return QLatin1String(command) + QStringLiteral(": unknown status kind ") + s.kind;
        if (s.kind == QLatin1String("error") && s.changed)
            return QLatin1String(command) + QStringLiteral(": reported an error and changed the table");
        return {};
    };
    QString problem = checkStatus(model.RestoreOriginalLine(0, backup, backupName), "RestoreOriginalLine");
    if (problem.isEmpty())
        problem = checkStatus(model.RestoreOriginalLine(1, backup, backupName), "RestoreOriginalLine");
    if (problem.isEmpty())
        problem = checkStatus(model.AddNewCar(QStringLiteral("NEWCAR"), source, backup, backupName), "AddNewCar");
    if (problem.isEmpty())
        problem = checkStatus(model.AddNewCar(QStringLiteral("OTHER"), QStringLiteral("ALPHA"), backup, backupName),
                              "AddNewCar");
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
