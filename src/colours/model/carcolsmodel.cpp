#include "colours/model/carcolsmodel.h"

#include "platform/model/folders.h"
#include "platform/model/numbers.h"
#include "platform/model/settings.h"
#include "shell/model/miscfunctions.h"

#include <QDir>
#include <QIODevice>

#include <cmath>

namespace tq {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString readError(const QString &fileName, const QString &detail)
{
    if (!fileName.isEmpty())
        return QStringLiteral("Cannot read %1: %2").arg(QuoteText(QDir::toNativeSeparators(fileName)), detail);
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

// One colour line whose tab runs are already "-": the entry and the list text.
bool ParseColourLine(const QString &line, QString &entry, QString &listName)
{
    const qsizetype first = line.indexOf(u'-');
    const qsizetype second = first < 0 ? -1 : line.indexOf(u'-', first + 1);
    if (second < 0)
        return false;
    const QString numbered = line.mid(first + 1, second - first - 1).mid(2);
    const qsizetype blank = numbered.indexOf(u' ');
    listName = numbered.mid(blank + 1);
    // The radio text follows the first "-" after the "# " of the number, so
    // that it may hold "-" itself.
    const qsizetype hash = line.indexOf(u'#');
    const qsizetype radioDash = hash < 0 ? second : line.indexOf(u'-', hash);
    const QString radio = radioDash < 0 ? QString() : line.mid(radioDash + 1);
    entry = makeEntry(line.left(first), trimBlanks(listName), radio);
    return true;
}

// One car line: its name and its pairs text with a final ",".
bool ParseCarLine(const QString &line, QString &name, QString &pairs)
{
    const qsizetype p = line.indexOf(u',');
    if (p < 0)
        return false;
    name = line.left(p);
    // The writer puts ", " after the name; a line without that blank keeps
    // its first number whole.
    qsizetype from = p + 1;
    if (from < line.size() && line[from] == u' ')
        ++from;
    pairs = line.mid(from);
    pairs.remove(u' ');
    pairs += u',';
    return true;
}

} // namespace

QString entryRgb(const QString &entry)
{
    const qsizetype p = entry.indexOf(u'-');
    return p < 0 ? entry : entry.left(p);
}

QString entryName(const QString &entry)
{
    const qsizetype p = entry.indexOf(u'-');
    if (p < 0)
        return {};
    const qsizetype q = entry.indexOf(u'-', p + 1);
    return q < 0 ? entry.mid(p + 1) : entry.mid(p + 1, q - p - 1);
}

QString entryRadio(const QString &entry)
{
    const qsizetype p = entry.indexOf(u'-');
    const qsizetype q = p < 0 ? -1 : entry.indexOf(u'-', p + 1);
    return q < 0 ? QString() : entry.mid(q + 1);
}

QString makeEntry(const QString &rgb, const QString &name, const QString &radio)
{
    return rgb + u'-' + name + u'-' + radio;
}

bool byteValue(const QString &text, int &value)
{
    if (text.isEmpty() || text.size() > 3)
        return false;
    int v = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c.unicode() - u'0');
    }
    if (v > 255)
        return false;
    value = v;
    return true;
}

bool rgbValues(const QString &rgb, int (&values)[3])
{
    const QStringList parts = rgb.split(u',');
    if (parts.size() != 3)
        return false;
    for (int k = 0; k < 3; ++k) {
        if (!byteValue(parts[k], values[k]))
            return false;
    }
    return true;
}

int shownByte(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0;
    if (v <= 0)
        return 0;
    if (v >= 255)
        return 255;
    return static_cast<int>(num::roundHalfEven(v));
}

