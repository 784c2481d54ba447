#include "support/gamereading.h"

#include <algorithm>
#include <cctype>

namespace tq::game {

namespace {
// Commas and control characters count as blanks.
bool isGap(char c)
{
    return c == ' ' || c == ',' || static_cast<unsigned char>(c) < 0x20;
}

QList<QByteArray> fields(const QByteArray &line)
{
    QList<QByteArray> out;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && isGap(line[i]))
            ++i;
        const qsizetype start = i;
        while (i < line.size() && !isGap(line[i]))
            ++i;
        if (i > start)
            out << line.mid(start, i - start);
    }
    return out;
}

bool isWhole(const QByteArray &text)
{
    qsizetype i = (text.startsWith('+') || text.startsWith('-')) ? 1 : 0;
    if (i >= text.size())
        return false;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

// "07" and "7" are one number where the game reads a whole number.
QString wholeText(const QByteArray &text)
{
    if (!isWhole(text))
        return QString::fromLatin1(text);
    const bool minus = text.startsWith('-');
    QByteArray digits = text;
    if (text.startsWith('+') || minus)
        digits.remove(0, 1);
    while (digits.size() > 1 && digits.startsWith('0'))
        digits.remove(0, 1);
    return QString::fromLatin1((minus && digits != "0" ? "-" : "") + digits);
}

// A ped's vehicle mask is read as a hexadecimal number: "7f", "07F" and "7F" are one.
QString hexText(const QByteArray &text)
{
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return QString::fromLatin1(text);
    QByteArray digits = text.toUpper();
    while (digits.size() > 1 && digits.startsWith('0'))
        digits.remove(0, 1);
    return QString::fromLatin1(digits);
}

constexpr const char *kSections[] = {"objs", "tobj", "hier", "cars", "peds", "path", "2dfx"};
} // namespace

// Records of the definition sections are filed under their ids, so their order
// is not part of the reading: they come first, sorted. Effects and paths are
// read in file order and follow. A ped line is read to its seventh field; the
// rest of it is never read.
Reading readIde(const QByteArray &bytes)
{
    Reading definitions;
    Reading ordered;
    QByteArray section;
    for (const QByteArray &raw : lines(bytes)) {
        qsizetype start = 0;
        while (start < raw.size() && isGap(raw[start]))
            ++start;
        const QByteArray line = raw.mid(start);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (section.isEmpty()) {
            for (const char *word : kSections) {
                if (line.startsWith(word)) {
                    section = word;
                    break;
                }
            }
            continue;
        }
        if (line.startsWith("end")) {
            section.clear();
            continue;
        }
        QList<QByteArray> f = fields(line);
        QStringList record{QString::fromLatin1(section)};
        if (section == "peds" && f.size() > 7)
            f.resize(7);
        for (qsizetype k = 0; k < f.size(); ++k) {
            if (k == 0 || (section == "cars" && (k == 7 || k == 8)))
                record << wholeText(f[k]);
            else if (section == "peds" && k == 6)
                record << hexText(f[k]);
            else
                record << QString::fromLatin1(f[k]);
        }
        (section == "path" || section == "2dfx" ? ordered : definitions) << record;
    }
    std::stable_sort(definitions.begin(), definitions.end(),
                     [](const QStringList &a, const QStringList &b) { return a < b; });
    return definitions + ordered;
}

} // namespace tq::game
