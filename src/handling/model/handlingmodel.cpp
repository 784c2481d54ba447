#include "handling/model/handlingmodel.h"

#include "handling/model/handlingfile.h"
#include "shell/model/miscfunctions.h"

#include <QDir>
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

QString trimBlanks(const QString &text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.mid(from, to - from);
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

const QString kTheEnd = QStringLiteral(";the end");

QString backupLabel(const QString &backupName)
{
    return nativeName(backupName.isEmpty() ? QStringLiteral("handling.backup") : backupName);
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
            if (line == kTheEnd) {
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

    const QString commentText = trimBlanks(comments);
    // Split where the game splits the file, so that a lone CR stays inside
    // its comment line.
    QStringList commentLines = commentText.isEmpty() ? QStringList{QString()} : splitGameLines(commentText);
    // The text is written as it stands: a final line break leaves an empty line.
    if (commentText.endsWith(u'\n'))
        commentLines << QString();
    for (qsizetype i = 0; i < commentLines.size(); ++i) {
        const QString &line = commentLines[i];
        // A line that does not begin with ";" would be read back as a car.
        if (!line.isEmpty() && line.front() != u';')
            return refuse(QStringLiteral("comment line %1 does not begin with ';'").arg(i + 1));
        if (line == kTheEnd)
            return refuse(QStringLiteral("comment line %1 is %2, after which the game reads no car")
                              .arg(QString::number(i + 1), QuoteText(kTheEnd)));
        for (const QChar c : line) {
            if (c.unicode() > 0xFF)
                return refuse(QStringLiteral("comment line %1 holds the character '%2', which the file cannot hold")
                                  .arg(i + 1)
                                  .arg(c));
        }
    }
    const QString &letters = handlingLetterLine();
    const QString &titles = handlingTitleLine();
    qsizetype size = 4096 + versionText.size() + dateTimeText.size() + commentText.size() + afterEnd.size();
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
    for (int i = slot; i < LastCar; ++i)
        car(i) = std::move(car(i + 1));
    car(LastCar).clear();
    --LastCar;
    return {QStringLiteral("info"), QStringLiteral("Vehicle has been removed"), true};
}

HandlingStatus HandlingModel::RestoreOriginalLine(int slot, const QString &backupText, const QString &backupName)
{
    if (slot < 0 || slot > LastCar)
        return {QStringLiteral("error"), QStringLiteral("No car is selected to restore"), false};
    const QString name = car(slot)[HandlingRecord::Name];
    QString line;
    if (!findBackupLine(backupText, name, line))
        return {QStringLiteral("info"), QStringLiteral("Could not find original line for ") + QuoteText(name), false};
    QString why;
    if (!ParseHandlingLine(car(slot), line, QString(), why)) {
        return {QStringLiteral("error"),
                QStringLiteral("The original line for %1 in %2 has %3 of the %4 columns of a car; the car was not changed")
                    .arg(QuoteText(name), backupLabel(backupName), QString::number(handlingColumnCount(line)),
                         QString::number(HandlingRecord::kFieldCount)),
                false};
    }
    return {QStringLiteral("info"), QStringLiteral("Original line for %1 restored.").arg(QuoteText(name)), true};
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
    QString line;
    if (!findBackupLine(backupText, sourceName, line)) {
        return {QStringLiteral("info"), QStringLiteral("Could not find the original %1 stats.").arg(QuoteText(sourceName)),
                false};
    }
    QString why;
    if (!ParseHandlingLine(car(LastCar + 1), line, upperCaseName(newName), why)) {
        return {QStringLiteral("error"),
                QStringLiteral("The original line for %1 in %2 has %3 of the %4 columns of a car; no car was added")
                    .arg(QuoteText(sourceName), backupLabel(backupName), QString::number(handlingColumnCount(line)),
                         QString::number(HandlingRecord::kFieldCount)),
                false};
    }
    ++LastCar;
    return {QStringLiteral("info"),
            QStringLiteral("New car %1 has been created using the original %2 stats.")
                .arg(QuoteText(newName), QuoteText(sourceName)),
            true};
}

HandlingStatus HandlingModel::applyPreset(std::initializer_list<std::pair<int, const char *>> values,
                                          const char *message)
{
    for (int slot = 0; slot <= LastCar; ++slot) {
        for (const auto &[field, value] : values)
            car(slot)[field] = QString::fromLatin1(value);
    }
    return {QStringLiteral("info"), QString::fromLatin1(message), LastCar >= 0};
}

HandlingStatus HandlingModel::AllFours()
{
    return applyPreset({{HandlingRecord::DriveType, "All Wheels"}}, "All vehicles are now 4x4's");
}

HandlingStatus HandlingModel::NoFlips()
{
    return applyPreset({{HandlingRecord::CenterMassZ, "-1"}}, "All vehicles will now be more stable");
}

HandlingStatus HandlingModel::FastCars()
{
    return applyPreset({{HandlingRecord::Velocity, "500"}, {HandlingRecord::Acceleration, "50"}},
                       "All vehicles are now using the maximum velocity and acceleration");
}

HandlingStatus HandlingModel::MonsterTrucks()
{
    return applyPreset({{HandlingRecord::SuspensionUpper, "0.84"},
                        {HandlingRecord::SuspensionLower, "-0.85"},
                        {HandlingRecord::SuspensionBias, "5"}},
                       "Vehicles turned into monster trucks. Use the tire modes in the default.ide editor to complete");
}

HandlingStatus HandlingModel::NoDamage()
{
    return applyPreset({{HandlingRecord::CollisionMultiplier, "0.0"}},
                       "All vehicles will now take no damage, unless they are flipped over");
}

} // namespace tq
