/*
 * Reads one value from INI text by walking it line by line and tracking whether the current line
 * lies in the wanted section. readIniValue loads the file as Latin-1 and hands its text to
 * iniValue. The first matching key wins, even when the section name appears more than once.
 */
#include "platform/model/inifile.h"

#include <QFile>

namespace tq {

namespace {
constexpr int kMaxValueLength = 254;

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString trimBlanks(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b).toString();
}
} // namespace

QString readIniValue(const QString &path, const QString &section, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return iniValue(QString::fromLatin1(file.readAll()), section, key);
}

QString iniValue(const QString &text, const QString &section, const QString &key)
{
    bool inSection = false;
    qsizetype pos = 0;
    // "<=" lets a last line with no line end be read; the empty piece after a final line end is
    // skipped as blank.
    while (pos <= text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QString line = trimBlanks(QStringView(text).mid(pos, end - pos));
        pos = end + 1;
        // CR LF counts as one line end, while a lone CR or LF each end a line.
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++pos;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // A header with no "]" takes the rest of the line as its name, so "[Game" names
            // section "Game".
            const QString name = trimBlanks(QStringView(line).mid(1, close < 0 ? -1 : close - 1));
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        // Only a ';' at the start of the trimmed line makes a comment; one after a value stays in
        // the value.
        if (!inSection || line.isEmpty() || line.startsWith(u';'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        if (trimBlanks(QStringView(line).left(eq)).compare(key, Qt::CaseInsensitive) != 0)
            continue;
        QString value = trimBlanks(QStringView(line).mid(eq + 1));
        // Quotes go only when both ends carry the same kind, so "a' keeps both characters; the cut
        // to 254 comes after.
        if (value.size() >= 2
            && ((value.front() == u'"' && value.back() == u'"') || (value.front() == u'\'' && value.back() == u'\'')))
            value = value.mid(1, value.size() - 2);
        return value.left(kMaxValueLength);
    }
    return {};
}

} // namespace tq
