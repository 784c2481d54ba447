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

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Where the R,G,B text of a colour line ends: after the last of the (up to
// three) whole numbers the game reads from it, and on to the next blank or
// tab, so that what the writer puts after it ("# " and the number) can add
// no value the game reads and take none away. As sscanf reads them, only
// white space (and the commas the game makes blanks) stands between the
// numbers; any other control character ends the reading.
qsizetype rgbEnd(QStringView line, GameRgb *read = nullptr)
{
    qsizetype at = 0;
    qsizetype end = 0;
    for (int k = 0; k < 3; ++k) {
        while (at < line.size() && isGameSpace(line[at]))
            ++at;
        const qsizetype start = at;
        if (at < line.size() && (line[at] == u'-' || line[at] == u'+'))
            ++at;
        const qsizetype digits = at;
        while (at < line.size() && line[at] >= u'0' && line[at] <= u'9')
            ++at;
        if (at == digits)
            break;
        end = at;
        if (read) {
            read->values[k] = num::gameWhole(line.sliced(start, at - start).toString()).value_or(0);
            read->count = k + 1;
        }
    }
    while (end < line.size() && !isBlank(line[end]))
        ++end;
    return end;
}

// One colour line without its leading blanks: the R,G,B text, then "# ", the
// number, a blank and the name, then a run of tabs and the radio text. The
// number and the radio text may be missing and blanks may stand where the
// writer puts tabs; the radio text may hold tabs and "-", the name "-".
void ParseColourLine(QStringView line, ColourEntry &entry, QString &listName)
{
    const qsizetype end = rgbEnd(line);
    entry.rgb = line.left(end).toString();
    QStringView rest = line.sliced(end);
    while (!rest.isEmpty() && isBlank(rest.front()))
        rest = rest.sliced(1);
    qsizetype tab = rest.indexOf(u'\t');
    QStringView field = tab < 0 ? rest : rest.left(tab);
    if (field.startsWith(u'#')) {
        // "# 12 name": the number is the writer's; the name follows its blank.
        field = field.sliced(1);
        while (field.startsWith(u' '))
            field = field.sliced(1);
        qsizetype digits = 0;
        while (digits < field.size() && field[digits] >= u'0' && field[digits] <= u'9')
            ++digits;
        if (digits > 0 && (digits == field.size() || field[digits] == u' '))
            field = field.sliced(std::min(digits + 1, field.size()));
    }
    listName = field.toString();
    QStringView name = field;
    while (!name.isEmpty() && name.front() == u' ')
        name = name.sliced(1);
    while (!name.isEmpty() && name.back() == u' ')
        name.chop(1);
    entry.name = name.toString();
    entry.radio.clear();
    if (tab >= 0) {
        while (tab < rest.size() && rest[tab] == u'\t')
            ++tab;
        entry.radio = rest.sliced(tab).toString();
    }
}

// One car line without its leading blanks: the name, read as "%s" reads it
// up to white space (another control character is part of it), and its values.
void ParseCarLine(QStringView line, QString &name, QString &pairs)
{
    qsizetype p = 0;
    while (p < line.size() && !isGameSpace(line[p]))
        ++p;
    name = line.left(p).toString();
    pairs = carValues(line.sliced(p));
}

} // namespace

bool isGameSpace(QChar c)
{
    return c == u' ' || c == u',' || (c >= u'\t' && c <= u'\r');
}

bool isLeadingGameBlank(QChar c)
{
    return c == u',' || (c.unicode() >= 0x01 && c.unicode() <= 0x20);
}

QString carValues(QStringView text)
{
    QString values;
    values.reserve(text.size() + 1);
    for (qsizetype at = 0; at < text.size();) {
        if (isGameSpace(text[at])) {
            ++at;
            continue;
        }
        const qsizetype start = at;
        while (at < text.size() && !isGameSpace(text[at]))
            ++at;
        values.append(text.sliced(start, at - start)).append(u',');
    }
    return values.isEmpty() ? QStringLiteral(",") : values;
}

