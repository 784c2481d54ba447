#include "colours/model/carcolsmodel.h"

#include "platform/model/folders.h"
#include "platform/model/numbers.h"
#include "platform/model/settings.h"
#include "shell/model/miscfunctions.h"

#include <QDir>
#include <QIODevice>

#include <algorithm>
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

// One colour line whose tab runs are already "-": the entry and the list text.
bool ParseColourLine(QStringView line, QString &entry, QString &listName)
{
    const qsizetype first = line.indexOf(u'-');
    const qsizetype second = first < 0 ? -1 : line.indexOf(u'-', first + 1);
    if (second < 0)
        return false;
    const QStringView numbered = line.sliced(first + 1, second - first - 1).mid(2);
    const qsizetype blank = numbered.indexOf(u' ');
    const QStringView listText = numbered.mid(blank + 1);
    // The radio text follows the first "-" after the "# " of the number, so
    // that it may hold "-" itself. That "#" comes after the R,G,B text, which
    // may hold one too.
    const qsizetype hash = line.indexOf(u'#', first);
    const qsizetype radioDash = hash < 0 ? second : line.indexOf(u'-', hash);
    const QStringView radio = radioDash < 0 ? QStringView() : line.sliced(radioDash + 1);
    QStringView name = listText;
    while (!name.isEmpty() && name.front() == u' ')
        name = name.sliced(1);
    while (!name.isEmpty() && name.back() == u' ')
        name.chop(1);
    listName = listText.toString();
    entry.reserve(first + name.size() + radio.size() + 2);
    entry.append(line.left(first)).append(u'-').append(name).append(u'-').append(radio);
    return true;
}

// One car line: its name and its pairs text with a final ",".
bool ParseCarLine(QStringView line, QString &name, QString &pairs)
{
    const qsizetype p = line.indexOf(u',');
    if (p < 0)
        return false;
    name = line.left(p).toString();
    // The writer puts ", " after the name; a line without that blank keeps
    // its first number whole.
    qsizetype from = p + 1;
    if (from < line.size() && line[from] == u' ')
        ++from;
    pairs.reserve(line.size() - from + 1);
    for (QStringView rest = line.sliced(from); !rest.isEmpty();) {
        const qsizetype blank = rest.indexOf(u' ');
        pairs += rest.left(blank < 0 ? rest.size() : blank);
        rest = blank < 0 ? QStringView() : rest.sliced(blank + 1);
    }
    endPairsText(pairs);
    return true;
}

