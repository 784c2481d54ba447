#include "platform/model/numbers.h"

#include <QLocale>

#include <cmath>

namespace tq::num {

QChar decimalSign()
{
    const QString dp = QLocale().decimalPoint();
    return dp.isEmpty() ? QChar(u'.') : dp.front();
}

bool isNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    QLocale().toDouble(t, &ok);
    return ok;
}

double toNumber(const QString &text)
{
    bool ok = false;
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    return ok ? v : 0.0;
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
    return digits.toDouble();
}

long long roundHalfEven(double value)
{
    return static_cast<long long>(std::nearbyint(value)); // default rounding mode is to even
}

QString toText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', 15);
    const QChar sign = decimalSign();
    if (sign != u'.')
        s.replace(u'.', sign);
    return s;
}

} // namespace tq::num
