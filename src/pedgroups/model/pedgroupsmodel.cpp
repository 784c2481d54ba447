/*
 * Holds the pedgrp.dat tables (kAreaSlots slots of an area name and a ped list, plus the header
 * comments) and the known-ped list, and runs the editor's commands on them. load and setKnownPeds
 * build local copies and replace the members only on success, so a failed read keeps the earlier
 * tables. fileText checks every slot with areaProblem before it gives back any text. Most commands
 * first check that there are areas to change, snapshot AreaPeds, change it, and report through
 * doneOrUnchanged whether anything differed. listedAreas bounds the commands that visit every
 * area.
 */
#include "pedgroups/model/pedgroupsmodel.h"

#include "platform/model/folders.h"
#include "platform/model/settings.h"
#include "shell/model/miscfunctions.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace tq {

namespace {

// Every written line ends in CR LF, header lines included.
const QString kCrLf = QStringLiteral("\r\n");

// With no file name the detail alone is the message, its first letter raised: "area #3 (no name)
// has no peds" becomes "Area #3 (no name) has no peds". With a name it becomes "Cannot save
// 'path': detail".
QString fileError(const char *verb, const QString &fileName, const QString &detail)
{
    if (fileName.isEmpty()) {
        QString text = detail;
        if (!text.isEmpty())
            text[0] = text[0].toUpper();
        return text;
    }
    return QStringLiteral("Cannot %1 %2: %3")
        .arg(QLatin1String(verb), QuoteText(QDir::toNativeSeparators(fileName)), detail);
}

// Int(count x r), kept inside the list whatever the source gives.
qsizetype pick(qsizetype count, const RandomSource &next)
{
    // With count 8, r = 0.99 gives floor(7.92) = 7, and a source returning 1.0 would give 8, which
    // the clamp turns into 7. Callers pass a nonzero count: randomPeds after canChooseRandomPeds,
    // and SetGangWars with 14.
    const auto i = static_cast<qsizetype>(std::floor(static_cast<double>(count) * next()));
    return std::clamp<qsizetype>(i, 0, count - 1);
}

// The area that SetArea and SetLiberty store: eight copies of one name.
QStringList repeated(const QString &ped)
{
    return QStringList(kPedsPerArea, ped);
}

} // namespace

// Counts down from the last slot past the empty ones, so gaps before the last used slot still
// count: slots 0–4 and 6 in use gives 7.
int PedGroupsModel::listedAreas() const
{
    int n = kAreaSlots;
    while (n > 0 && AreaNames[static_cast<std::size_t>(n - 1)].isEmpty()
           && AreaPeds[static_cast<std::size_t>(n - 1)].isEmpty())
        --n;
    return n;
}

// Rebuilds the ped list from the eight box texts. With later {"a","b"}, box 7 reading "cop,a,b"
// gives eighth "cop", then "a" and "b", ten names in all. If box 7 was edited to "cop,a", the tail
// no longer matches, so "cop,a" stays one eighth name, which fileText later refuses for its comma.
void PedGroupsModel::storeBoxes(int index, const QStringList &boxes, const QStringList &later)
{
    QStringList peds;
    for (int k = 0; k < kPedsPerArea - 1; ++k)
        peds << boxes.value(k);
    // The later names were shown after the eighth; anything else typed there,
    // a comma included, is the eighth name.
    QString eighth = boxes.value(kPedsPerArea - 1);
    const QString tail = later.isEmpty() ? QString() : u',' + later.join(u',');
    const bool keepLater = !tail.isEmpty() && eighth.endsWith(tail);
    if (keepLater)
        eighth.chop(tail.size());
    peds << eighth;
    if (keepLater)
        peds << later;
    // Replaces the whole list of the slot; the index is not range-checked here.
    AreaPeds[static_cast<std::size_t>(index)] = peds;
}

