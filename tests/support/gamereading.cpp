/*
 * Reads game text files the way the game's C-style parsing reads them, so that two readings of a
 * file can be compared record by record. lines() splits raw bytes into lines. scanLine() walks one
 * line with a format string of conversion letters, much like sscanf, and turns each value into
 * normalised text: floats go through floatForm() and integers are printed back in one form. Equal
 * values therefore compare equal even when they were written differently. compare() then reports
 * the first record that differs, or a change in the number of records.
 */
#include "support/gamereading.h"

#include <cmath>

namespace tq::game {

QList<QByteArray> lines(const QByteArray &bytes)
{
    // Splitting at LF alone keeps any CR inside a line. Only a CR right before the break, or at
    // the very end, is dropped below.
    QList<QByteArray> out = bytes.split('\n');
    // Only one trailing empty piece is removed: "a\n" gives ["a"], "a\n\n" gives ["a", ""], and
    // empty input gives an empty list.
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    // A CR before an LF is dropped, and so is one that ends the file.
    for (QByteArray &line : out) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return out;
}

namespace {
// A record for a message: control characters written as \xNN, so that a NUL
// does not cut the message short.
QString shown(const QStringList &record)
{
    QString out;
    // Fields are joined with single blanks, and each control character becomes \x plus two hex
    // digits. A tab shows as "\x09".
    for (const QChar c : record.join(u' ')) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}
} // namespace

QString compare(const Reading &before, const Reading &after)
{
    // Records are compared over the shorter length first, so a changed record is reported before
    // any difference in count. Record numbers in the message start at 1.
    const qsizetype n = std::min(before.size(), after.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (before[i] != after[i])
            return QStringLiteral("record %1 read '%2', now reads '%3'")
                .arg(QString::number(i + 1), shown(before[i]), shown(after[i]));
    }
    // When every shared record matches but the lengths differ, the counts are reported, for
    // example "3 records read, now 2". An empty string means the readings are equal.
    if (before.size() != after.size())
        return QStringLiteral("%1 records read, now %2").arg(before.size()).arg(after.size());
    return {};
}

} // namespace tq::game

namespace tq::game {

namespace {

bool isDigit(char c)
{
    // These ASCII-only tests do not depend on the C locale, unlike isdigit().
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The length of the float that starts `text` at `at` (strtod's reading: sign,
// digits, ".", digits, an exponent only when a digit follows its "e"); 0 when
// no digit starts it.
qsizetype floatLength(const QByteArray &text, qsizetype at)
{
    qsizetype i = at;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digits = false;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            digits = true;
        }
    }
    // A lone sign or "." has no digit, so the length is 0 and scanLine() stops at it.
    if (!digits)
        return 0;
    // The exponent is taken only when a digit follows the "e" and its optional sign. "2e+" has
    // length 1, "1.5e3" has length 5.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        qsizetype e = i + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-'))
            ++e;
        if (e < text.size() && isDigit(text[e])) {
            while (e < text.size() && isDigit(text[e]))
                ++e;
            i = e;
        }
    }
    return i - at;
}

} // namespace

// Rewrites plain decimal text into one form. The "+" goes, leading zeros go (one is kept),
// trailing fraction zeros go, and so does a "." with nothing after it. "-.50" gives "-0.5",
// "007.0" gives "7", "-0.0" gives "0".
QString floatForm(const QString &field)
{
    const qsizetype n = field.size();
    const auto digitsFrom = [&](qsizetype at) {
        while (at < n && field[at] >= u'0' && field[at] <= u'9')
            ++at;
        return at;
    };
    const bool negative = field.startsWith(u'-');
    const qsizetype intStart = (negative || field.startsWith(u'+')) ? 1 : 0;
    const qsizetype intEnd = digitsFrom(intStart);
    qsizetype fracStart = intEnd, fracEnd = intEnd;
    if (intEnd < n && field[intEnd] == u'.') {
        fracStart = intEnd + 1;
        fracEnd = digitsFrom(fracStart);
    }
    // Any other character, such as an exponent, or no digit at all, leaves the plain form. Text
    // with an exponent that parses to a finite value is printed with 17 significant digits, so
    // "1e3" gives "1000". Anything else, such as a lone "+", is returned unchanged.
    if (fracEnd != n || (intEnd == intStart && fracEnd == fracStart)) {
        bool ok = false;
        const double value = field.toDouble(&ok);
        const bool exponent = field.contains(u'e') || field.contains(u'E');
        return ok && exponent && std::isfinite(value) ? QString::number(value, 'g', 17) : field;
    }
    QStringView whole = QStringView(field).sliced(intStart, intEnd - intStart);
    while (whole.size() > 1 && whole.front() == u'0')
        whole = whole.sliced(1);
    QStringView fraction = QStringView(field).sliced(fracStart, fracEnd - fracStart);
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);
    QString value = whole.isEmpty() ? QStringLiteral("0") : whole.toString();
    if (!fraction.isEmpty())
        value += u'.' + fraction.toString();
    return negative && value != u"0" ? u'-' + value : value;
}