bool byteValue(const QString &text, int &value)
{
    if (!num::isWholeFileNumber(text))
        return false;
    const qint32 v = num::gameWhole(text).value_or(-1);
    if (v < 0 || v > 255)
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

bool GameRgb::isColour() const
{
    return count == 3 && std::all_of(values, values + 3, [](qint32 v) { return v >= 0 && v <= 255; });
}

int GameRgb::shown(int k) const
{
    return k < count ? std::clamp(values[k], 0, 255) : 0;
}

QString GameRgb::text() const
{
    QStringList parts;
    for (int k = 0; k < count; ++k)
        parts << QString::number(values[k]);
    return parts.join(u',');
}

GameRgb gameRgb(QStringView rgb)
{
    GameRgb read;
    rgbEnd(rgb, &read);
    return read;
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
    // Read apart from the tables, which stay as they were on a failure.
    QList<ColourEntry> colours;
    QStringList listNames;
    QStringList names;
    QStringList values;
    QString comments;
    enum { None, Colours, Cars } section = None;
    // As the game reads it: a line ends at LF only.
    const QStringList lines = splitGameLines(text);
    for (qsizetype lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        QStringView line = lines[lineIndex];
        // A CR ending the file is dropped too, as the game's reading of the
        // tests takes it (tests/support/gamereading.cpp).
        if (lineIndex + 1 == lines.size() && !text.endsWith(u'\n') && line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype lineNumber = lineIndex + 1;
        // Every character up to the blank, and commas, do not count at the
        // start; a line of nothing else is skipped.
        QStringView data = line;
        while (!data.isEmpty() && isLeadingGameBlank(data.front()))
            data = data.sliced(1);
        if (data.isEmpty()) {
            // skipped wherever it stands
        } else if (data.front() == u'#' || (section == None && !data.startsWith(u"col") && !data.startsWith(u"car"))) {
            // Comments, and lines outside the sections, which the game skips alike.
            comments += line;
            comments += kCrLf;
        } else if (section == None) {
            section = data.startsWith(u"col") ? Colours : Cars;
        } else if (data.startsWith(u"end")) {
            section = None;
        } else if (section == Colours) {
            if (colours.size() >= kSlots) {
                error = readError(fileName, QStringLiteral("line %1 holds colour %2, and the editor holds at most %3 colours")
                                                .arg(lineNumber)
                                                .arg(colours.size() + 1)
                                                .arg(kSlots));
                return false;
            }
            ParseColourLine(data, colours.emplace_back(), listNames.emplace_back());
        } else {
            if (names.size() >= kSlots) {
                error = readError(fileName, QStringLiteral("line %1 holds car %2, and the editor holds at most %3 cars")
                                                .arg(lineNumber)
                                                .arg(names.size() + 1)
                                                .arg(kSlots));
                return false;
            }
            ParseCarLine(data, names.emplace_back(), values.emplace_back());
        }
        if (pump)
            pump();
    }
    ColourTable.fill({});
    CarNames.fill({});
    CarCombinations.fill({});
    for (qsizetype i = 0; i < colours.size(); ++i)
        ColourTable[static_cast<std::size_t>(i)] = std::move(colours[i]);
    for (qsizetype i = 0; i < names.size(); ++i) {
        CarNames[static_cast<std::size_t>(i)] = std::move(names[i]);
        CarCombinations[static_cast<std::size_t>(i)] = std::move(values[i]);
    }
    colourList = std::move(listNames);
    filecomments = std::move(comments);
    colourcount = static_cast<int>(colours.size());
    carcount = static_cast<int>(names.size());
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
    for (int i = 0; i < kSlots; ++i) {
        const ColourEntry &e = ColourTable[i];
        if (!e.isEmpty())
            room += e.rgb.size() + e.name.size() + e.radio.size() + 24;
        if (!CarNames[i].isEmpty())
            room += CarNames[i].size() + CarCombinations[i].size() * 3 / 2 + 24;
    }
    TextWriter out(room);
    out.put(filecomments);
    out.put(u"\r\n\r\n\r\ncol\r\n");
    int number = 0;
    for (const ColourEntry &entry : ColourTable) {
        if (entry.isEmpty())
            continue;
        out.put(entry.rgb);
        out.put(rgbTabs(entry.rgb.size()));
        out.put(u"# ");
        char16_t digits[12];
        qsizetype d = 12;
        for (int n = number++; d == 12 || n > 0; n /= 10)
            digits[--d] = static_cast<char16_t>(u'0' + n % 10);
        out.put(QStringView(digits + d, 12 - d));
        out.put(u' ');
        out.put(entry.name);
        out.put(nameTabs(entry.name.size()));
        out.put(entry.radio);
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