// Gives Loaded, Damaged (a line lacking eight peds) or Failed (more areas than slots), with the
// message in `error`; only Loaded touches the members.
PedGroupsModel::LoadResult PedGroupsModel::load(const QString &text, const EventPump &pump, QString &error,
                                                const QString &fileName)
{
    // Read into new tables, so that a damaged or failed file leaves nothing half-read.
    std::array<QString, kAreaSlots> names;
    std::array<QStringList, kAreaSlots> peds;
    QString header;
    int areas = 0;
    // Lines as the game splits them: a lone CR stays inside its line, where
    // the game reads it as part of a name or of a comment.
    QStringList lines = splitGameLines(text);
    // A CR ending the file's last line is dropped like one before a line feed.
    if (!lines.isEmpty() && lines.last().endsWith(u'\r') && !text.endsWith(u'\n'))
        lines.last().chop(1);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        QString name;
        QStringList list;
        // A line that begins with "#" is a comment and is not parsed. An indented one goes through
        // ParseAreaLine, which gives NoPeds when no name comes before the "#".
        const AreaLineResult result = line.startsWith(u'#') ? AreaLineResult::NoPeds : ParseAreaLine(line, name, list);
        if (result == AreaLineResult::NoPeds) {
            // A comment, indented or not, stays with the header; an empty line goes.
            if (line.contains(u'#')) {
                // Kept comments are written back ahead of the areas by fileText.
                header += line;
                header += kCrLf;
            }
        } else if (areas >= kAreaSlots) {
            // The overflow test comes before the damage test, so a damaged line past the last slot
            // is reported as overflow.
            error = fileError("read", fileName,
                              QStringLiteral("line %1 holds area %2, and the editor holds at most %3 areas")
                                  .arg(i + 1)
                                  .arg(areas + 1)
                                  .arg(kAreaSlots));
            return LoadResult::Failed;
        } else if (result == AreaLineResult::Damaged) {
            error = fileError("read", fileName,
                              QStringLiteral("line %1 does not hold the eight peds of an area").arg(i + 1));
            return LoadResult::Damaged;
        } else {
            // A line of peds without "# name" is an area all the same: the
            // game takes it as the next group.
            names[static_cast<std::size_t>(areas)] = name;
            peds[static_cast<std::size_t>(areas)] = list;
            ++areas;
        }
        // Runs once per line when the caller supplies it.
        if (pump)
            pump();
    }
    // The members change only here, after every line has been read.
    AreaNames = std::move(names);
    AreaPeds = std::move(peds);
    HeaderText = header;
    return LoadResult::Loaded;
}

// Reads peds1, peds2, ... up to the first missing or empty key, so a gap ends the list: peds3
// after an empty peds2 is never read.
bool PedGroupsModel::loadKnownPeds(const EventPump &pump, QString &error)
{
    QStringList values;
    for (int k = 1;; ++k) {
        const QString value = ReadINI(QStringLiteral("lists"), QStringLiteral("peds%1").arg(k));
        if (value.isEmpty())
            break;
        values << value;
    }
    return setKnownPeds(values, pump, error);
}

bool PedGroupsModel::setKnownPeds(const QStringList &values, const EventPump &pump, QString &error)
{
    QStringList known;
    for (const QString &value : values) {
        // "a,b," gives a, b and a trailing empty piece, which is dropped below; an empty piece
        // inside, as in "a,,b", stays a name.
        QStringList pieces = value.split(u',');
        // The piece after a final comma is no name.
        if (value.endsWith(u','))
            pieces.removeLast();
        for (const QString &piece : std::as_const(pieces)) {
            // The limit counts names across all keys; on overflow KnownPeds keeps its old value.
            if (known.size() >= kMaxKnownPeds) {
                error = QStringLiteral("Cannot read the known peds of 'info.ini': its [lists] keys peds1, peds2, ... "
                                       "hold more than %1 names")
                            .arg(kMaxKnownPeds);
                return false;
            }
            known << piece;
            if (pump)
                pump();
        }
    }
    KnownPeds = known;
    return true;
}

bool PedGroupsModel::fileText(QString &text, QString &error, const QString &path) const
{
    QString out;
    out.reserve(HeaderText.size() + 2 + kAreaSlots * 128);
    out += HeaderText;
    // A blank line between header and areas; load drops empty lines, so the blank line does not
    // pile up over saves.
    out += kCrLf;
    for (int i = 0; i < kAreaSlots; ++i) {
        const QStringList &peds = AreaPeds[static_cast<std::size_t>(i)];
        const QString &name = AreaNames[static_cast<std::size_t>(i)];
        // An area that reads back short would be taken for a damaged file.
        if (const QString problem = areaProblem(i, name, peds); !problem.isEmpty()) {
            error = fileError("save", path, problem);
            return false;
        }
        // Empty slots write nothing, and load fills slots in order, so gaps close when the file is
        // read again.
        if (peds.isEmpty())
            continue;
        appendAreaLine(out, peds, name);
        out += kCrLf;
    }
    text = out;
    return true;
}