// Every run of tabs as one "-", into a buffer that keeps its room.
void collapseTabs(QStringView line, QString &out)
{
    out.resize(0); // clear() would give the room back
    for (QStringView rest = line; !rest.isEmpty();) {
        const qsizetype tab = rest.indexOf(u'\t');
        if (tab < 0) {
            out += rest;
            break;
        }
        out += rest.left(tab);
        qsizetype after = tab;
        while (after < rest.size() && rest[after] == u'\t')
            ++after;
        rest = rest.sliced(after);
        out += u'-';
    }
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

void endPairsText(QString &pairs)
{
    pairs += u',';
    while (pairs.endsWith(QLatin1String(",,")))
        pairs.chop(1);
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
    read.colourList.reserve(kSlots);
    bool colourSection = false;
    bool carSection = false;
    qsizetype lineNumber = 0;
    QString collapsed;
    const qsizetype n = text.size();
    qsizetype nextLf = -1; // looked for again only once passed
    for (qsizetype start = 0; start < n;) {
        // A line ends at CR LF, LF or a lone CR.
        if (nextLf < start) {
            nextLf = text.indexOf(u'\n', start);
            if (nextLf < 0)
                nextLf = n;
        }
        const qsizetype cr = QStringView(text).sliced(start, nextLf - start).indexOf(u'\r');
        const qsizetype end = cr < 0 ? nextLf : start + cr;
        QStringView line = QStringView(text).sliced(start, end - start);
        start = end + (end + 1 < n && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
        ++lineNumber;
        if (line == u"col") {
            colourSection = true;
        } else if (line == u"car") {
            carSection = true;
        } else if (line == u"end") {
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
                collapseTabs(line, collapsed);
                QString &entry = read.ColourTable[static_cast<std::size_t>(read.colourcount)];
                QString listName;
                if (!ParseColourLine(collapsed, entry, listName)) {
                    error = readError(fileName, QStringLiteral("line %1 is a colour line without its name and radio "
                                                               "fields (they must be separated by tabs)")
                                                    .arg(lineNumber));
                    return false;
                }
                read.colourList << listName;
                ++read.colourcount;
                // With both sections open the entry is read as a car too.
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

namespace {

// Appends to a text whose room was sized beforehand, without a check per piece.
class TextWriter
{
public:
    explicit TextWriter(qsizetype room) : m_text(room, Qt::Uninitialized), m_at(m_text.data()) {}
    void put(QStringView part)
    {
        std::copy(part.begin(), part.end(), m_at);
        m_at += part.size();
    }
    void put(QChar c) { *m_at++ = c; }
    QString take()
    {
        m_text.truncate(m_at - m_text.constData());
        return std::move(m_text);
    }

private:
    QString m_text;
    QChar *m_at;
};

} // namespace

QString CarcolsModel::fileText() const
{
    // Each line gains at most its tabs, number, blanks and line end; a pairs
    // text at most one blank for every two characters.
    qsizetype room = filecomments.size() + 64;
    for (int i = 0; i < kSlots; ++i)
        room += ColourTable[i].size() + CarNames[i].size() + CarCombinations[i].size() * 3 / 2 + 24;
    TextWriter out(room);
    out.put(filecomments);
    out.put(u"\r\n\r\n\r\ncol\r\n");
    int number = 0;
    for (const QString &entry : ColourTable) {
        if (entry.isEmpty())
            continue;
        const qsizetype dash = entry.indexOf(u'-');
        const QStringView rgb = dash < 0 ? QStringView(entry) : QStringView(entry).left(dash);
        const QStringView rest = dash < 0 ? QStringView() : QStringView(entry).sliced(dash + 1);
        const qsizetype nameEnd = rest.indexOf(u'-');
        out.put(rgb);
        out.put(rgbTabs(rgb.size()));
        out.put(u"# ");
        char16_t digits[12];
        qsizetype d = 12;
        for (int n = number++; d == 12 || n > 0; n /= 10)
            digits[--d] = static_cast<char16_t>(u'0' + n % 10);
        out.put(QStringView(digits + d, 12 - d));
        out.put(u' ');
        if (nameEnd < 0) {
            out.put(rest);
        } else {
            out.put(rest.left(nameEnd));
            out.put(nameTabs(nameEnd));
            out.put(rest.sliced(nameEnd + 1));
        }
        out.put(kCrLf);
    }
    out.put(u"\r\n\r\n\r\nend\r\ncar\r\n");
    for (int i = 0; i < kSlots; ++i) {
        const QString &name = CarNames[i];
        if (name.isEmpty())
            continue;
        out.put(name);
        out.put(u", ");
        // The slot without its final "," (and without the extra one of a
        // line that ended in a comma), every second "," followed by a blank.
        QStringView pairs = CarCombinations[i];
        if (!pairs.isEmpty()) {
            pairs.chop(1);
            if (pairs.endsWith(u','))
                pairs.chop(1);
        }
        bool second = false;
        for (const QChar c : pairs) {
            out.put(c);
            if (c == u',') {
                if (second)
                    out.put(u' ');
                second = !second;
            }
        }
        out.put(kCrLf);
    }
    out.put(u"\r\nend\r\n");
    return out.take();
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
        error = noGameFolderText();
        return false;
    }
    path = carcolsFilePath();
    return true;
}

} // namespace tq