bool typedNumber(const QString &text, double &value)
{
    if (num::isNumber(text)) {
        value = num::toNumber(text);
        return true;
    }
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool hexToRgb(const QString &answer, int &red, int &green, int &blue, QString &shown)
{
    shown = answer.startsWith(u'#') ? answer.right(6) : answer;
    if (shown.size() != 6)
        return false;
    int digits[6];
    for (int k = 0; k < 6; ++k) {
        const char16_t c = shown[k].toLower().unicode();
        if (c >= u'0' && c <= u'9')
            digits[k] = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digits[k] = c - u'a' + 10;
        else
            return false;
    }
    red = 16 * digits[0] + digits[1];
    green = 16 * digits[2] + digits[3];
    blue = 16 * digits[4] + digits[5];
    return true;
}

QString FormatColourPairs(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    bool second = false;
    for (const QChar c : text) {
        out += c;
        if (c == u',') {
            if (second)
                out += u' ';
            second = !second;
        }
    }
    return out;
}

QString rgbTabs(qsizetype rgbLength)
{
    return rgbLength < 8 ? QStringLiteral("\t\t\t\t") : QStringLiteral("\t\t\t");
}

QString nameTabs(qsizetype nameLength)
{
    if (nameLength >= 1 && nameLength <= 3)
        return QStringLiteral("\t\t\t\t");
    if (nameLength >= 4 && nameLength <= 11)
        return QStringLiteral("\t\t\t");
    if (nameLength >= 12 && nameLength <= 16)
        return QStringLiteral("\t\t");
    return QStringLiteral("\t");
}

bool CarcolsModel::load(const QString &text, const EventPump &pump, QString &error, const QString &fileName)
{
    CarcolsModel read;
    bool colourSection = false;
    bool carSection = false;
    qsizetype lineNumber = 0;
    for (QString line : splitLines(text)) {
        ++lineNumber;
        if (line == QLatin1String("col")) {
            colourSection = true;
        } else if (line == QLatin1String("car")) {
            carSection = true;
        } else if (line == QLatin1String("end")) {
            colourSection = carSection = false;
        } else if (line.isEmpty()) {
            // skipped wherever it stands
        } else if (line.front() == u'#') {
            read.filecomments += line;
            read.filecomments += kCrLf;
        } else {
            if (colourSection) {
                if (read.colourcount >= kSlots) {
                    error = readError(fileName, QStringLiteral("line %1 holds colour %2, and the editor holds at most %3 colours")
                                                    .arg(lineNumber)
                                                    .arg(read.colourcount + 1)
                                                    .arg(kSlots));
                    return false;
                }
                CollapseRuns(QStringLiteral("\t"), QStringLiteral("-"), line);
                QString entry, listName;
                if (!ParseColourLine(line, entry, listName)) {
                    error = readError(fileName, QStringLiteral("line %1 is a colour line without its name and radio "
                                                               "fields (they must be separated by tabs)")
                                                    .arg(lineNumber));
                    return false;
                }
                read.ColourTable[static_cast<std::size_t>(read.colourcount)] = entry;
                read.colourList << listName;
                ++read.colourcount;
                line = entry;
            }
            if (carSection) {
                if (read.carcount >= kSlots) {
                    error = readError(fileName, QStringLiteral("line %1 holds car %2, and the editor holds at most %3 cars")
                                                    .arg(lineNumber)
                                                    .arg(read.carcount + 1)
                                                    .arg(kSlots));
                    return false;
                }
                const auto slot = static_cast<std::size_t>(read.carcount);
                if (!ParseCarLine(line, read.CarNames[slot], read.CarCombinations[slot])) {
                    error = readError(fileName, QStringLiteral("line %1 is a car line without ','").arg(lineNumber));
                    return false;
                }
                ++read.carcount;
            }
        }
        if (pump)
            pump();
    }
    *this = std::move(read);
    return true;
}

bool CarcolsModel::load(QIODevice &device, const EventPump &pump, QString &error, const QString &fileName)
{
    if (!device.isReadable()) {
        error = readError(fileName, device.errorString());
        return false;
    }
    return load(fromFileBytes(device.readAll()), pump, error, fileName);
}

QString CarcolsModel::fileText() const
{
    qsizetype size = filecomments.size() + 64;
    for (int i = 0; i < kSlots; ++i)
        size += ColourTable[i].size() + CarNames[i].size() + CarCombinations[i].size() + 20;
    QString out;
    out.reserve(size);
    out += filecomments;
    out += kCrLf;
    out += QStringLiteral("\r\n\r\ncol\r\n");
    int number = 0;
    for (const QString &entry : ColourTable) {
        if (entry.isEmpty())
            continue;
        const qsizetype dash = entry.indexOf(u'-');
        const QString rgb = dash < 0 ? entry : entry.left(dash);
        const QString rest = dash < 0 ? QString() : entry.mid(dash + 1);
        const qsizetype nameEnd = rest.indexOf(u'-');
        out += rgb;
        out += rgbTabs(rgb.size());
        out += QStringLiteral("# ");
        out += QString::number(number++);
        out += u' ';
        if (nameEnd < 0) {
            out += rest;
        } else {
            out += QStringView(rest).left(nameEnd);
            out += nameTabs(nameEnd);
            out += QStringView(rest).mid(nameEnd + 1);
        }
        out += kCrLf;
    }
    out += QStringLiteral("\r\n\r\n\r\nend\r\ncar\r\n");
    for (int i = 0; i < kSlots; ++i) {
        const QString &name = CarNames[i];
        if (name.isEmpty())
            continue;
        out += name;
        out += QStringLiteral(", ");
        QString pairs = CarCombinations[i];
        if (!pairs.isEmpty()) {
            pairs.chop(1);
            if (pairs.endsWith(u','))
                pairs.chop(1);
            out += FormatColourPairs(pairs);
        }
        out += kCrLf;
    }
    out += QStringLiteral("\r\nend\r\n");
    return out;
}

QString carcolsFilePath()
{
    return gameDataFile(QStringLiteral("carcols.dat"));
}

QString carcolsBackupPath()
{
    return programFolder() + QStringLiteral("carcols.backup");
}

bool carcolsTargetPath(bool RootFolder, QString &path, QString &error)
{
    if (RootFolder) {
        path = rootFolder() + QStringLiteral("carcols.dat");
        return true;
    }
    if (reg::get(kDirPath).isEmpty()) {
        error = QStringLiteral("No game folder is set, so carcols.dat cannot be saved into it");
        return false;
    }
    path = carcolsFilePath();
    return true;
}

} // namespace tq
