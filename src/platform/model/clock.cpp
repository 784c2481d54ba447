/*
 * Gives the program one source for the current time: the real clock, unless a valid time has been
 * fixed. It also turns times into locale-formatted text or into fixed digit patterns.
 */
#include "platform/model/clock.h"

#include <QLocale>

namespace tq::clock {

namespace {
QDateTime &fixedTime()
{
    static QDateTime fixed;
    return fixed;
}

// The user's long time format without its time zone, as the Windows time text.
QString userTimeFormat()
{
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    // Drops every 't', Qt's time-zone letter in a format.
    format.remove(u't');
    return format.trimmed();
}
} // namespace

QDateTime now()
{
    // A default-constructed, invalid time means nothing is fixed.
    return fixedTime().isValid() ? fixedTime() : QDateTime::currentDateTime();
}

void setFixed(const QDateTime &when)
{
    fixedTime() = when;
}

QString dateTimeText(const QDateTime &when)
{
    const QLocale locale;
    return locale.toString(when.date(), QLocale::ShortFormat) + u' ' + locale.toString(when.time(), userTimeFormat());
}

QString dateTimeText()
{
    return dateTimeText(now());
}

QString timeText()
{
    return QLocale().toString(now().time(), userTimeFormat());
}

QString datePattern(const QDateTime &when)
{
    return when.toString(QStringLiteral("MMddyy"));
}

QString timePattern(const QDateTime &when)
{
    const QTime t = when.time();
    // Nothing is padded: 9:05:03 gives "953".
    return QString::number(t.hour()) + QString::number(t.minute()) + QString::number(t.second());
}

} // namespace tq::clock