// -- Commands

bool PedGroupsModel::hasAreas(PedGroupStatus &status) const
{
    if (listedAreas() > 0)
        return true;
    status = {QStringLiteral("error"), QStringLiteral("There are no areas to change"), false};
    return false;
}

// The index must fall among the listed areas; -1, meaning no area is shown, fails with "No area is
// shown".
bool PedGroupsModel::isShown(int index, PedGroupStatus &status) const
{
    if (!hasAreas(status))
        return false;
    if (index >= 0 && index < listedAreas())
        return true;
    status = {QStringLiteral("error"), QStringLiteral("No area is shown"), false};
    return false;
}

QStringList PedGroupsModel::usableKnownPeds() const
{
    QStringList usable;
    for (const QString &ped : KnownPeds) {
        if (pedNameProblem(ped).isEmpty())
            usable << ped;
    }
    return usable;
}

bool PedGroupsModel::canChooseRandomPeds(PedGroupStatus &status) const
{
    // Two messages tell an empty list apart from a list whose every name pedNameProblem refuses.
    if (KnownPeds.isEmpty()) {
        status = {QStringLiteral("error"),
                  QStringLiteral("There are no known peds to choose from: 'info.ini' lists none under [lists]"), false};
        return false;
    }
    if (usableKnownPeds().isEmpty()) {
        status = {QStringLiteral("error"),
                  QStringLiteral("There are no known peds to choose from: the save takes none of the names "
                                 "'info.ini' lists under [lists]"),
                  false};
        return false;
    }
    return true;
}

// Requires canChooseRandomPeds to have passed. The eight picks are independent, so a name can
// repeat.
QStringList PedGroupsModel::randomPeds(const RandomSource &next) const
{
    // A name from a hand-edited info.ini that the save refuses is never chosen.
    const QStringList usable = usableKnownPeds();
    QStringList peds;
    for (int k = 0; k < kPedsPerArea; ++k)
        peds << usable[pick(usable.size(), next)];
    return peds;
}

// Compares the whole table with the snapshot, because a random pick or a setting can reproduce
// what was already there; only a real difference sets `changed`.
PedGroupStatus PedGroupsModel::doneOrUnchanged(const std::array<QStringList, kAreaSlots> &before, const QString &done,
                                               const QString &already) const
{
    if (AreaPeds == before)
        return {QStringLiteral("info"), already + QStringLiteral(": nothing changed"), false};
    return {QStringLiteral("info"), done, true};
}

// Checks every slot, not just the listed ones, and stops at the first unknown name. A short area
// is padded with empty names, which are checked like any other, and names after the eighth are
// checked too.
PedGroupStatus PedGroupsModel::ErrorScan() const
{
    for (int i = 0; i < kAreaSlots; ++i) {
        const QStringList &peds = AreaPeds[static_cast<std::size_t>(i)];
        if (peds.isEmpty())
            continue;
        // The eight places as the boxes show them (an empty box where the
        // area is short), then a ninth name and on, which the game reads as well.
        QStringList names = peds;
        while (names.size() < kPedsPerArea)
            names << QString();
        for (qsizetype k = 0; k < names.size(); ++k) {
            const QString &ped = names[k];
            if (!isKnownPed(ped)) {
                return {QStringLiteral("error"),
                        QStringLiteral("The pedestrian %1 does not exist. This is ped number %2 in %3")
                            .arg(QuoteText(ped), QuoteText(QString::number(k + 1)), QuoteText(label(i))),
                        false};
            }
        }
    }
    return {QStringLiteral("info"), QStringLiteral("All peds in all areas exist. No errors found"), false};
}

PedGroupStatus PedGroupsModel::RandomizeArea(int index, const RandomSource &next)
{
    PedGroupStatus status;
    if (!isShown(index, status) || !canChooseRandomPeds(status))
        return status;
    const auto before = AreaPeds;
    AreaPeds[static_cast<std::size_t>(index)] = randomPeds(next);
    return doneOrUnchanged(before, QStringLiteral("Random peds have been placed in ") + QuoteText(label(index)),
                           QStringLiteral("The random peds are those ") + QuoteText(label(index))
                               + QStringLiteral(" held already"));
}

