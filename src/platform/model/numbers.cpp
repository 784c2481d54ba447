#include "platform/model/numbers.h"

#include <QLocale>

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

namespace tq::num {

QChar decimalSign()
{
    const QString dp = QLocale().decimalPoint();
    return dp.isEmpty() ? QChar(u'.') : dp.front();
}

namespace {

// The text without the white space C's number reading skips around it (blank,
// tab, LF, VT, FF, CR). A no-break space is not among them: the game reads a
// number that begins with one as 0.
QStringView cTrimmed(const QString &text)
{
    const auto space = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    QStringView t(text);
    while (!t.isEmpty() && space(t.front()))
        t = t.sliced(1);
    while (!t.isEmpty() && space(t.back()))
        t.chop(1);
    return t;
}

// A finite number of a text read by `locale`; nullopt when it is none. A
// typed number may stand between any white space; one of the file only
// between the white space the game skips.
std::optional<double> readNumber(const QLocale &locale, const QString &text, bool typed = false)
{
    const QString t = typed ? text.trimmed() : cTrimmed(text).toString();
    // The locale's reading would skip any other white space too.
    if (t.isEmpty() || t.front().isSpace() || t.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const double v = locale.toDouble(t, &ok);
    // Qt reads "inf" and "nan"; they are no numbers here.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

const QLocale &fileLocale()
{
    static const QLocale c = [] {
        QLocale l = QLocale::c();
        l.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
        return l;
    }();
    return c;
}

std::optional<double> typedNumber(const QString &text)
{
    if (const auto v = readNumber(QLocale(), text, true))
        return v;
    return readNumber(fileLocale(), text, true);
}

} // namespace

bool isNumber(const QString &text)
{
    return typedNumber(text).has_value();
}

double toNumber(const QString &text)
{
    return typedNumber(text).value_or(0.0);
}

bool isFileNumber(const QString &text)
{
    return readNumber(fileLocale(), text).has_value();
}

double fileNumber(const QString &text)
{
    return readNumber(fileLocale(), text).value_or(0.0);
}

bool isWholeFileNumber(const QString &text)
{
    qsizetype i = (text.startsWith(u'+') || text.startsWith(u'-')) ? 1 : 0;
    if (i >= text.size() || text.size() - i > 12)
        return false;
    for (qsizetype k = i; k < text.size(); ++k) {
        if (text[k] < u'0' || text[k] > u'9')
            return false;
    }
    const qint64 v = text.toLongLong();
    return v >= -kGameWholeMax - 1 && v <= kGameWholeMax;
}

bool isGameFloat(const QString &text)
{
    const auto v = readNumber(fileLocale(), text);
    return v && std::abs(*v) <= std::numeric_limits<float>::max();
}

namespace {
qsizetype skipBlanks(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r'
                               || text[i] == u'\v' || text[i] == u'\f'))
        ++i;
    return i;
}
} // namespace

std::optional<qint32> gameWhole(const QString &text)
{
    qsizetype i = skipBlanks(text);
    bool minus = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        minus = text[i++] == u'-';
    quint32 value = 0;
    bool any = false;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10u + static_cast<quint32>(text[i].unicode() - u'0');
        any = true;
    }
    if (!any)
        return std::nullopt;
    return static_cast<qint32>(minus ? 0u - value : value);
}

std::optional<quint32> gameHex(const QString &text)
{
    qsizetype i = skipBlanks(text);
    bool minus = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        minus = text[i++] == u'-';
    const auto hexDigit = [&](qsizetype k) {
        return k < text.size() && text[k].unicode() < 128 && std::isxdigit(text[k].unicode());
    };
    // "0x" is a prefix only when a hex digit follows; "0xg" reads 0.
    if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X') && hexDigit(i + 2))
        i += 2;
    quint32 value = 0;
    bool any = false;
    for (; hexDigit(i); ++i) {
        const char16_t c = text[i].unicode();
        const quint32 digit = c <= u'9' ? c - u'0' : (c | 0x20) - u'a' + 10;
        value = value * 16u + digit;
        any = true;
    }
    if (!any)
        return std::nullopt;
    return minus ? 0u - value : value;
}

double leadingNumber(const QString &text)
{
    QString digits;
    qsizetype i = 0;
    const auto blank = [&](qsizetype k) { return text[k] == u' ' || text[k] == u'\t'; };
    while (i < text.size() && blank(i))
        ++i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        digits += text[i++];
    bool any = false, point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            any = true;
        } else if (c == u'.' && !point) {
            digits += c;
            point = true;
        } else {
            break;
        }
    }
    if (any && i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        QString exp = QStringLiteral("e");
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'-' || text[j] == u'+'))
            exp += text[j++];
        bool expDigits = false;
        while (j < text.size() && text[j].isDigit() && text[j].unicode() < 128) {
            exp += text[j++];
            expDigits = true;
        }
        if (expDigits)
            digits += exp;
    }
    if (!any)
        return 0.0;
    // An exponent too large for a double reads as no number, not as "inf".
    const double v = digits.toDouble();
    return std::isfinite(v) ? v : 0.0;
}

long long roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    // A cast of a value outside the range of long long is undefined.
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (value >= kLimit)
        return std::numeric_limits<long long>::max();
    if (value < -kLimit)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(std::nearbyint(value)); // default rounding mode is to even
}

QString toFileText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

QString toText(double value)
{
    QString s = toFileText(value);
    const QChar sign = decimalSign();
    if (sign != u'.')
        s.replace(u'.', sign);
    return s;
}

} // namespace tq::num
