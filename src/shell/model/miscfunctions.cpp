/*
 * Small text helpers for the shell: reading info.ini values from the program folder, quoting
 * names, padding fields into tab-aligned columns, three replace routines, and labelling duplicate
 * records. The replace routines change the string passed by reference and also return it, so
 * callers can use either.
 */
#include "shell/model/miscfunctions.h"

#include "platform/model/folders.h"
#include "platform/model/inifile.h"

namespace tq {

QString ReadINI(const QString &section, const QString &key)
{
    return readIniValue(programFolder() + QStringLiteral("info.ini"), section, key);
}

QString ReadINI(const QString &section, int key)
{
    return ReadINI(section, QString::number(key));
}

QString QuoteText(const QString &text)
{
    return u'\'' + text + u'\'';
}

QString PadField(const QString &text, int widthClass, int sepMode)
{
    qsizetype n = text.size();
    QString sep;
    if (sepMode == 0)
        sep = QStringLiteral(",");
    else if (sepMode == 1)
        n -= 1;
    if (sep == QStringLiteral(",") && n == 0)
        return {};
    // For widthClass 2 and sepMode 0, "SENTINEL" has n = 8, which is over 6 but at most 14, so the
    // result is "SENTINEL," plus two tabs; with widthClass 0 the same text gets one tab, since 8
    // is not below 7.
    int tabs = 0;
    switch (widthClass) {
    case 0:
        tabs = n < 7 ? 2 : 1;
        break;
    case 1:
        tabs = 1;
        break;
    case 2:
        // n is negative only with sepMode 1 and empty text (n = -1); widthClass 2 then gives "",
        // while classes 0 and 1 still return tabs.
        if (n < 0)
            return {};
        tabs = n <= 6 ? 3 : (n <= 14 ? 2 : 1);
        break;
    default:
        return {};
    }
    return text + sep + QString(tabs, u'\t');
}

QString ReplaceFirst(const QString &find, const QString &repl, QString &text)
{
    const qsizetype p = text.indexOf(find);
    if (p >= 0)
        text.replace(p, find.size(), repl);
    return text;
}

QString ReplaceChar(const QString &find, QString &text, const QString &repl)
{
    if (find.isEmpty())
        return text;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype p = text.indexOf(find, pos);
        if (p < 0)
            break;
        text.replace(p, 1, repl);
        // Each hit replaces one character and the search resumes after repl, so with find as two
        // blanks and repl empty, "a    b" loses one blank per pass at the same spot until "a b"
        // remains.
        pos = p + repl.size();
    }
    return text;
}

QString CollapseRuns(const QString &ch, const QString &repl, QString &text)
{
    if (ch.isEmpty())
        return text;
    const QChar c = ch.front();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] != c) {
            out += text[i++];
            continue;
        }
        // The whole run is skipped before repl is added once, so "a,,,b" with ch "," and repl ";"
        // gives "a;b"; a text without ch comes back unchanged.
        while (i < text.size() && text[i] == c)
            ++i;
        out += repl;
    }
    text = out;
    return text;
}

QString copyLabel(const QString &text, int index, int count)
{
    if (count < 2)
        return text;
    return text + QStringLiteral(" (%1 of %2%3)")
                      .arg(QString::number(index + 1), QString::number(count),
                           index + 1 == count ? QStringLiteral(", read by the game") : QString());
}

} // namespace tq