PedGroupStatus PedGroupsModel::RandomizeLiberty(const RandomSource &next)
{
    PedGroupStatus status;
    if (!hasAreas(status) || !canChooseRandomPeds(status))
        return status;
    const auto before = AreaPeds;
    const int n = listedAreas();
    // Every slot below listedAreas is filled, gaps included: with slots 0, 1 and 3 in use, slot 2
    // also gets peds and becomes an area without a name. SetCombo, SetGangWars and SetLiberty do
    // the same.
    for (int i = 0; i < n; ++i)
        AreaPeds[static_cast<std::size_t>(i)] = randomPeds(next);
    return doneOrUnchanged(before, QStringLiteral("Random peds have been placed in all areas"),
                           QStringLiteral("The random peds are those every area held already"));
}

PedGroupStatus PedGroupsModel::SetCombo(const QString &PedCombo)
{
    PedGroupStatus status;
    if (!hasAreas(status))
        return status;
    // An area without peds would not be written at all.
    if (PedCombo.isEmpty())
        return {QStringLiteral("error"), QStringLiteral("This combination holds no peds"), false};
    // Nor would the save take a list it cannot give back as eight names.
    const QStringList peds = PedCombo.split(u',');
    if (QString why = pedListProblem(QStringLiteral("The combination ") + QuoteText(PedCombo), peds); !why.isEmpty())
        return {QStringLiteral("error"), why, false};
    const auto before = AreaPeds;
    const int n = listedAreas();
    for (int i = 0; i < n; ++i)
        AreaPeds[static_cast<std::size_t>(i)] = peds;
    return doneOrUnchanged(before, QStringLiteral("Special combination has been completed"),
                           QStringLiteral("Every area holds this combination already"));
}

PedGroupStatus PedGroupsModel::FixGangWars(const QString &Gangs, const QString &Desc)
{
    // Uses SetCombo's checks and its change; only a real change replaces the message, so errors
    // and "nothing changed" keep SetCombo's text.
    PedGroupStatus status = SetCombo(Gangs);
    if (status.changed)
        status.text = QStringLiteral("Liberty City is now a fight between the ") + Desc + u'!';
    return status;
}

PedGroupStatus PedGroupsModel::SetGangWars(const RandomSource &next)
{
    PedGroupStatus status;
    if (!hasAreas(status))
        return status;
    const auto before = AreaPeds;
    const int n = listedAreas();
    for (int i = 0; i < n; ++i) {
        QStringList peds;
        for (int k = 0; k < kPedsPerArea; ++k)
            peds << gangPedName(static_cast<int>(pick(14, next)) + 1);
        AreaPeds[static_cast<std::size_t>(i)] = peds;
    }
    return doneOrUnchanged(before, QStringLiteral("Gang wars have been created all over Liberty City"),
                           QStringLiteral("The random gangs are those every area held already"));
}

PedGroupStatus PedGroupsModel::Replace(const QString &from, const QString &to)
{
    PedGroupStatus status;
    if (!hasAreas(status))
        return status;
    // Only the new name is checked; `from` is matched against whole entries, so a name with a
    // comma is never half replaced.
    if (const QString why = pedNameProblem(to); !why.isEmpty())
        return {QStringLiteral("error"),
                QStringLiteral("Cannot replace %1: the new pedestrian ").arg(QuoteText(from)) + why, false};
    // Every name the game reads, a ninth one too, though it shares the eighth
    // box; a name typed with a comma is one name, and never half replaced.
    int areas = 0;
    const int n = listedAreas();
    for (int i = 0; i < n; ++i) {
        bool changed = false;
        for (QString &place : AreaPeds[static_cast<std::size_t>(i)]) {
            if (place == from) {
                place = to;
                changed = true;
            }
        }
        if (changed)
            ++areas;
    }
    // Areas are counted even when from equals to, so an absent name still gives "No area holds"
    // before the nothing-changed message.
    if (areas == 0)
        return {QStringLiteral("error"), QStringLiteral("No area holds the ped ") + QuoteText(from), false};
    if (from == to)
        return {QStringLiteral("info"),
                QStringLiteral("%1 is the ped to replace and the new one: nothing changed").arg(QuoteText(from)), false};
    return {QStringLiteral("info"),
            QStringLiteral("%1 has been replaced with %2 in %3 of %4 areas")
                .arg(QuoteText(from), QuoteText(to), QString::number(areas), QString::number(n)),
            true};
}