QStringList scanLine(const QByteArray &line, const char *format, Rest rest)
{
    QStringList fields;
    bool stopped = false;
    const qsizetype n = line.size();
    qsizetype at = 0;
    // Each format letter is one conversion. "s" is a word, "f" is a float, "x" is hex, and any
    // other letter is a decimal integer.
    for (const char *conversion = format; *conversion; ++conversion) {
        while (at < n && isSpace(line[at]))
            ++at;
        // When the line runs out before the format does, the fields read so far are returned and
        // no rest is added, even with Rest::Always.
        if (at == n)
            return fields;
        const qsizetype start = at;
        if (*conversion == 's') {
            while (at < n && !isSpace(line[at]))
                ++at;
            fields << QString::fromLatin1(line.mid(start, at - start));
            continue;
        }
        if (*conversion == 'f') {
            const qsizetype length = floatLength(line, at);
            if (length == 0) {
                stopped = true;
                break;
            }
            at += length;
            fields << floatForm(QString::fromLatin1(line.mid(start, length)));
            continue;
        }
        bool minus = false;
        if (line[at] == '+' || line[at] == '-')
            minus = line[at++] == '-';
        // A "0x" prefix is skipped only when a hex digit follows it. "0x" alone reads the value 0
        // and leaves "x" for the next conversion.
        const bool hex = *conversion == 'x';
        if (hex && at + 2 < n && line[at] == '0' && (line[at + 1] == 'x' || line[at + 1] == 'X') &&
            isHexDigit(line[at + 2]))
            at += 2;
        quint32 value = 0;
        const qsizetype digits = at;
        while (at < n && (hex ? isHexDigit(line[at]) : isDigit(line[at]))) {
            const char c = line[at++];
            // OR-ing with 0x20 lowercases a hex letter. The sum uses unsigned 32-bit arithmetic,
            // so it wraps modulo 2^32.
            const quint32 digit = isDigit(c) ? quint32(c - '0') : quint32((c | 0x20) - 'a' + 10);
            value = value * (hex ? 16u : 10u) + digit;
        }
        // With no digit after the sign, the position goes back to before the sign, so a stop at
        // "-x" hands "-x" whole to the rest.
        if (at == digits) {
            at = start;
            stopped = true;
            break;
        }
        // The negation is done unsigned and the result is read back as signed for decimal. "-5"
        // prints as "-5", but as hex it prints "FFFFFFFB".
        if (minus)
            value = 0u - value;
        fields << (hex ? QString::number(value, 16).toUpper() : QString::number(static_cast<qint32>(value)));
    }
    // The rest is the remaining text split into blank-separated words. Rest::Always adds it after
    // every complete scan, and Rest::WhenStopped only after a conversion failed.
    if (rest == Rest::Always || (rest == Rest::WhenStopped && stopped)) {
        const QByteArray left = line.mid(at);
        qsizetype word = -1;
        // The loop runs one step past the end, so a word that reaches the end of the line is still
        // added.
        for (qsizetype i = 0; i <= left.size(); ++i) {
            const bool space = i == left.size() || isSpace(left[i]);
            if (!space && word < 0)
                word = i;
            if (space && word >= 0) {
                fields << QString::fromLatin1(left.mid(word, i - word));
                word = -1;
            }
        }
    }
    return fields;
}

} // namespace tq::game
