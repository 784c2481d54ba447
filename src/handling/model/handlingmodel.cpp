#include "handling/model/handlingmodel.h"

#include "handling/model/handlingfile.h"
#include "shell/model/miscfunctions.h"

#include <QDir>
#include <QHash>
#include <QIODevice>
#include <QScopeGuard>

#include <algorithm>
#include <utility>
#include <vector>

namespace tq {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString nativeName(const QString &path)
{
    return QuoteText(QDir::toNativeSeparators(path));
}

// "Cannot read 'file': detail", or the detail alone with a capital when there
// is no file name.
QString readError(const QString &fileName, const QString &detail)
{
    if (!fileName.isEmpty())
        return QStringLiteral("Cannot read %1: %2").arg(nativeName(fileName), detail);
    QString text = detail;
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The lines of a text as the game reads them, found with Qt's fast character
// search: only LF ends a line and a CR right before it is dropped, so a lone
// CR stays inside its line. A final line end starts no line.
class LineReader
{
public:
    explicit LineReader(QStringView text) : m_text(text) {}

    bool next(QStringView &line)
    {
        if (m_start >= m_text.size())
            return false;
        qsizetype lf = m_text.indexOf(u'\n', m_start);
        if (lf < 0)
            lf = m_text.size();
        const qsizetype end = lf > m_start && m_text[lf - 1] == u'\r' ? lf - 1 : lf;
        line = m_text.sliced(m_start, end - m_start);
        m_start = lf + 1;
        return true;
    }
    // Where the next line starts.
    qsizetype position() const { return std::min(m_start, m_text.size()); }

private:
    QStringView m_text;
    qsizetype m_start = 0;
};

// Blanks and tabs alone hold no column: the game reads no car from the line.
bool isBlankLine(QStringView line)
{
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

QString backupLabel(const QString &backupName)
{
    return nativeName(backupName.isEmpty() ? QStringLiteral("handling.backup") : backupName);
}

// Why a backup line gives no car: "has 31 of the 32 columns of a car", or the
// column a car cannot hold as the game reads it.
QString backupLineProblem(QStringView line)
{
    HandlingColumns columns;
    if (handlingColumns(line, columns) < HandlingRecord::kFieldCount)
        return QStringLiteral("has %1 of the %2 columns of a car")
            .arg(QString::number(handlingColumnCount(line)), QString::number(HandlingRecord::kFieldCount));
    return QStringLiteral("cannot be used: its ") + handlingColumnsProblem(columns);
}

} // namespace

bool HandlingModel::load(const QString &text, const EventPump &pump, QString &error, const QString &fileName)
{
    // Every line is checked before any car changes, so that a failed load
    // leaves the model as it was; the cars are then written over the strings
    // the table holds instead of into new ones. The columns point into the
    // text: this copy keeps its buffer shared meanwhile, so that a car string
    // that is the same buffer is not written over.
    const QString keep = text;
    // Taken over for this load and handed back after it, so that a load run
    // from the event pump has a buffer of its own.
    std::vector<HandlingColumns> cars = std::exchange(m_carColumns, {});
    cars.reserve(kHandlingSlots);
    const auto handBack = qScopeGuard([&] {
        cars.clear();
        m_carColumns = std::move(cars);
    });
    QString newComments;
    QString newTail;
    // The writer ends every file with ";" and ";the end". With cars the ";"
    // comes after the first car and is dropped; without any, it would come
    // back as a comment at each save: where it stands is tracked.
    qsizetype closingPairAt = -1; // the comments' length before a ";" line
    qsizetype lineNumber = 0;
    LineReader lines(keep);
    for (QStringView line; lines.next(line);) {
        ++lineNumber;

        if (isBlankLine(line)) {
            // no column: skipped wherever it stands
        } else if (line.front() == u';') {
            if (isHandlingEndLine(line)) {
                // The game reads nothing after this line: what follows is
                // kept as it stands and written back after the end.
                if (cars.empty() && closingPairAt >= 0)
                    newComments.truncate(closingPairAt);
                newTail = keep.mid(lines.position());
                if (pump)
                    pump();
                break;
            }
            if (cars.empty()) {
                const QString comment = line.toString();
                if (!isFilteredComment(comment)) {
                    closingPairAt = comment.size() == 1 ? newComments.size() : -1;
                    newComments += comment;
                    newComments += kCrLf;
                } else {
                    closingPairAt = -1;
                }
            }
        } else {
            const qsizetype count = static_cast<qsizetype>(cars.size());
            if (count >= kHandlingSlots) {
                error = readError(fileName, QStringLiteral("line %1 holds car %2, and the editor holds at most %3 cars")
                                                .arg(lineNumber)
                                                .arg(count + 1)
                                                .arg(kHandlingSlots));
                return false;
            }
            if (handlingColumns(line, cars.emplace_back()) < HandlingRecord::kFieldCount) {
                error = readError(fileName, QStringLiteral("line %1 has %2 of the %3 columns of a car")
                                                .arg(lineNumber)
                                                .arg(handlingColumnCount(line))
                                                .arg(HandlingRecord::kFieldCount));
                return false;
            }
            if (const QString why = handlingColumnsProblem(cars.back()); !why.isEmpty()) {
                error = readError(fileName, QStringLiteral("line %1, ").arg(lineNumber) + why);
                return false;
            }
        }
        if (pump)
            pump();
    }
    if (newComments.endsWith(kCrLf))
        newComments.chop(2);

    const int count = static_cast<int>(cars.size());
    for (int slot = 0; slot < count; ++slot)
        setHandlingRecord(car(slot), cars[static_cast<std::size_t>(slot)], QString());
    for (int slot = count; slot < kHandlingSlots; ++slot)
        car(slot).clear();
    LastCar = count - 1;
    comments = newComments;
    afterEnd = newTail;
    return true;
}

bool HandlingModel::load(QIODevice &device, const EventPump &pump, QString &error, const QString &fileName)
{
    if (!device.isReadable()) {
        error = readError(fileName, device.errorString());
        return false;
    }
    return load(fromFileBytes(device.readAll()), pump, error, fileName);
}

bool HandlingModel::fileText(const QString &versionText, const QString &dateTimeText, QString &text, QString &error,
                             const QString &path) const
{
    const auto refuse = [&](const QString &why) {
        error = path.isEmpty() ? QStringLiteral("Cannot save: %1").arg(why)
                               : QStringLiteral("Cannot save %1: %2").arg(nativeName(path), why);
        return false;
    };

    const QStringList commentLines = handlingCommentLines(comments);
    qsizetype badLine = 0;
    if (const QString why = handlingCommentsProblem(comments, badLine); !why.isEmpty())
        return refuse(QStringLiteral("comment line %1 %2").arg(QString::number(badLine), why));
    const QString &letters = handlingLetterLine();
    const QString &titles = handlingTitleLine();
    qsizetype size = 4096 + versionText.size() + dateTimeText.size() + comments.size() + afterEnd.size();
    for (const HandlingRecord &record : table) {
        if (record.inUse()) {
            for (const QString &field : record.fields)
                size += field.size() + 3;
        }
    }
    QString out;
    out.reserve(size);
    out += QStringLiteral("; Generated By Tarnquill ");
    out += versionText;
    out += QStringLiteral(" On ");
    out += dateTimeText;
    out += kCrLf;
    for (const QString &line : commentLines) {
        out += line;
        out += kCrLf;
    }
    for (const QString *line : {&letters, &titles}) {
        out += *line;
        out += kCrLf;
    }
    // The cars are checked as they are written; the first that cannot be is
    // the one the refusal names.
    for (int slot = 0; slot < kHandlingSlots; ++slot) {
        const HandlingRecord &record = car(slot);
        if (!record.inUse())
            continue;
        // A car the player changed may hold a typed text that is no number.
        if (!appendHandlingDataLine(out, record) || (record.edited != 0 && !handlingRecordProblem(record, slot).isEmpty()))
            return refuse(handlingRecordProblem(record, slot));
        // The game keeps the later of two cars of one name. Only a name the
        // player gave counts: a file that lists a car twice saves as read.
        if (record.isEdited(HandlingRecord::Name)) {
            if (const int other = slotNamed(record[HandlingRecord::Name], slot); other >= 0) {
                return refuse(QStringLiteral("car %1 #%2, NAME (Name) is also the name of car #%3, and the game "
                                             "would read only the later of the two")
                                  .arg(QuoteText(record[HandlingRecord::Name]), QString::number(slot + 1),
                                       QString::number(other + 1)));
            }
        }
        out += kCrLf;
    }
    for (const QString *line : {&titles, &letters}) {
        out += *line;
        out += kCrLf;
    }
    out += QStringLiteral(";\r\n;the end\r\n");
    out += afterEnd;
    text = std::move(out);
    return true;
}

HandlingStatus HandlingModel::RemoveCar(int slot)
{
    if (slot < 0 || slot > LastCar)
        return {QStringLiteral("error"), QStringLiteral("No car is selected to remove"), false};
    const QString name = car(slot)[HandlingRecord::Name];
    const bool copies = sameNameCount(slot) > 1;
    const bool wasRead = slotReadByGame(slot) == slot;
    for (int i = slot; i < LastCar; ++i)
        car(i) = std::move(car(i + 1));
    car(LastCar).clear();
    --LastCar;
    QString text = QStringLiteral("Vehicle has been removed");
    // Another line of the name stays, and the game reads the last of them.
    if (copies) {
        const QString read = QString::number(slotReadByGame(slotNamed(name)) + 1);
        text += wasRead ? QStringLiteral("; the game read that %1 line and now reads the earlier one, car #%2, in its place")
                              .arg(QuoteText(name), read)
                        : QStringLiteral("; the game did not read that %1 line and goes on reading the later one, car #%2")
                              .arg(QuoteText(name), read);
    }
    return {QStringLiteral("info"), text, true};
}

int HandlingModel::slotNamed(const QString &name, int except) const
{
    for (int slot = 0; slot <= LastCar; ++slot) {
        if (slot != except && car(slot)[HandlingRecord::Name] == name)
            return slot;
    }
    return -1;
}

int HandlingModel::sameNameCount(int slot) const
{
    if (slot < 0 || slot > LastCar)
        return 0;
    const QString &name = car(slot)[HandlingRecord::Name];
    int count = 0;
    for (int i = 0; i <= LastCar; ++i)
        count += car(i)[HandlingRecord::Name] == name ? 1 : 0;
    return count;
}

int HandlingModel::slotReadByGame(int slot) const
{
    if (slot < 0 || slot > LastCar)
        return -1;
    const QString &name = car(slot)[HandlingRecord::Name];
    for (int i = LastCar; i > slot; --i) {
        if (car(i)[HandlingRecord::Name] == name)
            return i;
    }
    return slot;
}

QStringList HandlingModel::carListTexts(const QStringList &shown) const
{
    // Counted in one pass, so that a list redone at every keystroke of a
    // rename stays cheap.
    QHash<QString, int> counts;
    for (int slot = 0; slot <= LastCar; ++slot)
        ++counts[car(slot)[HandlingRecord::Name]];
    QHash<QString, int> seen;
    QStringList texts;
    texts.reserve(shown.size());
    for (int slot = 0; slot < shown.size(); ++slot) {
        if (slot > LastCar) {
            texts << shown[slot];
            continue;
        }
        const QString &name = car(slot)[HandlingRecord::Name];
        texts << copyLabel(shown[slot], seen[name]++, counts.value(name));
    }
    return texts;
}

HandlingStatus HandlingModel::RestoreOriginalLine(int slot, const QString &backupText, const QString &backupName)
{
    if (slot < 0 || slot > LastCar)
        return {QStringLiteral("error"), QStringLiteral("No car is selected to restore"), false};
    const QString name = car(slot)[HandlingRecord::Name];
    // A line the game does not read: restoring it would change nothing in the game.
    if (const int read = slotReadByGame(slot); read != slot) {
        return {QStringLiteral("error"),
                QStringLiteral("Original line for %1 was not restored into car #%2: the game does not read that line "
                               "but the later %1 line, car #%3; restore that one")
                    .arg(QuoteText(name), QString::number(slot + 1), QString::number(read + 1)),
                false};
    }
    QString line;
    if (!findBackupLine(backupText, name, line))
        return {QStringLiteral("error"), QStringLiteral("Could not find original line for ") + QuoteText(name), false};
    HandlingRecord restored;
    QString why;
    if (!ParseHandlingLine(restored, line, QString(), why)) {
        return {QStringLiteral("error"),
                QStringLiteral("The original line for %1 in %2 %3; the car was not changed")
                    .arg(QuoteText(name), backupLabel(backupName), backupLineProblem(line)),
                false};
    }
    // A longer name that begins with this one may be another car's. A car
    // that keeps its name makes no new twin, also when the file lists it twice.
    const QString &restoredName = restored[HandlingRecord::Name];
    if (const int other = restoredName == name ? -1 : slotNamed(restoredName, slot); other >= 0) {
        return {QStringLiteral("error"),
                QStringLiteral("The original line for %1 in %2 is that of %3, the name of car #%4; the car was not changed")
                    .arg(QuoteText(name), backupLabel(backupName), QuoteText(restoredName), QString::number(other + 1)),
                false};
    }
    if (restored.fields == car(slot).fields) {
        return {QStringLiteral("info"),
                QStringLiteral("The car %1 already has its original data; nothing was changed").arg(QuoteText(name)),
                false};
    }
    // A typed name stays one for the save's check against the other cars.
    if (car(slot).isEdited(HandlingRecord::Name))
        restored.edited |= 1u << HandlingRecord::Name;
    const QString newName = restoredName;
    car(slot) = std::move(restored);
    // The line took another name: an earlier line of the old one is now the one the game reads.
    if (const int other = newName == name ? -1 : slotNamed(name); other >= 0) {
        return {QStringLiteral("info"),
                QStringLiteral("Original line for %1 restored as %2; the game now reads the earlier %1 line, car #%3, "
                               "for %1.")
                    .arg(QuoteText(name), QuoteText(newName), QString::number(slotReadByGame(other) + 1)),
                true};
    }
    return {QStringLiteral("info"), QStringLiteral("Original line for %1 restored.").arg(QuoteText(name)), true};
}

HandlingStatus HandlingModel::checkNewCarName(const QString &newName) const
{
    const QString name = upperCaseName(newName);
    const auto refuse = [&](const QString &why) {
        return HandlingStatus{QStringLiteral("error"), QStringLiteral("Cannot add the car %1: %2").arg(QuoteText(name), why),
                              false};
    };
    if (const QString why = handlingTextProblem(HandlingRecord::Name, name); !why.isEmpty())
        return refuse(QStringLiteral("its name ") + why);
    if (const int other = slotNamed(name); other >= 0) {
        return refuse(QStringLiteral("car #%1 has that name, and the game would read only the later of the two")
                          .arg(other + 1));
    }
    return {};
}

HandlingStatus HandlingModel::AddNewCar(const QString &newName, const QString &sourceName, const QString &backupText,
                                        const QString &backupName)
{
    if (newName.isEmpty() || sourceName.isEmpty())
        return {};
    if (isFull()) {
        return {QStringLiteral("error"),
                QStringLiteral("There is no room for another car: the editor holds at most %1 cars").arg(kHandlingSlots),
                false};
    }
    if (HandlingStatus refused = checkNewCarName(newName); !refused.kind.isEmpty())
        return refused;
    QString line;
    if (!findBackupLine(backupText, sourceName, line)) {
        return {QStringLiteral("error"), QStringLiteral("Could not find the original %1 stats.").arg(QuoteText(sourceName)),
                false};
    }
    QString why;
    if (!ParseHandlingLine(car(LastCar + 1), line, upperCaseName(newName), why)) {
        return {QStringLiteral("error"),
                QStringLiteral("The original line for %1 in %2 %3; no car was added")
                    .arg(QuoteText(sourceName), backupLabel(backupName), backupLineProblem(line)),
                false};
    }
    ++LastCar;
    return {QStringLiteral("info"),
            QStringLiteral("New car %1 has been created using the original %2 stats.")
                .arg(QuoteText(newName), QuoteText(sourceName)),
            true};
}

HandlingStatus HandlingModel::applyPreset(std::initializer_list<std::pair<int, const char *>> values,
                                          const char *message, const char *unchanged)
{
    if (LastCar < 0)
        return {QStringLiteral("error"), QStringLiteral("There is no car to change"), false};
    bool changed = false;
    for (int slot = 0; slot <= LastCar; ++slot) {
        for (const auto &[field, value] : values) {
            QString &text = car(slot)[field];
            const QString given = QString::fromLatin1(value);
            changed |= text != given;
            text = given;
        }
    }
    // Every car had the values already: no success is claimed.
    return {QStringLiteral("info"), QString::fromLatin1(changed ? message : unchanged), changed};
}

HandlingStatus HandlingModel::AllFours()
{
    return applyPreset({{HandlingRecord::DriveType, "All Wheels"}}, "All vehicles are now 4x4's",
                       "All vehicles are already 4x4's; nothing was changed");
}

HandlingStatus HandlingModel::NoFlips()
{
    return applyPreset({{HandlingRecord::CenterMassZ, "-1"}}, "All vehicles will now be more stable",
                       "All vehicles are already made more stable; nothing was changed");
}

HandlingStatus HandlingModel::FastCars()
{
    return applyPreset({{HandlingRecord::Velocity, "500"}, {HandlingRecord::Acceleration, "50"}},
                       "All vehicles are now using the maximum velocity and acceleration",
                       "All vehicles already use the maximum velocity and acceleration; nothing was changed");
}

HandlingStatus HandlingModel::MonsterTrucks()
{
    return applyPreset({{HandlingRecord::SuspensionUpper, "0.84"},
                        {HandlingRecord::SuspensionLower, "-0.85"},
                        {HandlingRecord::SuspensionBias, "5"}},
                       "Vehicles turned into monster trucks. Use the tire modes in the default.ide editor to complete",
                       "All vehicles are already monster trucks; nothing was changed. Use the tire modes in the "
                       "default.ide editor to complete");
}

HandlingStatus HandlingModel::NoDamage()
{
    return applyPreset({{HandlingRecord::CollisionMultiplier, "0.0"}},
                       "All vehicles will now take no damage, unless they are flipped over",
                       "All vehicles already take no damage, unless they are flipped over; nothing was changed");
}

} // namespace tq