bool PedGroupsModel::usablePed(const QString &ped, PedGroupStatus &status) const
{
    if (!isKnownPed(ped)) {
        status = {QStringLiteral("error"), QStringLiteral("Could not find the pedestrian ") + QuoteText(ped) + u'.',
                  false};
        return false;
    }
    // A known name from a hand-edited info.ini may still be one the save refuses.
    if (const QString why = pedNameProblem(ped); !why.isEmpty()) {
        status = {QStringLiteral("error"), QStringLiteral("The pedestrian ") + why, false};
        return false;
    }
    return true;
}

PedGroupStatus PedGroupsModel::SetArea(int index, const QString &ped)
{
    PedGroupStatus status;
    if (!isShown(index, status))
        return status;
    // A separate status keeps the refusal apart from the one isShown filled.
    if (PedGroupStatus refused; !usablePed(ped, refused))
        return refused;
    const auto before = AreaPeds;
    AreaPeds[static_cast<std::size_t>(index)] = repeated(ped);
    return doneOrUnchanged(before, QStringLiteral("All peds in this area changed to ") + QuoteText(ped),
                           QStringLiteral("All peds in this area are ") + QuoteText(ped) + QStringLiteral(" already"));
}

PedGroupStatus PedGroupsModel::SetLiberty(const QString &ped)
{
    PedGroupStatus status;
    if (!hasAreas(status))
        return status;
    if (PedGroupStatus refused; !usablePed(ped, refused))
        return refused;
    const auto before = AreaPeds;
    const int n = listedAreas();
    for (int i = 0; i < n; ++i)
        AreaPeds[static_cast<std::size_t>(i)] = repeated(ped);
    return doneOrUnchanged(before, QStringLiteral("All peds changed to ") + QuoteText(ped),
                           QStringLiteral("All peds are ") + QuoteText(ped) + QStringLiteral(" already"));
}

// Takes the first slot with neither name nor peds, which may be a gap below the last listed area.
int PedGroupsModel::newAreaIndex(QString &error) const
{
    // An area without a name is still an area: its peds are never overwritten.
    for (int i = 0; i < kAreaSlots; ++i) {
        if (AreaNames[static_cast<std::size_t>(i)].isEmpty() && AreaPeds[static_cast<std::size_t>(i)].isEmpty())
            return i;
    }
    error = QStringLiteral("Cannot create a new area: all %1 areas are in use").arg(kAreaSlots);
    return -1;
}

PedGroupStatus PedGroupsModel::CreateArea(const QString &answer, int &index)
{
    index = -1;
    QString name = answer;
    ReplaceChar(QStringLiteral(","), name, QString());
    ReplaceChar(QStringLiteral("#"), name, QString());
    // An empty answer leaves everything alone and gives a default status with index -1.
    if (name.isEmpty())
        return {};
    // Areas cannot be renamed: a name no save would take must not get in.
    if (const QString why = areaNameProblem(name); !why.isEmpty())
        return {QStringLiteral("error"),
                QStringLiteral("Cannot create the area %1: its name %2").arg(QuoteText(name), why), false};
    QString error;
    const int i = newAreaIndex(error);
    if (i < 0)
        return {QStringLiteral("error"), error, false};
    AreaNames[static_cast<std::size_t>(i)] = name;
    // A comma typed into area 1's boxes comes along inside its name, so the
    // save refuses the copy too.
    AreaPeds[static_cast<std::size_t>(i)] = AreaPeds[0];
    index = i;
    return {QStringLiteral("info"),
            QStringLiteral("New area %1 created as area number %2").arg(QuoteText(name), QuoteText(QString::number(i + 1))),
            true};
}

QString pedGroupsFilePath()
{
    return gameDataFile(QStringLiteral("pedgrp.dat"));
}

bool pedGroupsTargetPath(bool RootFolder, QString &path, QString &error)
{
    // RootFolder saves into the root folder's pedgrp.dat; otherwise the game folder setting must
    // be set, and the save goes to the game's own pedgrp.dat path.
    if (RootFolder) {
        path = rootFolder() + QStringLiteral("pedgrp.dat");
        return true;
    }
    if (reg::get(kDirPath).isEmpty()) {
        error = QStringLiteral("No game folder is set, so pedgrp.dat cannot be saved into it");
        return false;
    }
    path = pedGroupsFilePath();
    return true;
}

} // namespace tq
