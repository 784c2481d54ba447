#include "robustness/formatchecks.h"
#include "robustness/formatchecks_common.h"

#include "colours/model/carcolsmodel.h"

namespace tq::robust {

namespace {
// A field of the table read as the game reads it once written: commas (and
// CR) are blanks to the game.
QStringList scanField(const QString &text, const char *format)
{
    QByteArray bytes = toFileBytes(text);
    bytes.replace(',', ' ').replace('\r', ' ');
    return game::scanLine(bytes, format, game::Rest::None);
}

// The table as read against the game's reading of the same bytes: each
// colour's R,G,B text read as "%d %d %d" (and as the editor shows it), each
// car's name as a word and its numbers as the game reads them, in pairs. A
// colour's name and radio text, and what a car's values hold after the first
// the game stops at, the game does not read: they are kept for the save and
// not compared.
QString tableAgainstGame(const CarcolsModel &model, const QByteArray &bytes, const QString &file)
{
    const game::Reading reading = game::readCarcols(bytes);
    qsizetype colours = 0;
    while (colours < reading.size() && reading[colours].value(0) == QLatin1String("colour"))
        ++colours;
    if (colours != model.colourcount || reading.size() - colours != model.carcount)
        return file + QStringLiteral(": the table holds %1 colours and %2 cars, the game reads %3 and %4")
                          .arg(model.colourcount)
                          .arg(model.carcount)
                          .arg(colours)
                          .arg(reading.size() - colours);
    for (int i = 0; i < model.colourcount; ++i) {
        const QString &rgb = model.ColourTable[static_cast<std::size_t>(i)].rgb;
        const QStringList game = reading[i].mid(1);
        const QStringList table = scanField(rgb, "ddd");
        const GameRgb read = gameRgb(rgb);
        QStringList inBoxes;
        for (int k = 0; k < read.count; ++k)
            inBoxes << QString::number(read.values[k]);
        const auto differs = [&](const QString &what, const QStringList &values) {
            return file + QStringLiteral(": colour %1 holds the R,G,B text '%2', %3 '%4'; the game reads '%5' from the file")
                              .arg(QString::number(i), shown(rgb), what, values.join(u' '), game.join(u' '));
        };
        if (table != game)
            return differs(QStringLiteral("which the game reads as"), table);
        if (inBoxes != game)
            return differs(QStringLiteral("which the editor shows as"), inBoxes);
    }
    for (int car = 0; car < model.carcount; ++car) {
        const auto slot = static_cast<std::size_t>(car);
        const QStringList &game = reading[colours + car];
        QStringList numbers = scanField(model.CarCombinations[slot], "dddddddddddddddd");
        if (numbers.size() % 2 != 0)
            numbers.removeLast();
        const QString &name = model.CarNames[slot];
        if (name != game.value(1))
            return file + QStringLiteral(": car %1 holds the name '%2'; the game reads '%3' from the file")
                              .arg(QString::number(car), shown(name), shown(game.value(1)));
        if (numbers != game.mid(2))
            return file + QStringLiteral(": car %1 ('%2') holds the colour numbers '%3', which the game reads as "
                                         "'%4'; it reads '%5' from the file")
                              .arg(QString::number(car), shown(name), shown(model.CarCombinations[slot]),
                                   numbers.join(u' '), game.mid(2).join(u' '));
    }
    return {};
}

} // namespace

QString checkCarcolsFile(const QByteArray &bytes)
{
    const QString file = QStringLiteral("carcols.dat");
    CarcolsModel model;
    QString error;
    if (!model.load(fromFileBytes(bytes), {}, error, file)) {
        if (model.colourcount != 0 || model.carcount != 0 || !model.filecomments.isEmpty())
            return QStringLiteral("a failed read changed the model");
        return describeLoadFailure(error, file);
    }
    if (const QString problem = tableAgainstGame(model, bytes, file); !problem.isEmpty())
        return problem;
    // The usage report walks every car; a few colours exercise it.
    for (int slot : {0, 1, model.listedColours() - 1})
        (void)model.usageReport(slot);
    const QString text = model.fileText();
    // The game reads the save as it read the file.
    if (const QString diff = game::compare(game::readCarcols(bytes), game::readCarcols(toFileBytes(text)));
        !diff.isEmpty())
        return roundTripBroken(file, QStringLiteral("the game reads the save differently: ") + diff);
    CarcolsModel again;
    if (!again.load(text, {}, error, file))
        return roundTripBroken(file, QStringLiteral("the written file does not read back: ") + error);
    if (again.colourcount != model.colourcount || again.carcount != model.carcount)
        return roundTripBroken(file, QStringLiteral("%1 colours and %2 cars written, %3 and %4 read back")
                                         .arg(model.colourcount)
                                         .arg(model.carcount)
                                         .arg(again.colourcount)
                                         .arg(again.carcount));
    for (int i = 0; i < model.colourcount; ++i) {
        const ColourEntry &a = model.ColourTable[static_cast<std::size_t>(i)];
        const ColourEntry &b = again.ColourTable[static_cast<std::size_t>(i)];
        if (a != b)
            return roundTripBroken(file, QStringLiteral("colour %1 was '%2' '%3' '%4', reads back as '%5' '%6' '%7'")
                                             .arg(i)
                                             .arg(a.rgb, a.name, a.radio, b.rgb, b.name, b.radio));
    }
    for (int i = 0; i < model.carcount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (again.CarNames[slot] != model.CarNames[slot])
            return roundTripBroken(file, QStringLiteral("car %1 was '%2', reads back as '%3'")
                                             .arg(i)
                                             .arg(model.CarNames[slot], again.CarNames[slot]));
        if (again.CarCombinations[slot] != model.CarCombinations[slot])
            return roundTripBroken(file, QStringLiteral("the colour pairs of car %1 were '%2', read back as '%3'")
                                             .arg(i)
                                             .arg(model.CarCombinations[slot], again.CarCombinations[slot]));
    }
    if (again.filecomments != model.filecomments)
        return roundTripBroken(file, QStringLiteral("the comments changed"));
    if (again.fileText() != text)
        return roundTripBroken(file, QStringLiteral("writing the file read back gives another text"));
    return {};
}

QString checkCarcolsBackup(const QByteArray &bytes)
{
    // Two cars whose colour pairs the backup copy resets.
    static const QString base = QStringLiteral(
        "col\r\n0,0,0\t\t\t\t# 0 black\t\t\t\tJah Radio\r\n240,240,240\t\t\t# 1 white\t\t\tRise FM\r\nend\r\n"
        "car\r\nbanshee, 0,1, 1,0\r\ncheetah, 1,1\r\nend\r\n");
    CarcolsModel model;
    QString error;
    if (!model.load(base, {}, error))
        return QStringLiteral("the base table does not read: ") + error;
    const QString backup = fromFileBytes(bytes);
    // The backup read as Reset reads it: its table against the game's reading.
    CarcolsModel original;
    if (original.load(backup, {}, error, QStringLiteral("carcols.backup"))) {
        if (const QString problem = tableAgainstGame(original, bytes, QStringLiteral("carcols.backup"));
            !problem.isEmpty())
            return problem;
    }
    // What the game reads of each car once saved: the backup's line of that
    // name when Reset took one (the base lists each car once, so the backup
    // must too), else its line in the base.
    const game::Reading backupReading = game::readCarcols(bytes);
    game::Reading expected = game::readCarcols(toFileBytes(base));
    for (int car = 0; car < 2; ++car) {
        const QString name = model.CarNames[static_cast<std::size_t>(car)];
        const ColourStatus s = model.Reset(car, backup, QStringLiteral("carcols.backup"));
        if (s.kind == QLatin1String("error") && s.changed)
            return QStringLiteral("Reset reported an error and changed the table");
        if (!s.changed)
            continue;
        game::Reading lines;
        for (const QStringList &record : backupReading) {
            if (record.value(0) == QLatin1String("car") && record.value(1) == name)
                lines << record;
        }
        if (lines.size() != 1)
            return QStringLiteral("Reset took a backup line for '%1', which the game reads %2 times in the backup")
                .arg(name)
                .arg(lines.size());
        expected[expected.size() - 2 + car] = lines.front();
    }
    const QByteArray written = toFileBytes(model.fileText());
    if (const QString diff = game::compare(expected, game::readCarcols(written)); !diff.isEmpty())
        return QStringLiteral("carcols.dat: the game reads a reset car differently from its backup line: ") + diff;
    return checkCarcolsFile(written);
}

} // namespace tq::robust
